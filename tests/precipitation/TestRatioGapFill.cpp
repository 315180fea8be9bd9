// Ratio gap fillings: first filling, filling between the passes, final filling with codes.
#include <gtest/gtest.h>

#include <cmath>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// NS stations over N network years, all kept: station s holds factor(s) x the totals of one
// synthetic station (no dry months), flags 2; the ranking of every station is itself, then
// the stations given to rank().
struct Ratio {
  Ratio(int ns, int n, std::vector<float> factor)
      : NS(ns), N(n), KY({Dim{0, n}}), F(Int1({Dim{1, ns}}, 1)), L(Int1({Dim{1, ns}}, n)), IDX(Int2::ones(ns, ns)),
        R2s(Real2::ones(ns, ns)), C(Real2::ones(ns, 12)), P(Real3::ones(ns, n, 12)), Q(Int3::ones(ns, n, 12)) {
    test::SynthPrecipSetup setup;
    setup.ns = 1;
    setup.ny = n;
    setup.dryRate = 0.0;
    const auto net = test::makeSynthPrecipNetwork(setup);
    for (int k = 0; k <= n; ++k) KY(k) = k;
    for (int s = 1; s <= ns; ++s) {
      for (int m = 1; m <= 12; ++m) C(s, m) = 3.0f;
      for (int k = 1; k <= n; ++k)
        for (int m = 1; m <= 12; ++m) {
          P(s, k, m) = factor[static_cast<std::size_t>(s - 1)] * (net.truth(1, k, m) + 1.0f);
          Q(s, k, m) = 2;
        }
      for (int r = 1; r <= ns; ++r) {
        IDX(s, r) = r == 1 ? s : (r <= s ? r - 1 : r);
        R2s(s, r) = r == 1 ? 1.0f : 0.0f;
      }
    }
  }
  // Ranks 2.. of station s: the neighbours with their squared correlations.
  void rank(int s, std::vector<std::pair<int, float>> nb) {
    for (std::size_t i = 0; i < nb.size(); ++i) {
      IDX(s, static_cast<int>(i) + 2) = nb[i].first;
      R2s(s, static_cast<int>(i) + 2) = nb[i].second;
    }
  }
  int NS, N;
  Int1 KY, F, L;
  Int2 IDX;
  Real2 R2s, C;
  Real3 P;
  Int3 Q;
};

TEST(Intpt31p, RatioEstimateAndClimatologyMakeUp) {
  const float e3 = precipFactor(3.0f);
  struct {
    float r2;
    bool madeUp;  // weight sum below 0.4 in the weak case
  } cases[] = {{0.81f, false}, {0.64f, false}, {0.25f, true}};
  for (const auto& c : cases) {
    Ratio r(2, 12, {1.0f, 2.0f});
    r.rank(2, {{1, c.r2}});
    r.Q(2, 6, 3) = 9;
    r.P(2, 6, 3) = -999.9f;
    const Real3 Pn = r.P;
    Int3 Qn = r.Q;
    Real3 out = Real3::ones(2, 12, 12);
    intpt31p(2, 12, r.KY, r.F, r.L, r.F, r.L, r.IDX, r.R2s, r.C, Pn, r.P, out, r.Q, Qn);
    // The neighbour means come from the same months: the ratio is 2.
    const float ratio = 2.0f * r.P(1, 6, 3);
    const float want = c.madeUp ? (c.r2 * ratio + (0.4f - c.r2) * e3) / 0.4f : ratio;
    EXPECT_NEAR(out(2, 6, 3), want, 1e-3f * want) << c.r2;
    EXPECT_EQ(out(2, 5, 3), r.P(2, 5, 3));
    EXPECT_EQ(r.Q(2, 6, 3), 9);
    EXPECT_EQ(Qn(2, 6, 3), 9);
  }
  // No contributing neighbour: 2.71828^c; no station period (c = 0): 1 mm.
  Ratio r(2, 12, {1.0f, 2.0f});
  r.Q(1, 4, 4) = 9;
  r.Q(2, 4, 4) = 8;
  r.C(2, 4) = 0.0f;
  r.F(2) = 12;
  r.L(2) = 0;
  Int3 Qn = r.Q;
  Real3 out = Real3::ones(2, 12, 12);
  intpt31p(2, 12, r.KY, r.F, r.L, r.F, r.L, r.IDX, r.R2s, r.C, r.P, r.P, out, r.Q, Qn);
  EXPECT_FLOAT_EQ(out(1, 4, 4), e3);
  EXPECT_FLOAT_EQ(out(2, 4, 4), 1.0f);
}

