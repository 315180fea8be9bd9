// atlszor1: mean and population standard deviation of a vector.
//   x     in   the values, x[0] .. x[n-1]
//   n     in   number of values (at least 1)
//   mean  out  sum / n
//   sd    out  sqrt(sumsq / n - mean^2), the variance floored at 1e-6 (so at least 0.001,
//              also for n = 1 or a constant series)
// All sums are single precision, accumulated in index order.
//
// meanFlooredVariance, the shared first step of atlszor and atlszor1:
//   x, n  in   as above
//   mean  out  sum / n
//   var   out  sumsq / n - mean^2, floored at 1e-6
#include <cmath>

#include "core/statistics/statistics.h"

namespace homog {

void meanFlooredVariance(const float* x, int n, float& mean, float& var) {
  float sum = 0.0f;
  float sumsq = 0.0f;
  for (int i = 0; i < n; ++i) {
    sum = sum + x[i];
    sumsq = sumsq + x[i] * x[i];
  }
  mean = sum / static_cast<float>(n);
  var = sumsq / static_cast<float>(n) - mean * mean;
  if (var < 1e-6f) var = 1e-6f;
}

void atlszor1(const float* x, int n, float& mean, float& sd) {
  float v;
  meanFlooredVariance(x, n, mean, v);
  sd = std::sqrt(v);
}

}  // namespace homog
