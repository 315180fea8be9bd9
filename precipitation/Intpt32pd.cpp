// intpt32pd: daily ratio gap filling between the pre-homogenization passes of talvep3d. In
// every kept year of each station period, the days flagged above 2 of years inside the
// station's section span get ratio estimates from the corrected days; then the monthly sums,
// the log values and the pre-homogenized log values of every month and both season totals
// of every year of the station period are rebuilt from the days.
//   NS        in      number of stations
//   KY        in      kept-year map (0..)
//   F1, L1    in      station period (kept indices): the years visited
//   oF1, oL1  in      section span: the years filled and in which neighbour days count
//   IDX, R2s  in      neighbour ranking
//   C         in      station climatology
//   P         out     monthly sums: the total of the uncorrected days
//   Dk        in-out  uncorrected daily values; filled days = estimate / 2.71828^t
//   DCk       in-out  daily values corrected by the pass-1 terms: every mean and neighbour
//                     value; filled days = estimate
//   X         in-out  log values: months f(P) - C; slot 12 + c = f(uncorrected season total c)
//   XP        in-out  pre-homogenized log values: months X + t; slot 12 + c = f(corrected
//                     season total c)
//   DQ        in      kept-axis day flags (not changed)
//   NDk       in      kept-year day-count table
//   type      in      month-type table (series 1 ordinary, 2 snowy); null: the annual series
//                     (intpt32pdu), slot 13 only
//   T1, T2    in      pre-homogenization terms (station, kept year) of series 1 and 2 (T2 read
//                     only with a type table); t is the term of the month's series
// Classes: windows 13, 26, 200 kept years whose network year lies within the window of the
// year, inside both section spans, counted in days; a neighbour contributes with its day
// flagged exactly 2, in the class passes when the year lies in its own span, else after the
// last class with a reduced weight.
#include "precipitation/pr.h"

namespace homog {

namespace {

// Windows with their class weights; admission counts in days; per class the support
// increment, the outside weight factor and increment, and the stop sum; the weight floor of
// the weak case.
const GapScheme& scheme32pd() {
  static const GapScheme sc = [] {
    GapScheme g;
    g.windows = {{13, 1.0f}, {26, 0.9f}, {200, 0.7f}};
    g.adm = {199, 50};
    g.rules.nTiers = 3;
    g.rules.tier[1] = {0.7f, 0.7f, 0.0f, 7.5f};
    g.rules.tier[2] = {0.63f, 0.74f, 0.0f, 2.4f};
    g.rules.tier[3] = {0.49f, 0.85f, 0.0f, 2.4f};
    g.rules.floor = 0.4f;
    return g;
  }();
  return sc;
}

}  // namespace

void intpt32pd(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
               const Int2& IDX, const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real3& X,
               Real3& XP, const Flag4& DQ, const Int2& NDk, const Int1* type, const Real2& T1, const Real2* T2) {
  int s = 0, o = 0, w = 0, m = 0, d = 0;
  auto inSpan = [&](int st, int j) { return oF1(st) <= j && j <= oL1(st); };
  const GapStep step = [&](std::span<const int> nbrs, int V, int Xs, std::vector<GapCommon>& acc) {
    auto add = [&](int j, const std::function<bool(int u)>& take) {
      commonDays(acc, nbrs, take, s, DCk, j, DQ, j, NDk, j, 2, GapCommonForm::TwoSums);
    };
    const int b = o - Xs + 1, f = o + Xs;
    if (b >= oF1(s)) add(b, [&](int u) { return b >= oF1(u) && b <= oL1(u) && KY(b) > w - V; });
    if (f <= oL1(s)) add(f, [&](int u) { return f <= oL1(u) && f >= oF1(u) && KY(f) < w + V; });
  };
  const int seasons = type ? 2 : 1;
  auto series = [&](int mm) { return type ? (*type)(mm) : 1; };
  auto term = [&](int mm) { return series(mm) == 1 ? T1(s, o) : (*T2)(s, o); };
  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (o = F1(s); o <= L1(s); ++o) {
      w = KY(o);
      ratioFillDays(
          s, NS, IDX, R2s, scheme32pd(), step, false, true, m, d, [&] { return NDk(o, m); },
          [&] { return DQ(s, o, m, d) > 2 && inSpan(s, o); },
          [&](int u) {
            if (DQ(u, o, m, d) != 2) return GapUse::None;
            return inSpan(u, o) ? GapUse::Inside : GapUse::Outside;
          },
          [&](int u) { return DCk(u, o, m, d); }, C,
          [&](float e, const GapSums&) {
            DCk(s, o, m, d) = e;
            Dk(s, o, m, d) = e / precipFactor(term(m));
          },
          tiers);
      float uncorrected[3] = {0.0f, 0.0f, 0.0f}, corrected[3] = {0.0f, 0.0f, 0.0f};
      for (int mm = 1; mm <= 12; ++mm) {
        float sum = 0.0f, sumC = 0.0f;
        for (int dd = 1; dd <= NDk(o, mm); ++dd) {
          sum = sum + Dk(s, o, mm, dd);
          sumC = sumC + DCk(s, o, mm, dd);
        }
        P(s, o, mm) = sum;
        X(s, o, mm) = precipTransform(sum) - C(s, mm);
        XP(s, o, mm) = X(s, o, mm) + term(mm);
        uncorrected[series(mm)] += sum;
        corrected[series(mm)] += sumC;
      }
      for (int c = 1; c <= seasons; ++c) {
        X(s, o, 12 + c) = precipTransform(uncorrected[c]);
        XP(s, o, 12 + c) = precipTransform(corrected[c]);
      }
    }
  }
}

}  // namespace homog
