// gapSupportClass: confidence indicator of a month (or day) filled by the final gap fillings,
// from the stage its estimate reached (three tiers with the limits 7.5, 2.4, 2.4).
//   g        in  sums of the estimate (gapEstimate)
//   inside   in  the year lies inside the station's homogenized period (or section span)
//   classes  in  Monthly or Daily
//   returns, monthly: 3 (inside) or 4 (outside) for support at least 7.5 after tier 1 or at
//   least 5 after tier 2; 5 or 6 for the other estimates that stop after tier 2 or 3; in the
//   weak case 7, 6 when the support reaches 1.5, 8 when the weight sum is below 0.01.
//   Daily: 5 (inside) or 6 for every estimate that stops after tier 1, 2 or 3; in the weak
//   case 7, 8 when the weight sum is below 0.01.
#include "core/gapfill/gapfill.h"

namespace homog {

int gapSupportClass(const GapSums& g, bool inside, GapClasses classes) {
  if (classes == GapClasses::Daily) {
    if (g.stage <= 3) return inside ? 5 : 6;
    return g.W < 0.01f ? 8 : 7;
  }
  if (g.stage == 1) return inside ? 3 : 4;
  if (g.stage == 2 && g.W + g.S >= 5.0f) return inside ? 3 : 4;
  if (g.stage <= 3) return inside ? 5 : 6;
  int cls = 7;
  if (g.W + g.S >= 1.5f) cls = 6;
  if (g.W < 0.01f) cls = 8;
  return cls;
}

}  // namespace homog
