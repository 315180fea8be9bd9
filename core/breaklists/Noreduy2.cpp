// noreduy2: reduces the pre-detected breaks of one component for the stations of a
// pre-homogenization sub-network.
//   ns         in   number of stations of the sub-network
//   cF1, cL1   in   clipped period of each station (kept indices); cL1 = 0: excluded
//   PF, PL     in   coherent period of the sub-network
//   cntIn      in   input break count per station
//   posIn      in   input positions (station, 0..70): kept indices, list ends at 0, count + 1
//   size       in   squared shift of each break (station, 1..70), one component
//   sec        in   section of each break
//   sd         in   section standard deviations of that component (station, 1..80)
//   cntOut     out  output break count (the input count for an excluded station)
//   posOut     out  output positions (written only for stations with a clipped period)
//   threshold  in   significance threshold of the component and pass
//   att        in   significance table
// The steps of noreduy on a copy: the input list is left unchanged, sizes and sections are
// reduced in a work copy, and the significance reduction skips stations without a clipped
// period.
#include "core/breaklists/breaklists.h"

namespace homog {

void noreduy2(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, const Int1& cntIn,
              const Int2& posIn, const Real2& size, const Int2& sec, const Real2& sd,
              Int1& cntOut, Int2& posOut, float threshold, const SignificanceTable& att) {
  // Work copies of the sizes and sections; the caller's input list stays as it is.
  Real2 workSize = size;
  Int2 workSec = sec;
  for (int s = 1; s <= ns; ++s) {
    const int n = cntIn(s);
    cntOut(s) = n;
    if (cL1(s) == 0) continue;
    for (int j = 0; j <= n + 1; ++j) posOut(s, j) = posIn(s, j);
  }
  noreduy(ns, cF1, cL1, PF, PL, cntOut, posOut, workSize, workSec, sd, threshold, att, false);
}

}  // namespace homog
