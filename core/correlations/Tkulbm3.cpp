// tkulbm3: correlation matrix of month-to-month increments over the common station periods.
//   NS       in   number of stations
//   Q        in   kept-axis quality flags (months flagged 3 or less are usable)
//   F1, L1   in   station periods (kept indices)
//   X        in   kept-axis monthly values (slots 1..12)
//   R2       out  R2(i, j) = r^2 of the increments (0 for r < 0 or fewer than 50 pairs);
//                 symmetric, diagonal 0
// It is tkulcm3 with the station periods as both period pairs: the fallback span is the first
// span, so the pairs of the common station period are used when there are more than 49.
#include "core/correlations/correlations.h"

namespace homog {

void tkulbm3(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Real3& X, Real2& R2) {
  tkulcm3(NS, Q, F1, L1, F1, L1, X, R2);
}

}  // namespace homog
