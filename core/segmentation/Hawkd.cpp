// hawkd: segment cost table of sums of squared deviations from the segment mean.
//   x      in   the series, x(1..n), n <= 200 (366 for a daily window)
//   n      in   length of the series
//   lmin   in   shortest segment
//   table  out  entry (j, i) = sum over t = j..i of (x(t) - mean of x(j..i))^2 for
//               lmin <= i <= n and 1 <= j <= i - lmin + 1; other entries are not written
// The mean is rounded to single precision before the deviations; sums run in index order.
// For each segment end i the segments of all starts j are summed side by side: the running
// sum of x(j..i) over increasing i is the segment sum itself, and the deviations of start j
// are added for t = j, j + 1, ..., i, the same operations as one segment at a time. The
// starts go in blocks whose sums stay in vector registers over t; a start not yet reached
// (t < j) adds its square with every bit masked off, +0, which leaves its sum of squares
// (+0 so far) unchanged. The mask is built with integer operations, so the compiler
// vectorizes the block without a floating-point select.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/rundata/WideLanes.h"
#include "core/segmentation/segmentation.h"

namespace homog {

namespace {

constexpr int kBlock = 32;  // segment starts summed side by side (8 SSE or 4 AVX registers)

}  // namespace

HOMOG_WIDE_LANES void hawkd(const Real1& x, int n, int lmin, Real2& table) {
  if (n < lmin) return;
  const std::size_t N = static_cast<std::size_t>(n) + 1 + kBlock;
  // Work vectors indexed 1..n like the series (means padded for a last partial block).
  std::vector<float> vStore(N), sumStore(N, 0.0f), meanStore(N, 0.0f);
  float* v = vStore.data();
  float* sum = sumStore.data();
  float* mean = meanStore.data();
  for (int t = 1; t <= n; ++t) v[t] = x(t);
  // sum[j] = x(j) + ... + x(i - 1) before the step to end i.
  for (int i = 1; i < lmin; ++i)
    for (int j = 1; j <= i; ++j) sum[j] = sum[j] + v[i];
  for (int i = lmin; i <= n; ++i) {
    const int jmax = i - lmin + 1;
    for (int j = 1; j <= i; ++j) sum[j] = sum[j] + v[i];
    for (int j = 1; j <= jmax; ++j) mean[j] = sum[j] / static_cast<float>(i - j + 1);
    for (int j0 = 1; j0 <= jmax; j0 += kBlock) {
      float mu[kBlock], ss[kBlock];
      for (int b = 0; b < kBlock; ++b) {
        mu[b] = mean[j0 + b];
        ss[b] = 0.0f;
      }
      // t = j0 .. j0 + kBlock - 2: start j0 + b takes part from t = j0 + b on.
      const int head = std::min(i, j0 + kBlock - 2);
      for (int t = j0; t <= head; ++t) {
        const float xt = v[t];
        const int reached = t - j0;
        for (int b = 0; b < kBlock; ++b) {
          const float d = xt - mu[b];
          const std::uint32_t keep = 0u - static_cast<std::uint32_t>(b <= reached);
          ss[b] = ss[b] + std::bit_cast<float>(std::bit_cast<std::uint32_t>(d * d) & keep);
        }
      }
      for (int t = head + 1; t <= i; ++t) {
        const float xt = v[t];
        for (int b = 0; b < kBlock; ++b) {
          const float d = xt - mu[b];
          ss[b] = ss[b] + d * d;
        }
      }
      const int nb = std::min(kBlock, jmax - j0 + 1);
      for (int b = 0; b < nb; ++b) table(j0 + b, i) = ss[b];
    }
  }
}

}  // namespace homog
