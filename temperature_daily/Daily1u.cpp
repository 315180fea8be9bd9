// daily1u: short-term daily anomaly list of talven3td: shortTermDaily with the expected values
// U = Dr + TD and a dating walk that ends at the anomaly's last day.
//   arguments as shortTermDaily, and
//   TD        in      total daily correction of the first stage (station, kept year, month,
//                     day): the annual correction term plus the daily adjustment
#include "temperature_daily/td.h"

namespace homog {

void daily1u(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1, const Int1& cL1,
             const Int3& Q, Flag4& DQ, Flag4& DCI, const Real2& CM, const Real4& Dr, Real4& Dp, Real4& Dc, Real4& Du,
             Real4& Dh, Int1& cnt, Int3& dates, Real2& sizes, const Real4& TD, const Int2& DCn, const Int2& DCk,
             int shortest) {
  shortTermDaily(
      NS, K, KY, F1, L1, cF1, cL1, Q, DQ, DCI, CM, Dr, Dp, Dc, Du, Dh, cnt, dates, sizes,
      [&](int s, int y, int m, int d) { return Dr(s, y, m, d) + TD(s, y, m, d); }, DCn, DCk, shortest, true);
}

}  // namespace homog
