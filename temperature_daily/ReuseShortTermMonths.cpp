// reuseShortTermMonths: after the first-stage ANOVA the months of the short-term
// inhomogeneities of the pre-homogenization (flag 6) count as usable again.
//   NS, K  in      number of stations and of kept years
//   Q      in-out  quality flags (station, kept year, month): 6 becomes 2
//   DQ     in-out  day flags of those months: 6 becomes 2
//   DCK    in      kept-year day-count table
#include "temperature_daily/td.h"

namespace homog {

void reuseShortTermMonths(int NS, int K, Int3& Q, Flag4& DQ, const Int2& DCK) {
  for (int s = 1; s <= NS; ++s)
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m) {
        if (Q(s, k, m) != 6) continue;
        Q(s, k, m) = 2;
        for (int d = 1; d <= DCK(k, m); ++d)
          if (DQ(s, k, m, d) == 6) DQ(s, k, m, d) = 2;
      }
}

}  // namespace homog
