// tkulbm3p: correlation matrix of the precipitation programs over the common station periods.
//   NS      in   number of stations
//   Q       in   kept-axis quality flags (months flagged 3 or less are usable)
//   F1, L1  in   station periods (kept indices)
//   X       in   log values (slots 1..12: log anomalies)
//   P       in   kept-axis monthly sums (mm), for the dry test only
//   R2      out  squared correlation of the month-to-month increments (0 below 50 pairs or
//                for a negative correlation); months in which both sums are below 0.01 mm
//                form no pair; symmetric, diagonal 0
#include "precipitation/pr.h"

namespace homog {

void tkulbm3p(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Real3& X, const Real3& P, Real2& R2) {
  tkulcm3(NS, Q, F1, L1, F1, L1, X, R2, &P);
}

}  // namespace homog
