// intpt3d2u: daily gap filling at the end of talven3td's preparation: intpt3d2 without the
// seasonal component (slot 13 of MF recomputed, slot 14 not written).
//   arguments as intpt3d2, without the weights
#include "temperature_daily/td.h"

namespace homog {

void intpt3d2u(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
               const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real4& DN, Real4& DK,
               Real4& DF, Real3& MK, Real3& MF, const Flag4& FK, const Flag4& FN, const Int2& DCN, const Int2& DCK) {
  intpt3d2(NS, K, KY, F1, L1, F1n, L1n, WF, WL, IDX, R2s, DN, DK, DF, MK, MF, FK, FN, DCN, DCK, nullptr, 0.0f);
}

}  // namespace homog
