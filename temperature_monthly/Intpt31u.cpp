// intpt31u: first gap filling of the one-component preparation: intpt31 without the seasonal
// component. Slot 13 of the station-period years of XF is the mean of the 12 completed
// months; slot 14 of XF is -999.9 for every kept year.
//   NS, K, KY, F1, L1, F1n, L1n, WF, WL, IDX, R2s, Xn, X, XF, Q, Qn  as intpt31
#include "temperature_monthly/tm.h"

namespace homog {

void intpt31u(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
              const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real3& Xn, Real3& X,
              Real3& XF, const Int3& Q, Int3& Qn) {
  intpt31(NS, K, KY, F1, L1, F1n, L1n, WF, WL, IDX, R2s, Xn, X, XF, Q, Qn, nullptr, 0.0f);
}

}  // namespace homog
