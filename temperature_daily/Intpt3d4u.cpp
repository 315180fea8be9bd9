// intpt3d4u: daily gap filling of talven3td after the secondary detection: intpt3d4 without
// the seasonal term. A filled day's cleaned value is e - TA of its month.
//   arguments as intpt3d4, without the seasonal term and shape
#include "temperature_daily/td.h"

namespace homog {

void intpt3d4u(int NS, const Int1& KY, const Int1& cF1, const Int1& cL1, const Int2& IDX, const Real2& R2s,
               Real4& DC, Real4& DP, Real3& MP, const Flag4& FK, const Int2& DCK, const Real3& TA) {
  intpt3d4(NS, KY, cF1, cL1, IDX, R2s, DC, DP, MP, FK, DCK, TA, nullptr, nullptr);
}

}  // namespace homog
