// ieaiezv: network-wide coherence check.
//   ns           in   number of stations
//   K            in   number of kept years
//   first, last  in   station periods (the section spans; kept indices), last = 0: none
//   cF1, cL1     out  homogenized period: the period clipped to the coherent period;
//                     (K, 0) for a station whose clipped period is shorter than L + 1 years
//   PF, PL       out  coherent period; (K, 0) when there is none
//   gap          out  1 when a second covered stretch exists below the coherent period
//   L            in   minimum period length
// The coherent period is the latest stretch of years covered by at least 4 stations (see
// coherentStretch). Without one, a notice goes to "Control message.txt" and every station is
// excluded.
#include <algorithm>

#include "core/coherence/coherence.h"

namespace homog {

void ieaiezv(int ns, int K, const Int1& first, const Int1& last, Int1& cF1, Int1& cL1,
             int& PF, int& PL, int& gap, int L) {
  if (coherentStretch(ns, K, first, last, L, 4, true, PF, PL, gap)) {
    for (int s = 1; s <= ns; ++s) {
      cF1(s) = std::max(first(s), PF);
      cL1(s) = std::min(last(s), PL);
      if (cL1(s) - cF1(s) < L) {
        cF1(s) = K;
        cL1(s) = 0;
      }
    }
    return;
  }
  notice({Record() << " There is no enough spatial-temporal coherence,",
          Record() << " therefore homogenisation has not been done."});
  PF = K;
  PL = 0;
  gap = 0;
  for (int s = 1; s <= ns; ++s) {
    cF1(s) = K;
    cL1(s) = 0;
  }
}

}  // namespace homog
