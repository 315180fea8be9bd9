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
// break is removed, so one break per run goes (removeInsignificantBreaks).
#include "core/breaklists/breaklists.h"

namespace homog {

void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Real2& size1, Real2& size2, Int2& keep,
            const Real2& val) {
  removeInsignificantBreaks(ns, cnt, py, pm, keep, val, [&](int s, int i) {
    size1(s, i) = size1(s, i + 1);
    size2(s, i) = size2(s, i + 1);
  });
}

void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Int2& pd, Real2& size1, Real2& size2,
            Int2& keep, const Real2& val) {
  removeInsignificantBreaks(ns, cnt, py, pm, keep, val, [&](int s, int i) {
    pd(s, i) = pd(s, i + 1);
    size1(s, i) = size1(s, i + 1);
    size2(s, i) = size2(s, i + 1);
  });
}

}  // namespace homog
