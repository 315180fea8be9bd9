// intpt33pd: final daily ratio gap filling of talvep3d with daily confidence indicators. On
// the network axis every day whose indicator is 7 or more (days of kept and of dropped
// years, inside and outside the section span) gets a ratio estimate and a code 3 to 8 by its
// support; for every kept year the monthly sums, the log values and the pre-homogenized log
// values are rebuilt from the days.
//   NS, NY, K  in      number of stations, network years and kept years
//   KY         in      kept-year map (0..)
//   oF1, oL1   in      section span of the pass-2 reference sections (kept indices)
//   IDX, R2s   in      neighbour ranking
//   C          in      station climatology
//   P          out     monthly sums of the kept years: the total of the uncorrected days
//   Dk         in-out  uncorrected kept-axis days; filled days = estimate / 2.71828^t
//   DCk        in-out  kept-axis days corrected by the pass-2 terms (the window means);
//                      filled days = estimate
//   Dn         in-out  uncorrected network-axis days; every filled day = estimate / 2.71828^t
//   DCn        in      corrected network-axis days: the neighbour values (not updated, so no
//                      filled day serves as a neighbour value)
//   X          in-out  log values of the kept years: months f(P) - C; slot 12 + c =
//                      f(uncorrected season total c)
//   XP         in-out  pre-homogenized log values of the kept years: months X + t; slot
//                      12 + c = f(corrected season total c)
//   DQ         in      kept-axis day flags
//   Conf       in-out  daily confidence indicators (network axis): inside the section span
//                      first the day flags, then the codes of the filled days
//   ND         in      day-count table of the network years
//   type       in      month-type table; null: the annual series (intpt33pdu), slot 13 only
//   T1, T2     in      pass-2 terms (station, kept year) of series 1 and 2; a dropped year
//                      takes the term of the next kept year (K after the last one; 0 when K = 0)
// Classes: windows 13, 26, 200 network years counting, in days, the kept years inside both
// section spans (weights r^2, 0.9 r^2, 0.8 r^2). Inside the span a neighbour counts in the
// class passes when its own span holds the year, the others in an extra step with reduced
// weights; outside (dropped years included) every neighbour counts in the class passes,
// reduced when its span does not hold the year.
#include "precipitation/pr.h"

namespace homog {

namespace {

// Windows with their class weights; admission counts in days; per class the support
// increment, the outside weight factor and increment, and the stop sum; the weight floor of
// the weak case.
const GapScheme& scheme33pd() {
  static const GapScheme sc = [] {
    GapScheme g;
    g.windows = {{13, 1.0f}, {26, 0.9f}, {200, 0.8f}};
    g.adm = {199, 50};
    g.rules.nTiers = 3;
    g.rules.tier[1] = {0.7f, 0.7f, 0.49f, 7.5f};
    g.rules.tier[2] = {0.63f, 0.74f, 0.47f, 2.4f};
    g.rules.tier[3] = {0.49f, 0.85f, 0.42f, 2.4f};
    g.rules.floor = 0.4f;
    return g;
  }();
  return sc;
}

}  // namespace

void intpt33pd(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Int2& IDX,
               const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real4& Dn, const Real4& DCn,
               Real3& X, Real3& XP, const Flag4& DQ, Flag4& Conf, const Int2& ND, const Int1* type, const Real2& T1,
               const Real2* T2) {
  // Kept index of each network year, 0 for a dropped year.
  Int1 inv({Dim{1, NY}}, 0);
  for (int k = 1; k <= K; ++k) inv(KY(k)) = k;

  for (int s = 1; s <= NS; ++s) {
    for (int k = oF1(s); k <= oL1(s); ++k) {
      const int y = KY(k);
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= ND(y, m); ++d) Conf(s, y, m, d) = DQ(s, k, m, d);
    }
  }

  auto inSpan = [&](int st, int j) { return j >= 1 && oF1(st) <= j && j <= oL1(st); };
  int s = 0, y = 0, k = 0, m = 0, d = 0;
  const GapStep step = [&](std::span<const int> nbrs, int V, int Xs, std::vector<GapCommon>& acc) {
    auto add = [&](int z) {
      const int j = inv(z);
      if (j == 0 || !inSpan(s, j)) return;
      commonDays(
          acc, nbrs, [&](int u) { return inSpan(u, j); }, s, DCk, j, Conf, z, ND, z, 2, GapCommonForm::TwoSums);
    };
    if (y - Xs + 1 >= 1) add(y - Xs + 1);
    if (y + Xs <= NY && Xs != V) add(y + Xs);
  };
  const std::function<GapUse(int)> use = [&](int u) {
    if (Conf(u, y, m, d) > 2) return GapUse::None;
    return inSpan(u, k) ? GapUse::Inside : GapUse::Outside;
  };
  const int seasons = type ? 2 : 1;
  auto series = [&](int mm) { return type ? (*type)(mm) : 1; };
  // Term of the month's series at kept index j. Without kept years (K = 0) every network
  // year is dropped and its correction year q stays 0: with no term to take off, a filled
  // day is stored as estimated.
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
      ratioFillDays(
          s, NS, IDX, R2s, scheme33pd(), step, !inside, inside, m, d, [&] { return ND(y, m); },
          [&] { return Conf(s, y, m, d) >= 7; }, use, [&](int u) { return DCn(u, y, m, d); }, C,
          [&](float e, const GapSums& g) {
            if (k > 0) {
              DCk(s, k, m, d) = e;
              Dk(s, k, m, d) = e / precipFactor(term(m, k));
              Dn(s, y, m, d) = Dk(s, k, m, d);
            } else {
              Dn(s, y, m, d) = e / precipFactor(term(m, q));
            }
            Conf(s, y, m, d) = gapSupportClass(g, inside);
          },
          tiers);
      if (k == 0) continue;
      float uncorrected[3] = {0.0f, 0.0f, 0.0f}, corrected[3] = {0.0f, 0.0f, 0.0f};
      for (int mm = 1; mm <= 12; ++mm) {
        float sum = 0.0f, sumC = 0.0f;
        for (int dd = 1; dd <= ND(y, mm); ++dd) {
          sum = sum + Dk(s, k, mm, dd);
          sumC = sumC + DCk(s, k, mm, dd);
        }
        P(s, k, mm) = sum;
        X(s, k, mm) = precipTransform(sum) - C(s, mm);
        XP(s, k, mm) = X(s, k, mm) + term(mm, k);
        uncorrected[series(mm)] += sum;
        corrected[series(mm)] += sumC;
      }
      for (int c = 1; c <= seasons; ++c) {
        X(s, k, 12 + c) = precipTransform(uncorrected[c]);
        XP(s, k, 12 + c) = precipTransform(corrected[c]);
      }
    }
  }
}

}  // namespace homog
