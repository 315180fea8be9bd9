// Daily pre-homogenization (prehom3bd with corrigad) on a generated daily network that went
// through the daily preparation: a step removed from the reference values, the terms applied
// to days as to months, and the flag rules of months and days.
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

const std::string kNet = "PREHD";
constexpr int kNS = 6;
constexpr int kNY = 30;

// Mean over the months of kept years k1..k2 of station s minus station r in X.
float meanDifference(const Real3& X, int s, int r, int k1, int k2) {
  float sum = 0.0f;
  for (int k = k1; k <= k2; ++k)
    for (int m = 1; m <= 12; ++m) sum += X(s, k, m) - X(r, k, m);
  return sum / static_cast<float>(12 * (k2 - k1 + 1));
}

TEST(Prehom3bd, RemovesAStepAndKeepsMonthsAndDaysInStep) {
  test::TempDir dir;
  test::SynthDailySpec spec = test::synthDailySpec(kNS, kNY, 303);
  spec.breaks = {{3, 16, 1, 1, 1.5f, 0.0f}};  // station 3 from 1 January of year 16
  test::SynthDailyNetwork net = test::makeSynthDailyNetwork(spec);
  for (int d = 1; d <= 31; ++d) net.observed(2, 10, 7, d) += 6.0f;  // an outlier month
  for (int d : {4, 5, 20}) net.observed(2, 10, 7, d) = kMissing;
  test::writeDailyFiles(net, kNet);

  DailyArrays a(kNS, kNY);
  a.ND = makeDayCounts(kNY, 1950);
  a.AD = makeDailyShape(makeSeasonalTables().A12);
  const SeasonalTables tab = makeSeasonalTables();
  const DailyParams mp;
  prepar3bd(kNS, kNY, a.K, a.KY, kNet, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xr, a.Xc, a.Dr, a.Da, a.Xn, a.Dn, a.NSEC,
            a.SF, a.SL, a.MEM, a.Q, a.DQ, a.DC, a.C, &tab, mp, a.ND, a.NDk, a.names, 1950);
  ASSERT_EQ(a.K, kNY);
  // Station 4: in March of kept year 20 eight days are missing, in April seven.
  for (int d = 1; d <= 8; ++d) a.DQ(4, 20, 3, d) = 9;
  for (int d = 1; d <= 7; ++d) a.DQ(4, 20, 4, d) = 9;
  ASSERT_EQ(a.Q(4, 20, 3), 2);
  const Real3 Xr0 = a.Xr;
  prehom3bd(kNS, kNY, a.K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IQ, a.Xr, a.Xc, a.Xp, a.Xref, a.Dr, a.Dp, a.Da, a.Q,
            a.DQ, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.NDk, a.IDX, a.R2s, tab, a.AD, mp,
            test::exampleAttab());

  // The step of station 3 against station 1 is gone from the reference values.
  const float raw = meanDifference(Xr0, 3, 1, 16, 30) - meanDifference(Xr0, 3, 1, 1, 15);
  const float pre = meanDifference(a.Xref, 3, 1, 16, 30) - meanDifference(a.Xref, 3, 1, 1, 15);
  EXPECT_NEAR(raw, 1.5f, 0.2f);
  EXPECT_NEAR(pre, 0.0f, 0.25f);

  // The outlier month stays flagged on month and days; its missing days keep 9.
  EXPECT_EQ(a.Q(2, 10, 7), 8);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(a.DQ(2, 10, 7, d), net.observed(2, 10, 7, d) < -98.0f ? 9 : 8) << d;
  // More than 7 missing days make the month missing; 7 do not.
  EXPECT_EQ(a.Q(4, 20, 3), 9);
  EXPECT_EQ(a.Q(4, 20, 4), 2);

  // Pre-homogenized days: the reader's days where not flagged above 6, months their means.
  for (int s = 1; s <= kNS; ++s) {
    for (int k = a.cF1(s); k <= a.cL1(s); ++k) {
      for (int m = 1; m <= 12; ++m) {
        float sum = 0.0f;
        for (int d = 1; d <= a.NDk(k, m); ++d) {
          if (a.DQ(s, k, m, d) <= 6) { ASSERT_EQ(a.Dp(s, k, m, d), a.Dr(s, k, m, d)); }
          sum = sum + a.Dp(s, k, m, d);
        }
        ASSERT_EQ(a.Xp(s, k, m), sum / static_cast<float>(a.NDk(k, m)));
      }
    }
  }
}

// corrigad: the months as corriga, the days of the station period by the daily shape (29
// February takes 28 February's), other years copied.
TEST(Corrigad, AppliesTheTermsToMonthsAndDays) {
  const int NS = 1, K = 4;
  const Dim S{1, NS}, Y{1, K};
  Int1 F1({S}, 2), L1({S}, 3);
  Int2 DCK({Y, Dim{1, 12}}, 30);
  DCK(2, 2) = 29;
  Real3 XP({S, Y, Dim{1, 14}}, 1.0f), XW({S, Y, Dim{1, 14}}, 2.0f), XK({S, Y, Dim{1, 14}}, -1.0f), XC = XK;
  Real4 DW({S, Y, Dim{1, 12}, Dim{1, 31}}, 3.0f), DK({S, Y, Dim{1, 12}, Dim{1, 31}}, -1.0f);
  Real2 TA({S, Y}), TS({S, Y});
  for (int k = 1; k <= K; ++k) {
    TA(1, k) = 0.1f * k;
    TS(1, k) = -0.5f * k;
  }
  const SeasonalTables tab = makeSeasonalTables();
  const Real1 AD = makeDailyShape(tab.A12);
  corrigad(NS, K, F1, L1, XP, XW, XK, XC, DW, DK, TA, &TS, DCK, &tab.A12, &AD);
  for (int k = 1; k <= K; ++k) {
    const bool in = k >= 2 && k <= 3;
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(XC(1, k, m), in ? 2.0f + TA(1, k) + tab.A12(m) * TS(1, k) : 2.0f);
      EXPECT_EQ(XK(1, k, m), in ? 1.0f + TA(1, k) + tab.A12(m) * TS(1, k) : -1.0f);
      for (int d = 1; d <= DCK(k, m); ++d) {
        EXPECT_EQ(DK(1, k, m, d), in ? 3.0f + TA(1, k) + AD(dayOfYear(m, d)) * TS(1, k) : 3.0f);
      }
      EXPECT_EQ(DK(1, k, m, 31), -1.0f);
    }
    EXPECT_EQ(XC(1, k, 13), in ? 2.0f + TA(1, k) : 2.0f);
    EXPECT_EQ(XC(1, k, 14), in ? 2.0f + TS(1, k) : 2.0f);
  }
  EXPECT_EQ(DK(1, 2, 2, 29), 3.0f + TA(1, 2) + AD(59) * TS(1, 2));
}

}  // namespace
}  // namespace homog
