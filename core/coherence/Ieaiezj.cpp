// ieaiezj: coherence check of a pre-homogenization sub-network (two shift lists).
//   ns           in      number of stations of the sub-network
//   K            in      number of kept years
//   cnt          in-out  break count (-1 for an excluded station)
//   pos          in-out  detection year list positions (station, 0..70)
//   size1        in-out  squared annual shifts (station, 1..70)
//   size2        in-out  squared seasonal shifts
//   sec          in-out  break sections
//   first, last  in      station spans (kept indices); last = 0: empty span
//   cF1, cL1     out     clipped period; (1, 0) for an excluded station or an empty span
//   PF, PL       out     coherent period of the sub-network; (K, 0) when there is none
//   L            in      minimum period length
// See subnetworkCoherence for the check.
#include "core/coherence/coherence.h"

namespace homog {

void ieaiezj(int ns, int K, Int1& cnt, Int2& pos, Real2& size1, Real2& size2, Int2& sec,
             const Int1& first, const Int1& last, Int1& cF1, Int1& cL1, int& PF, int& PL,
             int L) {
  subnetworkCoherence(ns, K, cnt, pos, size1, &size2, sec, first, last, cF1, cL1, PF, PL, L,
                      false);
}

}  // namespace homog
