// Secondary detection on difference series of synthetic networks (candidate minus
// references) with known break lists.
#include <gtest/gtest.h>

#include <vector>

#include "core/core.h"
#include "support/support.h"
#include "support/synthdiff.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSection;
using test::SynthSetup;

// Difference series (one section over all years per listed station), flags 2, and break
// lists of the given positions (list end at the last month), homogenized period all years.
struct Secondary : test::SynthDiffSeries {
  Secondary(const SynthSetup& setup, const std::vector<SynthSection>& sections)
      : SynthDiffSeries(setup, sections) {
    CNT = Int1({Dim{1, ns}}, 0);
    BY = Int2({Dim{1, ns}, Dim{0, kBreakSlots}});
    BM = Int2({Dim{1, ns}, Dim{0, kBreakSlots}});
    cF1 = Int1({Dim{1, ns}}, 1);
    cL1 = Int1({Dim{1, ns}}, ny);
    for (int s = 1; s <= ns; ++s) setBreaks(s, {});
    CNT2 = Int1({Dim{1, ns}});
    POS2 = Int2({Dim{1, ns}, Dim{1, kMaxShortTerm}});
    SIZE2 = Real2({Dim{1, ns}, Dim{1, kMaxShortTerm}});
    SEC2 = Int2({Dim{1, ns}, Dim{1, kMaxShortTerm}});
  }
  // Break list of station s: the given month positions, then the list end.
  void setBreaks(int s, const std::vector<int>& positions) {
    CNT(s) = static_cast<int>(positions.size());
    int j = 0;
    for (int p : positions) {
      ++j;
      BY(s, j) = keptOfPos(p);
      BM(s, j) = monthOfPos(p);
    }
    BY(s, j + 1) = ny;
    BM(s, j + 1) = 12;
  }
  void run(int outlierSwitch = 1) {
    const SeasonalTables t = makeSeasonalTables();
    if (oneComponent) {
      secondeu(ns, ny, CNT2, POS2, SIZE2, SEC2, CNT, BY, BM, cF1, cL1, NSEC, SF, SL, D, Q, 5, 30,
               2.0f, 2.0f, 1.4f, outlierSwitch);
    } else {
      seconde(ns, ny, CNT2, POS2, SIZE2, SEC2, CNT, BY, BM, cF1, cL1, NSEC, SF, SL, D, Q, t.A12,
              5, 10, 30, 2.0f, 2.0f, 1.4f, outlierSwitch);
    }
  }
  void run(const WindowSegmentation& segment) {
    secondaryDetection(ns, CNT2, POS2, SIZE2, SEC2, CNT, BY, BM, cF1, NSEC, SF, SL, D, Q,
                       segment, 5, 30, 2.0f, 1.4f, 1);
  }
  std::vector<int> entries(int s) const {
    std::vector<int> v;
    for (int i = 1; i <= CNT2(s); ++i) v.push_back(POS2(s, i));
    return v;
  }

  bool oneComponent = false;  // secondeu in place of seconde
  Int1 CNT, cF1, cL1;
  Int2 BY, BM;
  Int1 CNT2;
  Int2 POS2, SEC2;
  Real2 SIZE2;
};

// Months first..last (positions) of station s shifted by `size`.
void addBlock(SynthSetup& setup, int s, int first, int last, float size) {
  setup.breaks.push_back(SynthBreak{s, keptOfPos(first - 1), monthOfPos(first - 1), size, 0.0f});
  setup.breaks.push_back(SynthBreak{s, keptOfPos(last), monthOfPos(last), -size, 0.0f});
}

using test::positionRange;

// Stations 4 and 5 are the homogeneous references of every station.
SynthSetup networkSetup() {
  SynthSetup setup;
  setup.ns = 5;
  setup.seed = 4242;
  return setup;
}
std::vector<SynthSection> sectionsOf(const std::vector<int>& stations) {
  std::vector<SynthSection> v;
  for (int s : stations) v.push_back(SynthSection{s, 1, 60, {4, 5}});
  return v;
}

// Both forms: seconde (seasonal-fit window segmentation) and secondeu (plain sums of squares).
TEST(Seconde, ShortTermShiftBetweenKnownBreaksListsBothBoundaries) {
  for (const bool oneComponent : {false, true}) {
    SCOPED_TRACE(oneComponent ? "secondeu" : "seconde");
    SynthSetup setup = networkSetup();
    addBlock(setup, 1, 295, 306, 1.5f);  // 12 months, July of year 25 to June of year 26
    addBlock(setup, 3, 295, 306, 1.5f);  // the same in a station that was not examined
    Secondary t(setup, sectionsOf({1, 2, 3}));
    for (int s = 1; s <= 3; ++s) t.setBreaks(s, {180, 480});
    t.CNT(3) = -1;
    t.oneComponent = oneComponent;
    t.run();

    EXPECT_EQ(t.entries(1), (std::vector<int>{294, 306}));
    for (int i = 1; i <= t.CNT2(1); ++i) {
      EXPECT_EQ(t.SEC2(1, i), 1);
      EXPECT_GT(t.SIZE2(1, i), 4.0f);  // square of a standardized 5-month mean of at least 2
    }
    EXPECT_EQ(t.flagged(1, 6), positionRange(295, 306));
    // A homogeneous station and a station that was not examined are left alone.
    EXPECT_EQ(t.CNT2(2), 0);
    EXPECT_EQ(t.CNT2(3), 0);
    for (int s = 2; s <= 3; ++s) {
      EXPECT_TRUE(t.flagged(s, 6).empty());
      EXPECT_TRUE(t.flagged(s, 7).empty());
    }
  }
}

