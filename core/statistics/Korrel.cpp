// korrel: correlation coefficient of two vectors.
//   x, y  in   the two series, element 1 at x[0]
//   work  out  scratch of n values; receives the products x(i) y(i)
//   n     in   number of pairs (at least 1)
//   r     out  (mean(xy) - mean(x) mean(y)) / sd(x) / sd(y) with population standard
//              deviations; the variance floor keeps r finite for a constant series (it is
//              then not bounded by 1: callers apply their own minimum pair counts)
#include "core/statistics/statistics.h"

namespace homog {

void korrel(const float* x, const float* y, float* work, int n, float& r) {
  for (int i = 0; i < n; ++i) work[i] = x[i] * y[i];
  float mx, sx, my, sy, mxy, sxy;
  atlszor1(x, n, mx, sx);
  atlszor1(y, n, my, sy);
  atlszor1(work, n, mxy, sxy);
  r = (mxy - mx * my) / sx / sy;
}

}  // namespace homog
