// relapi31: reference sections of every station of a precipitation network.
//   NS, NY    in   number of stations and of network years
//   F1, L1    in   station periods (kept indices; L1 = 0: no sections)
//   oF1, oL1  out  section span of each station (NY and 0 without sections)
//   IQ        in   data-availability table
//   NSEC      out  number of sections per station
//   SF, SL    out  first and last kept index of each section
//   MEM       out  membership of the references in each section
//   R2        in   correlation matrix
//   L         in   minimum period length
//   neighbourR, r2three, r2four  in  the neighbour correlation threshold (squared inside) and
//                                    the three- and four-reference r2 thresholds
#include "precipitation/pr.h"

namespace homog {

void relapi31(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ, Int1& NSEC,
              Int2& SF, Int2& SL, Int3& MEM, const Real2& R2, int L, float neighbourR, float r2three,
              float r2four) {
  referenceSections(NS, NY, F1, L1, oF1, oL1, IQ, R2, NSEC, SF, SL, MEM, L, neighbourR * neighbourR, r2three,
                    r2four);
}

}  // namespace homog
