// intpt32p: ratio gap filling between the pre-homogenization passes. In every kept year of
// each station period, the months flagged above 2 of years inside the station's section
// span get ratio estimates from the corrected sums; the season totals of every year of the
// station period are rebuilt.
//   NS        in      number of stations
//   KY        in      kept-year map (0..)
//   F1, L1    in      station period (kept indices): the years visited
//   oF1, oL1  in      section span: the years filled and in which neighbour data count
//   C         in      station climatology
//   P         in-out  uncorrected kept-axis sums; filled months = estimate / 2.71828^t
//   PC        in-out  sums corrected by the pass-1 terms: every mean and neighbour value;
//                     filled months = estimate
//   X         in-out  log values: filled months f(P) - C; slot 12 + c = f(uncorrected season
//                     total c) for every year of the period
//   XP        in-out  pre-homogenized log values: filled months X + t; slot 12 + c = f(corrected
//                     season total c)
//   Q         in      kept-axis quality flags (not changed)
//   IDX, R2s  in      neighbour ranking
//   type      in      month-type table (series 1 ordinary, 2 snowy); null: the annual series
//                     (intpt32pu), slot 13 only
//   T1, T2    in      pre-homogenization terms (station, kept year) of series 1 and 2 (T2 read
//                     only with a type table); t is the term of the month's series
// Classes: windows 13, 26, 200 kept years whose network year lies within the window of the
// year, inside both section spans; a neighbour contributes with flag exactly 2, in the class
// passes when the year lies in its own span, else after the last class with a reduced weight.
#include "precipitation/pr.h"

namespace homog {

namespace {

// Windows with their class weights; per class the support increment, the outside weight factor
// and increment, and the stop sum; the weight floor of the weak case.
const GapScheme& scheme32p() {
  static const GapScheme sc = [] {
    GapScheme g;
    g.windows = {{13, 1.0f}, {26, 0.9f}, {200, 0.7f}};
    g.adm = {99, 30};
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

void intpt32p(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
              const Real2& C, Real3& P, Real3& PC, Real3& X, Real3& XP, const Int3& Q, const Int2& IDX,
              const Real2& R2s, const Int1* type, const Real2& T1, const Real2* T2) {
  int s = 0, o = 0, w = 0, m = 0;
  auto inSpan = [&](int st, int j) { return oF1(st) <= j && j <= oL1(st); };
  const GapStep step = gapStepEach([&](int u, int V, int X, GapCommon& acc) {
    const int b = o - X + 1, f = o + X;
    if (b >= oF1(s) && b >= oF1(u) && b <= oL1(u) && KY(b) > w - V) ratioCommonYear(s, u, b, Q, PC, acc);
    if (f <= oL1(s) && f <= oL1(u) && f >= oF1(u) && KY(f) < w + V) ratioCommonYear(s, u, f, Q, PC, acc);
  });
  const int seasons = type ? 2 : 1;
  auto series = [&](int mm) { return type ? (*type)(mm) : 1; };
  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (o = F1(s); o <= L1(s); ++o) {
      w = KY(o);
      ratioFillYear(
          s, NS, IDX, R2s, scheme32p(), step, false, true, m, [&] { return Q(s, o, m) > 2 && inSpan(s, o); },
          [&](int u) {
            if (Q(u, o, m) != 2) return GapUse::None;
            return inSpan(u, o) ? GapUse::Inside : GapUse::Outside;
          },
          [&](int u) { return PC(u, o, m); }, C,
          [&](float e, const GapSums&) {
            const float t = series(m) == 1 ? T1(s, o) : (*T2)(s, o);
            PC(s, o, m) = e;
            P(s, o, m) = e / precipFactor(t);
            X(s, o, m) = precipTransform(P(s, o, m)) - C(s, m);
            XP(s, o, m) = X(s, o, m) + t;
          },
          tiers);
      float uncorrected[3] = {0.0f, 0.0f, 0.0f}, corrected[3] = {0.0f, 0.0f, 0.0f};
      for (int mm = 1; mm <= 12; ++mm) {
        uncorrected[series(mm)] += P(s, o, mm);
        corrected[series(mm)] += PC(s, o, mm);
      }
      for (int c = 1; c <= seasons; ++c) {
        X(s, o, 12 + c) = precipTransform(uncorrected[c]);
        XP(s, o, 12 + c) = precipTransform(corrected[c]);
      }
    }
  }
}

}  // namespace homog
