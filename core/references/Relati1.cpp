// relati1: reference sections, weights and 12-month difference series of every station, with
// candidate and reference values from the same array.
//   NS, NY      in   number of stations and of network years
//   F1, L1      in   station periods (kept indices)
//   oF1, oL1    out  section span per station (NY and 0 without sections)
//   IQ          in   data-availability table
//   X           in   kept-axis monthly values (slots 1..12)
//   NSEC        out  number of sections per station
//   SF, SL      out  first and last kept index of each section
//   MEM         out  reference membership of each section
//   D           out  difference series, components 1..12, kept years of each section
//   R2          in   correlation matrix
//   L, minR2, r2three, r2four  in  section-building parameters (9, 0.16, 0.25, 0.16)
#include "core/references/references.h"

namespace homog {

void relati1(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
             const Real3& X, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D, const Real2& R2,
             int L, float minR2, float r2three, float r2four) {
  relatiNetwork(NS, NY, F1, L1, oF1, oL1, IQ, X, nullptr, X, NSEC, SF, SL, MEM, D, nullptr, R2, L,
                minR2, r2three, r2four, 12);
}

}  // namespace homog
