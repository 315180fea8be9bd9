// Precipitation transform, factor, and the transformed series of the gap-filled sums.
#include <gtest/gtest.h>

#include <cmath>

#include "precipitation/pr.h"

namespace homog {
namespace {

TEST(PrecipTransform, BranchesAndFactor) {
  EXPECT_FLOAT_EQ(precipTransform(30.0f), std::log(30.0f));
  EXPECT_NEAR(precipTransform(29.9999f), std::log(30.0f), 1e-5f);  // the lower branch meets it
  EXPECT_FLOAT_EQ(precipTransform(0.0f), std::log(9.0f));
  EXPECT_FLOAT_EQ(precipTransform(10.0f), std::log(14.0f));  // 4 + 1 + 9
  EXPECT_TRUE(std::isfinite(precipTransform(kMissing)));
  // The factor uses the constant 2.71828, not e.
  EXPECT_EQ(precipFactor(1.0f), 2.71828f);
  EXPECT_EQ(precipFactor(2.0f), std::pow(2.71828f, 2.0f));
  EXPECT_NE(precipFactor(2.0f), std::exp(2.0f));
}

TEST(Transz, BoundsSeasonTotalsAndPeriods) {
  const int NS = 2, K = 3;
  Int1 F1({Dim{1, NS}}), L1({Dim{1, NS}});
  F1(1) = 1;
  L1(1) = 2;
  F1(2) = 3;  // no station period
  L1(2) = 0;
  Real2 C = Real2::ones(NS, 12);
  C.fill(0.5f);
  Real3 P = Real3::ones(NS, K, 12);
  for (int s = 1; s <= NS; ++s)
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m) P(s, k, m) = 10.0f * m;
  Real3 X = Real3::ones(NS, K, 14), XL = Real3::ones(NS, K, 12), XU = Real3::ones(NS, K, 12);
  X.fill(-7.0f);
  XL.fill(-7.0f);
  XU.fill(-7.0f);
  transz3(NS, K, F1, L1, C, 1, P, X, XL, XU);
  EXPECT_FLOAT_EQ(XL(1, 1, 3), std::log(9.0f) - 0.5f);  // 30 mm: the lower bound is f(0)
  EXPECT_FLOAT_EQ(XL(1, 1, 5), std::log(20.0f * 0.4f + 4.0f + 9.0f) - 0.5f);
  EXPECT_FLOAT_EQ(XU(1, 1, 1), std::log(40.0f) - 0.5f);
  EXPECT_EQ(XL(1, 3, 1), -7.0f);  // outside the period: not written
  EXPECT_EQ(XU(2, 1, 1), -7.0f);
  EXPECT_FLOAT_EQ(X(2, 3, 4), std::log(40.0f) - 0.5f);  // log anomalies everywhere

  // Snowy season November..March, season mode 2; then mode 1 leaves slot 14 alone.
  Int1 type({Dim{1, 12}});
  for (int m = 1; m <= 12; ++m) type(m) = (m <= 3 || m >= 11) ? 2 : 1;
  transz31(NS, K, F1, L1, C, 2, type, P, X);
  EXPECT_FLOAT_EQ(X(1, 2, 14), std::log(10.0f * (1 + 2 + 3 + 11 + 12)));
  EXPECT_FLOAT_EQ(X(1, 2, 13), std::log(10.0f * (4 + 5 + 6 + 7 + 8 + 9 + 10)));
  EXPECT_EQ(X(1, 3, 13), -7.0f);  // outside the period
  EXPECT_EQ(X(2, 1, 13), -7.0f);
  EXPECT_FLOAT_EQ(X(2, 1, 12), std::log(120.0f) - 0.5f);
  X.fill(-7.0f);
  Int1 annual({Dim{1, 12}}, 1);
  transz31(NS, K, F1, L1, C, 1, annual, P, X);
  EXPECT_FLOAT_EQ(X(1, 1, 13), std::log(780.0f));
  EXPECT_EQ(X(1, 1, 14), -7.0f);
}

}  // namespace
}  // namespace homog
