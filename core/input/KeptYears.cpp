// keptYears: the kept years of the station readers.
//   NS, NY    in   number of stations and of network years
//   K         out  number of kept years
//   KY        out  kept-year map: KY(k) the network year of kept year k; KY(0) = 0, and
//                  KY(1) = NY when no year is kept
//   present   in   whether station s has a present month m in network year y
// A network year is kept when more than 2 stations have more than 8 present months in it.
#include "core/input/input.h"

namespace homog {

void keptYears(int NS, int NY, int& K, Int1& KY, const std::function<bool(int s, int y, int m)>& present) {
  K = 0;
  KY(0) = 0;
  KY(1) = NY;
  for (int y = 1; y <= NY; ++y) {
    int stations = 0;
    for (int s = 1; s <= NS; ++s) {
      int n = 0;
      for (int m = 1; m <= 12; ++m) {
        if (present(s, y, m)) ++n;
      }
      if (n > 8) ++stations;
    }
    if (stations > 2) {
      ++K;
      KY(K) = y;
    }
  }
}

}  // namespace homog
