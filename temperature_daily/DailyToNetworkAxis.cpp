// dailyToNetworkAxis: the walk of the daily series assemblies from the kept axis to the
// network axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..): entry k the network year of kept year k
//   ND         in   day-count table of the network years
//   kept       in   called for every day of kept year k at its network year y = KY(k):
//                   kept(s, k, y, m, d)
//   dropped    in   called for every day of a network year j between the previous kept year's
//                   network year (0 before the first) and KY(k): dropped(s, j, k, m, d)
//   after      in   called for every day of the network years after KY(K): after(s, y, m, d)
// Days run over 1..ND of the network year concerned, stations in the innermost loop.
#include "temperature_daily/td.h"

namespace homog {

void dailyToNetworkAxis(int NS, int NY, int K, const Int1& KY, const Int2& ND,
                        const std::function<void(int s, int k, int y, int m, int d)>& kept,
                        const std::function<void(int s, int j, int k, int m, int d)>& dropped,
                        const std::function<void(int s, int y, int m, int d)>& after) {
  int prev = 0;
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= ND(y, m); ++d)
        for (int s = 1; s <= NS; ++s) kept(s, k, y, m, d);
    for (int j = prev + 1; j <= y - 1; ++j)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= ND(j, m); ++d)
          for (int s = 1; s <= NS; ++s) dropped(s, j, k, m, d);
    prev = y;
  }
  for (int y = prev + 1; y <= NY; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= ND(y, m); ++d)
        for (int s = 1; s <= NS; ++s) after(s, y, m, d);
}

}  // namespace homog
