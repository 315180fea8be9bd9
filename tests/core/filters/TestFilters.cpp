// Outlier filter and short-term inhomogeneity filter (both forms) on difference series of
// synthetic networks (candidate minus references).
#include <gtest/gtest.h>

#include <vector>

#include "core/core.h"
#include "support/support.h"
#include "support/synthdiff.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthOutlier;
using test::SynthSection;
using test::SynthSetup;

// Difference series of a synthetic network with every month flagged 2 and every station
// period covering all years.
struct Diffs : test::SynthDiffSeries {
  Diffs(const SynthSetup& setup, const std::vector<SynthSection>& sections)
      : SynthDiffSeries(setup, sections), F1({Dim{1, ns}}, 1), L1({Dim{1, ns}}, ny) {}
  Int1 F1, L1;
};

using test::positionRange;

// ---------------------------------------------------------------------------------------
// Outlier filter

TEST(Outlif3, LoneOutlierFlaggedAndResetInEverySection) {
  SynthSetup setup;
  setup.ns = 4;
  setup.outliers = {SynthOutlier{1, 30, 5, 4.0f}, SynthOutlier{1, 50, 2, -4.0f},
                   SynthOutlier{2, 10, 3, 4.0f}};
  // Station 1: year 30 lies in both sections (found in the first), year 50 in the second
  // only. Station 2 has no section; station 3 is homogeneous.
  Diffs f(setup, {SynthSection{1, 1, 40, {3, 4}}, SynthSection{1, 21, 60, {4}},
                 SynthSection{3, 1, 60, {4}}});
  f.Q(1, 50, 2) = 9;  // a missing (filled) month
  const Real4 before = f.D;

  outlif3(f.ns, f.ny, f.NSEC, f.SF, f.SL, f.D, f.Q);

  EXPECT_EQ(f.flagged(1, 8), std::vector<int>{monthPos(30, 5)});
  EXPECT_EQ(f.Q(1, 50, 2), 9) << "a missing month must keep its flag";
  EXPECT_TRUE(f.flagged(2, 8).empty());
  EXPECT_TRUE(f.flagged(3, 8).empty());

  // Reset to the calendar-month level in the finding section, the same move elsewhere.
  const float move1 = f.D(1, 1, 30, 5) - before(1, 1, 30, 5);
  EXPECT_NEAR(move1, -4.0f, 1.0f);
  EXPECT_NEAR(f.D(1, 1, 30, 5), 0.0f, 0.1f);
  EXPECT_NEAR(f.D(1, 2, 30, 5) - before(1, 2, 30, 5), move1, 1e-5f);
  // The missing month's difference values are reset all the same.
  const float move2 = f.D(1, 2, 50, 2) - before(1, 2, 50, 2);
  EXPECT_NEAR(move2, 4.0f, 1.0f);
  EXPECT_NEAR(f.D(1, 2, 50, 2), 0.0f, 0.1f);
  EXPECT_NEAR(f.D(1, 1, 50, 2) - before(1, 1, 50, 2), move2, 1e-5f);
  // Nothing else moved.
  int moved = 0;
  for (int s = 1; s <= f.ns; ++s)
    for (int k = 1; k <= 2; ++k)
      for (int y = 1; y <= f.ny; ++y)
        for (int m = 1; m <= 12; ++m) moved += f.D(s, k, y, m) != before(s, k, y, m);
  EXPECT_EQ(moved, 4);
}

