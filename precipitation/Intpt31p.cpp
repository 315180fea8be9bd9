// intpt31p: first ratio gap filling of the preparation. Every month flagged above 2, in every
// kept year of every station, gets a ratio estimate from the ranked neighbours.
//   NS, K     in   number of stations and of kept years
//   KY        in   kept-year map (0..)
//   F1, L1    in   station period, kept indices (window limits of the kept-axis window)
//   F1n, L1n  in   station period, network years (limits of the network-axis windows)
//   IDX, R2s  in   neighbour ranking (station, rank)
//   C         in   station climatology of the transformed sums
//   Pn        in   network-axis monthly sums as read (wide windows)
//   Pr        in   raw kept-axis monthly sums (narrow window and every neighbour value)
//   P         out  Pr with every month flagged above 2 replaced by its estimate
//   Q         in   kept-axis quality flags (not changed: a filled month keeps its 8 or 9)
//   Qn        in-out network-axis flags, overwritten at the kept years by Q
// Classes: window 6 on kept years (the network year within 5 of the year; r^2), windows 7,
// 13, 200 on network years (0.9, 0.8, 0.5 r^2); a neighbour contributes with flag at most 2.
#include <limits>

#include "precipitation/pr.h"

namespace homog {

namespace {

// Windows with their class weights; per class the support increment, the outside weight factor
// and increment (none here) and the stop sum; the weight floor of the weak case.
const GapScheme& scheme31p() {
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

void intpt31p(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
              const Int2& IDX, const Real2& R2s, const Real2& C, const Real3& Pn, const Real3& Pr, Real3& P,
              const Int3& Q, Int3& Qn) {
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        P(s, k, m) = Pr(s, k, m);
        Qn(s, KY(k), m) = Q(s, k, m);
      }
    }
  }

  int s = 0, k = 0, o = 0, m = 0;
  const GapStep step = gapStepEach([&](int u, int V, int X, GapCommon& acc) {
    if (V == 6) {
      const int b = k - X + 1, f = k + X;
      if (b >= F1(s) && b >= F1(u) && b <= L1(u) && KY(b) > o - 6) ratioCommonYear(s, u, b, Q, Pr, acc);
      if (f <= L1(s) && f <= L1(u) && f >= F1(u) && KY(f) < o + 6) ratioCommonYear(s, u, f, Q, Pr, acc);
    } else {
      const int b = o - X + 1, f = o + X;
      if (b >= F1n(s) && b >= F1n(u) && b <= L1n(u)) ratioCommonYear(s, u, b, Qn, Pn, acc);
      if (f <= L1n(s) && f <= L1n(u) && X != V && f >= F1n(u)) ratioCommonYear(s, u, f, Qn, Pn, acc);
    }
  });
  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (k = 1; k <= K; ++k) {
      o = KY(k);
      ratioFillYear(
          s, NS, IDX, R2s, scheme31p(), step, false, false, m, [&] { return Q(s, k, m) > 2; },
          [&](int u) { return Q(u, k, m) <= 2 ? GapUse::Inside : GapUse::None; },
          [&](int u) { return Pr(u, k, m); }, C, [&](float e, const GapSums&) { P(s, k, m) = e; }, tiers);
    }
  }
}

}  // namespace homog
