// corrigpd: homogenized daily values on the network axis from the log correction.
//   NS, NY, K  in   number of stations, network years and kept years
//   KY         in   kept-year map (0..)
//   type       in   month-type table
//   Dk         in   daily values, kept axis, gap-filled (mm)
//   Dn         in   daily values, network axis, as read (mm)
//   Dh         out  homogenized daily values, network axis: 2.71828^c x the day
//   ND         in   day-count table of the network years
//   TL         in   log correction (station, kept year, month)
// Every day of a kept year takes the correction of its own month, whatever its value; a day
// of a dropped network year before kept year k takes the correction of kept year k in the
// first month of the same type (the lowest month number of that type) when it is above
// -0.01, else -999.9; the years after the last kept year are copied.
#include "precipitation/pr.h"

namespace homog {

void corrigpd(int NS, int NY, int K, const Int1& KY, const Int1& type, const Real4& Dk, const Real4& Dn, Real4& Dh,
              const Int2& ND, const Real3& TL) {
  int firstOfType[3] = {0, 0, 0};
  for (int m = 12; m >= 1; --m) firstOfType[type(m)] = m;
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int m = 1; m <= 12; ++m)
      for (int s = 1; s <= NS; ++s) {
        const float f = precipFactor(TL(s, k, m));
        for (int d = 1; d <= ND(y, m); ++d) Dh(s, y, m, d) = f * Dk(s, k, m, d);
      }
    for (int x = KY(k - 1) + 1; x < y; ++x)
      for (int m = 1; m <= 12; ++m)
        for (int s = 1; s <= NS; ++s) {
          const float f = precipFactor(TL(s, k, firstOfType[type(m)]));
          for (int d = 1; d <= ND(x, m); ++d) Dh(s, x, m, d) = Dn(s, x, m, d) > -0.01f ? f * Dn(s, x, m, d) : kMissing;
        }
  }
  for (int x = KY(K) + 1; x <= NY; ++x)
    for (int m = 1; m <= 12; ++m)
      for (int s = 1; s <= NS; ++s)
        for (int d = 1; d <= ND(x, m); ++d) Dh(s, x, m, d) = Dn(s, x, m, d);
}

}  // namespace homog
