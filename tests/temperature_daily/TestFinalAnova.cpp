// Day-precise network ANOVA (anova1d, anova2d) and the final daily series (corri3bd).
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

// Five stations of the generator over twelve kept years from 1991 (1992, 1996, 2000 leap
// years), with annual and seasonal shifts of chosen stations after their break days; the
// monthly values are the means of the days.
struct FinalNet {
  static constexpr int NS = 5, K = 12;
  Int2 DCK;
  Real1 AD = makeDailyShape(makeSeasonalTables().A12);
  SeasonalTables tab = makeSeasonalTables();
  SignificanceTable att = test::exampleAttab();
  Int1 FP{{Dim{1, NS}}, 1}, LP{{Dim{1, NS}}, K}, count{{Dim{1, NS}}, 0};
  Int2 PY{{Dim{1, NS}, Dim{0, kBreakSlots}}}, PM = PY, PD = PY;
  Real3 X{{Dim{1, NS}, Dim{1, K}, Dim{1, 14}}}, Xc = X;
  Real4 DV, DVc, TD;
  Real2 size{{Dim{1, NS}, Dim{1, kBreakSlots}}}, sig = size, sd = size;
  Int2 keep{{Dim{1, NS}, Dim{1, kBreakSlots}}};

  struct Shift {
    int s, y, m, d;  // last day before the shift
    float annual, seasonal;
  };
  explicit FinalNet(std::vector<Shift> shifts) {
    test::SynthDailySpec setup = test::synthDailySpec(NS, K, 31, 1991);
    setup.localSd = 0.3f;
    const Int2 ND = makeDayCounts(K, 1990);
    for (int s = 1; s <= NS; ++s) {
      PY(s, 0) = 0;
      PM(s, 0) = 12;
      PD(s, 0) = 31;
      PY(s, 1) = K;
      PM(s, 1) = 12;
      PD(s, 1) = 31;
    }
    for (const Shift& b : shifts) {
      const int j = ++count(b.s);
      PY(b.s, j) = b.y;
      PM(b.s, j) = b.m;
      PD(b.s, j) = b.d;
      PY(b.s, j + 1) = K;
      PM(b.s, j + 1) = 12;
      PD(b.s, j + 1) = 31;
      // The generator's break starts on the day after.
      int y = b.y, m = b.m, d = b.d + 1;
      if (d > ND(y, m)) {
        d = 1;
        m = m % 12 + 1;
        if (m == 1) ++y;
      }
      setup.breaks.push_back({b.s, y, m, d, b.annual, b.seasonal});
    }
    const test::SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
    DCK = net.ND;
    DV = net.observed;
    DVc = DV;
    TD = DV;
    for (int s = 1; s <= NS; ++s)
      for (int y = 1; y <= K; ++y)
        for (int m = 1; m <= 12; ++m) {
          float sum = 0.0f;
          for (int d = 1; d <= DCK(y, m); ++d) sum += DV(s, y, m, d);
          X(s, y, m) = sum / static_cast<float>(DCK(y, m));
        }
    sd.fill(0.1f);
  }
  void annual(int& pass) {
    anova1d(NS, K, 1, K, FP, LP, count, PY, PM, PD, DCK, X, Xc, DV, DVc, TD, size, keep, sig, sd, att, 0.566f,
            pass);
  }
  void seasonal(int& pass) {
    anova2d(NS, K, 1, K, FP, LP, count, PY, PM, PD, DCK, X, DV, DVc, TD, size, keep, sig, sd, 0.566f, pass, att,
            AD, tab.B12, tab.SB);
  }
};

TEST(Anova1d, SizesTheBreaksAtTheirDaysAndCorrectsDaysAndMonths) {
  // Station 1 steps up by 1 after 10 March of kept year 6; station 2 after 31 December of
  // kept year 4, so its next segment starts on 1 January of kept year 5.
  FinalNet net({{1, 6, 3, 10, 1.0f, 0.0f}, {2, 4, 12, 31, -0.8f, 0.0f}});
  int pass = 3;
  net.annual(pass);
  EXPECT_EQ(pass, 3);
  EXPECT_NEAR(net.size(1, 1), 1.0f, 0.05f);
  EXPECT_NEAR(net.size(2, 1), -0.8f, 0.05f);
  EXPECT_EQ(net.keep(1, 1), 1);
  EXPECT_EQ(net.keep(1, 2), 1);
  EXPECT_GT(net.sig(1, 1), 0.566f);
  EXPECT_EQ(net.TD(1, 6, 3, 10), net.TD(1, 1, 1, 1));
  EXPECT_EQ(net.TD(1, 6, 3, 11), 0.0f);
  EXPECT_EQ(net.TD(1, 6, 3, 10), net.size(1, 1));
  EXPECT_EQ(net.TD(2, 4, 12, 31), net.size(2, 1));
  EXPECT_EQ(net.TD(2, 5, 1, 1), 0.0f);
  EXPECT_EQ(net.TD(3, 2, 5, 5), 0.0f);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(net.DVc(1, 6, 3, d), net.DV(1, 6, 3, d) + net.TD(1, 6, 3, d));
  float sum = 0.0f;
  for (int d = 1; d <= 31; ++d) sum += net.TD(1, 6, 3, d);
  EXPECT_EQ(net.Xc(1, 6, 3), net.X(1, 6, 3) + sum / 31.0f);
  // The break is removed: the corrected station follows its neighbour.
  EXPECT_NEAR(net.DVc(1, 2, 7, 1) - net.DV(3, 2, 7, 1), net.DVc(1, 9, 7, 1) - net.DV(3, 9, 7, 1), 1.5f);
}

