// anova2a: network ANOVA of the seasonal shifts of TALVEN3a (the seasonal component of
// anovaMonthly, tm.h), on the centred seasonal index of the annual-corrected values.
//   NS, K, PF, PL, count, cF1, cL1, PY, PM        in
//   X in (output of anova1b), Xc out, NSEC, SF, SL in, D in (output of anova1b), Dc out
//   T2 out (seasonal correction term), S2 out (seasonal break sizes), keep in-out, sig out,
//   sd in (seasonal break standard deviations), threshold in (0.566), pass in-out,
//   att in, A in (seasonal shape), B in (summer-minus-winter weights), divisor in (3.5)
#include "temperature_monthly/tm.h"

namespace homog {

void anova2a(int NS, int K, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
             const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T2, Real2& S2,
             Int2& keep, Real2& sig, const Real2& sd, float threshold, int& pass,
             const SignificanceTable& att, const Real1& A, const Real1& B, float divisor) {
  anovaMonthly(AnovaComponent::Seasonal, PassRaise::ToFive, NS, K, PF, PL, count, cF1, cL1, PY,
               PM, X, Xc, NSEC, SF, SL, D, Dc, T2, S2, keep, sig, sd, att, threshold, pass, &A,
               &B, divisor);
}

}  // namespace homog
