// anovaMonthDesign: month-precise design of the network ANOVA from the break year and month
// lists of the stations.
//   NS      in   number of stations
//   PF, PL  in   coherent period (kept indices); units (y - PF) * 12 + m, 1..12 (PL - PF + 1)
//   count   in   break count per station (-1: not examined, takes no part)
//   cF1     in   first kept year of each homogenized period
//   cL1     in   last kept year of each homogenized period
//   PY, PM  in   break year and month lists (station, 0..120): entry j the last month
//                before break j, entry 0 and count + 1 the list ends
//   design  out  stations observed over cF1..cL1, segments j = 1..count + 1 of every station
//                in list order (from the month after entry j - 1 to entry j), their start
//                and end positions marked as boundaries besides the preset (PF - 1, December)
#include "core/anova/anova.h"

namespace homog {

void anovaMonthDesign(int NS, int PF, int PL, const Int1& count, const Int1& cF1,
                      const Int1& cL1, const Int2& PY, const Int2& PM, AnovaDesign& design) {
  design.reset(NS, (PL - PF + 1) * 12);
  auto unit = [PF](int y, int m) { return (y - PF) * 12 + m; };
  for (int s = 1; s <= NS; ++s) {
    const int n = count(s);
    if (n < 0) continue;
    design.first(s) = unit(cF1(s), 1);
    design.last(s) = unit(cL1(s), 12);
    for (int j = 1; j <= n + 1; ++j) {
      design.addSegment(s, unit(PY(s, j - 1), PM(s, j - 1)) + 1, unit(PY(s, j), PM(s, j)));
    }
  }
}

}  // namespace homog