TEST(Anova1d, InsignificantBreakRaisesThePassCodeAndReturnsTheInputs) {
  struct Case {
    int pass, expected;
    float sd;
  };
  const Case cases[] = {{3, 5, 50.0f}, {4, 6, 50.0f}, {3, 3, 0.1f}};
  for (const Case& c : cases) {
    FinalNet net({{1, 6, 3, 10, 0.3f, 0.0f}});
    net.sd.fill(c.sd);
    int pass = c.pass;
    net.annual(pass);
    EXPECT_EQ(pass, c.expected);
    EXPECT_EQ(net.keep(1, 1), c.expected == 3 ? 1 : 0);
    EXPECT_EQ(net.keep(1, 2), 1);
    const bool copies = c.expected > 4;
    EXPECT_EQ(net.DVc(1, 2, 7, 1) == net.DV(1, 2, 7, 1), copies);
    EXPECT_EQ(net.Xc(1, 2, 7) == net.X(1, 2, 7), copies);
    EXPECT_NE(net.TD(1, 2, 7, 1), 0.0f) << "the terms are written either way";
  }
}

TEST(Anova1d, SegmentsTooShortForTheTableFail) {
  // Breaks after 10 March of kept year 11 and 31 January of kept year 12: the second one's
  // segments (0.89 and 0.92 years) are shorter than the table's 2.5 years together.
  FinalNet net({{1, 11, 3, 10, 1.0f, 0.0f}, {1, 12, 1, 31, 1.0f, 0.0f}});
  int pass = 3;
  net.annual(pass);
  EXPECT_EQ(net.sig(1, 2), 0.0f);
  EXPECT_EQ(net.keep(1, 2), 0);
  EXPECT_EQ(net.keep(1, 1), 1);
  EXPECT_EQ(pass, 5);
}

TEST(Anova1d, EarlyYearsExtensionReachesBackToKeptYearOne) {
  // Station 1's homogenized period starts in kept year 6: kept years 1 and 2 take V = 0 (a
  // period shorter than 30 years), kept years 3..5 the blend from V to Q.
  FinalNet net({{1, 8, 6, 30, 1.0f, 0.0f}});
  net.FP(1) = 6;
  net.PY(1, 0) = 5;
  int pass = 3;
  net.annual(pass);
  ASSERT_EQ(pass, 3);
  const float Q = net.TD(1, 6, 1, 1);
  ASSERT_GE(std::fabs(Q), 0.1f);
  EXPECT_EQ(net.TD(1, 1, 5, 5), 0.0f);
  EXPECT_EQ(net.TD(1, 2, 12, 31), 0.0f);
  EXPECT_EQ(net.TD(1, 3, 1, 1), Q * 1.0f / 36.0f + 0.0f * (1.0f - 1.0f / 36.0f));
  EXPECT_EQ(net.TD(1, 5, 12, 31), Q);
  EXPECT_EQ(net.DVc(1, 4, 2, 9), net.DV(1, 4, 2, 9) + net.TD(1, 4, 2, 9));
  float feb = 0.0f;
  for (int d = 1; d <= net.DCK(4, 2); ++d) feb += net.TD(1, 4, 2, d);
  EXPECT_EQ(net.Xc(1, 4, 2), net.X(1, 4, 2) + feb / static_cast<float>(net.DCK(4, 2)));
  EXPECT_EQ(net.Xc(1, 1, 2), net.X(1, 1, 2) + 0.0f);
}

