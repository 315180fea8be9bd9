// penalizedCriterion: penalized criterion of a segmentation of one series or of two series
// segmented at the same ends (the shared body of msrgp and msrgp1).
//   x       in   first series x(1..n)
//   y       in   second series y(1..n), or null for one series
//   n       in   length
//   k       in   number of segments
//   c       in   penalty factor
//   bnd     in   segment ends bnd(0..k), bnd(0) = 0, bnd(k) = n
//   crit    out  ln(1 - B/T) + ((c 2)(k - 1) / (n - 1)) ln n
//   totals  in   overall means and T of the same series (criterionTotals), or null to form
//                them here
// T is the total sum of squares about the overall mean(s) (floored at 0.000001), B the sum
// over segments of L_s (m_s - m)^2 (for two series the two squares added per term). One
// series caps B/T at 0.999999; two series stop the program at that ratio with B and T on the
// console. One segment gives 0.
//
// segmentMean: mean of x(from..to), summed in index order (also used by mestdup).
#include <cmath>

#include "core/segmentation/segmentation.h"

namespace homog {

float segmentMean(const Real1& x, int from, int to) {
  float sum = 0.0f;
  for (int t = from; t <= to; ++t) sum = sum + x(t);
  return sum / static_cast<float>(to - from + 1);
}

void penalizedCriterion(const Real1& x, const Real1* y, int n, int k, float c, const Int1& bnd,
                        float& crit, const CriterionTotals* totals) {
  CriterionTotals own;
  if (!totals) {
    criterionTotals(x, y, n, own);
    totals = &own;
  }
  const float mx = totals->mx, my = totals->my, T = totals->T;
  float B = 0.0f;
  for (int s = 1; s <= k; ++s) {
    const float len = static_cast<float>(bnd(s) - bnd(s - 1));
    const float dx = segmentMean(x, bnd(s - 1) + 1, bnd(s)) - mx;
    if (y) {
      const float dy = segmentMean(*y, bnd(s - 1) + 1, bnd(s)) - my;
      B = B + len * (dx * dx + dy * dy);
    } else {
      B = B + len * (dx * dx);
    }
  }
  float q = B / T;
  if (q >= 0.999999f) {
    if (y) throw ConsoleStop((Record() << B << T).str());
    q = 0.999999f;
  }
  // One segment: no penalty (also avoids 0 / 0 for a series of one value).
  const float penalty =
      k == 1 ? 0.0f
             : c * 2.0f * static_cast<float>(k - 1) / static_cast<float>(n - 1);
  crit = std::log(1.0f - q) + penalty * std::log(static_cast<float>(n));
}

}  // namespace homog
