// intpt3d2: daily gap filling at the end of the preparation, on the kept axis. Every day
// flagged above 2 in each station period is estimated from the ranked neighbours; the months
// of the station period are rebuilt from the days.
//   NS, K     in      number of stations and of kept years
//   KY        in      kept-year map (0..)
//   F1, L1    in      station period, kept indices (L1 = 0: no period)
//   F1n, L1n  in      station period, network years
//   WF, WL    in      kept-axis window limits of each station (the section span)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   DN        in      network-axis daily anomalies
//   DK        in-out  kept-axis daily anomalies; days flagged 9 in the station period get
//                     the estimate
//   DF        out     completed kept-axis daily anomalies (copy of DK with every estimate)
//   MK        in-out  kept-axis monthly anomalies; months of the station period become the
//                     means of DK
//   MF        out     completed monthly values: copies of MK (slots 13, 14 -999.9); months of
//                     the station period the means of DF with slots 13 and 14 recomputed
//   FK, FN    in      day flags (kept axis) and daily confidence indicators (network axis)
//   DCN, DCK  in      day-count tables of the network and of the kept years
//   B, SB     in      summer-minus-winter weights and their divisor; B = nullptr is the
//                     one-component form (intpt3d2u): slot 14 of MF is not written
// Tiers: window 6 on kept years within both window limits and less than 6 network years from
// the filled year (tier 1, r^2); windows 7, 13, 200 on network years within both station
// periods, the upper year not in a window's last step (tiers 2, 3, 4 with 0.9, 0.8, 0.5
// r^2); common days flagged at most 2; tier 1 after any step with more than 199 common days
// or after the complete window 6 with at least 50, the other tiers with at least 50. Support
// increments 0.7, 0.63, 0.56, none; limits 7.5, 7.5, 1.5; divisor floor 0.4 after tier 4.
#include "temperature_daily/td.h"

#include <limits>

namespace homog {

namespace {

const GapScheme& scheme3d2() {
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

}  // namespace

void intpt3d2(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
              const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real4& DN, Real4& DK,
              Real4& DF, Real3& MK, Real3& MF, const Flag4& FK, const Flag4& FN, const Int2& DCN, const Int2& DCK,
              const Real1* B, float SB) {
  int s = 0, k = 0, y = 0, m = 0, d = 0;
  const GapStep step = [&](std::span<const int> nbrs, int R, int v, std::vector<GapCommon>& acc) {
    if (R == 6) {
      // Kept index j within both stations' window limits, less than 6 network years from y.
      auto within = [&](int j) { return j >= 1 && j <= K && WF(s) <= j && j <= WL(s); };
      auto add = [&](int j) {
        commonDays(
            acc, nbrs, [&](int n) { return WF(n) <= j && j <= WL(n); }, s, DK, j, FK, j, DCK, j, 2,
            GapCommonForm::Difference);
      };
      const int lo = k - v + 1, up = k + v;
      if (within(lo) && KY(lo) > y - 6) add(lo);
      if (within(up) && KY(up) < y + 6) add(up);
    } else {
      auto add = [&](int z) {
        if (z < F1n(s) || z > L1n(s)) return;
        commonDays(
            acc, nbrs, [&](int n) { return F1n(n) <= z && z <= L1n(n); }, s, DN, z, FN, z, DCN, z, 2,
            GapCommonForm::Difference);
      };
      add(y - v + 1);
      if (v < R) add(y + v);
    }
  };
  const std::function<GapUse(int)> use = [&](int n) {
    return FK(n, k, m, d) == 2 ? GapUse::Inside : GapUse::None;
  };
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    return w * (DK(e.n, k, m, d) - e.a);
  };

  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (k = 1; k <= K; ++k) {
      for (int c = 1; c <= 12; ++c) {
        MF(s, k, c) = MK(s, k, c);
        for (int dd = 1; dd <= DCK(k, c); ++dd) DF(s, k, c, dd) = DK(s, k, c, dd);
      }
      MF(s, k, 13) = kMissing;
      if (B) MF(s, k, 14) = kMissing;
      if (k < F1(s) || k > L1(s)) continue;
      y = KY(k);
      gapFillDays(
          s, NS, IDX, R2s, scheme3d2(), step, false, false, m, d, [&] { return DCK(k, m); },
          [&] { return FK(s, k, m, d) > 2; }, use, term,
          [&](const GapSums& g) {
            const float e = g.E / g.D;
            DF(s, k, m, d) = e;
            if (FK(s, k, m, d) == 9) DK(s, k, m, d) = e;
          },
          tiers);
      for (int c = 1; c <= 12; ++c) {
        const int nd = DCK(k, c);
        float h = 0.0f, f = 0.0f;
        for (int dd = 1; dd <= nd; ++dd) {
          h = h + DK(s, k, c, dd);
          f = f + DF(s, k, c, dd);
        }
        MK(s, k, c) = h / static_cast<float>(nd);
        MF(s, k, c) = f / static_cast<float>(nd);
      }
      yearComponents(MF, s, k, B, SB);
    }
  }
}

}  // namespace homog
