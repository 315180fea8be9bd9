// kovar: population covariance of two vectors.
//   x, y  in   the two series, element 1 at x[0]
//   n     in   number of pairs (at least 1)
//   cov   out  (sum x y) / n - ((sum x) / n) ((sum y) / n), single-precision sums in
//              index order
#include "core/statistics/statistics.h"

namespace homog {

void kovar(const float* x, const float* y, int n, float& cov) {
  float sx = 0.0f;
  float sy = 0.0f;
  float sxy = 0.0f;
  for (int i = 0; i < n; ++i) {
    sx = sx + x[i];
    sy = sy + y[i];
    sxy = sxy + x[i] * y[i];
  }
  const float fn = static_cast<float>(n);
  cov = sxy / fn - (sx / fn) * (sy / fn);
}

}  // namespace homog