// One boundary found next to a known break: only the new boundary is listed, and the run
// reaches the nearer known position.
// Both forms.
TEST(Seconde, SingleBoundaryRunReachesTheNearerKnownBreak) {
  struct Case {
    int first, last;  // shifted months
    int boundary;     // expected new boundary
  };
  for (const bool oneComponent : {false, true}) {
    for (const Case& c : {Case{181, 200, 200}, Case{461, 480, 460}}) {
      SCOPED_TRACE(testing::Message() << (oneComponent ? "secondeu" : "seconde") << " shift "
                                      << c.first << ".." << c.last);
      SynthSetup setup = networkSetup();
      addBlock(setup, 1, c.first, c.last, 1.5f);
      Secondary t(setup, sectionsOf({1}));
      t.setBreaks(1, {180, 480});
      t.oneComponent = oneComponent;
      t.run();
      EXPECT_EQ(t.entries(1), std::vector<int>{c.boundary});
      EXPECT_EQ(t.flagged(1, 6), positionRange(c.first, c.last));
    }
  }
}

// Window segmentation for the limit tests: two boundaries in every window for the first
// `calls` windows, then none.
class FixedSegmentation final : public WindowSegmentation {
 public:
  explicit FixedSegmentation(int calls) : left_(calls) {}
  void operator()(const Real1&, int n, int, int& nbrk, Int1& bnd) const override {
    nbrk = left_-- > 0 ? 2 : 0;
    bnd(1) = nbrk ? 10 : n;
    bnd(2) = nbrk ? 20 : n;
    bnd(3) = n;
  }

 private:
  mutable int left_;
};

// One boundary in every window for the first call, then none.
class SingleBoundary final : public WindowSegmentation {
 public:
  explicit SingleBoundary(int at) : at_(at) {}
  void operator()(const Real1&, int n, int, int& nbrk, Int1& bnd) const override {
    nbrk = calls_++ == 0 ? 1 : 0;
    bnd(1) = nbrk ? at_ : n;
    bnd(2) = n;
    bnd(3) = n;
  }

 private:
  int at_;
  mutable int calls_ = 0;
};

// The section reaches beyond the homogenized period (list end at year 50): a single
// boundary after the list end has no next position and is listed alone, without flags.
TEST(SecondaryDetection, SingleBoundaryAfterTheListEndIsListedWithoutFlags) {
  SynthSetup setup = networkSetup();
  addBlock(setup, 1, 650, 654, 3.0f);
  Secondary t(setup, sectionsOf({1}));
  t.setBreaks(1, {180});
  t.BY(1, 2) = 50;  // list end (50, December) = position 600
  t.cL1(1) = 50;
  const SingleBoundary segment(30);
  t.run(segment);
  ASSERT_EQ(t.CNT2(1), 1);
  EXPECT_GT(t.POS2(1, 1), 600);
  EXPECT_EQ(t.SEC2(1, 1), 1);
  EXPECT_TRUE(t.flagged(1, 6).empty());
  EXPECT_TRUE(t.flagged(1, 7).empty());
}

TEST(SecondaryDetection, TotalOfBreaksAndNewEntriesAbove119IsFatal) {
  SynthSetup setup = networkSetup();
  addBlock(setup, 1, 295, 306, 1.5f);
  for (int known : {117, 118}) {
    SCOPED_TRACE(testing::Message() << known << " known breaks");
    Secondary t(setup, sectionsOf({1}));
    std::vector<int> breaks;
    for (int j = 0; j < known; ++j) breaks.push_back(600 + j);  // far from the shift
    t.setBreaks(1, breaks);
    const FixedSegmentation segment(1);
    if (known == 117) {
      t.run(segment);
      EXPECT_EQ(t.CNT2(1), 2);
    } else {
      try {
        t.run(segment);
        ADD_FAILURE() << "no fatal stop";
      } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.record, "  Secondary D: Too many total IHs, in series  1");
      }
    }
  }
}

// 41 conspicuous 5-month stretches, far enough apart for a full window each: 40 windows of
// two boundaries fill the new list to 80 entries, a 41st window with boundaries is fatal.
TEST(SecondaryDetection, MoreThan80NewEntriesIsFatal) {
  SynthSetup setup = networkSetup();
  setup.ny = 200;
  for (int b = 0; b < 41; ++b) addBlock(setup, 1, 60 + 56 * b, 64 + 56 * b, 3.0f);
  for (int windows : {40, 41}) {
    SCOPED_TRACE(testing::Message() << windows << " windows with boundaries");
    Secondary t(setup, {SynthSection{1, 1, 200, {4, 5}}});
    const FixedSegmentation segment(windows);
    if (windows == 40) {
      t.run(segment);
      EXPECT_EQ(t.CNT2(1), 80);
    } else {
      try {
        t.run(segment);
        ADD_FAILURE() << "no fatal stop";
      } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.record, "  Secondary D: Too many short-term IHs, in series  1");
      }
    }
  }
}

}  // namespace
}  // namespace homog
