// intpt3d3u: daily gap filling at the end of each pass of talven3td's pre-homogenization:
// intpt3d3 without the seasonal term. Raw-scale value of an estimate e: e - TA; slot 13 of
// MC and MA recomputed; the cleaned months MO are copies of the filled months MA outside the
// section spans.
//   arguments as intpt3d3, without the seasonal part
#include "temperature_daily/td.h"

namespace homog {

void intpt3d3u(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, const Int2& IDX, const Real2& R2s,
               Real4& DR, Real4& DC, Real4& DO, Real4& DA, Real3& MR, Real3& MC, Real3& MO, Real3& MA,
               const Flag4& FK, const Int2& DCK, const Real2& TA) {
  intpt3d3(NS, K, KY, F, L, IDX, R2s, DR, DC, DO, DA, MR, MC, MO, MA, FK, DCK, TA, nullptr);
}

}  // namespace homog
