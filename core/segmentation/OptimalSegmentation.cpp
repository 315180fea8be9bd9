// optimalSegmentation: optimal segmentation of values 1..n by dynamic programming on a
// segment cost table, the number of segments chosen by a penalized criterion.
//   cost       in   cost table, entry (j, i) the cost of the segment j..i (read only for
//                   segments of at least lmin values)
//   n          in   number of values
//   lmin       in   shortest segment
//   K          in   most segments tried (limited further to n / lmin)
//   criterion  in   criterion of a candidate (k segments, ends(0..k)); one segment is 0
//   nbrk       out  number of breaks of the chosen segmentation (0 when no candidate has a
//                   criterion below 0)
//   ends       out  reshaped to 0..max(K, 1): ends(0) = 0, ends(1..nbrk) the positions of the
//                   breaks (last value before each), ends(nbrk + 1) = n
// D_j(i), the least cost of cutting 1..i into j segments, is the smallest D_{j-1}(p) +
// cost(p + 1, i) over p = (j - 1) lmin .. i - lmin: the running minimum starts at
// 10,000,000 and only a strictly smaller sum replaces it (the smallest p wins ties). The
// back pointer starts at the first candidate p, so the backtracking is defined even when no
// sum falls below the start value. A candidate is taken when its criterion is strictly below
// the best so far, which starts at 0 (no break).
#include <algorithm>
#include <vector>

#include "core/segmentation/segmentation.h"

namespace homog {

void optimalSegmentation(const Real2& cost, int n, int lmin, int K,
                         const SegmentCriterion& criterion, int& nbrk, Int1& ends) {
  if (lmin >= 1) K = std::min(K, n / lmin);
  ends.reshape({Dim{0, std::max(K, 1)}});
  ends(0) = 0;
  ends(1) = n;
  nbrk = 0;
  if (K < 2) return;

  std::vector<float> prev(static_cast<std::size_t>(n) + 1, 0.0f);
  std::vector<float> cur(static_cast<std::size_t>(n) + 1, 0.0f);
  Int2 P({Dim{2, K}, Dim{1, n}});
  Int1 lb({Dim{0, K}});
  for (int i = lmin; i <= n; ++i) prev[static_cast<std::size_t>(i)] = cost(1, i);

  float best = 0.0f;
  for (int j = 2; j <= K; ++j) {
    for (int i = j * lmin; i <= n; ++i) {
      float m = 10000000.0f;
      int bp = (j - 1) * lmin;
      for (int p = (j - 1) * lmin; p <= i - lmin; ++p) {
        const float v = prev[static_cast<std::size_t>(p)] + cost(p + 1, i);
        if (v < m) {
          m = v;
          bp = p;
        }
      }
      cur[static_cast<std::size_t>(i)] = m;
      P(j, i) = bp;
    }
    for (int i = j * lmin; i <= n; ++i)
      prev[static_cast<std::size_t>(i)] = cur[static_cast<std::size_t>(i)];

    lb(0) = 0;
    lb(j) = n;
    for (int u = j; u >= 2; --u) lb(u - 1) = P(u, lb(u));
    const float crit = criterion(j, lb);
    if (crit < best) {
      best = crit;
      nbrk = j - 1;
      for (int u = 0; u <= j; ++u) ends(u) = lb(u);
    }
  }
}

}  // namespace homog
