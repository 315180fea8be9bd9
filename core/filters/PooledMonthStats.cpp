// pooledMonthStats: pooled calendar-month statistics of one difference-series section: every
// value of kept years sf..sl counts for its own calendar month and the two next to it
// (December next to January); divisor the number of values, 3 x (sl - sf + 1). The variance
// is clamped at 0 before the square root and the deviation floored at 0.001.
//   D (in) difference series;  s, k (in) station and section;  sf, sl (in) its kept years
//   mean, sd (out) entries 1..12
#include <cmath>

#include "core/filters/filters.h"

namespace homog {

void pooledMonthStats(const Real4& D, int s, int k, int sf, int sl, float mean[13], float sd[13]) {
  float sum[14] = {}, sumsq[14] = {};
  for (int y = sf; y <= sl; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const float x = D(s, k, y, m);
      for (int j = m - 1; j <= m + 1; ++j) {
        sum[j] = sum[j] + x;
        sumsq[j] = sumsq[j] + x * x;
      }
    }
  }
  sum[12] = sum[12] + sum[0];
  sumsq[12] = sumsq[12] + sumsq[0];
  sum[1] = sum[1] + sum[13];
  sumsq[1] = sumsq[1] + sumsq[13];
  const float count = static_cast<float>(3 * (sl - sf + 1));
  for (int m = 1; m <= 12; ++m) {
    mean[m] = sum[m] / count;
    float v = sumsq[m] / count - mean[m] * mean[m];
    if (v < 0.0f) v = 0.0f;
    sd[m] = std::sqrt(v);
    if (sd[m] < 0.001f) sd[m] = 0.001f;
  }
}

}  // namespace homog
