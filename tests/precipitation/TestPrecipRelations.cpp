// Precipitation correlations, season components of the relative series, outlier filter.
#include <gtest/gtest.h>

#include <cmath>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// Two stations over K kept years: station 2 follows station 1 (sign -1: mirrors it) with a
// little noise of the shared generator.
struct Pair {
  explicit Pair(int K) : Q(Int3::ones(2, K, 12)), X(Real3::ones(2, K, 14)), P(Real3::ones(2, K, 12)) {
    test::SynthPrecipSetup setup;
    setup.ns = 2;
    setup.ny = K;
    setup.dryRate = 0.0;
    const auto net = test::makeSynthPrecipNetwork(setup);
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        Q(1, k, m) = Q(2, k, m) = 2;
        X(1, k, m) = std::log(net.truth(1, k, m) + 1.0f);
        X(2, k, m) = X(1, k, m) + 0.05f * std::log(net.truth(2, k, m) + 1.0f);
        P(1, k, m) = P(2, k, m) = 50.0f;
      }
    }
  }
  Int3 Q;
  Real3 X, P;
};

Int1 periods(int a, int b) {
  Int1 v({Dim{1, 2}});
  v(1) = a;
  v(2) = b;
  return v;
}

TEST(Tkulbm3p, DryDryMonthsFormNoPair) {
  Pair p(5);  // 59 increments
  Real2 R2 = Real2::ones(2, 2);
  const Int1 F = periods(1, 1), L = periods(5, 5);
  tkulbm3p(2, p.Q, F, L, p.X, p.P, R2);
  EXPECT_GT(R2(1, 2), 0.9f);
  EXPECT_EQ(R2(1, 1), 0.0f);
  // Ten months dry at both stations leave 49 pairs; dry at one station only, they still pair.
  for (int m = 1; m <= 10; ++m) p.P(1, 3, m) = 0.0f;
  tkulbm3p(2, p.Q, F, L, p.X, p.P, R2);
  EXPECT_GT(R2(2, 1), 0.9f);
  for (int m = 1; m <= 10; ++m) p.P(2, 3, m) = 0.005f;
  tkulbm3p(2, p.Q, F, L, p.X, p.P, R2);
  EXPECT_EQ(R2(2, 1), 0.0f);
  EXPECT_EQ(R2(1, 2), 0.0f);
}

TEST(Tkulcm3p, NinetyNinePairsOverTheSpansAreRecountedOverThePeriods) {
  // Spans 1..9 (107 increments), periods 1..40 whose later years are mirrored: a recount
  // gives a negative correlation, 0.
  Pair p(40);
  for (int k = 10; k <= 40; ++k)
    for (int m = 1; m <= 12; ++m) p.X(2, k, m) = -p.X(1, k, m);
  for (auto [k, m] : {std::pair{2, 5}, {4, 5}, {6, 5}, {9, 12}}) p.Q(1, k, m) = 9;  // 100 pairs left
  const Int1 F = periods(1, 1), L = periods(40, 40), Fw = periods(1, 1), Lw = periods(9, 9);
  Real2 R2 = Real2::ones(2, 2);
  tkulcm3p(2, p.Q, F, L, Fw, Lw, p.X, p.P, R2);
  EXPECT_GT(R2(1, 2), 0.9f);
  p.Q(2, 1, 1) = 9;  // the first month's successor loses its pair: 99
  tkulcm3p(2, p.Q, F, L, Fw, Lw, p.X, p.P, R2);
  EXPECT_EQ(R2(1, 2), 0.0f);
}

