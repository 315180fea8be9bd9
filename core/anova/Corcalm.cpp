// corcalm: monthly correction terms of the one-component programs.
//   NS      in   number of stations
//   K       in   number of kept years
//   PF, PL  in   coherent period of the network (kept indices)
//   first0  in   first kept year of each station period (before the clipping)
//   cF1     in   first kept year of each homogenized period
//   cL1     in   last kept year of each homogenized period (0: none)
//   cnt     in   second-pass break counts (-1: no homogenized period)
//   BY      in   second-pass break year list (station, 0..70), list ends included
//   BM      in   second-pass break month list (station, 0..70); read only with
//                rule.monthShiftedYears
//   X       in   monthly values (station, kept year, slot); months 1..12 of kept years 1..K
//   TM      out  monthly correction term (station, kept year 1..K, month 1..12)
//   rule    in   how the breaks enter the month models and where the early years begin
//                (the monthly program: kept years as stored, early years from kept year 1;
//                the daily program: month-shifted years, early years from first0)
// Nothing is estimated when PL - PF <= 8. Otherwise, for each calendar month f: every
// station c with a homogenized period is left out in turn; anova1ho on month f of the other
// stations (renumbered in increasing order; their counts and periods, and for those with a
// homogenized period their station-period start, values and year lists) gives an estimate
// of each of them per kept year. The estimates of a station are combined over the built
// sub-networks (combine), and smoothMonthlyTerms turns each station's combined terms into
// its monthly correction terms. Stations without a homogenized period keep terms of 0.
#include "core/anova/anova.h"
#include "core/subnetworks/subnetworks.h"

namespace homog {

namespace {

// The sub-network without station c for calendar month f: positions 1..NS - 1 of the
// station list with their counts, periods and, where a homogenized period exists, the
// station-period start, the year list and month f of the values. Positions without one keep
// count, cF1 and cL1 only and take no part in anova1ho.
struct MonthSubnetwork {
  Int1 list, first0, cF1, cL1, cnt;
  Int2 years;
  Real3 X;

  MonthSubnetwork(int NS, int K) {
    const Dim R{1, NS - 1};
    list = Int1({Dim{1, NS}});
    first0 = Int1({R});
    cF1 = Int1({R});
    cL1 = Int1({R});
    cnt = Int1({R});
    years = Int2({R, Dim{0, kYearListSlots}});
    X = Real3({R, Dim{1, K}, Dim{1, 14}});
  }
  void build(int NS, int K, int c, int f, const Int1& f0, const Int1& F, const Int1& L,
             const Int1& n, const Int2& BY, const Int2& BM, bool shifted, const Real3& values) {
    subnetwork(NS, c, list);
    for (int i = 1; i <= NS - 1; ++i) {
      const int e = list(i);
      cnt(i) = n(e);
      cF1(i) = F(e);
      cL1(i) = L(e);
      first0(i) = 0;
      if (L(e) == 0) continue;
      first0(i) = f0(e);
      for (int y = 1; y <= K; ++y) X(i, y, f) = values(e, y, f);
      // Month-shifted: the last kept year in which month f lies before the shift.
      for (int j = 0; j <= n(e) + 1; ++j) years(i, j) = BY(e, j) - (shifted && BM(e, j) < f ? 1 : 0);
    }
  }
};

}  // namespace

void corcalm(int NS, int K, int PF, int PL, const Int1& first0, const Int1& cF1,
             const Int1& cL1, const Int1& cnt, const Int2& BY, const Int2& BM,
             const Real3& X, Real3& TM, const MonthlyTermRule& rule) {
  for (int s = 1; s <= NS; ++s) {
    for (int y = 1; y <= K; ++y) {
      for (int m = 1; m <= 12; ++m) TM(s, y, m) = 0.0f;
    }
  }
  if (PL - PF <= 8) return;

  const Dim S{1, NS}, Y{1, K};
  Int1 built({S});
  for (int c = 1; c <= NS; ++c) built(c) = cL1(c) != 0 ? 1 : 0;
  Real3 est({S, S, Y});
  Real3 comb({S, Y, Dim{1, 14}});
  Real2 T({S, Y});
  MonthSubnetwork sub(NS, K);
  Real2 adj({Dim{1, NS - 1}, Y});
  for (int f = 1; f <= 12; ++f) {
    // Cleared per month: no estimate of another month is ever read.
    est.fill(0.0f);
    for (int c = 1; c <= NS; ++c) {
      if (built(c) == 0) continue;
      sub.build(NS, K, c, f, first0, cF1, cL1, cnt, BY, BM, rule.monthShiftedYears, X);
      anova1ho(NS - 1, K, PF, PL, sub.first0, sub.cF1, sub.cL1, sub.cnt, sub.years, sub.X, adj, f);
      for (int i = 1; i <= NS - 1; ++i) {
        for (int y = 1; y <= K; ++y) est(sub.list(i), c, y) = adj(i, y);
      }
    }
    combine(NS, K, est, T, &built);
    for (int s = 1; s <= NS; ++s) {
      if (built(s) == 0) continue;
      for (int y = 1; y <= K; ++y) comb(s, y, f) = T(s, y);
    }
  }
  for (int s = 1; s <= NS; ++s) {
    if (built(s) == 0) continue;
    const int fromYear = rule.extendFromPeriodStart ? first0(s) : 1;
    smoothMonthlyTerms(s, K, cF1(s), cL1(s), comb, TM, fromYear);
  }
}

}  // namespace homog
