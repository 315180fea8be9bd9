// threeSegments: optimal cut of a monthly window into at most three segments of at least 3
// values on a given cost table, the number of segments chosen by msrgp on the window values;
// the common search of mestres and mestresu.
//   cost   in   segment cost table of the window (entries (j, i) with i - j + 1 >= 3)
//   x      in   window values x(1..n)
//   n      in   window length
//   c      in   penalty factor
//   nbrk   out  number of breaks (0, 1 or 2)
//   pos    out  pos(1..nbrk) break positions (last value before each), pos(nbrk + 1) = n;
//               at least nbrk + 1 entries
#include <algorithm>

#include "core/segmentation/segmentation.h"

namespace homog {

void threeSegments(const Real2& cost, const Real1& x, int n, float c, int& nbrk, Int1& pos) {
  constexpr int lmin = 3;
  const int K = std::min(n / 3, 3);  // n / 3 never exceeds n / 2
  CriterionTotals totals;
  criterionTotals(x, nullptr, n, totals);
  Int1 ends;
  optimalSegmentation(cost, n, lmin, K, criterionOf([&](int k, const Int1& lb) {
                        float crit;
                        msrgp(x, n, k, c, lb, crit, &totals);
                        return crit;
                      }),
                      nbrk, ends);
  for (int b = 1; b <= nbrk + 1; ++b) pos(b) = ends(b);
}

}  // namespace homog
