// daily1b: short-term daily anomaly list of TALVEN3bd: shortTermDaily with the expected values
// U = Dr + T1 + AD(day of year) x T2 and a dating walk over the whole window.
//   arguments as shortTermDaily, and
//   T1, T2    in      annual and seasonal correction terms of the first stage (station, kept
//                     year, month)
//   AD        in      daily seasonal shape (day of the year without 29 February)
#include "temperature_daily/td.h"

namespace homog {

void daily1b(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1, const Int1& cL1,
             const Int3& Q, Flag4& DQ, Flag4& DCI, const Real2& CM, const Real4& Dr, Real4& Dp, Real4& Dc, Real4& Du,
             Real4& Dh, Int1& cnt, Int3& dates, Real2& sizes, const Real3& T1, const Real3& T2, const Int2& DCn,
             const Int2& DCk, int shortest, const Real1& AD) {
  shortTermDaily(
      NS, K, KY, F1, L1, cF1, cL1, Q, DQ, DCI, CM, Dr, Dp, Dc, Du, Dh, cnt, dates, sizes,
      [&](int s, int y, int m, int d) { return Dr(s, y, m, d) + T1(s, y, m) + AD(dayOfYear(m, d)) * T2(s, y, m); },
      DCn, DCk, shortest, false);
}

}  // namespace homog
