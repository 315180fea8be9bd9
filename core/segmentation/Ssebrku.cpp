// ssebrku: the single best split of a series into two means within a search width around its
// middle.
//   x      in      the series x(1..n)
//   n      in      length
//   w      in      search width: splits n/2 - w/2 .. n/2 + w/2 (integer divisions), kept
//                  inside 0..n
//   split  in-out  number of values before the best split; written only when a split costs
//                  less than 10,000,000, otherwise left as the caller set it
// The cost of split i is the sum of squared deviations of x(1..i) from their mean and of
// x(i + 1..n) from theirs, accumulated in index order; each mean is rounded to single
// precision. Only a strictly smaller cost replaces the running minimum, so the earliest
// split wins a tie.
#include <algorithm>

#include "core/segmentation/segmentation.h"

namespace homog {

void ssebrku(const Real1& x, int n, int w, int& split) {
  const int lo = std::max(n / 2 - w / 2, 0);
  const int hi = std::min(n / 2 + w / 2, n);
  float best = 10000000.0f;
  for (int i = lo; i <= hi; ++i) {
    const float m1 = i > 0 ? segmentMean(x, 1, i) : 0.0f;
    const float m2 = i < n ? segmentMean(x, i + 1, n) : 0.0f;
    float cost = 0.0f;
    for (int t = 1; t <= n; ++t) {
      const float e = (t <= i ? m1 : m2) - x(t);
      cost = cost + e * e;
    }
    if (cost < best) {
      best = cost;
      split = i;
    }
  }
}

}  // namespace homog
