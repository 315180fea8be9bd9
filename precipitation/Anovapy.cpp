// anovapy: ANOVA of one season series of a leave-one-out sub-network of the precipitation
// pre-homogenization: the yearly model of anova1ho with the early extension reaching back to
// kept year 1.
//   n        in   number of members (rows 1..n)
//   K        in   number of kept years
//   PF, PL   in   coherent period of the sub-network; all terms 0 when PL - PF + 1 <= 9
//   cF1, cL1 in   clipped periods of the members
//   cnt, yl  in   reduced break lists: count (-1: no segment) and kept years (0..70), the
//                 list ends the clipped period
//   Xs       in   member series (member, kept year, slot)
//   slot     in   slot of Xs that holds the series (13 ordinary or annual, 14 snowy)
//   term     out  (member, kept year 1..K): minus the level of the year's segment, relative
//                 to the member's latest segment; a member with cL1 - cF1 > 28 and cF1 > 1
//                 whose first-year term has |z| >= 0.1 gets sign(a) min(|z|, |a|) in the
//                 years before cF1 when the 30-year mean a has the sign of z
#include "precipitation/pr.h"

namespace homog {

void anovapy(int n, int K, int PF, int PL, const Int1& cF1, const Int1& cL1, const Int1& cnt, const Int2& yl,
             const Real3& Xs, int slot, Real2& term) {
  const Int1 fromYear({Dim{1, n}}, 1);
  anova1ho(n, K, PF, PL, fromYear, cF1, cL1, cnt, yl, Xs, term, slot);
}

}  // namespace homog
