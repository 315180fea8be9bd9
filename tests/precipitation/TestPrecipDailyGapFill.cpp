// Daily ratio gap fillings of talvep3d's pre-homogenization: intpt32pd between the passes
// and the final intpt33pd with the daily confidence indicators, on prepared generated
// networks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

const std::string kNet = "RAINF";

// A generated network through the preparation, with the terms T applied by corripdu, the
// station periods as section spans and the neighbour ranking of the pre-homogenized values.
struct Prepared {
  explicit Prepared(const test::SynthPrecipDailySetup& setup,
               const std::function<void(test::SynthPrecipDailyNetwork&)>& edit = {}, float term = 0.1f)
      : net(test::makeSynthPrecipDailyNetwork(setup)), NS(setup.ns), NY(setup.ny) {
    if (edit) edit(net);
    const Dim S{1, NS}, Y{1, NY}, M{1, 12}, D{1, 31};
    KY = Int1({Dim{0, NY}});
    for (Int1* a : {&F1, &L1, &F1n, &L1n}) *a = Int1({S});
    IQ = Int3({S, Y, Y});
    P = Real3({S, Y, M});
    X = Real3({S, Y, Dim{1, 14}});
    XP = Real3({S, Y, Dim{1, 14}});
    Q = Int3({S, Y, M});
    for (Real4* a : {&Dk, &Dn, &DCk, &DCn}) *a = Real4({S, Y, M, D});
    for (Flag4* a : {&DQ, &DC}) *a = Flag4({S, Y, M, D});
    ND = makeDayCounts(NY, setup.firstYear - 1);
    NDk = Int2({Y, M});
    C = Real2({S, M});
    T = Real2({S, Y}, term);
    type = Int1({M}, 1);
    names.assign(static_cast<std::size_t>(NS) + 1, "");
    IDX = Int2({S, S});
    R2s = Real2({S, S});
    test::TempDir dir;
    test::writeDailyFiles(net.days, kNet);
    prepap3d(NS, NY, K, KY, kNet, F1, L1, F1n, L1n, IQ, P, Dk, Dn, X, Q, DQ, DC, ND, NDk, C, 1, type, 9, 0.4f,
             0.25f, 0.16f, names, setup.firstYear - 1, 0);
    for (int s = 1; s <= NS; ++s)
      for (int k = 1; k <= K; ++k)
        for (int c = 1; c <= 14; ++c) XP(s, k, c) = X(s, k, c);
    corripdu(NS, NY, K, KY, F1, L1, C, XP, Dk, DCk, Dn, DCn, ND, T);
    spatr3(NS, F1, L1, XP, Q, 0.4f, IDX, R2s);
  }
  void between() { intpt32pdu(NS, KY, F1, L1, F1, L1, IDX, R2s, C, P, Dk, DCk, X, XP, DQ, NDk, T); }
  void final() { intpt33pdu(NS, NY, K, KY, F1, L1, IDX, R2s, C, P, Dk, DCk, Dn, DCn, X, XP, DQ, DC, ND, T); }
  float keptSum(const Real4& V, int s, int k, int m) const {
    float sum = 0.0f;
    for (int d = 1; d <= NDk(k, m); ++d) sum = sum + V(s, k, m, d);
    return sum;
  }

  test::SynthPrecipDailyNetwork net;
  int NS, NY, K = 0;
  Int1 KY, F1, L1, F1n, L1n, type;
  Int3 IQ, Q;
  Real3 P, X, XP;
  Real4 Dk, Dn, DCk, DCn;
  Flag4 DQ, DC;
  Int2 ND, NDk, IDX;
  Real2 C, T, R2s;
  std::vector<std::string> names;
};

test::SynthPrecipDailySetup setup(unsigned seed) { return test::synthPrecipDailySetup(7, 24, seed); }

TEST(Intpt32pd, FlaggedDaysOfTheSpanAreFilledAndEveryMonthOfThePeriodIsRebuilt) {
  Prepared r(setup(3));
  ASSERT_EQ(r.K, 24);
  // Station 2, year 10, May: ten days flagged as outliers of the first pass; station 5 has
  // a section span that ends before year 20, where a flagged day stays as it is.
  for (int d = 5; d <= 14; ++d) r.DQ(2, 10, 5, d) = 8;
  r.DQ(5, 20, 3, 4) = 8;
  r.DCk(5, 20, 3, 4) = 123.0f;
  r.Dk(5, 20, 3, 4) = 111.0f;
  Int1 spanL = r.L1;
  spanL(5) = 19;
  r.XP(3, 7, 2) = 42.0f;  // a stored value that the rebuild replaces
  intpt32pdu(r.NS, r.KY, r.F1, r.L1, r.F1, spanL, r.IDX, r.R2s, r.C, r.P, r.Dk, r.DCk, r.X, r.XP, r.DQ, r.NDk, r.T);

  const float f = precipFactor(0.1f);
  float filledTrue = 0.0f, filled = 0.0f;
  for (int d = 5; d <= 14; ++d) {
    EXPECT_FLOAT_EQ(r.Dk(2, 10, 5, d), r.DCk(2, 10, 5, d) / f);
    filled += r.Dk(2, 10, 5, d);
    filledTrue += r.net.days.truth(2, 10, 5, d);
  }
  // The ratio estimates follow the neighbours' wet and dry days.
  EXPECT_NEAR(filled, filledTrue, 0.5f * filledTrue + 5.0f);
  EXPECT_FLOAT_EQ(r.DCk(5, 20, 3, 4), 123.0f);
  EXPECT_FLOAT_EQ(r.P(5, 20, 3), r.keptSum(r.Dk, 5, 20, 3));
  for (int s : {2, 3, 5})
    for (int k = r.F1(s); k <= r.L1(s); ++k) {
      float year = 0.0f, yearC = 0.0f;
      for (int m = 1; m <= 12; ++m) {
        ASSERT_FLOAT_EQ(r.P(s, k, m), r.keptSum(r.Dk, s, k, m));
        ASSERT_FLOAT_EQ(r.X(s, k, m), precipTransform(r.P(s, k, m)) - r.C(s, m));
        ASSERT_FLOAT_EQ(r.XP(s, k, m), r.X(s, k, m) + 0.1f);
        year += r.P(s, k, m);
        yearC += r.keptSum(r.DCk, s, k, m);
      }
      ASSERT_FLOAT_EQ(r.X(s, k, 13), precipTransform(year));
      ASSERT_FLOAT_EQ(r.XP(s, k, 13), precipTransform(yearC));
    }
}

