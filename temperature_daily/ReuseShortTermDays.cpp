// reuseShortTermDays: after the second first-stage ANOVA the days flagged 6 in the
// homogenized periods count as usable again.
//   NS        in      number of stations
//   cF1, cL1  in      homogenized periods (kept indices; cF1 > cL1: none)
//   DQ        in-out  day flags (station, kept year, month, day): 6 becomes 2
//   DCK       in      kept-year day-count table
#include "temperature_daily/td.h"

namespace homog {

void reuseShortTermDays(int NS, const Int1& cF1, const Int1& cL1, Flag4& DQ, const Int2& DCK) {
  for (int s = 1; s <= NS; ++s)
    for (int k = cF1(s); k <= cL1(s); ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= DCK(k, m); ++d)
          if (DQ(s, k, m, d) == 6) DQ(s, k, m, d) = 2;
}

}  // namespace homog
