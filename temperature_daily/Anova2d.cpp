// anova2d: day-precise network ANOVA of the seasonal shifts with significance tests (the
// seasonal component of finalAnova, td.h).
//   NS, K, PF, PL, FP, LP, count, PY, PM, PD, DCK       in
//   X in (corrected monthly values of anova1d), DV in (its corrected daily values), DVc out
//   TD out (daily seasonal correction term), size out (seasonal break sizes), keep out,
//   sig out, sd in (seasonal break standard deviations), threshold in (0.566), pass in-out:
//   tests only above 2, 5 when a break is insignificant; att in, AD in (daily seasonal
//   shape), B in (summer-minus-winter weights), SB in (3.5)
#include "temperature_daily/td.h"

namespace homog {

void anova2d(int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
             const Int2& PM, const Int2& PD, const Int2& DCK, const Real3& X, const Real4& DV, Real4& DVc,
             Real4& TD, Real2& size, Int2& keep, Real2& sig, const Real2& sd, float threshold, int& pass,
             const SignificanceTable& att, const Real1& AD, const Real1& B, float SB) {
  finalAnova(AnovaComponent::Seasonal, NS, K, PF, PL, FP, LP, count, PY, PM, PD, DCK, &X, nullptr, DV, &DVc, TD,
             size, keep, sig, sd, att, threshold, pass, &AD, &B, SB, false);
}

}  // namespace homog
