// intpt31: first gap filling of the preparation. For every station and kept year of its
// station period each month flagged above 2 is estimated from the ranked neighbours; the
// completed copy gets the annual (slot 13) and seasonal (slot 14) components.
//   NS        in      number of stations
//   K         in      number of kept years
//   KY        in      kept-year map (0..)
//   F1, L1    in      station period, kept indices (L1 = 0: no period)
//   F1n, L1n  in      station period, network years
//   WF, WL    in      kept-axis window limits of each station (station period or section span)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   Xn        in      network-axis monthly anomalies (slots 1..12)
//   X         in-out  kept-axis anomalies; months flagged 9 in the station period get the estimate
//   XF        out     completed kept-axis anomalies, every kept year of every station
//   Q         in      kept-axis quality flags
//   Qn        in-out  network-axis flags; the station period's kept years are refreshed from Q
//   B, SB     in      summer-minus-winter weights and their divisor; B = nullptr is the
//                     one-component form (intpt31u): slot 14 stays -999.9
// Tiers: window 6 on kept years (tier 1, r^2), windows 7, 13, 200 on network years (tiers
// 2, 3, 4 with 0.9, 0.8, 0.5 r^2); support increments 0.7, 0.63, 0.56, none; limits 7.5,
// 7.5, 1.5; divisor floor 0.4 after tier 4.
#include "temperature_monthly/tm.h"

#include <limits>

namespace homog {

namespace {

const GapScheme& scheme31() {
  static const GapScheme sc = [] {
    GapScheme g;
    g.windows = {{6, 1.0f}, {7, 0.9f}, {13, 0.8f}, {200, 0.5f}};
    g.adm = {99, 30};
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

void intpt31(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
             const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real3& Xn, Real3& X,
             Real3& XF, const Int3& Q, Int3& Qn, const Real1* B, float SB) {
  // Network-axis flags of the station periods from the kept-axis flags.
  for (int s = 1; s <= NS; ++s) {
    for (int k = F1(s); k <= L1(s); ++k) {
      for (int m = 1; m <= 12; ++m) Qn(s, KY(k), m) = Q(s, k, m);
    }
  }

  int s = 0, k = 0, y = 0, m = 0;
  // Window 6 on kept indices within both stations' limits and less than 6 network years from
  // y; the others on network years within both station periods (the upper year not in the
  // last step).
  const GapStep step = gapStepEach([&](int n, int R, int v, GapCommon& acc) {
    if (R == 6) {
      auto add = [&](int j) {
        for (int mm = 1; mm <= 12; ++mm) {
          if (Q(n, j, mm) <= 2 && Q(s, j, mm) <= 2) {
            acc.c = acc.c + 1;
            acc.a = acc.a + X(n, j, mm) - X(s, j, mm);
          }
        }
      };
      auto within = [&](int j) {
        return j >= 1 && j <= K && WF(s) <= j && j <= WL(s) && WF(n) <= j && j <= WL(n);
      };
      const int lo = k - v + 1, up = k + v;
      if (within(lo) && KY(lo) > y - 6) add(lo);
      if (within(up) && KY(up) < y + 6) add(up);
    } else {
      auto add = [&](int z) {
        if (z < F1n(s) || z > L1n(s) || z < F1n(n) || z > L1n(n)) return;
        for (int mm = 1; mm <= 12; ++mm) {
          if (Qn(n, z, mm) <= 2 && Qn(s, z, mm) <= 2) {
            acc.c = acc.c + 1;
            acc.a = acc.a + Xn(n, z, mm) - Xn(s, z, mm);
          }
        }
      };
      add(y - v + 1);
      if (v < R) add(y + v);
    }
  });
  const std::function<GapUse(int)> use = [&](int n) {
    return Q(n, k, m) == 2 ? GapUse::Inside : GapUse::None;
  };
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    return w * (X(e.n, k, m) - e.a);
  };

  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (k = 1; k <= K; ++k) {
      for (int c = 1; c <= 12; ++c) XF(s, k, c) = X(s, k, c);
      XF(s, k, 13) = kMissing;
      XF(s, k, 14) = kMissing;
      if (k < F1(s) || k > L1(s)) continue;
      y = KY(k);
      gapFillYear(
          s, NS, IDX, R2s, scheme31(), step, false, false, m, [&] { return Q(s, k, m) > 2; }, use, term,
          [&](const GapSums& g) {
            const float e = g.E / g.D;
            XF(s, k, m) = e;
            if (Q(s, k, m) == 9) X(s, k, m) = e;
          },
          tiers);
      yearComponents(XF, s, k, B, SB);
    }
  }
}

}  // namespace homog
