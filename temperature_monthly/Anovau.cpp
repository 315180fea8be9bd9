// anovau: network ANOVA of the annual shifts of the one-component program (the annual
// component of anovaMonthly, tm.h), with an insignificant break setting the pass code to 5.
// Arguments as anova1b except 17 to 20, which come in the order sig, keep, T1, S1:
//   NS, K, PF, PL, count, cF1, cL1, PY, PM        in
//   X in, Xc out (monthly values), NSEC, SF, SL in, D in, Dc out (difference series)
//   sig out (significance values), keep in-out (keep flags), T1 out (annual correction
//   term), S1 out (break sizes), sd in (break standard deviations), att in,
//   threshold in (0.566), pass in-out
#include "temperature_monthly/tm.h"

namespace homog {

void anovau(int NS, int K, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
            const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC,
            const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real2& sig, Int2& keep,
            Real3& T1, Real2& S1, const Real2& sd, const SignificanceTable& att,
            float threshold, int& pass) {
  anovaMonthly(AnovaComponent::Annual, PassRaise::ToFive, NS, K, PF, PL, count, cF1, cL1, PY,
               PM, X, Xc, NSEC, SF, SL, D, Dc, T1, S1, keep, sig, sd, att, threshold, pass,
               nullptr, nullptr, 0.0f);
}

}  // namespace homog
