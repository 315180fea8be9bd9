// intpt32pdu: intpt32pd on the annual series with its one term.
#include "precipitation/pr.h"

namespace homog {

void intpt32pdu(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
                const Int2& IDX, const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real3& X,
                Real3& XP, const Flag4& DQ, const Int2& NDk, const Real2& T) {
  intpt32pd(NS, KY, F1, L1, oF1, oL1, IDX, R2s, C, P, Dk, DCk, X, XP, DQ, NDk, nullptr, T, nullptr);
}

}  // namespace homog
