// Day-precise network ANOVA (anova1d, anova2d, anova1du) and the final daily series (corri3bd).
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

// Five stations of the generator over K kept years from 1991 (twelve unless chosen; 1992,
// 1996, 2000 leap years), with annual and seasonal shifts of chosen stations after their
// break days; the monthly values are the means of the days.
struct FinalNet {
  static constexpr int NS = 5;
  int K;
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
  explicit FinalNet(std::vector<Shift> shifts, int keptYears = 12) : K(keptYears) {
    test::SynthDailySetup setup = test::synthDailySetup(NS, K, 31, 1991);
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
  void total(int& pass, int PL = 0) {
    anova1du(NS, K, 1, PL == 0 ? K : PL, FP, LP, count, PY, PM, PD, DCK, DV, TD, size, keep, sig, sd, att, 0.566f,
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
  anova1d(FinalNet::NS, net.K, 1, 9, net.FP, net.LP, net.count, net.PY, net.PM, net.PD, net.DCK, net.X,
          net.Xc, net.DV, net.DVc, net.TD, net.size, net.keep, net.sig, net.sd, net.att, 0.566f, pass);
  EXPECT_EQ(pass, 3);
  EXPECT_EQ(net.size(1, 1), 7.0f);
  EXPECT_EQ(net.DVc(1, 2, 7, 1), net.DV(1, 2, 7, 1));
  EXPECT_EQ(net.TD(1, 2, 7, 1), 0.0f);
}

TEST(Anova1du, WritesTheTermsOfAnova1dAndNoCopies) {
  // Station 4 has no break (one segment, normalized to 0), station 5 was not examined; the
  // terms arrive holding the daily values, so each one must be cleared.
  const std::vector<FinalNet::Shift> shifts = {{1, 6, 3, 10, 1.0f, 0.0f}, {2, 4, 12, 31, -0.8f, 0.0f}};
  FinalNet total(shifts), annual(shifts);
  total.count(5) = annual.count(5) = -1;
  const Real4 DV = total.DV;
  int pass = 3, pass1 = 3;
  total.total(pass);
  annual.annual(pass1);
  EXPECT_EQ(pass, 3);
  EXPECT_EQ(pass1, 3);
  EXPECT_EQ(total.size(1, 1), annual.size(1, 1));
  EXPECT_EQ(total.sig(2, 1), annual.sig(2, 1));
  EXPECT_EQ(total.keep(1, 2), 1);
  for (int s = 1; s <= FinalNet::NS; ++s)
    for (int y = 1; y <= total.K; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= total.DCK(y, m); ++d) {
          ASSERT_EQ(total.TD(s, y, m, d), annual.TD(s, y, m, d)) << s << " " << y << " " << m << " " << d;
          if (s >= 3) {
            ASSERT_EQ(total.TD(s, y, m, d), 0.0f) << s;
          }
          ASSERT_EQ(total.DV(s, y, m, d), DV(s, y, m, d));
        }
  EXPECT_EQ(total.TD(1, 6, 3, 10), total.size(1, 1));
  EXPECT_EQ(total.TD(1, 6, 3, 11), 0.0f);

  // A coherent period of 9 kept years: the terms are cleared all the same, nothing else.
  FinalNet shortPeriod(shifts);
  shortPeriod.size.fill(7.0f);
  pass = 4;
  shortPeriod.total(pass, 9);
  EXPECT_EQ(pass, 4);
  EXPECT_EQ(shortPeriod.size(1, 1), 7.0f);
  EXPECT_EQ(shortPeriod.keep(1, 2), 0);
  EXPECT_EQ(shortPeriod.TD(1, 2, 7, 1), 0.0f);
  EXPECT_EQ(shortPeriod.TD(5, 12, 12, 31), 0.0f);
}

TEST(Anova1du, SegmentLengthsCountMonthsAndDays) {
  // Breaks after 31 December of kept year 4 and 15 June of kept year 10: the second one's
  // segments are 6 + (6 - 12) / 12 + (15 - 31) / 365.25 = 5.456 years and 2 + 6 / 12 +
  // 16 / 365.25 years long.
  FinalNet net({{1, 4, 12, 31, 1.0f, 0.0f}, {1, 10, 6, 15, -1.0f, 0.0f}});
  net.sd.fill(0.8f);
  int pass = 3;
  net.total(pass);
  const float n1 = 6.0f + static_cast<float>(6 - 12) / 12.0f + static_cast<float>(15 - 31) / 365.25f;
  const float n2 = 2.0f + static_cast<float>(12 - 6) / 12.0f + static_cast<float>(31 - 15) / 365.25f;
  EXPECT_NEAR(n1, 5.456f, 0.0005f);
  float expected = 0.0f;
  tproba(n1, n2, std::fabs(net.size(1, 2)), 0.8f, net.att, expected);
  EXPECT_GT(expected, 0.0f);
  EXPECT_EQ(net.sig(1, 2), expected);
}

TEST(Anova1du, EarlyYearsExtensionOnlyWhenEveryBreakIsSignificant) {
  // Station 1's homogenized period starts in kept year 6; station 2's break is insignificant
  // or not.
  for (const bool failing : {true, false}) {
    SCOPED_TRACE(failing);
    FinalNet net({{1, 8, 6, 30, 1.0f, 0.0f}, {2, 6, 6, 15, 0.3f, 0.0f}});
    net.FP(1) = 6;
    net.PY(1, 0) = 5;
    if (failing) net.sd(2, 1) = 1000.0f;
    int pass = 3;
    net.total(pass);
    EXPECT_EQ(pass, failing ? 5 : 3);
    EXPECT_EQ(net.keep(2, 1), failing ? 0 : 1);
    const float U = net.TD(1, 6, 1, 1);
    ASSERT_GE(std::fabs(U), 0.1f);
    EXPECT_EQ(net.TD(1, 5, 12, 31), failing ? 0.0f : U);
    EXPECT_EQ(net.TD(1, 3, 1, 1), failing ? 0.0f : U * (1.0f / 36.0f));
  }
}

TEST(Anova1du, EarlyYearsExtensionWithAndWithoutThe30YearMean) {
  // 40 kept years. Station 1: homogenized years 6..26 (hl - hf = 20, no 30-year mean: E = 0)
  // with a step of 0.5, so U is about 0.5. Station 2: years 6..40 with a step of -0.4 after
  // 30 September of kept year 24, 18.75 of the 30 years from hf, so the 30-year mean V is
  // about -0.25 and E = V.
  FinalNet net({{1, 16, 6, 30, 0.5f, 0.0f}, {2, 24, 9, 30, -0.4f, 0.0f}}, 40);
  for (int s = 1; s <= 2; ++s) {
    net.FP(s) = 6;
    net.PY(s, 0) = 5;
  }
  net.LP(1) = 26;
  net.PY(1, 2) = 26;
  int pass = 3;
  net.total(pass);
  ASSERT_EQ(pass, 3);
  const float U1 = net.TD(1, 6, 1, 1), U2 = net.TD(2, 6, 1, 1);
  EXPECT_NEAR(U1, 0.5f, 0.05f);
  EXPECT_NEAR(U2, -0.4f, 0.05f);
  float sum = 0.0f;
  for (int y = 6; y <= 35; ++y) forDaysOfYear(net.DCK, y, [&](int m, int d, int) { sum += net.TD(2, y, m, d); });
  const float V2 = sum / 30.0f / 365.25f;
  EXPECT_NEAR(V2, -0.25f, 0.03f);
  struct Case {
    int s;
    float U, E;
  };
  for (const Case& c : {Case{1, U1, 0.0f}, Case{2, U2, V2}}) {
    SCOPED_TRACE(c.s);
    int wrong = 0;
    for (int y = 1; y <= 5; ++y)
      forDaysOfYear(net.DCK, y, [&](int m, int d, int) {
        const float pos = static_cast<float>(12 * (y - 3) + m) / 36.0f;
        const float want = y <= 2 ? c.E : c.U * pos + c.E * (1.0f - pos);
        if (net.TD(c.s, y, m, d) != want && wrong++ == 0) ADD_FAILURE() << y << " " << m << " " << d;
      });
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(net.TD(c.s, 5, 12, 31), c.U);
  }
  EXPECT_EQ(net.TD(1, 27, 1, 1), 0.0f);  // after the station's homogenized period
}

TEST(Anova1du, MoreUnknownsThanTheMatrixHoldsStop) {
  // 81 stations with 119 breaks each, at the month ends of twelve kept years: 9720 segments.
  const int NS = 81, K = 12;
  const Int2 DCK = makeDayCounts(K, 1990);
  const Dim S{1, NS}, B{1, kBreakSlots}, L{0, kBreakSlots};
  Int1 FP({S}, 1), LP({S}, K), count({S}, 119);
  Int2 PY({S, L}), PM({S, L}), PD({S, L}), keep({S, B});
  for (int s = 1; s <= NS; ++s) {
    PY(s, 0) = 0;
    PM(s, 0) = 12;
    PD(s, 0) = 31;
    for (int j = 1; j <= 120; ++j) {
      PY(s, j) = (j - 1) / 12 + 1;
      PM(s, j) = (j - 1) % 12 + 1;
      PD(s, j) = DCK(PY(s, j), PM(s, j));
    }
    PY(s, 120) = K;
    PM(s, 120) = 12;
    PD(s, 120) = 31;
  }
  const Real4 DV({S, Dim{1, K}, Dim{1, 12}, Dim{1, 31}});
  Real4 TD = DV;
  Real2 size({S, B}), sig = size, sd({S, B}, 0.1f);
  int pass = 3;
  try {
    anova1du(NS, K, 1, K, FP, LP, count, PY, PM, PD, DCK, DV, TD, size, keep, sig, sd, test::exampleAttab(), 0.566f,
             pass);
    FAIL() << "expected the stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, (Record() << " The total number of breaks is too high (?)").str());
  }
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
