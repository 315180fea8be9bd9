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
// Nothing is estimated when PL - PF <= 8. Otherwise every station c with a homogenized
// period is left out in turn; for each calendar month f, anovaYearly on month f of the other
// stations (renumbered in increasing order; their counts and periods, and for those with a
// homogenized period their station-period start, values and year lists) gives an estimate
// of each of them per kept year. Months whose year lists agree (all of them with the stored
// years) have one design and share its elimination. Each station's estimates are combined
// over the left-out stations in increasing order as they come (the first one taken as it
// is, each further one through combineStep: the combination of combine without storing the
// estimates), and smoothMonthlyTerms turns each station's combined terms into its monthly
// correction terms. Stations without a homogenized period keep terms of 0.
#include <cstddef>
#include <span>
#include <vector>

#include "core/anova/anova.h"
#include "core/subnetworks/subnetworks.h"

namespace homog {

namespace {

// The sub-network without station c: positions 1..NS - 1 of the station list with their
// counts, periods and, where a homogenized period exists, the station-period start, the
// year list of each calendar month and the monthly values. Positions without one keep
// count, cF1 and cL1 only and take no part in the model.
struct MonthSubnetwork {
  Int1 list, first0, cF1, cL1, cnt;
  std::vector<Int2> years;  // years[f - 1]: the year lists of calendar month f
  Real3 X;

  MonthSubnetwork(int NS, int K) {
    const Dim R{1, NS - 1};
    list = Int1({Dim{1, NS}});
    first0 = Int1({R});
    cF1 = Int1({R});
    cL1 = Int1({R});
    cnt = Int1({R});
    years.assign(12, Int2({R, Dim{0, kYearListSlots}}));
    X = Real3({R, Dim{1, K}, Dim{1, 14}});
  }
  void build(int NS, int K, int c, const Int1& f0, const Int1& F, const Int1& L, const Int1& n,
             const Int2& BY, const Int2& BM, bool shifted, const Real3& values) {
    subnetwork(NS, c, list);
    for (int i = 1; i <= NS - 1; ++i) {
      const int e = list(i);
      cnt(i) = n(e);
      cF1(i) = F(e);
      cL1(i) = L(e);
      first0(i) = 0;
      if (L(e) == 0) continue;
      first0(i) = f0(e);
      for (int f = 1; f <= 12; ++f) {
        for (int y = 1; y <= K; ++y) X(i, y, f) = values(e, y, f);
        // Month-shifted: the last kept year in which month f lies before the shift.
        Int2& yf = years[static_cast<std::size_t>(f - 1)];
        for (int j = 0; j <= n(e) + 1; ++j) yf(i, j) = BY(e, j) - (shifted && BM(e, j) < f ? 1 : 0);
      }
    }
  }
  // Whether calendar months f and g have the same year lists (the same design).
  bool sameYears(int f, int g) const {
    const Int2& a = years[static_cast<std::size_t>(f - 1)];
    const Int2& b = years[static_cast<std::size_t>(g - 1)];
    for (int i = cnt.lo(0); i <= cnt.hi(0); ++i) {
      if (cL1(i) == 0) continue;
      for (int j = 0; j <= cnt(i) + 1; ++j) {
        if (a(i, j) != b(i, j)) return false;
      }
    }
    return true;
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
  // The first left-out station whose estimate each station receives.
  Int1 firstLeftOut({S});
  for (int s = 1; s <= NS; ++s) {
    for (int c = NS; c >= 1; --c) {
      if (c != s && built(c) != 0) firstLeftOut(s) = c;
    }
  }
  Real3 comb({S, Y, Dim{1, 14}});
  MonthSubnetwork sub(NS, K);
  std::vector<Real2> adj(12, Real2({Dim{1, NS - 1}, Y}));
  for (int c = 1; c <= NS; ++c) {
    if (built(c) == 0) continue;
    sub.build(NS, K, c, first0, cF1, cL1, cnt, BY, BM, rule.monthShiftedYears, X);
    // Months of one design share its elimination; the shift of a year list only grows with
    // the month, so such months are consecutive.
    for (int f = 1; f <= 12;) {
      int g = f + 1;
      while (g <= 12 && sub.sameYears(f, g)) ++g;
      std::vector<int> slots;
      for (int m = f; m < g; ++m) slots.push_back(m);
      anovaYearly(NS - 1, K, PF, PL, sub.first0, sub.cF1, sub.cL1, sub.cnt,
                  sub.years[static_cast<std::size_t>(f - 1)], sub.X,
                  std::span<Real2>(adj.data() + (f - 1), slots.size()), slots);
      for (int m = f; m < g; ++m) {
        const Real2& a = adj[static_cast<std::size_t>(m - 1)];
        for (int i = 1; i <= NS - 1; ++i) {
          const int s = sub.list(i);
          if (built(s) == 0) continue;
          for (int y = 1; y <= K; ++y) {
            comb(s, y, m) = c == firstLeftOut(s) ? a(i, y) : combineStep(comb(s, y, m), a(i, y));
          }
        }
      }
      f = g;
    }
  }
  for (int s = 1; s <= NS; ++s) {
    if (built(s) == 0) continue;
    const int fromYear = rule.extendFromPeriodStart ? first0(s) : 1;
    smoothMonthlyTerms(s, K, cF1(s), cL1(s), comb, TM, fromYear);
  }
}

}  // namespace homog
