// prehop3u: the pre-homogenization of prehop3 on the one annual series of season mode 1
// (component 13, predetkt, ieaiezju, relszoru, noreduy in place, one ANOVA and one term,
// corrip3u, intpt32pu, intpt33pu). Arguments as prehop3 without the divisor, the second
// threshold and the month-type table.
#include "precipitation/pr.h"

namespace homog {

void prehop3u(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& /*F1n*/,
              const Int1& /*L1n*/, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real3& Pn,
              Real3& X, Real3& XP, const Int3& Q, Int3& Qn, int margin, int minLen, float neighbourR,
              float r2three, float r2four, float mult, float penalty, float thr, const SignificanceTable& att) {
  Real3 PC, PCn;
  const PrecipPrehomSteps steps = monthlyPrehomSteps(NS, NY, K, KY, F1, L1, oF1, oL1, C, P, Pn, X, XP, Q, Qn, nullptr,
                                                     PC, PCn);
  prehomPrecip(NS, NY, K, F1, L1, oF1, oL1, IQ, P, X, XP, Q, margin, 0.0f, minLen, neighbourR, r2three, r2four, mult,
               penalty, thr, 0.0f, nullptr, att, steps);
}

}  // namespace homog
