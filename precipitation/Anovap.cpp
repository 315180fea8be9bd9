// anovap: network ANOVA of one season set of the precipitation programs: one effect per
// network-wide period, one level per homogeneous segment, on the log anomalies of the months
// of the set's type.
//   NS       in      number of stations
//   K        in      number of kept years
//   PF, PL   in      coherent period; nothing is fitted unless PL - PF > 8
//   cnt      in      the set's break count per station (-1: takes no part)
//   cF1, cL1 in      homogenized period (kept indices)
//   PY, PM   in      the set's kept year and month lists (station, 0..120): entry j the last
//                    month before break j, entries 0 and count + 1 the list ends
//   X        in      log anomalies (station, kept year, slots 1..12 read)
//   type     in      month-type table; set in: the set covers the months of type set
//   TL       in-out  log correction (station, kept year, month): the months of the set's type
//                    of kept years 1..K are written, the others are left as they are
//   size     out     (station, break): level after the break minus the level before it
// Design: month units (y - PF) x 12 + m of PF..PL (the one ANOVA assembly, anovaLevels); a
// segment runs from the month after entry j - 1 to the month of entry j and its months close
// the periods; only months of the set's type are observed, and the months of PL after the
// last closing month (all of the other type) form no period. Levels are relative to each
// station's last segment, the correction is minus the level, and the early extension of the
// set's months reaches back to kept year 1 (earlyYearsExtension on the set's months).
#include <algorithm>

#include "precipitation/pr.h"

namespace homog {

void anovap(int NS, int K, int PF, int PL, const Int1& cnt, const Int1& cF1, const Int1& cL1, const Int2& PY,
            const Int2& PM, const Real3& X, const Int1& type, int set, Real3& TL, Real2& size) {
  for (int s = 1; s <= NS; ++s)
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m)
        if (type(m) == set) TL(s, k, m) = 0.0f;
  if (!(PL - PF > 8)) return;

  const int U = (PL - PF + 1) * 12;
  auto unit = [PF](int y, int m) { return (y - PF) * 12 + m; };
  AnovaDesign d;
  d.reset(NS, U);
  for (int u = 1; u <= U; ++u) d.observed(u) = type((u - 1) % 12 + 1) == set ? 1 : 0;
  AnovaObservations obs(X, U);
  for (int u = 1; u <= U; ++u) obs.at[static_cast<std::size_t>(u)] = X.offset(1, (u - 1) / 12 + PF, (u - 1) % 12 + 1);
  for (int s = 1; s <= NS; ++s) {
    const int n = cnt(s);
    if (n < 0) continue;
    d.first(s) = unit(cF1(s), 1);
    d.last(s) = unit(PY(s, n + 1), PM(s, n + 1));
    for (int j = 1; j <= n + 1; ++j) {
      // A list end before the coherent period (entry 0 moved back to a month of the set's
      // type) starts the segment inside it: the months it skips are of the other type.
      const int from = std::max(unit(PY(s, j - 1), PM(s, j - 1)) + 1, 1);
      d.addSegment(s, from, unit(PY(s, j), PM(s, j)));
    }
  }
  Real1 level;
  anovaLevels(d, obs, level);

  int g = 0;
  for (int s = 1; s <= NS; ++s) {
    const int n = cnt(s);
    if (n < 0) continue;
    for (int h = 1; h <= n; ++h) size(s, h) = level(g + h + 1) - level(g + h);
    for (int h = 1; h <= n + 1; ++h) {
      const AnovaSegment& sg = d.segments[static_cast<std::size_t>(g + h - 1)];
      for (int u = sg.first; u <= sg.last; ++u) {
        const int m = (u - 1) % 12 + 1;
        if (type(m) == set) TL(s, (u - 1) / 12 + PF, m) = -level(g + h);
      }
    }
    g += n + 1;
    earlyYearsExtension(TL, s, cF1(s), cL1(s), 1, &type, set);
  }
}

}  // namespace homog
