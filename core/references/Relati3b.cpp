// relati3b: reference sections, weights and two difference-series arrays of every station:
// two candidate arrays against one reference array, with one composite for both.
//   NS, NY      in   number of stations and of network years
//   F1, L1      in   station periods (kept indices)
//   oF1, oL1    out  section span per station (NY and 0 without sections)
//   IQ          in   data-availability table
//   Xcand1      in   candidate values giving D1
//   Xcand2      in   candidate values giving D2
//   Xref        in   reference values, also used for the weights
//   NSEC        out  number of sections per station
//   SF, SL      out  first and last kept index of each section
//   MEM         out  reference membership of each section
//   D1, D2      out  difference series, components 1..lastComp, kept years of each section
//   R2          in   correlation matrix
//   L           in   minimum period length (9)
//   neighbourR  in   neighbour correlation threshold (0.4); its square is the minimum r^2
//   r2three, r2four  in  reference thresholds (0.25, 0.16)
//   lastComp    in   14 (annual and seasonal components), 13 for the one-component form
#include "core/references/references.h"

namespace homog {

void relati3b(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              const Int3& IQ, const Real3& Xcand1, const Real3& Xcand2, const Real3& Xref,
              Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4& D2, const Real2& R2,
              int L, float neighbourR, float r2three, float r2four, int lastComp) {
  const float minR2 = neighbourR * neighbourR;
  relatiNetwork(NS, NY, F1, L1, oF1, oL1, IQ, Xcand1, &Xcand2, Xref, NSEC, SF, SL, MEM, D1, &D2,
                R2, L, minR2, r2three, r2four, lastComp);
}

}  // namespace homog