TEST(Intpt31p, NeighbourClassByWindow) {
  // The neighbour shares 29 months with the candidate within 5 network years of year 15
  // (year 15: 5, years 10 and 20: 24) and 41 within 6 (year 9): class 2, weight 0.9 x 0.4,
  // which is below 0.4 and so made up with the climatology (class 1 would not be).
  Ratio r(2, 30, {1.0f, 2.0f});
  r.rank(2, {{1, 0.4f}});
  r.Q(2, 15, 1) = 9;
  for (int k = 1; k <= 30; ++k)
    for (int m = 1; m <= 12; ++m) {
      const bool shared = k == 9 || k == 10 || k == 20 || (k == 15 && m <= 6);
      if (!shared) r.Q(1, k, m) = 9;
    }
  Int3 Qn = r.Q;
  Real3 out = Real3::ones(2, 30, 12);
  intpt31p(2, 30, r.KY, r.F, r.L, r.F, r.L, r.IDX, r.R2s, r.C, r.P, r.P, out, r.Q, Qn);
  const float w = 0.9f * 0.4f;
  const float want = (w * 2.0f * r.P(1, 15, 1) + (0.4f - w) * precipFactor(3.0f)) / 0.4f;
  EXPECT_NEAR(out(2, 15, 1), want, 1e-3f * want);
}

TEST(Intpt32p, FillsTheSectionSpanAndRebuildsTheSeasons) {
  Ratio r(3, 20, {1.0f, 2.0f, 1.0f});
  r.P(3, 10, 1) *= 2.0f;  // station 3's ratio estimate of the month is twice station 1's
  r.rank(2, {{1, 0.81f}, {3, 0.81f}});
  Int1 oF({Dim{1, 3}}, 1), oL({Dim{1, 3}}, 20);
  oF(2) = 3;
  oL(2) = 18;
  oL(3) = 5;  // station 3's span does not hold year 10: it counts only after the classes
  r.Q(2, 10, 1) = 9;
  r.Q(2, 10, 7) = 8;
  r.Q(2, 19, 2) = 9;  // outside the span: not filled
  Real2 T1 = Real2::ones(3, 20), T2 = Real2::ones(3, 20);
  T1.fill(0.1f);
  T2.fill(-0.2f);
  Real3 PC = r.P, X = Real3::ones(3, 20, 14), XP = Real3::ones(3, 20, 14);
  Int1 type({Dim{1, 12}}, 1);
  type(1) = type(2) = 2;
  Real3 P = r.P;
  intpt32p(3, r.KY, r.F, r.L, oF, oL, r.C, P, PC, X, XP, r.Q, r.IDX, r.R2s, &type, T1, &T2);
  // Class 1: station 1 alone (W + R = 1.51, below 2.4 after the classes); then station 3,
  // whose span does not hold year 10, with 0.7 x 0.81.
  const float w1 = 0.81f, w3 = 0.7f * 0.81f;
  const float want = (w1 * 2.0f * r.P(1, 10, 1) + w3 * 4.0f * r.P(1, 10, 1)) / (w1 + w3);
  EXPECT_NEAR(PC(2, 10, 1), want, 1e-3f * want);
  EXPECT_NEAR(PC(2, 10, 7), 2.0f * r.P(1, 10, 7), 1e-3f * PC(2, 10, 7));
  EXPECT_FLOAT_EQ(P(2, 10, 1), PC(2, 10, 1) / precipFactor(-0.2f));
  EXPECT_FLOAT_EQ(P(2, 10, 7), PC(2, 10, 7) / precipFactor(0.1f));
  EXPECT_FLOAT_EQ(X(2, 10, 7), precipTransform(P(2, 10, 7)) - 3.0f);
  EXPECT_FLOAT_EQ(XP(2, 10, 7), X(2, 10, 7) + 0.1f);
  EXPECT_EQ(P(2, 19, 2), r.P(2, 19, 2));
  float snowy = 0.0f, ordinary = 0.0f;
  for (int m = 1; m <= 12; ++m) (type(m) == 2 ? snowy : ordinary) += P(2, 19, m);
  EXPECT_FLOAT_EQ(X(2, 19, 14), precipTransform(snowy));  // every year of the period
  EXPECT_FLOAT_EQ(X(2, 19, 13), precipTransform(ordinary));
  // The annual form touches slot 13 only.
  XP.fill(-7.0f);
  intpt32pu(3, r.KY, r.F, r.L, oF, oL, r.C, P, PC, X, XP, r.Q, r.IDX, r.R2s, T1);
  EXPECT_EQ(XP(2, 4, 14), -7.0f);
  EXPECT_NE(XP(2, 4, 13), -7.0f);
}

