// intpt3d5: final daily gap filling of TALVEN3bd: finalDailyFill with the first-stage terms
// taken off, e - TA - DS(t) TS (t the day of the year without 29 February).
//   arguments as finalDailyFill, and
//   TA, TS     in      annual and seasonal correction terms of the first stage (station,
//                      kept year, month)
//   DS         in      daily seasonal shape (365)
#include "temperature_daily/td.h"

namespace homog {

void intpt3d5(int NS, int NY, int K, const Int1& KY, const Int1& L1, const Int1& cF1, const Int1& cL1,
              const Int2& IDX, const Real2& R2s, Real4& DP, const Real4& DC, Real4& DU, const Real4& DH,
              const Flag4& FK, Flag4& DCI, const Int2& DCN, const Int2& DCK, const Real3& TA, const Real3& TS,
              const Real1& DS) {
  finalDailyFill(NS, NY, K, KY, L1, cF1, cL1, IDX, R2s, DP, DC, DU, DH, FK, DCI, DCN, DCK,
                 [&](int s, int kt, int tm, int m, int d, float e) {
                   return e - TA(s, kt, tm) - DS(dayOfYear(m, d)) * TS(s, kt, tm);
                 });
}

}  // namespace homog
