// intpt3d1: daily gap filling of the reader, on the network axis. Every day flagged above 2
// inside each station period is estimated from the ranked neighbours.
//   NS, NY    in   number of stations and of network years
//   F1n, L1n  in   station period, network years (L1n = 0: no period)
//   IDX, R2s  in   neighbour ranking (station, rank)
//   DI        in   network-axis daily anomalies as read
//   DO        out  copy of DI (days 1..DCN of every station and year) with the filled days
//   DCN       in   day-count table (network year, month)
//   FD        in   day codes (network axis): 0 present outside, 2 inside the period, 9 missing
// Tiers: windows 6, 13, 200 on network years within both station periods (the upper year
// not in a window's last step), common days flagged at most 2; tier 1 after any step with
// more than 199 common days or after the complete window 6 with at least 50; tiers 2, 3 in
// windows 13, 200 with at least 50. Weights r^2, 0.9 r^2, 0.7 r^2; neighbours whose day is
// flagged 2 add 0.7, 0.63, nothing to the support; limits 7.5, 1.5; divisor floor 0.4 after
// tier 3.
#include "temperature_daily/td.h"

#include <limits>

namespace homog {

namespace {

const GapScheme& scheme3d1() {
  static const GapScheme sc = [] {
    GapScheme g;
    g.windows = {{6, 1.0f}, {13, 0.9f}, {200, 0.7f}};
    g.adm = {199, 50};
    g.rules.nTiers = 3;
    g.rules.tier[1] = {0.7f, 1.0f, 0.0f, 7.5f};
    g.rules.tier[2] = {0.63f, 1.0f, 0.0f, 1.5f};
    g.rules.tier[3] = {0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()};  // always the weak case
    g.rules.floor = 0.4f;
    return g;
  }();
  return sc;
}

}  // namespace

void intpt3d1(int NS, int NY, const Int1& F1n, const Int1& L1n, const Int2& IDX, const Real2& R2s,
              const Real4& DI, Real4& DO, const Int2& DCN, const Flag4& FD) {
  int s = 0, y = 0, m = 0, d = 0;
  const GapStep step = [&](std::span<const int> nbrs, int R, int v, std::vector<GapCommon>& acc) {
    auto add = [&](int z) {
      if (z < F1n(s) || z > L1n(s)) return;
      commonDays(
          acc, nbrs, [&](int n) { return F1n(n) <= z && z <= L1n(n); }, s, DI, z, FD, z, DCN, z, 2,
          GapCommonForm::Difference);
    };
    add(y - v + 1);
    if (v < R) add(y + v);
  };
  const std::function<GapUse(int)> use = [&](int n) {
    return FD(n, y, m, d) == 2 ? GapUse::Inside : GapUse::None;
  };
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    return w * (DI(e.n, y, m, d) - e.a);
  };

  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (y = 1; y <= NY; ++y) {
      for (int c = 1; c <= 12; ++c) {
        for (int dd = 1; dd <= DCN(y, c); ++dd) DO(s, y, c, dd) = DI(s, y, c, dd);
      }
      if (y < F1n(s) || y > L1n(s)) continue;
      gapFillDays(
          s, NS, IDX, R2s, scheme3d1(), step, false, false, m, d, [&] { return DCN(y, m); },
          [&] { return FD(s, y, m, d) > 2; }, use, term, [&](const GapSums& g) { DO(s, y, m, d) = g.E / g.D; },
          tiers);
    }
  }
}

}  // namespace homog
