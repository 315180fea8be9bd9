// intpt33pu: intpt33p for the annual series of season mode 1, with the one term T; only
// season slot 13 of the log values is rebuilt.
#include "precipitation/pr.h"

namespace homog {

void intpt33pu(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P,
               Real3& PC, Real3& Pn, const Real3& PCn, Real3& X, Real3& XP, const Int3& Q, Int3& Conf,
               const Int2& IDX, const Real2& R2s, const Real2& T) {
  intpt33p(NS, NY, K, KY, oF1, oL1, C, P, PC, Pn, PCn, X, XP, Q, Conf, IDX, R2s, nullptr, T, nullptr);
}

}  // namespace homog
