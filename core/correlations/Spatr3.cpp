// spatr3: neighbour ranking of every station by the squared correlation of the monthly
// values themselves.
//   NS         in   number of stations
//   F1, L1     in   station periods (kept indices)
//   X          in   kept-axis monthly values (slots 1..12)
//   Q          in   kept-axis quality flags (months flagged 5 or less are paired)
//   threshold  in   neighbour correlation threshold: r below it gives 0
//   IDX        out  IDX(s, rank): station of the rank-th largest value (ties: lower station)
//   R2s        out  R2s(s, rank): that value (r^2, or 0 below the threshold or with fewer
//                   than 50 pairs); every station, s itself included, has a rank
#include <algorithm>
#include <vector>

#include "core/correlations/correlations.h"
#include "core/statistics/statistics.h"

namespace homog {

void spatr3(int NS, const Int1& F1, const Int1& L1, const Real3& X, const Int3& Q, float threshold,
            Int2& IDX, Real2& R2s) {
  std::size_t cap = 12;
  for (int s = 1; s <= NS; ++s) cap = std::max(cap, static_cast<std::size_t>(L1(s)) * 12);
  std::vector<float> a(cap), b(cap), work(cap);
  std::vector<float> values(static_cast<std::size_t>(NS)), sorted(static_cast<std::size_t>(NS));
  std::vector<int> position(static_cast<std::size_t>(NS));
  for (int s = 1; s <= NS; ++s) {
    for (int p = 1; p <= NS; ++p) {
      int n = 0;
      const int k2 = std::min(L1(s), L1(p));
      for (int k = std::max(F1(s), F1(p)); k <= k2; ++k) {
        for (int m = 1; m <= 12; ++m) {
          if (Q(s, k, m) <= 5 && Q(p, k, m) <= 5) {
            a[static_cast<std::size_t>(n)] = X(s, k, m);
            b[static_cast<std::size_t>(n)] = X(p, k, m);
            ++n;
          }
        }
      }
      float value = 0.0f;
      if (n >= 50) {
        float r = 0.0f;
        korrel(a.data(), b.data(), work.data(), n, r);
        if (r >= threshold) value = r * r;
      }
      values[static_cast<std::size_t>(p - 1)] = value;
    }
    rendez(values.data(), sorted.data(), position.data(), NS);
    for (int rank = 1; rank <= NS; ++rank) {
      IDX(s, rank) = position[static_cast<std::size_t>(rank - 1)];
      R2s(s, rank) = sorted[static_cast<std::size_t>(rank - 1)];
    }
  }
}

}  // namespace homog
