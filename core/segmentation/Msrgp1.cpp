// msrgp1: penalized criterion of two series segmented at the same ends.
//   x, y    in   the two series x(1..n), y(1..n)
//   n       in   length
//   k       in   number of segments
//   c       in   penalty factor
//   bnd     in   segment ends bnd(0..k), bnd(0) = 0, bnd(k) = n
//   crit    out  ln(1 - B/T) + ((c 2)(k - 1) / (n - 1)) ln n with the joint sums
//   totals  in   criterionTotals of x and y, or null to form them here
// A ratio B/T of 0.999999 or more stops the program: B and T are written as one free-format
// console record (ConsoleStop), nothing goes to "Error message.txt".
#include "core/segmentation/segmentation.h"

namespace homog {

void msrgp1(const Real1& x, const Real1& y, int n, int k, float c, const Int1& bnd,
            float& crit, const CriterionTotals* totals) {
  penalizedCriterion(x, &y, n, k, c, bnd, crit, totals);
}

}  // namespace homog
