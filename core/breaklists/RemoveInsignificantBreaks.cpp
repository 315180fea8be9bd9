// removeInsignificantBreaks: the removal of insignificant breaks that kivesz and the
// precipitation programs' kiveszp share.
//   ns        in      number of stations
//   cnt       in-out  break count per station (-1: no list, untouched)
//   py, pm    in-out  break year and month lists (station, 0..120), moved with the list end
//   keep      in-out  keep flags (station, 1..120): 1 keep, 0 insignificant; entry count + 1
//                     must hold 1; moved along
//   val       in      significance values (not compacted)
//   moveDown  in      moves the caller's other per-break lists of station s from entry i + 1
//                     to entry i
//   removed   in      optional: told of each removed break (station s, its place j in the
//                     station's list at that moment; earlier stations are already compacted)
// Of a run of two or more consecutive breaks flagged 0 (closed by the next entry with a
// non-zero flag) all but the one of smallest significance value (the earliest on ties) get
// flag 1; then every break flagged 0 is removed.
#include <functional>

#include "core/breaklists/breaklists.h"

namespace homog {

void removeInsignificantBreaks(int ns, Int1& cnt, Int2& py, Int2& pm, Int2& keep, const Real2& val,
                               const std::function<void(int s, int i)>& moveDown,
                               const std::function<void(int s, int j)>& removed) {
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
      if (removed) removed(s, j);
      for (int i = j; i <= n; ++i) {
        py(s, i) = py(s, i + 1);
        pm(s, i) = pm(s, i + 1);
        moveDown(s, i);
        keep(s, i) = keep(s, i + 1);
      }
      --n;
    }
    cnt(s) = n;
  }
}

}  // namespace homog
