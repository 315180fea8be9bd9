// noredut: the second-pass break list of the one-component programs.
//   ns        in      number of stations
//   cF1, cL1  in      homogenized period (kept indices)
//   PF, PL    in      coherent period (kept indices)
//   cnt       in-out  break count per station (-1: no homogenized period, left untouched)
//   pos       in-out  month positions of the last month before each break (station, 0..70);
//                     list ends written: entry 0 = (cF1 - 1) 12, entry count + 1 = cL1 12
//   py, pm    out     kept year and month (1..12) of entries 0..count + 1; entry 0 is
//                     (cF1 - 1, 12)
//   shift     in-out  signed shifts in, squared merged shifts out (station, 1..70)
//   w         in      second-pass merge window (months)
// 1. Merge, per station from the end of the list: when entries i - 1 and i lie at most 2w
//    months apart, the one of smaller absolute shift goes (the earlier one on equal
//    magnitudes) and the survivor, now at place i - 1, takes the summed shift; the scan
//    goes on with the pair below, so chains collapse step by step.
// 2. The shifts are squared and the list ends written.
// 3. Thinning of breaks shared within w months and conversion: noredun without classes.
#include <cmath>

#include "core/breaklists/breaklists.h"

namespace homog {

void noredut(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& shift, int w) {
  for (int s = 1; s <= ns; ++s) {
    if (cnt(s) < 0) continue;
    for (int i = cnt(s); i >= 2; --i) {
      if (pos(s, i) - pos(s, i - 1) > 2 * w) continue;
      const float merged = shift(s, i - 1) + shift(s, i);
      const int gone = std::fabs(shift(s, i - 1)) > std::fabs(shift(s, i)) ? i : i - 1;
      const int n = cnt(s);
      for (int j = gone; j < n; ++j) {
        pos(s, j) = pos(s, j + 1);
        shift(s, j) = shift(s, j + 1);
      }
      cnt(s) = n - 1;
      shift(s, i - 1) = merged;
    }
    for (int j = 1; j <= cnt(s); ++j) shift(s, j) = shift(s, j) * shift(s, j);
    pos(s, 0) = (cF1(s) - 1) * 12;
    pos(s, cnt(s) + 1) = cL1(s) * 12;
  }
  noredun(ns, cF1, cL1, PF, PL, cnt, pos, py, pm, shift, w);
  for (int s = 1; s <= ns; ++s) {
    if (cnt(s) < 0) continue;
    py(s, 0) = cF1(s) - 1;
    pm(s, 0) = 12;
  }
}

}  // namespace homog
