// intpt32pu: intpt32p for the annual series of season mode 1, with the one term T; only
// season slot 13 of the log values is rebuilt.
#include "precipitation/pr.h"

namespace homog {

void intpt32pu(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
               const Real2& C, Real3& P, Real3& PC, Real3& X, Real3& XP, const Int3& Q, const Int2& IDX,
               const Real2& R2s, const Real2& T) {
  intpt32p(NS, KY, F1, L1, oF1, oL1, C, P, PC, X, XP, Q, IDX, R2s, nullptr, T, nullptr);
}

}  // namespace homog
