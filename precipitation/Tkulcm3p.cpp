// tkulcm3p: correlation matrix of the precipitation programs, first over the common span of
// the section spans, recounted over the common station periods when that gives 99 pairs or
// fewer (the recount stands, whatever its size).
//   NS        in   number of stations
//   Q         in   kept-axis quality flags (months flagged 3 or less are usable)
//   F1, L1    in   fallback periods (station periods, kept indices)
//   F1w, L1w  in   first periods (section spans)
//   X         in   log values (slots 1..12: log anomalies)
//   P         in   kept-axis monthly sums (mm): months in which both are below 0.01 mm form
//                  no pair
//   R2        out  squared correlations (0 below 50 pairs or for r < 0); diagonal 0
#include "precipitation/pr.h"

namespace homog {

void tkulcm3p(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Int1& F1w, const Int1& L1w,
              const Real3& X, const Real3& P, Real2& R2) {
  tkulcm3(NS, Q, F1, L1, F1w, L1w, X, R2, &P);
}

}  // namespace homog
