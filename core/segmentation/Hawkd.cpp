// hawkd: segment cost table of sums of squared deviations from the segment mean.
//   x      in   the series, x(1..n), n <= 200
//   n      in   length of the series
//   lmin   in   shortest segment
//   table  out  entry (j, i) = sum over t = j..i of (x(t) - mean of x(j..i))^2 for
//               lmin <= i <= n and 1 <= j <= i - lmin + 1; other entries are not written
// The mean is rounded to single precision before the deviations; sums run in index order.
// For each segment end i the segments of all starts j are summed side by side: the running
// sum of x(j..i) over increasing i is the segment sum itself, and the deviations of start j
// are added for t = j, j + 1, ..., i, the same operations as one segment at a time.
#include <vector>

#include "core/segmentation/segmentation.h"

namespace homog {

void hawkd(const Real1& x, int n, int lmin, Real2& table) {
  if (n < lmin) return;
  const std::size_t N = static_cast<std::size_t>(n) + 1;
  // Work vectors indexed 1..n like the series.
  std::vector<float> vStore(N), sumStore(N, 0.0f), meanStore(N), ssStore(N);
  float* v = vStore.data();
  float* sum = sumStore.data();
  float* mean = meanStore.data();
  float* ss = ssStore.data();
  for (int t = 1; t <= n; ++t) v[t] = x(t);
  // sum[j] = x(j) + ... + x(i - 1) before the step to end i.
  for (int i = 1; i < lmin; ++i)
    for (int j = 1; j <= i; ++j) sum[j] = sum[j] + v[i];
  for (int i = lmin; i <= n; ++i) {
    const int jmax = i - lmin + 1;
    for (int j = 1; j <= i; ++j) sum[j] = sum[j] + v[i];
    for (int j = 1; j <= jmax; ++j) {
      mean[j] = sum[j] / static_cast<float>(i - j + 1);
      ss[j] = 0.0f;
    }
    for (int t = 1; t <= i; ++t) {
      const float xt = v[t];
      const int last = t < jmax ? t : jmax;
      for (int j = 1; j <= last; ++j) {
        const float d = xt - mean[j];
        ss[j] = ss[j] + d * d;
      }
    }
    for (int j = 1; j <= jmax; ++j) table(j, i) = ss[j];
  }
}

}  // namespace homog
