// kivesz: removes the breaks that the final network ANOVA judged insignificant.
//   ns     in      number of stations
//   cnt    in-out  break count per station (-1: no list)
//   py     in-out  break year list (station, 0..120), list end at count + 1
//   pm     in-out  break month list (station, 0..120)
//   pd     in-out  break day list (station, 0..120), in the second form only
//   size1  in-out  first per-break array (station, 1..120)
//   size2  in-out  second per-break array
//   keep   in-out  keep flags: 1 keep, 0 insignificant; entry count + 1 must hold 1
//   val    in      significance values (not compacted)
// Of a run of two or more consecutive insignificant breaks only the one of smallest
// significance value (the earliest on ties) stays insignificant; then every insignificant
// break is removed, so one break per run goes.
#include "core/breaklists/breaklists.h"

namespace homog {

namespace {

// The run resolution and the compaction; `day` is an optional third position list moved
// along with the year and month lists.
void removeInsignificant(int ns, Int1& cnt, Int2& py, Int2& pm, Int2* day, Real2& size1,
                         Real2& size2, Int2& keep, const Real2& val) {
  for (int s = 1; s <= ns; ++s) {
    int n = cnt(s);
    if (n < 0) continue;

    // Runs of insignificant breaks, each closed by the next entry with a non-zero flag.
    int run = 0;
    for (int j = 1; j <= n + 1; ++j) {
      if (keep(s, j) == 0) {
        ++run;
        continue;
      }
      if (run >= 2) {
        float smallest = 10000000.0f;
        int least = 0;
        for (int i = j - run; i < j; ++i) {
          if (val(s, i) < smallest) {
            smallest = val(s, i);
            least = i;
          }
        }
        for (int i = j - run; i < j; ++i) {
          if (i != least) keep(s, i) = 1;
        }
      }
      run = 0;
    }

    // Compaction: every break still flagged 0 goes.
    int j = 1;
    while (j <= n) {
      if (keep(s, j) != 0) {
        ++j;
        continue;
      }
      for (int i = j; i <= n; ++i) {
        py(s, i) = py(s, i + 1);
        pm(s, i) = pm(s, i + 1);
        if (day) (*day)(s, i) = (*day)(s, i + 1);
        size1(s, i) = size1(s, i + 1);
        size2(s, i) = size2(s, i + 1);
        keep(s, i) = keep(s, i + 1);
      }
      --n;
    }
    cnt(s) = n;
  }
}

}  // namespace

void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Real2& size1, Real2& size2, Int2& keep,
            const Real2& val) {
  removeInsignificant(ns, cnt, py, pm, nullptr, size1, size2, keep, val);
}

void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Int2& pd, Real2& size1, Real2& size2,
            Int2& keep, const Real2& val) {
  removeInsignificant(ns, cnt, py, pm, &pd, size1, size2, keep, val);
}

}  // namespace homog
