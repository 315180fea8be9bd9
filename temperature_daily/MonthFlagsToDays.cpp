// monthFlagsToDays: carries the quality flags of the months down to their days.
//   NS    in      number of stations
//   F, L  in      kept years of each station that are carried (section spans or periods)
//   Q     in      quality flags (station, kept year, month)
//   DQ    in-out  day flags: in a month flagged 8 or less every day flagged 8 or less takes
//                 the month's flag; missing days (9) and months flagged 9 stay as they are
//   DCK   in      kept-year day-count table
#include "temperature_daily/td.h"

namespace homog {

void monthFlagsToDays(int NS, const Int1& F, const Int1& L, const Int3& Q, Flag4& DQ, const Int2& DCK) {
  for (int s = 1; s <= NS; ++s)
    for (int k = F(s); k <= L(s); ++k)
      for (int m = 1; m <= 12; ++m) {
        if (Q(s, k, m) > 8) continue;
        for (int d = 1; d <= DCK(k, m); ++d)
          if (DQ(s, k, m, d) <= 8) DQ(s, k, m, d) = Q(s, k, m);
      }
}

}  // namespace homog
