// intpt31pd: first daily ratio gap filling of the daily preparation, with the rescue of
// incomplete months. The month flags are copied onto the days; inside each station period
// every day flagged above 2 gets a ratio estimate from the ranked neighbours' days, the
// monthly sums are rebuilt from the days, and an incomplete month becomes usable (flag 2)
// when at most 7 of its days are missing and its valid days carry at least 0.75 of the sum.
//   NS, K     in      number of stations and of kept years
//   KY        in      kept-year map (0..)
//   F1, L1    in      station period, kept indices: the years filled, the narrow window
//   F1n, L1n  in      station period, network years (limits of the wide windows)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   C         in      station climatology of the transformed sums
//   Pr        in      raw kept-axis monthly sums (-999.9 for an incomplete month)
//   P         out     monthly sums: inside the station period the sum of the days after the
//                     filling, outside it Pr
//   Dk        in-out  kept-axis daily values: the filled days get their estimates
//   Dn        in      network-axis daily values as read (wide windows)
//   Q         in-out  kept-axis quality flags: a rescued month becomes 2
//   DQk, DQn  in-out  day flags of both axes: the valid days (flag 8 or less) of every kept
//                     month flagged 8 or less take the month's flag
//   ND, NDk   in      day-count tables of the network years and of the kept years
// Classes: window 6 on kept years (the network year within 5 of the year; r^2), windows 7,
// 13, 200 on network years (0.9, 0.8, 0.5 r^2); counts in days; a neighbour contributes with
// its day flagged at most 2.
#include <limits>

#include "precipitation/pr.h"

namespace homog {

namespace {

// Windows with their class weights; admission counts in days; per class the support
// increment, the outside weight factor and increment (none here) and the stop sum; the
// weight floor of the weak case.
const GapScheme& scheme31pd() {
  static const GapScheme sc = [] {
    GapScheme g;
    g.windows = {{6, 1.0f}, {7, 0.9f}, {13, 0.8f}, {200, 0.5f}};
    g.adm = {199, 50};
    g.rules.nTiers = 4;
    g.rules.tier[1] = {0.7f, 1.0f, 0.0f, 7.5f};
    g.rules.tier[2] = {0.63f, 1.0f, 0.0f, 7.5f};
    g.rules.tier[3] = {0.56f, 1.0f, 0.0f, 1.5f};
    g.rules.tier[4] = {0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()};  // always the weak case
    g.rules.floor = 0.4f;
    return g;
  }();
  return sc;
}

// Whether the incomplete month m of kept year k of station s is rescued: at most 7 days
// missing on the network axis and the valid days summing to at least 0.75 of the month's sum.
bool rescued(int s, int k, int m, int y, const Real3& P, const Real4& Dk, const Flag4& DQn, int nd) {
  int missing = 0;
  float valid = 0.0f;
  for (int d = 1; d <= nd; ++d) {
    if (DQn(s, y, m, d) == 9) {
      if (++missing == 8) return false;
    } else {
      valid = valid + Dk(s, k, m, d);
    }
  }
  return valid >= 0.75f * P(s, k, m);
}

}  // namespace

void intpt31pd(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
               const Int2& IDX, const Real2& R2s, const Real2& C, const Real3& Pr, Real3& P, Real4& Dk,
               const Real4& Dn, Int3& Q, Flag4& DQk, Flag4& DQn, const Int2& ND, const Int2& NDk) {
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      const int y = KY(k);
      for (int m = 1; m <= 12; ++m) {
        P(s, k, m) = Pr(s, k, m);
        const int q = Q(s, k, m);
        if (q > 8) continue;
        for (int d = 1; d <= ND(y, m); ++d) {
          if (DQn(s, y, m, d) <= 8) DQn(s, y, m, d) = q;
        }
        for (int d = 1; d <= NDk(k, m); ++d) {
          if (DQk(s, k, m, d) <= 8) DQk(s, k, m, d) = q;
        }
      }
    }
  }

  int s = 0, k = 0, o = 0, m = 0, d = 0;
  const GapStep step = [&](std::span<const int> nbrs, int V, int X, std::vector<GapCommon>& acc) {
    // Window year j of neighbours u with take(u): days of Dk or Dn with their flags.
    auto add = [&](int j, const Flag4& DQ, const Real4& D, const Int2& NDj, const std::function<bool(int u)>& take) {
      commonDays(acc, nbrs, take, s, D, j, DQ, j, NDj, j, 2, GapCommonForm::TwoSums);
    };
    if (V == 6) {
      const int b = k - X + 1, f = k + X;
      if (b >= F1(s)) add(b, DQk, Dk, NDk, [&](int u) { return b >= F1(u) && b <= L1(u) && KY(b) > o - 6; });
      if (f <= L1(s)) add(f, DQk, Dk, NDk, [&](int u) { return f <= L1(u) && f >= F1(u) && KY(f) < o + 6; });
    } else {
      const int b = o - X + 1, f = o + X;
      if (b >= F1n(s)) add(b, DQn, Dn, ND, [&](int u) { return b >= F1n(u) && b <= L1n(u); });
      if (f <= L1n(s) && X != V) add(f, DQn, Dn, ND, [&](int u) { return f <= L1n(u) && f >= F1n(u); });
    }
  };
  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (k = F1(s); k <= L1(s); ++k) {
      o = KY(k);
      ratioFillDays(
          s, NS, IDX, R2s, scheme31pd(), step, false, false, m, d, [&] { return NDk(k, m); },
          [&] { return DQk(s, k, m, d) > 2; },
          [&](int u) { return DQk(u, k, m, d) <= 2 ? GapUse::Inside : GapUse::None; },
          [&](int u) { return Dk(u, k, m, d); }, C, [&](float e, const GapSums&) { Dk(s, k, m, d) = e; }, tiers);
      for (int mm = 1; mm <= 12; ++mm) {
        float sum = 0.0f;
        for (int dd = 1; dd <= NDk(k, mm); ++dd) sum = sum + Dk(s, k, mm, dd);
        P(s, k, mm) = sum;
        if (Q(s, k, mm) == 9 && rescued(s, k, mm, o, P, Dk, DQn, NDk(k, mm))) Q(s, k, mm) = 2;
      }
    }
  }
}

}  // namespace homog
