// corripdu: corripd with the one term of the annual series for every month.
#include "precipitation/pr.h"

namespace homog {

void corripdu(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Real2& C, Real3& XP,
              const Real4& Dk, Real4& DCk, const Real4& Dn, Real4& DCn, const Int2& ND, const Real2& T) {
  corripd(NS, NY, K, KY, F1, L1, C, XP, Dk, DCk, Dn, DCn, ND, T, nullptr, nullptr);
}

}  // namespace homog