// Three outliers of size 20 in a quiet series. Within 9 months of a same-sign candidate a
// candidate is re-tested against 4 standard deviations of the months around it: the middle
// one of three at 9-month spacing sees both others and is rejected, the outer ones see only
// one and are confirmed. At 10-month spacing, or with alternating signs, nothing is paired.
TEST(Outlif3, SameSignCandidatesWithinNineMonthsAreRetested) {
  struct Case {
    int spacing;
    float sign2;
    std::vector<int> expectFlag;  // flags of the three months
  };
  const std::vector<Case> cases = {
      {9, 1.0f, {8, 2, 8}},
      {10, 1.0f, {8, 8, 8}},
      {9, -1.0f, {8, 8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << " sign " << c.sign2);
    const int p0 = monthPos(20, 1);
    const int pos[3] = {p0, p0 + c.spacing, p0 + 2 * c.spacing};
    const float size[3] = {20.0f, 20.0f * c.sign2, 20.0f};
    SynthSetup setup;
    setup.ns = 2;
    setup.localSd = 0.05f;
    for (int i = 0; i < 3; ++i)
      setup.outliers.push_back(SynthOutlier{1, keptOfPos(pos[i]), monthOfPos(pos[i]), size[i]});
    Diffs f(setup, {SynthSection{1, 1, 60, {2}}});
    const Real4 before = f.D;

    outlif3(f.ns, f.ny, f.NSEC, f.SF, f.SL, f.D, f.Q);

    int others = 0;
    for (int y = 1; y <= f.ny; ++y)
      for (int m = 1; m <= 12; ++m) others += f.Q(1, y, m) != 2;
    for (int i = 0; i < 3; ++i) {
      const int y = keptOfPos(pos[i]), m = monthOfPos(pos[i]);
      EXPECT_EQ(f.Q(1, y, m), c.expectFlag[i]) << "outlier " << i + 1;
      if (c.expectFlag[i] == 8) {
        others -= 1;
        EXPECT_NEAR(f.D(1, 1, y, m) - before(1, 1, y, m), -size[i], 1.5f);
      } else {
        EXPECT_EQ(f.D(1, 1, y, m), before(1, 1, y, m));
      }
    }
    EXPECT_EQ(others, 0);
  }
}

// A kept year that is the last year of one section and an inner year of a later one is
// visited twice in the confirmation: the outlier confirmed in the first visit stays flagged
// and its difference values are reset once only.
TEST(Outlif3, SecondVisitOfAnEndYearDoesNotRepeatTheReset) {
  SynthSetup setup;
  setup.ns = 4;
  setup.outliers = {SynthOutlier{1, 30, 5, 4.0f}};
  Diffs f(setup, {SynthSection{1, 1, 30, {3, 4}}, SynthSection{1, 20, 60, {4}}});
  const Real4 before = f.D;
  outlif3(f.ns, f.ny, f.NSEC, f.SF, f.SL, f.D, f.Q);
  EXPECT_EQ(f.flagged(1, 8), std::vector<int>{monthPos(30, 5)});
  const float move = f.D(1, 1, 30, 5) - before(1, 1, 30, 5);
  EXPECT_NEAR(move, -4.0f, 1.0f);
  EXPECT_NEAR(f.D(1, 1, 30, 5), 0.0f, 0.1f);  // the pooled mean of the finding section
  EXPECT_NEAR(f.D(1, 2, 30, 5) - before(1, 2, 30, 5), move, 1e-5f);
}

// A constant series with a deviation at rounding level: the standard deviation is floored
// at 0.001, so the deviation is no outlier.
TEST(Outlif3, NearlyConstantSeriesGivesNoOutlier) {
  SynthSetup setup;
  setup.ns = 2;
  Diffs f(setup, {SynthSection{1, 1, 60, {2}}});
  for (int y = 1; y <= f.ny; ++y)
    for (int m = 1; m <= 12; ++m) f.D(1, 1, y, m) = 0.0f;
  f.D(1, 1, 30, 6) = 1e-4f;
  outlif3(f.ns, f.ny, f.NSEC, f.SF, f.SL, f.D, f.Q);
  EXPECT_TRUE(f.flagged(1, 8).empty());
}

// ---------------------------------------------------------------------------------------
// Short-term inhomogeneity filter

enum class Form { TwoComponent, OneComponent };

struct ShortTermRun {
  explicit ShortTermRun(Diffs& f, int outlierSwitch, int capacity = kMaxShortTerm,
                        Form form = Form::TwoComponent)
      : CNT({Dim{1, f.ns}}),
        POS({Dim{1, f.ns}, Dim{1, capacity}}),
        SIZE({Dim{1, f.ns}, Dim{1, capacity}}),
        SEC({Dim{1, f.ns}, Dim{1, capacity}}) {
    const SeasonalTables t = makeSeasonalTables();
    if (form == Form::TwoComponent) {
      outlpl3b(f.ns, f.ny, f.F1, f.L1, f.NSEC, f.SF, f.SL, f.D, f.Q, CNT, POS, SIZE, SEC, t.A12,
               t.B12, t.SB, 5, 24, 10, 2, 14, 25.0f, 0.8f, 0.75f, outlierSwitch);
    } else {
      outlpl3u(f.ns, f.ny, f.F1, f.L1, f.NSEC, f.SF, f.SL, f.D, f.Q, CNT, POS, SIZE, SEC, 5, 24,
               2, 25.0f, 0.8f, outlierSwitch);
    }
  }
  std::vector<int> positions(int s) const {
    std::vector<int> v;
    for (int i = 1; i <= CNT(s); ++i) v.push_back(POS(s, i));
    return v;
  }
  Int1 CNT;
  Int2 POS;
  Real2 SIZE;
  Int2 SEC;
};

// A block of months from month m1 of year y1 to month m2 of year y2 shifted by `size`.
void addBlock(SynthSetup& setup, int s, int y1, int m1, int y2, int m2, float size) {
  const int start = monthPos(y1, m1) - 1, end = monthPos(y2, m2);
  setup.breaks.push_back(SynthBreak{s, keptOfPos(start), monthOfPos(start), size, 0.0f});
  setup.breaks.push_back(SynthBreak{s, keptOfPos(end), monthOfPos(end), -size, 0.0f});
}

SynthSetup shortTermSetup() {
  SynthSetup setup;
  setup.ns = 3;
  setup.seed = 777;
  return setup;
}

TEST(Outlpl3b, TwelveMonthBlockFlaggedSixWithBothEndsListed) {
  SynthSetup setup = shortTermSetup();
  addBlock(setup, 1, 20, 4, 21, 3, 1.5f);  // positions 232..243
  Diffs f(setup, {SynthSection{1, 1, 60, {2, 3}}, SynthSection{2, 1, 60, {3}}});
  ShortTermRun r(f, 0);

  EXPECT_EQ(f.flagged(1, 6), positionRange(232, 243));
  EXPECT_EQ(r.positions(1), (std::vector<int>{231, 243}));
  for (int i = 1; i <= r.CNT(1); ++i) {
    EXPECT_EQ(r.SEC(1, i), 1);
    EXPECT_GT(r.SIZE(1, i), 1.0f);
  }
  // The homogeneous station and the station without sections are left alone.
  EXPECT_EQ(r.CNT(2), 0);
  EXPECT_EQ(r.CNT(3), 0);
  EXPECT_TRUE(f.flagged(2, 6).empty());
  EXPECT_TRUE(f.flagged(3, 6).empty());
}

TEST(Outlpl3b, ThreeMonthBlockFlaggedSevenOnlyWithOutlierFiltering) {
  for (int sw : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "outlier filtering " << sw);
    SynthSetup setup = shortTermSetup();
    addBlock(setup, 1, 30, 3, 30, 5, 3.0f);  // positions 351..353
    Diffs f(setup, {SynthSection{1, 1, 60, {2, 3}}});
    ShortTermRun r(f, sw);
    if (sw == 1) {
      EXPECT_EQ(f.flagged(1, 7), positionRange(351, 353));
      EXPECT_TRUE(f.flagged(1, 6).empty());
      EXPECT_EQ(r.CNT(1), 0);
    } else {
      EXPECT_TRUE(f.flagged(1, 7).empty());
    }
  }
}

