// outlpl3b: short-term inhomogeneity filter of the two-component programs: shortTermFilter
// with the seasonal terms (effective length reduced by the run's summer-minus-winter weight,
// run ends re-placed by mestrei).
//   NS .. SEC        as shortTermFilter
//   A12, B12, SB     in  seasonal shape, summer-minus-winter weights and their divisor
//   shortestLen      in  shortest inhomogeneity length (5)
//   longestShort     in  longest short-term anomaly (24)
//   seasonalMinSeg   in  seasonal-fit minimum segment (10): handed to mestrei, and the
//                        shortest re-placed run accepted
//   compSpan         in  comparison span in years (2)
//   halfWidth        in  boundary search half-width of mestrei (14 monthly, 12 daily)
//   threshold, exponent   in  short-term anomaly threshold (25.0), effective-length exponent (0.8)
//   seasonalWeight   in  seasonal reduction weight (0.75)
//   outlierSwitch    in  1 = outlier filtering on
#include "core/filters/filters.h"

namespace homog {

void outlpl3b(int NS, int NY, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
              const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE,
              Int2& SEC, const Real1& A12, const Real1& B12, float SB, int shortestLen,
              int longestShort, int seasonalMinSeg, int compSpan, int halfWidth,
              float threshold, float exponent, float seasonalWeight, int outlierSwitch) {
  const ShortTermSeasonal seasonal{A12, B12, SB, seasonalMinSeg, halfWidth, seasonalWeight};
  shortTermFilter(NS, NY, F1, L1, NSEC, SF, SL, D, Q, CNT, POS, SIZE, SEC, &seasonal,
                  shortestLen, longestShort, compSpan, threshold, exponent, outlierSwitch);
}

}  // namespace homog
