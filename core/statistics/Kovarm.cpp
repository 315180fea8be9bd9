// kovarm: population covariances of every pair of m series of n values, each entry exactly
// as kovar computes it (single-precision sums in index order); the sums of all pairs are
// formed side by side so the inner loop runs over contiguous series.
//   S  in   the values, value i of series k at S[i * m + k] (i = 0..n-1, k = 0..m-1)
//   n  in   number of values per series (at least 1)
//   m  in   number of series
//   C  out  m x m, C[h + k * m] = covariance of series h and k (symmetric)
#include <vector>

#include "core/rundata/WideLanes.h"
#include "core/statistics/statistics.h"

namespace homog {

HOMOG_WIDE_LANES void kovarm(const float* S, int n, int m, float* C) {
  const std::size_t M = static_cast<std::size_t>(m);
  std::vector<float> sum(M, 0.0f);
  for (int i = 0; i < n; ++i) {
    const float* row = S + static_cast<std::size_t>(i) * M;
    for (std::size_t k = 0; k < M; ++k) sum[k] = sum[k] + row[k];
  }
  const float fn = static_cast<float>(n);
  std::vector<float> acc(M);
  for (std::size_t h = 0; h < M; ++h) {
    for (std::size_t k = h; k < M; ++k) acc[k] = 0.0f;
    for (int i = 0; i < n; ++i) {
      const float* row = S + static_cast<std::size_t>(i) * M;
      const float xh = row[h];
      for (std::size_t k = h; k < M; ++k) acc[k] = acc[k] + xh * row[k];
    }
    // x y and y x are the same products, so the two orders give the same covariance.
    for (std::size_t k = h; k < M; ++k) {
      const float cov = acc[k] / fn - (sum[h] / fn) * (sum[k] / fn);
      C[h + k * M] = cov;
      C[k + h * M] = cov;
    }
  }
}

}  // namespace homog
