// mestremt: optimal segmentation of one annual series.
//   x       in   the series x(1..n), n <= 200
//   n       in   length
//   nbrk    out  number of breaks
//   pos     out  pos(1..nbrk) break positions in ascending order (last value before each
//                break), pos(nbrk + 1) = n, entries behind 0; at least nbrk + 1 entries
//   shift   out  shift(b) = mean of the segment after break b minus the mean of the segment
//                before it (b = 1..nbrk); entries behind 0
//   c       in   penalty factor
//   L       in   minimum segment parameter (6 or 10): segments of at least L / 2 values
// At most min(n / (L / 2), n / 2) segments; segment costs by hawkd, the criterion msrgp.
// A minimum segment parameter below 2 leaves no segment length and ends the run.
#include "core/segmentation/segmentation.h"

namespace homog {

void mestremt(const Real1& x, int n, int& nbrk, Int1& pos, Real1& shift, float c, int L) {
  const int lmin = L / 2;
  if (lmin < 1)
    throw RunTimeError("mestremt: minimum segment parameter " + std::to_string(L) + " is below 2");
  pos.fill(0);
  shift.fill(0.0f);

  Real2 cost({Dim{1, n}, Dim{1, n}});
  hawkd(x, n, lmin, cost);
  CriterionTotals totals;
  criterionTotals(x, nullptr, n, totals);
  Int1 ends;
  optimalSegmentation(cost, n, lmin, n / 2, criterionOf([&](int k, const Int1& lb) {
                        float crit;
                        msrgp(x, n, k, c, lb, crit, &totals);
                        return crit;
                      }),
                      nbrk, ends);

  for (int b = 1; b <= nbrk + 1; ++b) pos(b) = ends(b);
  float prev = nbrk > 0 ? segmentMean(x, 1, ends(1)) : 0.0f;
  for (int b = 1; b <= nbrk; ++b) {
    const float m = segmentMean(x, ends(b) + 1, ends(b + 1));
    shift(b) = m - prev;
    prev = m;
  }
}

}  // namespace homog