TEST(Intpt32pd, ADayWithoutSupportTakesTheClimatologySpreadOverTheMonth) {
  Prepared r(setup(4));
  for (int rank = 1; rank <= r.NS; ++rank) r.R2s(3, rank) = rank == 1 ? 1.0f : 0.0f;
  r.IDX(3, 1) = 3;
  r.DQ(3, 6, 4, 10) = 9;
  r.between();
  const float e = std::pow(2.71828f, r.C(3, 4) / 30.0f);
  EXPECT_FLOAT_EQ(r.DCk(3, 6, 4, 10), e);
  EXPECT_FLOAT_EQ(r.Dk(3, 6, 4, 10), e / precipFactor(0.1f));
}

TEST(Intpt33pd, KeptAndDroppedDaysGetCodesAndTheKeptMonthsAreRebuilt) {
  auto sp = setup(5);
  sp.missingDayRate = 0.004;
  // Year 9 is dropped: 5 of the 7 stations lose day 1 of every month.
  Prepared r(sp, [](test::SynthPrecipDailyNetwork& net) {
    for (int s = 1; s <= 5; ++s)
      for (int m = 1; m <= 12; ++m) net.days.observed(s, 9, m, 1) = kMissing;
  });
  ASSERT_EQ(r.K, 23);
  ASSERT_EQ(r.KY(9), 10);
  // Station 6: no neighbour supports 3 July of year 15 (kept index 14).
  Int2 IDX = r.IDX;
  Real2 R2s = r.R2s;
  for (int rank = 1; rank <= r.NS; ++rank) R2s(6, rank) = rank == 1 ? 1.0f : 0.0f;
  IDX(6, 1) = 6;
  r.DQ(6, 14, 7, 3) = 9;
  const Real4 before = r.Dk;
  intpt33pdu(r.NS, r.NY, r.K, r.KY, r.F1, r.L1, IDX, R2s, r.C, r.P, r.Dk, r.DCk, r.Dn, r.DCn, r.X, r.XP, r.DQ,
             r.DC, r.ND, r.T);

  // The dropped year's missing day is filled on the network axis only, with an outside code
  // and the next kept year's term.
  EXPECT_GE(r.Dn(2, 9, 6, 1), 0.0f);
  EXPECT_TRUE(r.DC(2, 9, 6, 1) == 4 || r.DC(2, 9, 6, 1) >= 6) << r.DC(2, 9, 6, 1);
  EXPECT_EQ(r.DC(2, 9, 6, 2), 0);
  EXPECT_EQ(r.DC(6, 15, 7, 3), 8);
  EXPECT_FLOAT_EQ(r.DCk(6, 14, 7, 3), std::pow(2.71828f, r.C(6, 7) / 31.0f));
  EXPECT_FLOAT_EQ(r.Dn(6, 15, 7, 3), r.Dk(6, 14, 7, 3));
  int filled = 0;
  for (int s = 1; s <= r.NS; ++s)
    for (int k = 1; k <= r.K; ++k) {
      const int y = r.KY(k);
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= r.NDk(k, m); ++d) {
          const int code = r.DC(s, y, m, d);
          if (r.DQ(s, k, m, d) <= 2) {
            ASSERT_EQ(code, r.DQ(s, k, m, d));
            ASSERT_FLOAT_EQ(r.Dk(s, k, m, d), before(s, k, m, d));
          } else {
            ASSERT_GE(code, 3);
            ASSERT_LE(code, 8);
            ASSERT_FLOAT_EQ(r.Dn(s, y, m, d), r.Dk(s, k, m, d));
            ++filled;
          }
        }
        ASSERT_FLOAT_EQ(r.P(s, k, m), r.keptSum(r.Dk, s, k, m));
        ASSERT_FLOAT_EQ(r.XP(s, k, m), precipTransform(r.P(s, k, m)) - r.C(s, m) + 0.1f);
      }
    }
  EXPECT_GT(filled, 10);
}

}  // namespace
}  // namespace homog
