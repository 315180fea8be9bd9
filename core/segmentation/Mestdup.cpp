// mestdup: joint optimal segmentation of two annual series.
//   x       in   annual component x(1..n) of a difference series over the window
//   y       in   seasonal component y(1..n), already divided by the second-component divisor
//   n       in   length (<= 200)
//   nbrk    out  number of breaks (0..65)
//   pos     out  pos(1..nbrk) break positions in ascending order (last value before each
//                break), pos(nbrk + 1) = n, entries behind 0; at least nbrk + 1 entries
//   shiftX  out  shiftX(b) = mean of x after break b minus mean before it (b = 1..nbrk);
//                entries behind 0
//   shiftY  out  the same for y
//   c       in   penalty factor
// Segments of at least 3 values, at most n/3 segments (never more than n/2); the cost of a
// segment is the sum of its two hawkd costs, the criterion msrgp1 (which stops the program
// when a candidate explains at least 0.999999 of the joint variance).
#include "core/segmentation/segmentation.h"

namespace homog {

void mestdup(const Real1& x, const Real1& y, int n, int& nbrk, Int1& pos, Real1& shiftX,
             Real1& shiftY, float c) {
  constexpr int lmin = 3;
  pos.fill(0);
  shiftX.fill(0.0f);
  shiftY.fill(0.0f);

  Real2 cost({Dim{1, n}, Dim{1, n}});
  Real2 costY({Dim{1, n}, Dim{1, n}});
  hawkd(x, n, lmin, cost);
  hawkd(y, n, lmin, costY);
  for (int i = lmin; i <= n; ++i)
    for (int j = 1; j <= i - lmin + 1; ++j) cost(j, i) = cost(j, i) + costY(j, i);

  const int K = n / 3;  // never more than n / 2
  CriterionTotals totals;
  criterionTotals(x, &y, n, totals);
  Int1 ends;
  optimalSegmentation(cost, n, lmin, K, criterionOf([&](int k, const Int1& lb) {
                        float crit;
                        msrgp1(x, y, n, k, c, lb, crit, &totals);
                        return crit;
                      }),
                      nbrk, ends);

  for (int b = 1; b <= nbrk + 1; ++b) pos(b) = ends(b);
  float prevX = segmentMean(x, 1, ends(1));
  float prevY = segmentMean(y, 1, ends(1));
  for (int b = 1; b <= nbrk; ++b) {
    const float mX = segmentMean(x, ends(b) + 1, ends(b + 1));
    const float mY = segmentMean(y, ends(b) + 1, ends(b + 1));
    shiftX(b) = mX - prevX;
    shiftY(b) = mY - prevY;
    prevX = mX;
    prevY = mY;
  }
}

}  // namespace homog
