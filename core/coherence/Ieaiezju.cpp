// ieaiezju: coherence check of a one-component pre-homogenization sub-network (one shift
// list).
//   ns           in      number of stations of the sub-network
//   K            in      number of kept years
//   cnt          in-out  break count (-1 for an excluded station)
//   pos          in-out  detection year list positions (station, 0..70)
//   size         in-out  squared annual shifts (station, 1..70)
//   sec          in-out  break sections
//   first, last  in      station spans (kept indices); last = 0: empty span
//   cF1, cL1     out     clipped period; (1, 0) for a station excluded here, (first, 0) for
//                        a station with an empty span or count -1 on entry
//   PF, PL       out     coherent period of the sub-network; (K, 0) when there is none
//   L            in      minimum period length (9)
// See subnetworkCoherence for the check.
#include "core/coherence/coherence.h"

namespace homog {

void ieaiezju(int ns, int K, Int1& cnt, Int2& pos, Real2& size, Int2& sec, const Int1& first,
              const Int1& last, Int1& cF1, Int1& cL1, int& PF, int& PL, int L) {
  subnetworkCoherence(ns, K, cnt, pos, size, nullptr, sec, first, last, cF1, cL1, PF, PL, L,
                      true);
}

}  // namespace homog
