// anova2e: first-stage network ANOVA of the seasonal shifts on the centred seasonal index of
// the annual-corrected monthly values (the seasonal component of firstStageAnova, td.h).
//   NS, K, PF, PL, F0, FP, LP, count, PY, PM   in   as anova1e
//   X in                 annual-corrected monthly values (anova1e's output)
//   DV in, DVc out       annual-corrected daily values and the copy corrected for both
//   NSEC, SF, SL         in   reference sections
//   D in, Dc out         difference series corrected by anova1e and the copy corrected for
//                        both components (not written with pass code 2)
//   T2 out               seasonal correction term (station, kept year, month)
//   DCK in               kept-year day-count table
//   A, AD, B, SB in      seasonal shape, daily seasonal shape, summer-minus-winter weights,
//                        their divisor (3.5)
//   pass in              pass code
#include "temperature_daily/td.h"

namespace homog {

void anova2e(int NS, int K, int PF, int PL, const Int1& F0, const Int1& FP, const Int1& LP, const Int1& count,
             const Int2& PY, const Int2& PM, const Real3& X, const Real4& DV, Real4& DVc, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T2, const Int2& DCK,
             const Real1& A, const Real1& AD, const Real1& B, float SB, int pass) {
  firstStageAnova(AnovaComponent::Seasonal, NS, K, PF, PL, F0, FP, LP, count, PY, PM, X, nullptr, DV, DVc, NSEC,
                  SF, SL, D, Dc, T2, nullptr, DCK, &A, &AD, &B, SB, pass);
}

}  // namespace homog
