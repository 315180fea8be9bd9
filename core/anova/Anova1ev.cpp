// anova1ev: annual adjustment of the pre-homogenization from the annual component (slot 13)
// of a leave-one-out sub-network. Arguments as anovaYearly (core.h), without the slot:
//   NS, NY, PF, PL, first0, cF1, cL1, count, years  in
//   X    in   sub-network monthly value array; slot 13 read
//   adj  out  annual adjustment (station, kept year)
#include "core/anova/anova.h"

namespace homog {

void anova1ev(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, const Int2& years, const Real3& X, Real2& adj) {
  anovaYearly(NS, NY, PF, PL, first0, cF1, cL1, count, years, X, adj, 13);
}

}  // namespace homog
