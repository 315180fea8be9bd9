// anova1ho: yearly network ANOVA of the one-component programs on one slot of a monthly
// value array: the annual component (slot 13) in the pre-homogenization, a calendar month
// in the monthly correction terms. Arguments as anovaYearly (anova.h):
//   NS, K, PF, PL  in   stations of the (sub-)network, kept years of the run, coherent period
//   first0, cF1, cL1, count, years  in   periods, break counts (-1: excluded) and detection
//                  year lists, list ends used as they arrive
//   X      in   monthly value array (station, kept year, slot); only `slot` is read
//   adj    out  adjustment (station, kept year 1..K)
//   slot   in   modelled slot
#include "core/anova/anova.h"

namespace homog {

void anova1ho(int NS, int K, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, const Int2& years, const Real3& X, Real2& adj,
              int slot) {
  anovaYearly(NS, K, PF, PL, first0, cF1, cL1, count, years, X, adj, slot);
}

}  // namespace homog
