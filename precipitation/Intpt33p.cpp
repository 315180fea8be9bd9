// intpt33p: final ratio gap filling with confidence indicators. On the network axis every
// month whose indicator is 7 or more (months of kept and of dropped years, inside and outside
// the station period) gets a ratio estimate and a code 3 to 8 by its support.
//   NS, NY, K  in      number of stations, network years and kept years
//   KY         in      kept-year map (0..)
//   oF1, oL1   in      section span of the pass-2 reference sections (kept indices)
//   C          in      station climatology
//   P          in-out  uncorrected kept-axis sums; filled months = estimate / 2.71828^t
//   PC         in-out  kept-axis sums corrected by the pass-2 terms (the window means);
//                      filled months = estimate
//   Pn         in-out  uncorrected network-axis sums; every filled month = estimate / 2.71828^t
//   PCn        in      corrected network-axis sums: the neighbour values (not updated, so no
//                      filled value serves as a neighbour value)
//   X          in-out  log values: filled months f(P) - C; slot 12 + c = f(uncorrected season
//                      total c) for every kept year
//   XP         in-out  pre-homogenized log values: filled months X + t; slot 12 + c = f(corrected
//                      season total c)
//   Q          in      kept-axis quality flags
//   Conf       in-out  confidence indicators (network axis): inside the section span first the
//                      quality flags, then the codes of the filled months
//   IDX, R2s   in      neighbour ranking
//   type       in      month-type table; null: the annual series (intpt33pu), slot 13 only
//   T1, T2     in      pass-2 terms (station, kept year) of series 1 and 2; a dropped year
//                      takes the term of the next kept year (K after the last one; 0 when K = 0)
// Classes: windows 13, 26, 200 network years counting kept years inside both section spans.
// Inside the span a neighbour counts in the class passes when its own span holds the year,
// the others in an extra step with reduced weights; outside (dropped years included) every
// neighbour counts in the class passes, reduced when its span does not hold the year.
#include "precipitation/pr.h"

namespace homog {

namespace {

// The final fillings' scheme (finalFillScheme) with its admission counts.
const GapScheme& scheme33p() {
  static const GapScheme sc = finalFillScheme({99, 30});
  return sc;
}

}  // namespace

void intpt33p(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P,
              Real3& PC, Real3& Pn, const Real3& PCn, Real3& X, Real3& XP, const Int3& Q, Int3& Conf,
              const Int2& IDX, const Real2& R2s, const Int1* type, const Real2& T1, const Real2* T2) {
  // Kept index of each network year, 0 for a dropped year.
  Int1 inv({Dim{1, NY}}, 0);
  for (int k = 1; k <= K; ++k) inv(KY(k)) = k;

  for (int s = 1; s <= NS; ++s) {
    for (int k = oF1(s); k <= oL1(s); ++k) {
      for (int m = 1; m <= 12; ++m) Conf(s, KY(k), m) = Q(s, k, m);
    }
  }

  auto inSpan = [&](int st, int j) { return j >= 1 && oF1(st) <= j && j <= oL1(st); };
  int s = 0, y = 0, k = 0, m = 0;
  const GapStep step = gapStepEach([&](int u, int V, int X, GapCommon& acc) {
    auto add = [&](int z) {
      const int j = inv(z);
      if (j != 0 && inSpan(s, j) && inSpan(u, j)) ratioCommonYear(s, u, j, Q, PC, acc);
    };
    if (y - X + 1 >= 1) add(y - X + 1);
    if (y + X <= NY && X != V) add(y + X);
  });
  const std::function<GapUse(int)> use = [&](int u) {
    if (Conf(u, y, m) > 2) return GapUse::None;
    return inSpan(u, k) ? GapUse::Inside : GapUse::Outside;
  };
  const int seasons = type ? 2 : 1;
  auto series = [&](int mm) { return type ? (*type)(mm) : 1; };
  // Term of the month's series at kept index j. Without kept years (K = 0) every network
  // year is dropped and its correction year q stays 0: with no term to take off, a filled
  // month is stored as estimated.
  auto term = [&](int mm, int j) {
    if (j == 0) return 0.0f;
    return series(mm) == 1 ? T1(s, j) : (*T2)(s, j);
  };

  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    int q = K;  // kept index of the correction year of a dropped year
    for (y = NY; y >= 1; --y) {
      k = inv(y);
      if (k > 0) q = k;
      const bool inside = inSpan(s, k);
      ratioFillYear(
          s, NS, IDX, R2s, scheme33p(), step, !inside, inside, m, [&] { return Conf(s, y, m) >= 7; }, use,
          [&](int u) { return PCn(u, y, m); }, C,
          [&](float e, const GapSums& g) {
            if (k > 0) {
              const float t = term(m, k);
              PC(s, k, m) = e;
              P(s, k, m) = e / precipFactor(t);
              Pn(s, y, m) = P(s, k, m);
              X(s, k, m) = precipTransform(P(s, k, m)) - C(s, m);
              XP(s, k, m) = X(s, k, m) + t;
            } else {
              Pn(s, y, m) = e / precipFactor(term(m, q));
            }
            Conf(s, y, m) = gapSupportClass(g, inside);
          },
          tiers);
      if (k == 0) continue;
      float uncorrected[3] = {0.0f, 0.0f, 0.0f}, corrected[3] = {0.0f, 0.0f, 0.0f};
      for (int mm = 1; mm <= 12; ++mm) {
        uncorrected[series(mm)] += P(s, k, mm);
        corrected[series(mm)] += PC(s, k, mm);
      }
      for (int c = 1; c <= seasons; ++c) {
        X(s, k, 12 + c) = precipTransform(uncorrected[c]);
        XP(s, k, 12 + c) = precipTransform(corrected[c]);
      }
    }
  }
}

}  // namespace homog
