// intpt32u: gap filling of the one-component pre-homogenization: intpt32 without the seasonal
// component. The raw-scale value of an estimate e is e - TA(s, k); only slot 13 of the span
// years of XF and XC is recomputed (XF keeps the copy of XR's slot 14, XC its own).
//   NS, K, KY, F, L, XR, XC, XO, XF, Q, IDX, R2s  as intpt32
//   TA  in  pre-homogenization annual term (station, kept year)
#include "temperature_monthly/tm.h"

namespace homog {

void intpt32u(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
              Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2& TA) {
  intpt32(NS, K, KY, F, L, XR, XC, XO, XF, Q, IDX, R2s, TA, nullptr);
}

}  // namespace homog