TEST(Intpt33p, ConfidenceCodesDroppedYearsAndNoKeptYear) {
  // Network years 1..20, kept years = network years 3..18 (k = y - 2).
  const int NY = 20, K = 16;
  Ratio r(3, NY, {1.0f, 2.0f, 2.0f});
  Int1 KY({Dim{0, NY}}, 0);
  for (int k = 1; k <= K; ++k) KY(k) = k + 2;
  Real3 Pk = Real3::ones(3, NY, 12);
  Int3 Qk = Int3::ones(3, NY, 12);
  for (int s = 1; s <= 3; ++s)
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m) {
        Pk(s, k, m) = r.P(s, KY(k), m);
        Qk(s, k, m) = 2;
      }
  Int1 oF({Dim{1, 3}}, 1), oL({Dim{1, 3}}, K);
  Int3 Conf = Int3::ones(3, NY, 12);
  Conf.fill(2);
  // Kept year 7 (network year 9) of station 3, inside: neighbours 1 and 2 (r^2 0.64 each) in
  // month 4, neighbour 1 alone in month 5.
  Conf(3, 1, 6) = 9;    // dropped year before the first kept year: term of kept year 1
  Conf(3, 20, 6) = 9;   // after the last kept year: term of kept year K
  // Station 1 has no neighbour: code 8, 2.71828^c / 2.71828^t.
  Qk(3, 8, 2) = 8;      // inside the span: code 8 from the flag, refilled
  Qk(3, 7, 4) = Qk(3, 7, 5) = Qk(2, 7, 5) = Qk(1, 8, 8) = 9;  // inside the spans the flags set the codes
  r.rank(3, {{1, 0.64f}, {2, 0.64f}});
  Real2 T1 = Real2::ones(3, NY);
  for (int k = 1; k <= K; ++k) T1(1, k) = T1(3, k) = 0.01f * k;
  Real3 P = Pk, PC = Pk, Pn = r.P, X = Real3::ones(3, NY, 14), XP = X;
  const Real3 PCn = r.P;
  intpt33pu(3, NY, K, KY, oF, oL, r.C, P, PC, Pn, PCn, X, XP, Qk, Conf, r.IDX, r.R2s, T1);
  EXPECT_EQ(Conf(3, 9, 4), 5);  // W + R = 2.68
  EXPECT_EQ(Conf(3, 9, 5), 7);  // W + R = 1.34; W = 0.64 is not raised
  EXPECT_NEAR(PC(3, 7, 5), 2.0f * r.P(1, 9, 5), 1e-3f * PC(3, 7, 5));
  EXPECT_FLOAT_EQ(Pn(3, 9, 5), PC(3, 7, 5) / precipFactor(0.07f));
  EXPECT_EQ(Conf(3, 10, 2), 5);
  // Dropped years are outside: the neighbours count with 0.7 of their weight (W + R = 1.876).
  EXPECT_EQ(Conf(3, 1, 6), 6);
  EXPECT_NEAR(Pn(3, 1, 6) * precipFactor(0.01f), 2.0f * r.P(1, 1, 6), 2e-3f * Pn(3, 1, 6));
  EXPECT_NEAR(Pn(3, 20, 6) * precipFactor(0.16f), 2.0f * r.P(1, 20, 6), 2e-3f * Pn(3, 20, 6));
  EXPECT_EQ(Conf(1, 10, 8), 8);
  EXPECT_FLOAT_EQ(Pn(1, 10, 8), precipFactor(3.0f) / precipFactor(0.08f));

  // No kept year: the dropped years keep the estimate (no term).
  Int3 Conf0 = Int3::ones(3, NY, 12);
  Conf0.fill(2);
  Conf0(1, 5, 5) = 9;
  Real3 Pn0 = r.P;
  Int1 none({Dim{1, 3}}, NY), zero({Dim{1, 3}}, 0);
  intpt33pu(3, NY, 0, KY, none, zero, r.C, P, PC, Pn0, PCn, X, XP, Qk, Conf0, r.IDX, r.R2s, T1);
  EXPECT_FLOAT_EQ(Pn0(1, 5, 5), precipFactor(3.0f));
  EXPECT_EQ(Conf0(1, 5, 5), 8);
}

}  // namespace
}  // namespace homog
