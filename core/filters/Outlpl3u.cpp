// outlpl3u: short-term inhomogeneity filter of the one-component programs: shortTermFilter
// without seasonal terms. The effective length of a run is its length; a found run is
// flagged, listed and removed exactly as the search delimited it.
//   NS .. SEC        as shortTermFilter (D: components 1..12 of every section are read)
//   shortestLen      in  shortest inhomogeneity length (5)
//   longestShort     in  longest short-term anomaly (24)
//   compSpan         in  comparison span in years (2)
//   threshold, exponent   in  short-term anomaly threshold (25.0), effective-length exponent (0.8)
//   outlierSwitch    in  1 = outlier filtering on
#include "core/filters/filters.h"

namespace homog {

void outlpl3u(int NS, int NY, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
              const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE,
              Int2& SEC, int shortestLen, int longestShort, int compSpan, float threshold,
              float exponent, int outlierSwitch) {
  shortTermFilter(NS, NY, F1, L1, NSEC, SF, SL, D, Q, CNT, POS, SIZE, SEC, nullptr, shortestLen,
                  longestShort, compSpan, threshold, exponent, outlierSwitch);
}

}  // namespace homog
