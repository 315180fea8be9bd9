// tkulcm3: correlation matrix of month-to-month increments, first over the common span of
// the first periods, else over the common span of the fallback periods.
//   NS        in   number of stations
//   Q         in   kept-axis quality flags (months flagged 3 or less are usable)
//   F1, L1    in   fallback periods (station periods, kept indices)
//   F1w, L1w  in   first periods (section spans, kept indices)
//   X         in   kept-axis monthly values (slots 1..12)
//   dry       in   optional kept-axis precipitation sums: a month in which both stations'
//                  sums are below 0.01 mm forms no pair (null: every month may pair)
//   R2        out  R2(i, j) = r^2 of the increments (0 for r < 0 or fewer than 50 pairs);
//                  symmetric, diagonal 0
#include <algorithm>
#include <vector>

#include "core/correlations/correlations.h"
#include "core/statistics/statistics.h"

namespace homog {

namespace {

// Collects the increment pairs of stations i and j over the kept years k1..k2; the first month
// of the span only starts the walk. Returns the number of pairs.
int collectIncrements(int i, int j, int k1, int k2, const Int3& Q, const Real3& X, const Real3* dry,
                      std::vector<float>& a, std::vector<float>& b) {
  int n = 0;
  for (int k = k1; k <= k2; ++k) {
    for (int m = 1; m <= 12; ++m) {
      if (k == k1 && m == 1) continue;
      const int pk = m == 1 ? k - 1 : k;
      const int pm = m == 1 ? 12 : m - 1;
      if (dry && (*dry)(i, k, m) < 0.01f && (*dry)(j, k, m) < 0.01f) continue;
      if (Q(i, pk, pm) <= 3 && Q(i, k, m) <= 3 && Q(j, pk, pm) <= 3 && Q(j, k, m) <= 3) {
        a[static_cast<std::size_t>(n)] = X(i, k, m) - X(i, pk, pm);
        b[static_cast<std::size_t>(n)] = X(j, k, m) - X(j, pk, pm);
        ++n;
      }
    }
  }
  return n;
}

}  // namespace

void tkulcm3(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Int1& F1w,
             const Int1& L1w, const Real3& X, Real2& R2, const Real3* dry) {
  std::size_t cap = 12;
  for (int s = 1; s <= NS; ++s) {
    cap = std::max(cap, static_cast<std::size_t>(std::max(L1(s), L1w(s))) * 12);
  }
  std::vector<float> a(cap), b(cap), work(cap);
  for (int i = 1; i <= NS; ++i) {
    R2(i, i) = 0.0f;
    for (int j = i + 1; j <= NS; ++j) {
      float value = 0.0f;
      const int k1w = std::max(F1w(i), F1w(j)), k2w = std::min(L1w(i), L1w(j));
      const int k1 = std::max(F1(i), F1(j)), k2 = std::min(L1(i), L1(j));
      int n = collectIncrements(i, j, k1w, k2w, Q, X, dry, a, b);
      // The fallback span; the same span would collect the same pairs again.
      if (n <= 99 && (k1 != k1w || k2 != k2w)) n = collectIncrements(i, j, k1, k2, Q, X, dry, a, b);
      if (n > 49) {
        float r = 0.0f;
        korrel(a.data(), b.data(), work.data(), n, r);
        if (r >= 0.0f) value = r * r;
      }
      R2(i, j) = value;
      R2(j, i) = value;
    }
  }
}

}  // namespace homog
