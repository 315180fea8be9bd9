// Main detection passes homogf3 (TALVEN3a) and homogf3t (TALVEN3ta): detection, outlier
// reconciliation and month dating on a small noisy network with hand-built difference series
// (every network year kept).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/synthdiff.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

constexpr int kNs = 8;
constexpr int kNy = 60;

// The arrays of a detection pass on a noisy network with hand-built difference series:
// sections 1..35 against all other stations and 25..60 against all but one, homogenized
// period all years except station 8 (none). The outlier filter flagged January to March of
// year 21 of station 2 (still at the old level before a step after March of year 21) and
// replaced them by values at the new level. Outputs preset to -3 (counts -9).
MonthlyArrays detectionArrays(const std::vector<test::SynthBreak>& breaks) {
  test::SynthSetup sp = test::synthSetup(kNs, kNy, 11);
  sp.breaks = breaks;
  const test::SynthNetwork net = test::makeSynthNetwork(sp);
  const Real3 obs = test::synthAnomalies(net);
  const Real3 hom = test::synthAnomalies(net, true);
  const std::vector<test::SynthSection> secs = test::twoOverlappingSections(kNs, 35, 25, kNy);

  MonthlyArrays a(kNs, kNy);
  a.K = kNy;
  test::synthDifferences(obs, hom, kNs, secs, a.NSEC, a.SF, a.SL, a.D2);  // saved (observed)
  a.D1 = a.D2;
  a.X1 = obs;  // saved values
  a.X3 = obs;
  a.Q.fill(2);
  for (int s = 1; s <= kNs; ++s) {
    a.cF1(s) = 1;
    a.cL1(s) = kNy;
  }
  a.cL1(8) = 0;  // no homogenized period
  for (int m = 1; m <= 3; ++m) {
    a.Q(2, 21, m) = 8;
    a.X3(2, 21, m) = obs(2, 21, m) + 1.0f;
    for (int e = 1; e <= 2; ++e) a.D1(2, e, 21, m) = a.D2(2, e, 21, m) + 1.0f;
  }
  a.POS.fill(-3);
  a.SIZE.fill(-3.0f);
  a.SEC.fill(-3);
  a.CNTdet.fill(-9);
  return a;
}

TEST(Homogf3, DetectsReconcilesAndDatesEveryStation) {
  MonthlyArrays a = detectionArrays({
      {2, 21, 3, 1.0f, 0.0f},   // annual step after March of year 21
      {5, 45, 5, 0.0f, 2.0f},   // seasonal step after May of year 45
      {6, 12, 12, 0.8f, 0.0f},  // two annual steps on station 6
      {6, 30, 6, -1.2f, 0.0f},
  });
  const SeasonalTables tab = makeSeasonalTables();
  homogf3(kNs, a.CNTdet, a.cF1, a.cL1, a.POS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.X1, a.X3, a.Q,
          a.SIZE, a.SEC, tab.A12, 24, 9, 2.236068f, 1.0f);

  // Station 2: found after year 20, the restored months date it to March of year 21.
  ASSERT_EQ(a.CNTdet(2), 1);
  EXPECT_EQ(a.POS(2, 1), monthPos(21, 3));
  EXPECT_EQ(a.SEC(2, 1), 1);
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(a.Q(2, 21, m), 2);
    EXPECT_EQ(a.X3(2, 21, m), a.X1(2, 21, m));
    for (int e = 1; e <= 2; ++e) EXPECT_EQ(a.D1(2, e, 21, m), a.D2(2, e, 21, m));
  }

  // Station 5: the seasonal step, in the second section.
  ASSERT_EQ(a.CNTdet(5), 1);
  EXPECT_EQ(a.POS(5, 1), monthPos(45, 5));
  EXPECT_EQ(a.SEC(5, 1), 2);
  EXPECT_NEAR(a.SIZE(5, 1), 0.72f, 0.2f);

  // Station 6: positions ascending, sizes and sections in the same order.
  ASSERT_EQ(a.CNTdet(6), 2);
  EXPECT_EQ(a.POS(6, 1), monthPos(12, 12));
  EXPECT_EQ(a.POS(6, 2), monthPos(30, 6));
  EXPECT_NEAR(a.SIZE(6, 1), 0.64f, 0.2f);
  EXPECT_NEAR(a.SIZE(6, 2), 1.44f, 0.3f);
  EXPECT_EQ(a.SEC(6, 1), 1);
  EXPECT_EQ(a.SEC(6, 2), 1);
  EXPECT_EQ(a.POS(6, 0), -3);  // list ends are not written
  EXPECT_EQ(a.POS(6, 3), -3);

  for (int s : {1, 3, 4, 7}) EXPECT_EQ(a.CNTdet(s), 0) << "station " << s;

  // Station 8 is not examined: count -1 and nothing written.
  EXPECT_EQ(a.CNTdet(8), -1);
  for (int i = 0; i <= 120; ++i) EXPECT_EQ(a.POS(8, i), -3);
  for (int b = 1; b <= 120; ++b) {
    EXPECT_EQ(a.SIZE(8, b), -3.0f);
    EXPECT_EQ(a.SEC(8, b), -3);
  }
}

