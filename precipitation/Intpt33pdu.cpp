// intpt33pdu: intpt33pd on the annual series with its one term.
#include "precipitation/pr.h"

namespace homog {

void intpt33pdu(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Int2& IDX,
                const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real4& Dn, const Real4& DCn,
                Real3& X, Real3& XP, const Flag4& DQ, Flag4& Conf, const Int2& ND, const Real2& T) {
  intpt33pd(NS, NY, K, KY, oF1, oL1, IDX, R2s, C, P, Dk, DCk, Dn, DCn, X, XP, DQ, Conf, ND, nullptr, T, nullptr);
}

}  // namespace homog
