// Tests of the daily preparation stage in both forms: the filters' marks carried to the days on
// both axes, the gap-filled months and days it delivers, and the stations it leaves alone.
#include <gtest/gtest.h>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

const std::string kNet = "PREPD";

TEST(Prepar3bd, FilteredMonthsMarkTheirDaysAndAreRefilledFromTheNeighbours) {
  test::TempDir dir;
  test::SynthDailySetup setup = test::synthDailySetup(6, 20, 21);
  setup.outliers = {};
  setup.missingDayRate = 0.01;
  setup.lateStarts = {{6, 14}};  // 7 years of data: no period
  test::SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
  for (int d = 1; d <= 31; ++d) net.observed(2, 10, 7, d) += 6.0f;  // an outlier month
  for (int d : {4, 5, 20}) net.observed(2, 10, 7, d) = kMissing;
  test::writeDailyFiles(net, kNet);

  DailyArrays a(6, 20);
  a.ND = makeDayCounts(20, 1950);
  const SeasonalTables tab = makeSeasonalTables();
  prepar3bd(6, 20, a.K, a.KY, kNet, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xr, a.Xc, a.Dr, a.Da, a.Xn, a.Dn, a.NSEC,
            a.SF, a.SL, a.MEM, a.Q, a.DQ, a.DC, a.C, &tab, DailyParams{}, a.ND, a.NDk, a.names, 1950);
  ASSERT_EQ(a.K, 20);
  ASSERT_EQ(a.L1(2), 20);
  ASSERT_EQ(a.Q(2, 10, 7), 8);
  for (int d = 1; d <= 31; ++d) {
    const bool missing = net.observed(2, 10, 7, d) < -98.0f;
    SCOPED_TRACE(d);
    EXPECT_EQ(a.DQ(2, 10, 7, d), missing ? 9 : 8);
    EXPECT_EQ(a.DC(2, 10, 7, d), missing ? 9 : 8);
    // Every day gets its estimate in the completed days; only the missing ones in Dr too.
    EXPECT_NEAR(a.Da(2, 10, 7, d), net.truth(2, 10, 7, d) - a.C(2, 7), 2.5f);
    if (missing) {
      EXPECT_EQ(a.Dr(2, 10, 7, d), a.Da(2, 10, 7, d));
    } else {
      EXPECT_EQ(a.Dr(2, 10, 7, d), a.Dn(2, 10, 7, d));
    }
  }
  // The completed month is free of the outlier; the reader's month keeps it.
  float truth = 0.0f;
  for (int d = 1; d <= 31; ++d) truth += net.truth(2, 10, 7, d);
  truth = truth / 31.0f - a.C(2, 7);
  EXPECT_NEAR(a.Xc(2, 10, 7), truth, 0.8f);
  EXPECT_GT(a.Xr(2, 10, 7) - truth, 4.0f);

  // Used months keep 2 on their present days; missing days stay 9.
  for (int s = 1; s <= 5; ++s) {
    for (int k = 1; k <= a.K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        if (a.Q(s, k, m) != 2) continue;
        for (int d = 1; d <= a.NDk(k, m); ++d) {
          const int code = net.observed(s, k, m, d) > -98.0f ? 2 : 9;
          ASSERT_EQ(a.DQ(s, k, m, d), code);
          ASSERT_EQ(a.DC(s, k, m, d), code);
        }
      }
    }
  }
  // A station without a period has no sections: its day codes stay those of the reader.
  EXPECT_EQ(a.L1(6), 0);
  for (int k = 1; k <= a.K; ++k) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= a.NDk(k, m); ++d) {
        ASSERT_EQ(a.DC(6, k, m, d), net.observed(6, k, m, d) > -98.0f ? 0 : 9);
        ASSERT_EQ(a.Da(6, k, m, d), a.Dr(6, k, m, d));
      }
    }
  }
}

TEST(Prepar3ud, TheOneComponentFormMarksShortTermRunsOnTheDaysAndLeavesSlot14) {
  test::TempDir dir;
  test::SynthDailySetup setup = test::synthDailySetup(6, 20, 21);
  setup.outliers = {};
  test::SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
  for (int m = 3; m <= 10; ++m)  // an eight-month shift of station 3
    for (int d = 1; d <= net.ND(8, m); ++d) net.observed(3, 8, m, d) += 3.0f;
  net.observed(3, 8, 5, 9) = kMissing;
  test::writeDailyFiles(net, kNet);

  DailyArrays a(6, 20);
  a.ND = makeDayCounts(20, 1950);
  a.Xc.fill(77.0f);
  prepar3ud(6, 20, a.K, a.KY, kNet, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xr, a.Xc, a.Dr, a.Da, a.Xn, a.Dn, a.NSEC,
            a.SF, a.SL, a.MEM, a.Q, a.DQ, a.DC, a.C, DailyParams{}, a.ND, a.NDk, a.names, 1950);
  ASSERT_EQ(a.K, 20);
  ASSERT_EQ(a.L1(3), 20);
  for (int m = 1; m <= 12; ++m) {
    const bool shifted = m >= 3 && m <= 10;
    SCOPED_TRACE(m);
    ASSERT_EQ(a.Q(3, 8, m), shifted ? 6 : 2);
    for (int d = 1; d <= a.NDk(8, m); ++d) {
      const int code = m == 5 && d == 9 ? 9 : shifted ? 6 : 2;
      EXPECT_EQ(a.DQ(3, 8, m, d), code);
      EXPECT_EQ(a.DC(3, 8, m, d), code);
      // Days of the run are refilled from the neighbours in the completed days only.
      if (shifted) {
        EXPECT_NEAR(a.Da(3, 8, m, d), net.truth(3, 8, m, d) - a.C(3, m), 2.5f) << d;
        if (code == 6) {
          EXPECT_EQ(a.Dr(3, 8, m, d), net.observed(3, 8, m, d) - a.C(3, m)) << d;
        }
      }
    }
  }
  // The annual component of the completed months; slot 14 is not written.
  for (int k = 1; k <= a.K; ++k) {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += a.Xc(3, k, m);
    EXPECT_EQ(a.Xc(3, k, 13), sum / 12.0f);
    EXPECT_EQ(a.Xc(3, k, 14), 77.0f);
  }
}

}  // namespace
}  // namespace homog
