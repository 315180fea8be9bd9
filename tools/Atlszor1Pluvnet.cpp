// atlszor1Pluvnet: mean and population standard deviation as the network pre-check
// computes them: sqrt(sum of squares / n - mean^2), without the core's variance floor. A
// variance that rounding leaves slightly below zero counts as 0, so the deviation is 0
// rather than NaN.
//   x     (in)  the series, n values
//   n     (in)  number of values (at least 1)
//   mean  (out) sum / n
//   sd    (out) population standard deviation
#include <cmath>

#include "tools/tools.h"

namespace homog {

void atlszor1Pluvnet(const float* x, int n, float& mean, float& sd) {
  float sum = 0.0f, sumSq = 0.0f;
  for (int k = 0; k < n; ++k) {
    sum += x[k];
    sumSq += x[k] * x[k];
  }
  const float fn = static_cast<float>(n);
  mean = sum / fn;
  float var = sumSq / fn - mean * mean;
  if (var < 0.0f) var = 0.0f;
  sd = std::sqrt(var);
}

}  // namespace homog
