// separp: splits the dated breaks of every station into the two season sets.
//   NS    in   number of stations
//   cnt   in   break count per station (-1: not examined, skipped)
//   pos   in   month positions (station, 0..120), entries 0..count + 1 (list ends included)
//   pos1  out  month positions of set 1 (ordinary season), entries 0..count + 1
//   pos2  out  month positions of set 2 (snowy season), entries 0..count + 1
//   type  in   month-type table (1 ordinary, 2 snowy)
// Position 0 stays 0 in both sets. Otherwise the set of the month's own type takes the
// position and the other set the position of the nearest earlier month of the other type
// (stepping back one month at a time, at most 12 steps, over the turn of the year).
#include "precipitation/pr.h"

namespace homog {

void separp(int NS, const Int1& cnt, const Int2& pos, Int2& pos1, Int2& pos2, const Int1& type) {
  for (int s = 1; s <= NS; ++s) {
    for (int p = 0; p <= cnt(s) + 1 && cnt(s) >= 0; ++p) {
      const int e = pos(s, p);
      if (e == 0) {
        pos1(s, p) = 0;
        pos2(s, p) = 0;
        continue;
      }
      const int m = e % 12 == 0 ? 12 : e % 12;
      const int own = type(m);
      int other = e;
      for (int k = 1; k <= 12; ++k) {
        const int mm = m - k >= 1 ? m - k : m - k + 12;
        if (type(mm) != own) {
          other = e - k;
          break;
        }
      }
      (own == 1 ? pos1 : pos2)(s, p) = e;
      (own == 1 ? pos2 : pos1)(s, p) = other;
    }
  }
}

}  // namespace homog
