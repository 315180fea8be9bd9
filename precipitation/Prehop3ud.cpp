// prehop3ud: the pre-homogenization of prehop3bd on the one annual series of season mode 1
// (as prehop3u, with corripdu, intpt32pdu and intpt33pdu). Arguments as prehop3bd without
// the divisor, the second threshold and the month-type table.
#include "precipitation/pr.h"

namespace homog {

void prehop3ud(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& /*F1n*/,
               const Int1& /*L1n*/, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real4& Dk,
               Real4& Dn, Real3& X, Real3& XP, const Int3& Q, const Flag4& DQ, Flag4& DC, const Int2& ND,
               const Int2& NDk, int margin, int minLen, float neighbourR, float r2three, float r2four, float mult,
               float penalty, float thr, const SignificanceTable& att) {
  Real4 DCk, DCn;
  const PrecipPrehomSteps steps =
      dailyPrehomSteps(NS, NY, K, KY, F1, L1, oF1, oL1, C, P, Dk, Dn, X, XP, DQ, DC, ND, NDk, nullptr, DCk, DCn);
  prehomPrecip(NS, NY, K, F1, L1, oF1, oL1, IQ, P, X, XP, Q, margin, 0.0f, minLen, neighbourR, r2three, r2four, mult,
               penalty, thr, 0.0f, nullptr, att, steps);
}

}  // namespace homog
