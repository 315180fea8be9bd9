// anova2ev: seasonal adjustment of the pre-homogenization from the seasonal component
// (slot 14) of a leave-one-out sub-network.
//   NS, NY, PF, PL, first0, cF1, cL1, count  in   as anovaYearly (core.h)
//   years  in-out  detection year list; when the coherent period spans at least 10 kept
//                  years its list ends are rewritten first: entry 0 = cF1 - 1, then entry
//                  count + 1 = cL1 (for an excluded station, count -1, that is entry 0 again)
//   X      in      sub-network monthly value array; slot 14 read
//   adj    out     seasonal adjustment (station, kept year)
#include "core/anova/anova.h"

namespace homog {

void anova2ev(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, Int2& years, const Real3& X, Real2& adj) {
  if (PL - PF + 1 > 9) {
    for (int s = 1; s <= NS; ++s) {
      years(s, 0) = cF1(s) - 1;
      years(s, count(s) + 1) = cL1(s);
    }
  }
  anovaYearly(NS, NY, PF, PL, first0, cF1, cL1, count, years, X, adj, 14);
}

}  // namespace homog
