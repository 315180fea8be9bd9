// anovaBreakDesign: design of the network ANOVA from the break lists of the stations, on a
// time axis of months or days; AnovaTimeAxis numbers the axis.
//   axis    in   time units of the coherent period PF..PL: months, or days through the
//                kept-year day-count table
//   NS      in   number of stations
//   count   in   break count per station (-1: not examined, takes no part)
//   cF1     in   first kept year of each homogenized period
//   cL1     in   last kept year of each homogenized period
//   PY, PM  in   break year and month lists (station, 0..120): entry j the last month (or
//                the month of the last day) before break j, entry 0 and count + 1 the list
//                ends
//   PD      in   break day list (station, 0..120) on a day axis; not read on a month axis
//   design  out  stations observed from January of cF1 to the end of December of cL1,
//                segments j = 1..count + 1 of every station in list order (from the unit
//                after entry j - 1 to entry j), their start and end positions marked as
//                boundaries besides the preset end of kept year PF - 1
#include "core/anova/anova.h"

namespace homog {

AnovaTimeAxis::AnovaTimeAxis(int pf, int pl, const Int2* dck) : PF(pf), PL(pl), days(dck) {
  before.assign(static_cast<std::size_t>(pl - pf + 2 > 1 ? pl - pf + 2 : 1), 0);
  for (int y = pf; y <= pl; ++y) {
    int n = 12;
    if (days != nullptr) {
      n = 0;
      for (int m = 1; m <= 12; ++m) n += (*days)(y, m);
    }
    before[static_cast<std::size_t>(y - pf + 1)] = before[static_cast<std::size_t>(y - pf)] + n;
  }
}

int AnovaTimeAxis::unit(int y, int m, int d) const {
  if (days == nullptr) return (y - PF) * 12 + m;
  if (y < PF) return 0;
  int u = before[static_cast<std::size_t>(y - PF)] + d;
  for (int mm = 1; mm < m; ++mm) u += (*days)(y, mm);
  return u;
}

int AnovaTimeAxis::lastUnit(int y) const {
  return days == nullptr ? unit(y, 12) : unit(y, 12, (*days)(y, 12));
}

void anovaBreakDesign(const AnovaTimeAxis& axis, int NS, const Int1& count, const Int1& cF1,
                      const Int1& cL1, const Int2& PY, const Int2& PM, const Int2* PD,
                      AnovaDesign& design) {
  design.reset(NS, axis.units());
  auto at = [&](int s, int j) {
    return PD == nullptr ? axis.unit(PY(s, j), PM(s, j)) : axis.unit(PY(s, j), PM(s, j), (*PD)(s, j));
  };
  for (int s = 1; s <= NS; ++s) {
    const int n = count(s);
    if (n < 0) continue;
    design.first(s) = axis.unit(cF1(s), 1, 1);
    design.last(s) = axis.lastUnit(cL1(s));
    for (int j = 1; j <= n + 1; ++j) design.addSegment(s, at(s, j - 1) + 1, at(s, j));
  }
}

}  // namespace homog
