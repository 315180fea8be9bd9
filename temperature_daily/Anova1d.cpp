// anova1d: day-precise network ANOVA of the annual shifts with significance tests (the annual
// component of finalAnova, td.h).
//   NS, K, PF, PL, FP, LP, count, PY, PM, PD, DCK       in
//   X in, Xc out (monthly values), DV in, DVc out (daily values)
//   TD out (daily annual correction term), size out (break sizes), keep out, sig out,
//   sd in (break standard deviations), att in, threshold in (0.566), pass in-out: raised by
//   2 (3 to 5, 4 to 6) when a break is insignificant
#include "temperature_daily/td.h"

namespace homog {

void anova1d(int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
             const Int2& PM, const Int2& PD, const Int2& DCK, const Real3& X, Real3& Xc, const Real4& DV,
             Real4& DVc, Real4& TD, Real2& size, Int2& keep, Real2& sig, const Real2& sd,
             const SignificanceTable& att, float threshold, int& pass) {
  finalAnova(AnovaComponent::Annual, NS, K, PF, PL, FP, LP, count, PY, PM, PD, DCK, &X, &Xc, DV, &DVc, TD, size,
             keep, sig, sd, att, threshold, pass, nullptr, nullptr, 0.0f, false);
}

}  // namespace homog
