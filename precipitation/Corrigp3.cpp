// corrigp3: homogenized monthly sums on the network axis from the log correction.
//   NS, NY, K  in   number of stations, network years and kept years
//   KY         in   kept-year map (0..)
//   type       in   month-type table
//   P          in   monthly sums, kept axis, gap-filled (mm)
//   Pn         in   monthly sums, network axis (mm)
//   Ph         out  homogenized sums, network axis: 2.71828^c x the sum
//   TL         in   log correction (station, kept year, month)
// A kept year takes the correction of its own month; a dropped network year before kept
// year k takes the correction of kept year k in the first month of the same type (the
// lowest month number of that type); the years after the last kept year are copied. Every
// value is multiplied whatever it holds, so a missing (negative) value stays negative.
#include "precipitation/pr.h"

namespace homog {

void corrigp3(int NS, int NY, int K, const Int1& KY, const Int1& type, const Real3& P, const Real3& Pn, Real3& Ph,
              const Real3& TL) {
  int firstOfType[3] = {0, 0, 0};
  for (int m = 12; m >= 1; --m) firstOfType[type(m)] = m;
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int s = 1; s <= NS; ++s) {
      for (int m = 1; m <= 12; ++m) Ph(s, y, m) = precipFactor(TL(s, k, m)) * P(s, k, m);
      for (int yy = KY(k - 1) + 1; yy < y; ++yy)
        for (int m = 1; m <= 12; ++m) Ph(s, yy, m) = precipFactor(TL(s, k, firstOfType[type(m)])) * Pn(s, yy, m);
    }
  }
  for (int y = KY(K) + 1; y <= NY; ++y)
    for (int s = 1; s <= NS; ++s)
      for (int m = 1; m <= 12; ++m) Ph(s, y, m) = Pn(s, y, m);
}

}  // namespace homog
