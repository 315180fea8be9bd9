// anova1b: network ANOVA of the annual shifts of TALVEN3a (the annual component of
// anovaMonthly, tm.h), with an insignificant break raising a pass code of at most 4 by 2.
//   NS, K, PF, PL, count, cF1, cL1, PY, PM        in
//   X in, Xc out (monthly values), NSEC, SF, SL in, D in, Dc out (difference series)
//   T1 out (annual correction term), S1 out (break sizes), keep in-out, sig out,
//   sd in (break standard deviations), att in, threshold in (0.566), pass in-out
#include "temperature_monthly/tm.h"

namespace homog {

void anova1b(int NS, int K, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
             const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T1, Real2& S1,
             Int2& keep, Real2& sig, const Real2& sd, const SignificanceTable& att,
             float threshold, int& pass) {
  anovaMonthly(AnovaComponent::Annual, PassRaise::ByTwo, NS, K, PF, PL, count, cF1, cL1, PY, PM,
               X, Xc, NSEC, SF, SL, D, Dc, T1, S1, keep, sig, sd, att, threshold, pass, nullptr,
               nullptr, 0.0f);
}

}  // namespace homog
