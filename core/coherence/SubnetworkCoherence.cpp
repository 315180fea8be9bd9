// subnetworkCoherence: coherence check of a pre-homogenization sub-network with one or two
// shift lists, the shared body of ieaiezj and ieaiezju.
//   ns           in      number of stations of the sub-network
//   K            in      number of kept years
//   cnt          in-out  break count (-1 for an excluded station)
//   pos          in-out  detection year list positions (station, 0..70)
//   size1        in-out  first shift list (station, 1..70)
//   size2        in-out  second shift list; null for the one-shift form
//   sec          in-out  break sections
//   first, last  in      station spans (kept indices); last = 0: empty span
//   cF1, cL1     out     clipped period; (1, 0) for an excluded station
//   PF, PL       out     coherent period of the sub-network; (K, 0) when there is none
//   L            in      minimum period length
//   idleFirst    in      clipped first of a station with an empty span or count -1: its span
//                        first (true) or 1
// The coherent period is the latest stretch covered by at least 3 stations. A station whose
// clipped period is shorter than L + 1 years is excluded; a station whose period the clipping
// shortened keeps only the breaks at clipped first + 2 .. clipped last - 3 and gets the
// clipped ends as list ends; an unclipped station keeps its list. A station with an empty
// span or not examined (count -1) keeps its count and list and gets an empty clipped period,
// so nothing of an earlier sub-network stays there.
#include <algorithm>

#include "core/coherence/coherence.h"

namespace homog {

void subnetworkCoherence(int ns, int K, Int1& cnt, Int2& pos, Real2& size1, Real2* size2,
                         Int2& sec, const Int1& first, const Int1& last, Int1& cF1, Int1& cL1,
                         int& PF, int& PL, int L, bool idleFirst) {
  int gap = 0;
  if (!coherentStretch(ns, K, first, last, L, 3, false, PF, PL, gap)) {
    PF = K;
    PL = 0;
    for (int s = 1; s <= ns; ++s) {
      cF1(s) = 1;
      cL1(s) = 0;
      cnt(s) = -1;
    }
    return;
  }
  for (int s = 1; s <= ns; ++s) {
    if (last(s) == 0 || cnt(s) < 0) {
      cF1(s) = idleFirst ? first(s) : 1;
      cL1(s) = 0;
      continue;
    }
    const int cf = std::max(first(s), PF);
    const int cl = std::min(last(s), PL);
    if (cl - cf < L) {
      cF1(s) = 1;
      cL1(s) = 0;
      cnt(s) = -1;
      continue;
    }
    cF1(s) = cf;
    cL1(s) = cl;
    if (cf == first(s) && cl == last(s)) continue;
    int kept = 0;
    for (int j = 1; j <= cnt(s); ++j) {
      const int y = pos(s, j);
      if (y < cf + 2 || y > cl - 3) continue;
      ++kept;
      pos(s, kept) = y;
      size1(s, kept) = size1(s, j);
      if (size2) (*size2)(s, kept) = (*size2)(s, j);
      sec(s, kept) = sec(s, j);
    }
    cnt(s) = kept;
    pos(s, 0) = cf - 1;
    pos(s, kept + 1) = cl;
  }
}

}  // namespace homog