TEST(Outlpl3b, ThirtyMonthBlockIsRemovedButNotFlagged) {
  SynthSetup setup = shortTermSetup();
  addBlock(setup, 1, 40, 7, 42, 12, 1.5f);
  Diffs f(setup, {SynthSection{1, 1, 60, {2, 3}}});
  ShortTermRun r(f, 0);
  EXPECT_EQ(r.CNT(1), 0);
  EXPECT_TRUE(f.flagged(1, 6).empty());
  EXPECT_TRUE(f.flagged(1, 7).empty());
}

// A run that begins at the first month of the station period has no start entry; a run
// that ends at its last month has no end entry.
TEST(Outlpl3b, RunsAtTheStationPeriodEndsListOnlyTheirInnerEnd) {
  SynthSetup setup = shortTermSetup();
  setup.breaks.push_back(SynthBreak{1, 0, 12, 1.5f, 0.0f});  // positions 1..12
  setup.breaks.push_back(SynthBreak{1, 1, 12, -1.5f, 0.0f});
  addBlock(setup, 2, 60, 1, 60, 12, 1.5f);  // positions 709..720
  Diffs f(setup, {SynthSection{1, 1, 60, {3}}, SynthSection{2, 1, 60, {3}}});
  ShortTermRun r(f, 0);
  EXPECT_EQ(f.flagged(1, 6), positionRange(1, 12));
  EXPECT_EQ(r.positions(1), std::vector<int>{12});
  EXPECT_EQ(f.flagged(2, 6), positionRange(709, 720));
  EXPECT_EQ(r.positions(2), std::vector<int>{708});
}

