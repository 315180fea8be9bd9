// resetDayFlags: clears the filter marks of months and days at the start of a daily
// pre-homogenization pass's filters.
//   NS      in      number of stations
//   F1, L1  in      station periods (kept indices)
//   Q       in-out  quality flags: inside the station period a flag of 8 or less becomes 2,
//                   then 9 when more than 7 of the month's days are flagged above 8
//   DQ      in-out  day flags: inside the station period a flag of 8 or less becomes 2
//   DCK     in      kept-year day-count table
#include "temperature_daily/td.h"

namespace homog {

void resetDayFlags(int NS, const Int1& F1, const Int1& L1, Int3& Q, Flag4& DQ, const Int2& DCK) {
  for (int s = 1; s <= NS; ++s)
    for (int k = F1(s); k <= L1(s); ++k)
      for (int m = 1; m <= 12; ++m) {
        if (Q(s, k, m) <= 8) Q(s, k, m) = 2;
        int missing = 0;
        for (int d = 1; d <= DCK(k, m); ++d) {
          if (DQ(s, k, m, d) > 8) {
            ++missing;
          } else {
            DQ(s, k, m, d) = 2;
          }
        }
        if (missing > 7) Q(s, k, m) = 9;
      }
}

}  // namespace homog
