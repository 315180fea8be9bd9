// intpt3d5u: final daily gap filling of talven3td: finalDailyFill with the total daily
// correction taken off, e - TD(kt, tm, d): in a kept year that of the day itself, in a
// dropped year that of the same day number in January of the next kept year, after the last
// kept year in December of kept year K.
//   arguments as finalDailyFill, and
//   TD         in      total daily correction of the first stage (station, kept year, month,
//                      day)
#include "temperature_daily/td.h"

namespace homog {

void intpt3d5u(int NS, int NY, int K, const Int1& KY, const Int1& L1, const Int1& cF1, const Int1& cL1,
               const Int2& IDX, const Real2& R2s, Real4& DP, const Real4& DC, Real4& DU, const Real4& DH,
               const Flag4& FK, Flag4& DCI, const Int2& DCN, const Int2& DCK, const Real4& TD) {
  finalDailyFill(NS, NY, K, KY, L1, cF1, cL1, IDX, R2s, DP, DC, DU, DH, FK, DCI, DCN, DCK,
                 [&](int s, int kt, int tm, int, int d, float e) { return e - TD(s, kt, tm, d); });
}

}  // namespace homog
