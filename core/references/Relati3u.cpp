// relati3u: one-component form of relati3b: reference sections, weights and two difference
// series arrays of every station, components 1..13; component 14 of the written sections
// keeps its contents.
//   arguments as relati3b (NS; NY, passed as the number of kept years K; F1, L1; oF1, oL1
//   out; IQ; Xcand1, Xcand2, Xref; NSEC, SF, SL, MEM out; D1, D2 out; R2; L;
//   neighbourR; r2three, r2four)
#include "core/references/references.h"

namespace homog {

void relati3u(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              const Int3& IQ, const Real3& Xcand1, const Real3& Xcand2, const Real3& Xref,
              Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4& D2, const Real2& R2,
              int L, float neighbourR, float r2three, float r2four) {
  relati3b(NS, NY, F1, L1, oF1, oL1, IQ, Xcand1, Xcand2, Xref, NSEC, SF, SL, MEM, D1, D2, R2, L,
           neighbourR, r2three, r2four, 13);
}

}  // namespace homog
