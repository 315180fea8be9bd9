// criterionTotals: the part of the penalized criterion that does not depend on the
// segmentation, formed once per series and shared by the criteria of all its candidates.
//   x    in   first series x(1..n)
//   y    in   second series y(1..n), or null for one series
//   n    in   length
//   tot  out  overall means mx, my (0 without y) and the total sum of squares
//             T = sum over t of (x(t) - mx)^2 (+ (y(t) - my)^2 for two series, the two
//             squares added per term), in index order, floored at 0.000001
#include "core/segmentation/segmentation.h"

namespace homog {

void criterionTotals(const Real1& x, const Real1* y, int n, CriterionTotals& tot) {
  tot.mx = segmentMean(x, 1, n);
  tot.my = y ? segmentMean(*y, 1, n) : 0.0f;
  float T = 0.0f;
  for (int t = 1; t <= n; ++t) {
    const float dx = x(t) - tot.mx;
    if (y) {
      const float dy = (*y)(t) - tot.my;
      T = T + (dx * dx + dy * dy);
    } else {
      T = T + dx * dx;
    }
  }
  if (T <= 0.000001f) T = 0.000001f;
  tot.T = T;
}

}  // namespace homog