// The list is full at its capacity (180 in a run): a start entry needs room for the end
// entry too. Lists of 4 entries take two blocks; a third block stops the run.
TEST(Outlpl3b, FullListIsFatal) {
  for (int blocks : {2, 3}) {
    SCOPED_TRACE(testing::Message() << blocks << " blocks");
    SynthSetup setup = shortTermSetup();
    for (int b = 0; b < blocks; ++b) addBlock(setup, 1, 10 + 20 * b, 4, 11 + 20 * b, 3, 1.5f);
    Diffs f(setup, {SynthSection{1, 1, 60, {2, 3}}});
    if (blocks == 2) {
      ShortTermRun r(f, 0, 4);
      EXPECT_EQ(r.CNT(1), 4);
    } else {
      try {
        ShortTermRun r(f, 0, 4);
        ADD_FAILURE() << "no fatal stop";
      } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.record, "  Too many short-term IHs (?) in series:  1");
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// One-component short-term filter

// Blocks of different lengths at the same place, each alone in a quiet series: a short one
// is an outlier run (flag 7) with outlier filtering; without it the search starts at 5
// months and finds the block inside a 5-month short-term inhomogeneity. 5 to 24 months are
// flagged 6 and listed exactly as found (the month before the run and its last month); 25
// to 30 months are removed but not flagged.
TEST(Outlpl3u, BlocksByLengthAndOutlierSwitch) {
  struct Case {
    int length;
    float size;
    int outlierSwitch;
    int flag;  // expected flag of the block's months, 2 = none
    float noise = 0.05f;
  };
  const std::vector<Case> cases = {
      {3, 3.0f, 1, 7, 0.3f}, {12, 0.6f, 0, 6}, {12, 0.6f, 1, 6},
      {5, 0.8f, 0, 6},       {24, 0.6f, 0, 6}, {27, 0.6f, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " months, switch " << c.outlierSwitch);
    SynthSetup setup = shortTermSetup();
    setup.localSd = c.noise;
    const int p = monthPos(30, 3), e = p + c.length - 1;
    addBlock(setup, 1, keptOfPos(p), monthOfPos(p), keptOfPos(e), monthOfPos(e), c.size);
    Diffs f(setup, {SynthSection{1, 1, 60, {2, 3}}, SynthSection{2, 1, 60, {3}}});
    ShortTermRun r(f, c.outlierSwitch, kMaxShortTerm, Form::OneComponent);

    const std::vector<int> none;
    EXPECT_EQ(f.flagged(1, 6), c.flag == 6 ? positionRange(p, e) : none);
    EXPECT_EQ(f.flagged(1, 7), c.flag == 7 ? positionRange(p, e) : none);
    EXPECT_TRUE(f.flagged(1, 8).empty());
    if (c.flag == 6) {
      ASSERT_EQ(r.positions(1), (std::vector<int>{p - 1, e}));
      // Squared standardized differences to each side: about (size / noise)^2.
      for (int i = 1; i <= 2; ++i) {
        EXPECT_GT(r.SIZE(1, i), 4.0f);
        EXPECT_EQ(r.SEC(1, i), 1);
      }
    } else {
      EXPECT_EQ(r.CNT(1), 0);
    }
    // The homogeneous station and the one without sections stay untouched.
    EXPECT_EQ(r.CNT(2), 0);
    EXPECT_EQ(r.CNT(3), 0);
    for (int s : {2, 3}) {
      EXPECT_TRUE(f.flagged(s, 6).empty());
      EXPECT_TRUE(f.flagged(s, 7).empty());
    }
  }
  // Without outlier filtering the 3-month block lies inside a run of 5 flagged 6.
  SynthSetup setup = shortTermSetup();
  setup.localSd = 0.05f;
  const int p = monthPos(30, 3);
  addBlock(setup, 1, 30, 3, 30, 5, 1.5f);
  Diffs f(setup, {SynthSection{1, 1, 60, {2, 3}}});
  ShortTermRun r(f, 0, kMaxShortTerm, Form::OneComponent);
  const std::vector<int> six = f.flagged(1, 6);
  ASSERT_EQ(six.size(), 5u);
  EXPECT_LE(six.front(), p);
  EXPECT_GE(six.back(), p + 2);
  EXPECT_TRUE(f.flagged(1, 7).empty());
  EXPECT_EQ(r.CNT(1), 2);
}

// Two short-term inhomogeneities of one series, the stronger found first: each is flagged
// and listed with its own ends, so the removal of the first leaves the second intact.
TEST(Outlpl3u, TwoRunsListedStrongestFirst) {
  SynthSetup setup = shortTermSetup();
  setup.localSd = 0.05f;
  addBlock(setup, 1, 40, 1, 40, 12, 0.5f);  // positions 469..480
  addBlock(setup, 1, 20, 7, 21, 4, -0.8f);  // positions 235..244
  Diffs f(setup, {SynthSection{1, 1, 60, {2, 3}}});
  ShortTermRun r(f, 1, kMaxShortTerm, Form::OneComponent);
  std::vector<int> both = positionRange(235, 244);
  for (int q : positionRange(469, 480)) both.push_back(q);
  EXPECT_EQ(f.flagged(1, 6), both);
  EXPECT_EQ(r.positions(1), (std::vector<int>{234, 244, 468, 480}));
  EXPECT_GT(r.SIZE(1, 1), r.SIZE(1, 3));
}

}  // namespace
}  // namespace homog
