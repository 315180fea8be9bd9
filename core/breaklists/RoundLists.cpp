// roundLists: the lists of the final annual and seasonal ANOVA rounds, copies of the merged
// break list that each round thins on its own.
//   ns                 in   number of stations
//   cnt, py, pm, pd    in   merged list: count (-1 not examined), year, month and day lists
//                           (station, 0..120); pd may be null (monthly programs)
//   cnt1, py1, pm1, pd1  out  annual round list (pd1 null with pd)
//   cnt2, py2, pm2, pd2  out  seasonal round list (pd2 null with pd)
// Entries 0..count + 1 are copied (the list start, the breaks and the list end; entry 0 alone
// for a station that was not examined).
#include "core/breaklists/breaklists.h"

namespace homog {

void roundLists(int ns, const Int1& cnt, const Int2& py, const Int2& pm, const Int2* pd, Int1& cnt1, Int2& py1,
                Int2& pm1, Int2* pd1, Int1& cnt2, Int2& py2, Int2& pm2, Int2* pd2) {
  for (int s = 1; s <= ns; ++s) {
    cnt1(s) = cnt2(s) = cnt(s);
    for (int j = 0; j <= cnt(s) + 1; ++j) {
      py1(s, j) = py2(s, j) = py(s, j);
      pm1(s, j) = pm2(s, j) = pm(s, j);
      if (pd) (*pd1)(s, j) = (*pd2)(s, j) = (*pd)(s, j);
    }
  }
}

}  // namespace homog
