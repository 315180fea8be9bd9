// daypont: dates the breaks of the break lists to the day.
//   NS      in      number of stations
//   cF1     in      first kept year of each homogenized period
//   cL1     in      last kept year of each homogenized period
//   NB      in      break counts (-1: station not examined, skipped)
//   BY, BM  in-out  kept year and month of the last month before each break (station,
//                   0..120); a break dated to the day takes the kept year and month of its day
//   BD      out     day of the last day before each break: entries 1..NB + 1 preset to the
//                   last day of their month, entry 0 = 31
//   BS      in      break sizes (station, 1..120)
//   NSEC    in      number of reference sections of each station
//   SF, SL  in      first and last kept year of each section (station, section)
//   cand    in      candidate daily values (station, kept year, month, day)
//   ref     in      reference daily values
//   DCk     in      kept-year day-count table
//   CM      in      correlation matrix (diagonal 0)
//   width   in      day-dating search width (days)
// For break j in kept year y, month m: the first section holding y, other than one that
// starts in y with m = 1 or ends in y with m >= 11; none keeps month precision. The core is
// the 4 months from the month before m (position E). Near a section end (its first year with
// m <= 5, its last with m >= 7) the series is the core alone (window deviation 0); otherwise
// the 12 months E - 4 .. E + 7, whose deviation is the window deviation. A break with
// 0.75 x max(window, core deviation) > |size| keeps month precision; otherwise ssebrku on the
// core gives the last day before the shift. A window without references, or a split that
// ssebrku leaves unset, keeps month precision.
#include <algorithm>
#include <cmath>

#include "temperature_daily/td.h"

namespace homog {

void daypont(int NS, const Int1& cF1, const Int1& cL1, const Int1& NB, Int2& BY, Int2& BM, Int2& BD,
             const Real2& BS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& cand,
             const Real4& ref, const Int2& DCk, const Real2& CM, int width) {
  Real1 series({Dim{1, 366}});
  Real1 core({Dim{1, 366}});
  for (int s = 1; s <= NS; ++s) {
    if (NB(s) < 0) continue;
    BD(s, 0) = 31;
    for (int j = 1; j <= NB(s) + 1; ++j) BD(s, j) = DCk(BY(s, j), BM(s, j));

    for (int j = 1; j <= NB(s); ++j) {
      const int y = BY(s, j), m = BM(s, j);
      int k = 0;
      for (int e = 1; e <= NSEC(s); ++e) {
        if (SF(s, e) <= y && y <= SL(s, e) && !(y == SF(s, e) && m == 1) && !(y == SL(s, e) && m >= 11)) {
          k = e;
          break;
        }
      }
      if (k == 0) continue;

      const int E = monthPos(y, m) - 1;
      const bool coreOnly = (y == SF(s, k) && m <= 5) || (y == SL(s, k) && m >= 7);
      int n = 0, nref = 0;
      float mean = 0.0f, sdWindow = 0.0f, sdCore = 0.0f;
      int skip = 0;  // days of the window before the core
      if (coreOnly) {
        relatjd(NS, s, cF1, cL1, CM, cand, ref, series, E, E + 3, DCk, n, nref);
      } else {
        relatjd(NS, s, cF1, cL1, CM, cand, ref, series, E - 4, E + 7, DCk, n, nref);
        if (nref > 0) atlszor(series.data(), n, mean, sdWindow);
        for (int q = E - 4; q < E; ++q) skip += DCk(keptOfPos(q), monthOfPos(q));
      }
      if (nref == 0) continue;
      int nc = 0;
      for (int q = E; q <= E + 3; ++q) nc += DCk(keptOfPos(q), monthOfPos(q));
      for (int t = 1; t <= nc; ++t) core(t) = series(skip + t);
      atlszor(core.data(), nc, mean, sdCore);
      if (0.75f * std::max(sdWindow, sdCore) > std::fabs(BS(s, j))) continue;

      int split = -1;  // unset
      ssebrku(core, nc, width, split);
      if (split < 1) continue;
      int t = 0;
      for (int q = E; q <= E + 3; ++q) {
        const int yy = keptOfPos(q), mm = monthOfPos(q);
        if (split <= t + DCk(yy, mm)) {
          BY(s, j) = yy;
          BM(s, j) = mm;
          BD(s, j) = split - t;
          break;
        }
        t += DCk(yy, mm);
      }
    }
  }
}

}  // namespace homog