// Detection pass of TALVEN3ta: annual component only, signed shifts; hocomp only with pass
// code 2; the second pass (penalty 1.68, minimum segment parameter 10) finds the same
// well-separated steps.
TEST(Homogf3t, DetectsTheAnnualComponentAndReconcilesOnlyInTheEstimationPass) {
  const std::vector<test::SynthBreak> breaks = {
      {2, 21, 3, 1.0f, 0.0f},   // annual step after March of year 21
      {5, 45, 5, 0.0f, 2.0f},   // seasonal step: not in the annual component
      {6, 12, 12, 0.8f, 0.0f},  // two annual steps on station 6
      {6, 30, 6, -1.2f, 0.0f},
  };
  struct Case {
    int passCode;
    float penalty;
    int minSeg;
    bool reconciled;
  };
  for (const Case& c : {Case{2, 1.4f, 6, true}, Case{3, 1.4f, 6, false},
                        Case{2, 1.68f, 10, true}}) {
    SCOPED_TRACE(testing::Message() << "pass code " << c.passCode << ", minimum segment "
                                    << c.minSeg);
    MonthlyArrays a = detectionArrays(breaks);
    const Int3 q0 = a.Q;
    const Real3 x0 = a.X3;
    const Real4 d0 = a.D1;
    homogf3t(kNs, a.CNTdet, a.cF1, a.cL1, a.POS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.X1, a.X3,
             a.SIZE, a.SEC, 24, 9, c.penalty, c.minSeg, c.passCode, a.Q);

    // The first pass also lets through small false steps (the network ANOVA tests them).
    ASSERT_GE(a.CNTdet(2), 1);
    if (c.minSeg == 10) {
      EXPECT_EQ(a.CNTdet(2), 1);
    }
    for (int b = 2; b <= a.CNTdet(2); ++b) EXPECT_LT(std::fabs(a.SIZE(2, b)), 0.3f);
    EXPECT_EQ(a.SEC(2, 1), 1);
    EXPECT_NEAR(a.SIZE(2, 1), 1.0f, 0.25f);
    if (c.reconciled) {
      // The restored months date the step to March of year 21.
      EXPECT_EQ(a.POS(2, 1), monthPos(21, 3));
      for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(a.Q(2, 21, m), 2);
        EXPECT_EQ(a.X3(2, 21, m), a.X1(2, 21, m));
        for (int e = 1; e <= 2; ++e) EXPECT_EQ(a.D1(2, e, 21, m), a.D2(2, e, 21, m));
      }
    } else {
      // Flags, values and difference series stay; the replaced months move the date back
      // into year 20.
      EXPECT_LT(a.POS(2, 1), monthPos(21, 1));
      EXPECT_GE(a.POS(2, 1), monthPos(20, 6));
      for (int s = 1; s <= kNs; ++s)
        for (int k = 1; k <= kNy; ++k)
          for (int m = 1; m <= 12; ++m) {
            ASSERT_EQ(a.Q(s, k, m), q0(s, k, m));
            ASSERT_EQ(a.X3(s, k, m), x0(s, k, m));
            for (int e = 1; e <= a.NSEC(s); ++e) ASSERT_EQ(a.D1(s, e, k, m), d0(s, e, k, m));
          }
    }

    ASSERT_EQ(a.CNTdet(6), 2);
    EXPECT_EQ(a.POS(6, 1), monthPos(12, 12));
    EXPECT_EQ(a.POS(6, 2), monthPos(30, 6));
    EXPECT_NEAR(a.SIZE(6, 1), 0.8f, 0.2f);
    EXPECT_NEAR(a.SIZE(6, 2), -1.2f, 0.25f);
    EXPECT_EQ(a.POS(6, 0), -3);  // list ends are not written
    EXPECT_EQ(a.POS(6, 3), -3);

    for (int s : {1, 3, 4, 5, 7}) EXPECT_EQ(a.CNTdet(s), 0) << "station " << s;
    EXPECT_EQ(a.CNTdet(8), -1);
    for (int i = 0; i <= 120; ++i) EXPECT_EQ(a.POS(8, i), -3);
  }
}

}  // namespace
}  // namespace homog
