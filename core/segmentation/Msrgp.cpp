// msrgp: penalized criterion of a segmentation of one series.
//   x       in   the series x(1..n)
//   n       in   length
//   k       in   number of segments
//   c       in   penalty factor
//   bnd     in   segment ends bnd(0..k), bnd(0) = 0, bnd(k) = n
//   crit    out  ln(1 - B/T) + ((c 2)(k - 1) / (n - 1)) ln n, B/T capped at 0.999999
//   totals  in   criterionTotals of x, or null to form them here
#include "core/segmentation/segmentation.h"

namespace homog {

void msrgp(const Real1& x, int n, int k, float c, const Int1& bnd, float& crit,
           const CriterionTotals* totals) {
  penalizedCriterion(x, nullptr, n, k, c, bnd, crit, totals);
}

}  // namespace homog