TEST(Relatjp, SeasonComponentsOnlyFromListedReferences) {
  const int n = 3, K = 4;
  Int1 list({Dim{1, n}});
  for (int l = 1; l <= n; ++l) list(l) = l;
  Int1 NSEC({Dim{1, n}}, 0);
  Int2 SF = Int2::ones(n, kMaxSections), SL = Int2::ones(n, kMaxSections);
  NSEC(1) = 1;  // row 1 is station 2
  SF(1, 1) = 2;
  SL(1, 1) = 3;
  Int3 MEM = Int3::ones(n, kMaxSections, n);
  Real3 W = Real3::ones(n, kMaxSections, n);
  MEM(2, 1, 1) = MEM(2, 1, 3) = 1;
  W(2, 1, 1) = 0.25f;
  W(2, 1, 3) = 0.75f;
  Real3 X = Real3::ones(n, K, 14);
  for (int s = 1; s <= n; ++s)
    for (int k = 1; k <= K; ++k)
      for (int c = 1; c <= 14; ++c) X(s, k, c) = static_cast<float>(s * 100 + k * 10 + c);
  Real4 D = Real4::ones(n, kMaxSections, K, 14);
  D.fill(-7.0f);
  relatjpu(n, 1, 2, list, X, X, NSEC, SF, SL, MEM, W, D);
  EXPECT_FLOAT_EQ(D(1, 1, 2, 13), X(2, 2, 13) - (0.25f * X(1, 2, 13) + 0.75f * X(3, 2, 13)));
  EXPECT_EQ(D(1, 1, 2, 14), -7.0f);
  relatjp(n, 1, 2, list, X, X, NSEC, SF, SL, MEM, W, D);
  EXPECT_FLOAT_EQ(D(1, 1, 3, 14), X(2, 3, 14) - (0.25f * X(1, 3, 14) + 0.75f * X(3, 3, 14)));
  EXPECT_EQ(D(1, 1, 2, 12), -7.0f);  // months are not written
  EXPECT_EQ(D(1, 1, 1, 13), -7.0f);  // nor years outside the section
}

TEST(Outlifp, StrictFourRmsFirstSectionJudges) {
  const int NS = 2, K = 8;
  Int1 NSEC({Dim{1, NS}}, 0);
  Int2 SF = Int2::ones(NS, kMaxSections), SL = Int2::ones(NS, kMaxSections);
  NSEC(1) = 2;
  SF(1, 1) = 1;
  SL(1, 1) = 4;
  SF(1, 2) = 3;
  SL(1, 2) = 6;
  Real4 D1 = Real4::ones(NS, kMaxSections, K, 12), D2 = D1, D3 = D1;
  for (int k = 1; k <= 4; ++k)
    for (int m = 1; m <= 12; ++m) D1(1, 1, k, m) = (m % 2 == 0) ? 0.5f : -0.5f;  // RMS 0.5, T = 2
  // Section 2 has D1 = 0, so T = 0 there.
  D2(1, 1, 1, 1) = 2.0f;       // exactly 4 RMS: no outlier
  D2(1, 1, 1, 2) = 2.001f;     // outlier
  D3(1, 1, 2, 1) = -2.0f;      // no
  D3(1, 1, 2, 2) = -2.001f;    // outlier
  D2(1, 2, 3, 5) = 0.1f;       // overlap year 3: judged by section 1 only
  D2(1, 2, 5, 5) = 0.1f;       // year 5 only in section 2: above T = 0
  Int3 Q = Int3::ones(NS, K, 12);
  Q.fill(2);
  Q(1, 2, 2) = 9;              // a missing month is judged too
  outlifp(NS, K, NSEC, SF, SL, D1, D2, D3, Q);
  EXPECT_EQ(Q(1, 1, 1), 2);
  EXPECT_EQ(Q(1, 1, 2), 8);
  EXPECT_EQ(Q(1, 2, 1), 2);
  EXPECT_EQ(Q(1, 2, 2), 8);
  EXPECT_EQ(Q(1, 3, 5), 2);
  EXPECT_EQ(Q(1, 5, 5), 8);
  for (int k = 1; k <= K; ++k)
    for (int m = 1; m <= 12; ++m) {
      if (k == 7 || k == 8) {
        EXPECT_EQ(Q(1, k, m), 2);  // outside every section
      }
      EXPECT_EQ(Q(2, k, m), 2);                         // station without sections
    }
}

}  // namespace
}  // namespace homog
