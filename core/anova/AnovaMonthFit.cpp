// anovaMonthFit: month-precise network ANOVA of one set of monthly observations.
//   NS        in   number of stations
//   PF, PL    in   coherent period (kept indices)
//   count     in   break counts (-1: station not examined)
//   cF1, cL1  in   homogenized periods
//   PY, PM    in   break year and month lists (station, 0..120), list ends included
//   X         in   observations (station, kept year, month); months 1..12 of every
//                  homogenized period read
//   design    out  the month design of the break lists (anovaBreakDesign)
//   level     out  level of every segment relative to its station's last segment
#include "core/anova/anova.h"

namespace homog {

void anovaMonthFit(int NS, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
                   const Int2& PY, const Int2& PM, const Real3& X, AnovaDesign& design,
                   Real1& level) {
  const AnovaTimeAxis axis(PF, PL);
  anovaBreakDesign(axis, NS, count, cF1, cL1, PY, PM, nullptr, design);
  AnovaObservations obs(X, design.units);
  for (int y = PF; y <= PL; ++y) {
    for (int m = 1; m <= 12; ++m) obs.at[static_cast<std::size_t>(axis.unit(y, m))] = X.offset(1, y, m);
  }
  anovaLevels(design, obs, level);
}

}  // namespace homog
