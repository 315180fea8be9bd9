// hawkd: segment cost table of sums of squared deviations from the segment mean.
//   x      in   the series, x(1..n), n <= 200
//   n      in   length of the series
//   lmin   in   shortest segment
//   table  out  entry (j, i) = sum over t = j..i of (x(t) - mean of x(j..i))^2 for
//               lmin <= i <= n and 1 <= j <= i - lmin + 1; other entries are not written
// The mean is rounded to single precision before the deviations; sums run in index order.
#include "core/core.h"

namespace homog {

void hawkd(const Real1& x, int n, int lmin, Real2& table) {
  for (int i = lmin; i <= n; ++i) {
    for (int j = 1; j <= i - lmin + 1; ++j) {
      float sum = 0.0f;
      for (int t = j; t <= i; ++t) sum = sum + x(t);
      const float mean = sum / static_cast<float>(i - j + 1);
      float ss = 0.0f;
      for (int t = j; t <= i; ++t) {
        const float d = x(t) - mean;
        ss = ss + d * d;
      }
      table(j, i) = ss;
    }
  }
}

}  // namespace homog
