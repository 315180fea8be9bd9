// atlszor: mean and sample standard deviation of a vector.
//   x     in   the values, x[0] .. x[n-1]
//   n     in   number of values (at least 1)
//   mean  out  sum / n
//   sd    out  sample standard deviation; 0 when n = 1. The population variance is
//              floored at 1e-6 before the factor n / (n - 1) is applied.
// All sums are single precision, accumulated in index order (meanFlooredVariance).
#include <cmath>

#include "core/statistics/statistics.h"

namespace homog {

void atlszor(const float* x, int n, float& mean, float& sd) {
  float v;
  meanFlooredVariance(x, n, mean, v);
  if (n == 1) {
    sd = 0.0f;
    return;
  }
  const float factor = static_cast<float>(n) / static_cast<float>(n - 1);
  sd = std::sqrt(factor * v);
}

}  // namespace homog
