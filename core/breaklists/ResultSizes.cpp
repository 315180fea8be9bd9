// resultSizes: the annual and seasonal size of every break of the merged list after the
// final ANOVA rounds, which thin their own copies of the list.
//   ns                 in      number of stations
//   cnt                in-out  break count per station (-1: not examined, left as it is)
//   py, pm             in-out  break year and month lists (station, 0..120)
//   pd                 in-out  break day list (station, 0..120), or null
//   cnt1, py1, pm1, s1 in      annual round: count, years, months, sizes of its list
//   cnt2, py2, pm2, s2 in      seasonal round: the same
//   r1, r2             out     annual and seasonal result size per break (station, 1..120)
// A break takes the size of the first entry of each round's list with its kept year and
// month (the day is not compared), 0 when the round removed it. A break whose two sizes both
// lie below 0.0001 in magnitude leaves the list: the later breaks and the list end move
// one place down.
#include <cmath>

#include "core/breaklists/breaklists.h"

namespace homog {

void resultSizes(int ns, Int1& cnt, Int2& py, Int2& pm, Int2* pd, const Int1& cnt1, const Int2& py1,
                 const Int2& pm1, const Real2& s1, const Int1& cnt2, const Int2& py2, const Int2& pm2,
                 const Real2& s2, Real2& r1, Real2& r2) {
  const auto sizeIn = [](int s, int y, int m, const Int1& c, const Int2& ly, const Int2& lm, const Real2& size) {
    for (int i = 1; i <= c(s); ++i)
      if (ly(s, i) == y && lm(s, i) == m) return size(s, i);
    return 0.0f;
  };
  for (int s = 1; s <= ns; ++s) {
    if (cnt(s) < 0) continue;
    for (int j = 1; j <= cnt(s); ++j) {
      r1(s, j) = sizeIn(s, py(s, j), pm(s, j), cnt1, py1, pm1, s1);
      r2(s, j) = sizeIn(s, py(s, j), pm(s, j), cnt2, py2, pm2, s2);
    }
    int n = cnt(s);
    for (int j = cnt(s); j >= 1; --j) {
      if (std::fabs(r1(s, j)) < 0.0001f && std::fabs(r2(s, j)) < 0.0001f) {
        for (int i = j; i < n; ++i) {
          r1(s, i) = r1(s, i + 1);
          r2(s, i) = r2(s, i + 1);
        }
        for (int i = j; i <= n; ++i) {
          py(s, i) = py(s, i + 1);
          pm(s, i) = pm(s, i + 1);
          if (pd) (*pd)(s, i) = (*pd)(s, i + 1);
        }
        --n;
      }
    }
    cnt(s) = n;
  }
}

}  // namespace homog
