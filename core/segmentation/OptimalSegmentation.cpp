// optimalSegmentation: optimal segmentation of values 1..n by dynamic programming on a
// segment cost table, the number of segments chosen by a penalized criterion.
//   cost       in   cost table, entry (j, i) the cost of the segment j..i (read only for
//                   segments of at least lmin values)
//   n          in   number of values
//   lmin       in   shortest segment
//   K          in   most segments tried (limited further to n / lmin)
//   criterion  in   criterion of a candidate (k segments, ends(0..k)); one segment is 0
//   window     in   optional: the last break of a j-segment cut (j = 2..K) lies in
//                   window->lo(j) .. window->hi(j); null admits every position
//   nbrk       out  number of breaks of the chosen segmentation (0 when no candidate has a
//                   criterion below 0)
//   ends       out  reshaped to 0..max(K, 1): ends(0) = 0, ends(1..nbrk) the positions of the
//                   breaks (last value before each), ends(nbrk + 1) = n
// D_j(i), the least cost of cutting 1..i into j segments, is the smallest D_{j-1}(p) +
// cost(p + 1, i) over p = (j - 1) lmin .. i - lmin (inside the window of stage j when one
// is given): the running minimum starts at
// 10,000,000 and only a strictly smaller sum replaces it (the smallest p wins ties). The
// back pointer starts at the first candidate p, so the backtracking is defined even when no
// sum falls below the start value. A candidate is taken when its criterion is strictly below
// the best so far, which starts at 0 (no break).
// The ends i of one segment count are independent: the costs are copied once, ordered by
// segment start, so that for each cut p the sums of every end i lie side by side; each end
// still sees its cuts p in increasing order. The replacement is a bit mask from the
// comparison, which the compiler vectorizes where it would not a floating-point select.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/rundata/WideLanes.h"
#include "core/segmentation/segmentation.h"

namespace homog {

HOMOG_WIDE_LANES void optimalSegmentation(const Real2& cost, int n, int lmin, int K,
                         const SegmentCriterion& criterion, int& nbrk, Int1& ends,
                         const BreakWindow* window) {
  if (lmin >= 1) K = std::min(K, n / lmin);
  ends.reshape({Dim{0, std::max(K, 1)}});
  ends(0) = 0;
  ends(1) = n;
  nbrk = 0;
  if (K < 2) return;

  const std::size_t N = static_cast<std::size_t>(n) + 1;
  // costAt[p * N + i] = cost(p + 1, i) for the segments of at least lmin values.
  std::vector<float> costAt(N * N, 0.0f);
  for (int i = lmin; i <= n; ++i)
    for (int p = 0; p <= i - lmin; ++p) costAt[static_cast<std::size_t>(p) * N + static_cast<std::size_t>(i)] = cost(p + 1, i);
  std::vector<float> prev(N, 0.0f), cur(N);
  std::vector<int> back(N);
  Int2 P({Dim{2, K}, Dim{1, n}});
  Int1 lb({Dim{0, K}});
  for (int i = lmin; i <= n; ++i) prev[static_cast<std::size_t>(i)] = costAt[static_cast<std::size_t>(i)];

  float best = 0.0f;
  for (int j = 2; j <= K; ++j) {
    const int first = j * lmin;
    int pLo = (j - 1) * lmin, pHi = n - lmin;
    if (window) {
      pLo = std::max(pLo, window->lo(j));
      pHi = std::min(pHi, window->hi(j));
    }
    for (int i = first; i <= n; ++i) {
      cur[static_cast<std::size_t>(i)] = 10000000.0f;
      back[static_cast<std::size_t>(i)] = pLo;
    }
    float* m = cur.data();
    int* bp = back.data();
    for (int p = pLo; p <= pHi; ++p) {
      const float before = prev[static_cast<std::size_t>(p)];
      const float* c = costAt.data() + static_cast<std::size_t>(p) * N;
      for (int i = std::max(first, p + lmin); i <= n; ++i) {
        const float v = before + c[i];
        // All ones where v < m[i]: the sum and its cut replace the running minimum.
        const std::uint32_t take = 0u - static_cast<std::uint32_t>(v < m[i]);
        m[i] = std::bit_cast<float>((std::bit_cast<std::uint32_t>(v) & take) |
                                    (std::bit_cast<std::uint32_t>(m[i]) & ~take));
        bp[i] = static_cast<int>((static_cast<std::uint32_t>(p) & take) |
                                 (static_cast<std::uint32_t>(bp[i]) & ~take));
      }
    }
    for (int i = first; i <= n; ++i) {
      P(j, i) = back[static_cast<std::size_t>(i)];
      prev[static_cast<std::size_t>(i)] = cur[static_cast<std::size_t>(i)];
    }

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