TEST(Anova2d, SeasonalStepIsSizedOnTheMonthlyIndexAndSpreadOverTheDays) {
  FinalNet net({{1, 6, 6, 15, 0.0f, 2.0f}});
  int pass = 2;  // no tests below 3
  net.sd.fill(1000.0f);
  net.seasonal(pass);
  EXPECT_EQ(pass, 2);
  // The centred index of a seasonal step of amplitude a is a x sum B(m) A(m) / 3.5 = 0.946 a.
  EXPECT_NEAR(net.size(1, 1), 0.946f * 2.0f, 0.25f);
  const float term = net.TD(1, 3, 7, 1);
  EXPECT_EQ(term, net.size(1, 1));
  EXPECT_EQ(net.TD(1, 9, 7, 1), 0.0f);
  // 1 March of leap kept year 2 (1992): day 60 of the shape; 29 February takes day 59.
  float sum = 0.0f;
  int t = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= net.DCK(2, m); ++d) {
      if (!(m == 2 && d == 29)) ++t;
      sum += net.AD(t) * net.TD(1, 2, m, d);
    }
  const float mean = sum / 366.0f;
  EXPECT_EQ(net.DVc(1, 2, 3, 1), net.DV(1, 2, 3, 1) + net.AD(60) * term - mean);
  EXPECT_EQ(net.DVc(1, 2, 2, 29), net.DV(1, 2, 2, 29) + net.AD(59) * term - mean);
}

TEST(Anova2d, FailedBreakStopsTheTermsOfTheLaterSegments) {
  // Station 1 significant, station 2 insignificant, station 3 significant but after it.
  FinalNet net({{1, 6, 6, 15, 0.0f, 2.0f}, {2, 6, 6, 15, 0.0f, 0.05f}, {3, 6, 6, 15, 0.0f, 2.0f}});
  net.sd.fill(0.2f);
  net.sd(2, 1) = 100.0f;
  int pass = 3;
  net.seasonal(pass);
  EXPECT_EQ(pass, 5);
  EXPECT_EQ(net.keep(2, 1), 0);
  EXPECT_NE(net.TD(1, 2, 7, 1), 0.0f);
  EXPECT_EQ(net.TD(2, 2, 7, 1), 0.0f);
  EXPECT_EQ(net.TD(3, 2, 7, 1), 0.0f);
  EXPECT_EQ(net.DVc(1, 2, 7, 1), net.DV(1, 2, 7, 1));
}

TEST(FinalAnova, ShortCoherentPeriodOnlyCopies) {
  FinalNet net({{1, 6, 3, 10, 1.0f, 0.0f}});
  net.size.fill(7.0f);
  int pass = 3;
  anova1d(FinalNet::NS, FinalNet::K, 1, 9, net.FP, net.LP, net.count, net.PY, net.PM, net.PD, net.DCK, net.X,
          net.Xc, net.DV, net.DVc, net.TD, net.size, net.keep, net.sig, net.sd, net.att, 0.566f, pass);
  EXPECT_EQ(pass, 3);
  EXPECT_EQ(net.size(1, 1), 7.0f);
  EXPECT_EQ(net.DVc(1, 2, 7, 1), net.DV(1, 2, 7, 1));
  EXPECT_EQ(net.TD(1, 2, 7, 1), 0.0f);
}

TEST(Corri3bd, KeptDroppedAndLaterYears) {
  // Network years 1..5; kept years 1..3 are network years 1, 3 (1992, a leap year, is dropped)
  // and 4; network year 5 follows the last kept year.
  const int NS = 1, NY = 5, K = 3;
  const Int2 ND = makeDayCounts(NY, 1990);
  Int1 KY({Dim{0, K}});
  KY(1) = 1;
  KY(2) = 3;
  KY(3) = 4;
  const Dim S{1, NS}, M{1, 12}, D{1, 31};
  Real4 DF({S, Dim{1, K}, M, D}, 5.0f), Du({S, Dim{1, NY}, M, D}, 1.0f), Dh({S, Dim{1, NY}, M, D}, -1.0f);
  Real4 TD1({S, Dim{1, K}, M, D}), TD2 = TD1;
  TD1(1, 2, 1, 1) = 0.5f;
  TD2(1, 2, 1, 1) = 2.0f;
  TD1(1, 2, 1, 2) = 9.0f;  // only 1 January counts
  Du(1, 2, 1, 1) = kMissing;
  Du(1, 2, 1, 2) = -98.0f;
  const Real1 AD = makeDailyShape(makeSeasonalTables().A12);
  corri3bd(NS, NY, K, KY, ND, DF, Du, Dh, TD1, TD2, AD);
  EXPECT_EQ(Dh(1, 1, 6, 6), 5.0f);
  EXPECT_EQ(Dh(1, 4, 12, 31), 5.0f);
  EXPECT_EQ(Dh(1, 2, 1, 1), kMissing);
  EXPECT_EQ(Dh(1, 2, 1, 2), -98.0f + (0.5f + AD(2) * 2.0f));
  EXPECT_EQ(Dh(1, 2, 2, 29), 1.0f + (0.5f + AD(59) * 2.0f));
  EXPECT_EQ(Dh(1, 2, 12, 31), 1.0f + (0.5f + AD(365) * 2.0f));
  EXPECT_EQ(Dh(1, 5, 3, 3), 1.0f);
}

}  // namespace
}  // namespace homog
