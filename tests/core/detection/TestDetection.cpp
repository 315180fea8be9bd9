// Two-component break detection (window search, maindetb, predetk), month dating (hopont)
// and the outlier reconciliation at breaks (hocomp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/core.h"
#include "support/synthdiff.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSection;
using test::SynthSetup;

// ---------------------------------------------------------------------------------------
// Window search with a recording model: the model reports the breaks of a fixed list
// (absolute kept years, per section) that lie inside each window, before its last year.
class RecordingSegmenter final : public WindowSegmenter {
 public:
  std::vector<std::pair<int, int>> breaks;  // section, kept year
  mutable std::vector<std::vector<int>> windows;  // section, first, last

  int segment(int g, int c, int e, Int1& pos, Real1& a, Real1& b) const override {
    windows.push_back({g, c, e});
    int nb = 0;
    for (const auto& [sec, year] : breaks) {
      if (sec == g && year >= c && year < e) {
        ++nb;
        pos(nb) = year - c + 1;
        a(nb) = static_cast<float>(year);
        b(nb) = -static_cast<float>(year);
      }
    }
    return nb;
  }
};

struct WindowCase {
  const char* name;
  int first, last;                          // searched period
  std::vector<std::pair<int, int>> secs;    // section spans
  std::vector<std::pair<int, int>> breaks;  // model breaks: section, year
  std::vector<std::vector<int>> windows;    // expected windows: section, first, last
  std::vector<int> years;                   // expected year list 0..count+1
  std::vector<int> sections;                // expected sections 1..count
};

TEST(DetectWindows, WindowsReachTheMarginButNeverCrossABreak) {
  const std::vector<WindowCase> cases = {
      {"one section, clipped to the period", 3, 40, {{1, 45}}, {}, {{1, 3, 40}}, {2, 40}, {}},
      {"5 new years at the end are not examined", 1, 45, {{1, 40}, {1, 45}}, {},
       {{1, 1, 40}}, {0, 45}, {}},
      {"12 new years: window starts 9 years back", 1, 52, {{1, 40}, {1, 52}}, {},
       {{1, 1, 40}, {2, 31, 52}}, {0, 52}, {}},
      {"12 new years: window starts after a found break", 1, 52, {{1, 40}, {1, 52}},
       {{1, 35}}, {{1, 1, 40}, {2, 36, 52}}, {0, 35, 52}, {1}},
      {"window ends at a found break; earlier break inserted first", 1, 50,
       {{20, 50}, {1, 50}}, {{1, 25}, {1, 40}, {2, 10}, {2, 24}},
       {{1, 20, 50}, {2, 1, 25}}, {0, 10, 24, 25, 40, 50}, {2, 2, 1, 1}},
      {"later window between two breaks reaches both", 1, 60, {{1, 20}, {41, 60}, {1, 60}},
       {{3, 30}}, {{1, 1, 20}, {2, 41, 60}, {3, 11, 50}}, {0, 30, 60}, {3}},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Int1 nsec({Dim{1, 1}});
    Int2 sf({Dim{1, 1}, Dim{1, 80}}), sl({Dim{1, 1}, Dim{1, 80}});
    nsec(1) = static_cast<int>(c.secs.size());
    for (std::size_t g = 0; g < c.secs.size(); ++g) {
      sf(1, static_cast<int>(g) + 1) = c.secs[g].first;
      sl(1, static_cast<int>(g) + 1) = c.secs[g].second;
    }
    RecordingSegmenter model;
    model.breaks = c.breaks;
    Int2 yl({Dim{1, 1}, Dim{0, 70}}, -7);
    DetectedBreaks found;
    detectWindows(1, c.first, c.last, nsec, sf, sl, 9, model, yl, found);
    EXPECT_EQ(model.windows, c.windows);
    ASSERT_EQ(found.count + 2, static_cast<int>(c.years.size()));
    for (int i = 0; i <= found.count + 1; ++i) EXPECT_EQ(yl(1, i), c.years[i]) << "entry " << i;
    for (int b = 1; b <= found.count; ++b) {
      EXPECT_EQ(found.sec[b], c.sections[b - 1]);
      EXPECT_EQ(found.shiftA[b], static_cast<float>(yl(1, b)));  // shifts travel with breaks
      EXPECT_EQ(found.shiftB[b], -static_cast<float>(yl(1, b)));
    }
    EXPECT_EQ(yl(1, found.count + 2), -7);  // nothing written behind the list end
  }
}

// ---------------------------------------------------------------------------------------
// A small noisy network with hand-built difference series (every year kept).
constexpr int kNs = 8;
constexpr int kNy = 60;

struct Network {
  explicit Network(const SynthSetup& setup, const std::vector<SynthSection>& sections)
      : nsec({Dim{1, kNs}}),
        sf({Dim{1, kNs}, Dim{1, 80}}),
        sl({Dim{1, kNs}, Dim{1, 80}}),
        d({Dim{1, kNs}, Dim{1, 2}, Dim{1, kNy}, Dim{1, 14}}) {
    net = test::makeSynthNetwork(setup);
    x = test::synthAnomalies(net);
    test::synthDifferences(x, test::synthAnomalies(net, true), kNs, sections, nsec, sf, sl, d);
  }
  test::SynthNetwork net;
  Real3 x;
  Int1 nsec;
  Int2 sf, sl;
  Real4 d;
};

// Two sections per station: years 1..35 against all others, 25..60 against all but one.
std::vector<SynthSection> twoSections() { return test::twoOverlappingSections(kNs, 35, 25, kNy); }

SynthSetup setup(unsigned seed, std::vector<SynthBreak> breaks) {
  SynthSetup sp;
  sp.ns = kNs;
  sp.ny = kNy;
  sp.seed = seed;
  sp.breaks = std::move(breaks);
  return sp;
}

struct Detection {
  Int1 cnt{{Dim{1, kNs}}};
  Int2 yl{{Dim{1, kNs}, Dim{0, 70}}};
  Real2 size{{Dim{1, kNs}, Dim{1, 120}}};
  Int2 sec{{Dim{1, kNs}, Dim{1, 120}}};
  Int2 pos{{Dim{1, kNs}, Dim{0, 120}}};
};

Detection detectAll(const Network& n) {
  Detection r;
  Int1 cf1({Dim{1, kNs}}, 1), cl1({Dim{1, kNs}}, kNy);
  for (int s = 1; s <= kNs; ++s) {
    int count = -5;
    maindetb(s, cf1, cl1, count, r.yl, n.nsec, n.sf, n.sl, n.d, r.size, r.sec, 9, 2.236068f,
             1.0f);
    r.cnt(s) = count;
  }
  const SeasonalTables tab = makeSeasonalTables();
  hopont(kNs, r.cnt, r.yl, r.pos, n.nsec, n.sf, n.sl, n.d, tab.A12, 24);
  return r;
}

TEST(Maindetb, FindsAnAnnualAndASeasonalStepOnTheRightYearAndSection) {
  // Annual step of 0.8 after December of year 18 (station 3), seasonal step of 2.0 after
  // December of year 45 (station 6).
  const Network n(setup(11, {{3, 18, 12, 0.8f, 0.0f}, {6, 45, 12, 0.0f, 2.0f}}), twoSections());
  const Detection r = detectAll(n);
  for (int s = 1; s <= kNs; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(r.yl(s, 0), 0);
    EXPECT_EQ(r.yl(s, r.cnt(s) + 1), kNy);
    if (s == 3 || s == 6) continue;
    EXPECT_EQ(r.cnt(s), 0);
  }
  ASSERT_EQ(r.cnt(3), 1);
  EXPECT_EQ(r.yl(3, 1), 18);
  EXPECT_EQ(r.sec(3, 1), 1);               // years 1..35: first section
  EXPECT_NEAR(r.size(3, 1), 0.64f, 0.2f);  // dx^2 + dy^2 with dx ~ 0.8, dy ~ 0
  EXPECT_EQ(r.pos(3, 1), monthPos(18, 12));

  ASSERT_EQ(r.cnt(6), 1);
  EXPECT_EQ(r.yl(6, 1), 45);
  EXPECT_EQ(r.sec(6, 1), 2);  // years 25..60
  // Seasonal step of 2 in the shape: slot 14 shifts by 2 sum(A12 B12) / 3.5 = 1.89, divided
  // by 2.236068: dy ~ 0.85.
  EXPECT_NEAR(r.size(6, 1), 0.72f, 0.2f);
  EXPECT_EQ(r.pos(6, 1), monthPos(45, 12));
}

TEST(Maindetb, HomogeneousNetworkHasNoBreak) {
  {
    const Network n(setup(11, {}), twoSections());
    const Detection r = detectAll(n);
    for (int s = 1; s <= kNs; ++s) EXPECT_EQ(r.cnt(s), 0) << "station " << s;
  }
  // With the penalty factor 1.0 the criterion lets through a few small false breaks, which
  // the network ANOVA's significance test removes later: over 20 homogeneous networks (160
  // series) few series get one, and none comes near the size of a real step.
  int withBreak = 0;
  for (unsigned seed = 101; seed <= 120; ++seed) {
    const Network n(setup(seed, {}), twoSections());
    const Detection r = detectAll(n);
    for (int s = 1; s <= kNs; ++s) {
      if (r.cnt(s) > 0) ++withBreak;
      for (int b = 1; b <= r.cnt(s); ++b) EXPECT_LT(r.size(s, b), 0.25f) << seed << " " << s;
    }
  }
  EXPECT_LE(withBreak, 12) << withBreak;  // 7 with these seeds
}

TEST(Hopont, DatesMidYearBreaksToTheirMonth) {
  // Steps after May of year 20 (annual), after September of year 40 (annual and seasonal)
  // and after April of year 50 (seasonal: the months after it shift most).
  const Network n(setup(5, {{2, 20, 5, 1.0f, 0.0f}, {4, 40, 9, 0.8f, 1.5f}, {7, 50, 4, 0.0f, 2.5f}}),
                  twoSections());
  const Detection r = detectAll(n);
  const std::vector<std::pair<int, int>> truth = {{2, monthPos(20, 5)}, {4, monthPos(40, 9)},
                                                  {7, monthPos(50, 4)}};
  for (const auto& [s, p] : truth) {
    SCOPED_TRACE(s);
    ASSERT_EQ(r.cnt(s), 1);
    const int y = r.yl(s, 1);
    // The dated month lies within the search width around the annual break...
    EXPECT_GE(r.pos(s, 1), 12 * y - 12);
    EXPECT_LE(r.pos(s, 1), 12 * y + 12);
    // ...and is the true month.
    EXPECT_EQ(r.pos(s, 1), p);
  }
}

TEST(Hopont, BreakOutsideEverySectionInteriorIsDatedToDecemberOfItsYear) {
  // One section 1..20; breaks at year 1 (not above the first year), 10 (interior) and 19
  // (not below the last year minus 1). Station 2 is not examined.
  Int1 cnt({Dim{1, 2}}), nsec({Dim{1, 2}}, 1);
  Int2 yl({Dim{1, 2}, Dim{0, 70}}), sf({Dim{1, 2}, Dim{1, 80}}, 1), sl({Dim{1, 2}, Dim{1, 80}}, 20);
  Int2 pos({Dim{1, 2}, Dim{0, 120}}, -3);
  Real4 d({Dim{1, 2}, Dim{1, 1}, Dim{1, 20}, Dim{1, 14}});
  for (int k = 1; k <= 20; ++k)
    for (int m = 1; m <= 12; ++m) d(1, 1, k, m) = (k > 10 || (k == 10 && m > 7)) ? 1.0f : 0.0f;
  cnt(1) = 3;
  cnt(2) = -1;
  yl(1, 0) = 0;
  yl(1, 1) = 1;
  yl(1, 2) = 10;
  yl(1, 3) = 19;
  yl(1, 4) = 20;
  const SeasonalTables tab = makeSeasonalTables();
  hopont(2, cnt, yl, pos, nsec, sf, sl, d, tab.A12, 24);
  EXPECT_EQ(pos(1, 1), 12);
  EXPECT_EQ(pos(1, 2), monthPos(10, 7));  // noise-free step after July of year 10
  EXPECT_EQ(pos(1, 3), 12 * 19);
  EXPECT_EQ(pos(1, 0), -3);
  EXPECT_EQ(pos(1, 4), -3);
  for (int i = 0; i <= 120; ++i) EXPECT_EQ(pos(2, i), -3);
}

TEST(Predetk, SpanListEndsAndSeparateSquaredShifts) {
  // Sections 5..45 and 20..58 of station 6 (seasonal step after year 30); station 1 has no
  // break, station 2 has no section.
  std::vector<SynthSection> secs = {{6, 5, 45, {}}, {6, 20, 58, {1, 2, 3}}, {1, 10, 40, {}}};
  const Network n(setup(11, {{6, 30, 12, 0.0f, 2.0f}}), secs);
  Int1 spanF({Dim{1, kNs}}), spanL({Dim{1, kNs}});
  Int2 yl({Dim{1, kNs}, Dim{0, 70}});
  Real2 dx2({Dim{1, kNs}, Dim{1, 70}}), dy2({Dim{1, kNs}, Dim{1, 70}});
  Int2 sec({Dim{1, kNs}, Dim{1, 70}});
  int count = -5;
  predetk(kNy, 6, spanF, spanL, count, yl, n.nsec, n.sf, n.sl, n.d, dx2, dy2, sec, 9,
          2.236068f, 1.4f);
  EXPECT_EQ(spanF(6), 5);
  EXPECT_EQ(spanL(6), 58);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(yl(6, 0), 4);
  EXPECT_EQ(yl(6, 1), 30);
  EXPECT_EQ(yl(6, 2), 58);
  EXPECT_EQ(sec(6, 1), 1);
  EXPECT_LT(dx2(6, 1), 0.05f);
  EXPECT_NEAR(dy2(6, 1), 0.72f, 0.2f);

  predetk(kNy, 1, spanF, spanL, count, yl, n.nsec, n.sf, n.sl, n.d, dx2, dy2, sec, 9,
          2.236068f, 1.4f);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(spanF(1), 10);
  EXPECT_EQ(spanL(1), 40);
  EXPECT_EQ(yl(1, 0), 9);
  EXPECT_EQ(yl(1, 1), 40);

  predetk(kNy, 2, spanF, spanL, count, yl, n.nsec, n.sf, n.sl, n.d, dx2, dy2, sec, 9,
          2.236068f, 1.4f);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(spanF(2), kNy);
  EXPECT_EQ(spanL(2), 0);
}

// ---------------------------------------------------------------------------------------
// One-component detection (maindett), pre-detection (predetkt) and month dating (hopontu).

Detection detectAnnual(const Network& n, float penalty, int minSeg) {
  Detection r;
  Int1 cf1({Dim{1, kNs}}, 1), cl1({Dim{1, kNs}}, kNy);
  for (int s = 1; s <= kNs; ++s) {
    int count = -5;
    maindett(s, cf1, cl1, count, r.yl, n.nsec, n.sf, n.sl, n.d, r.size, r.sec, 9, penalty,
             minSeg);
    r.cnt(s) = count;
  }
  hopontu(kNs, r.cnt, r.yl, r.pos, n.nsec, n.sf, n.sl, n.d, 24);
  return r;
}

TEST(Maindett, SignedAnnualShiftsOnTheirYearSectionAndMonth) {
  // Annual step of -0.8 after May of year 18 (station 3), +1.0 after September of year 45
  // (station 6); a seasonal step of 2.0 (station 7) is not seen by the annual component.
  const Network n(setup(11, {{3, 18, 5, -0.8f, 0.0f}, {6, 45, 9, 1.0f, 0.0f},
                             {7, 30, 12, 0.0f, 2.0f}}),
                  twoSections());
  const Detection r = detectAnnual(n, 1.4f, 6);
  for (int s = 1; s <= kNs; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(r.yl(s, 0), 0);
    EXPECT_EQ(r.yl(s, r.cnt(s) + 1), kNy);
    if (s != 3 && s != 6) {
      EXPECT_EQ(r.cnt(s), 0);
    }
  }
  // Year 18 holds 7 months at the new level: the annual series breaks after year 17.
  ASSERT_EQ(r.cnt(3), 1);
  EXPECT_EQ(r.yl(3, 1), 17);
  EXPECT_EQ(r.sec(3, 1), 1);
  EXPECT_NEAR(r.size(3, 1), -0.8f, 0.15f);
  EXPECT_EQ(r.pos(3, 1), monthPos(18, 5));
  ASSERT_EQ(r.cnt(6), 1);
  EXPECT_EQ(r.yl(6, 1), 45);
  EXPECT_EQ(r.sec(6, 1), 2);
  EXPECT_NEAR(r.size(6, 1), 1.0f, 0.2f);
  EXPECT_EQ(r.pos(6, 1), monthPos(45, 9));
}

TEST(Maindett, MinimumSegmentParameterTenNeedsFiveYearsOnEachSide) {
  // A step 3 years before the end of the homogenized period (after year 57 of 60).
  const Network n(setup(11, {{4, 57, 12, 1.5f, 0.0f}}), twoSections());
  Int1 cf1({Dim{1, kNs}}, 1), cl1({Dim{1, kNs}}, kNy);
  Detection r;
  int count = -5;
  maindett(4, cf1, cl1, count, r.yl, n.nsec, n.sf, n.sl, n.d, r.size, r.sec, 9, 1.4f, 6);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(r.yl(4, 1), 57);
  maindett(4, cf1, cl1, count, r.yl, n.nsec, n.sf, n.sl, n.d, r.size, r.sec, 9, 1.68f, 10);
  for (int b = 1; b <= count; ++b) EXPECT_LE(r.yl(4, b), 55);
}

TEST(Maindett, HomogeneousNetworksHaveFewSmallBreaks) {
  int withBreak = 0;
  for (unsigned seed = 101; seed <= 120; ++seed) {
    const Network n(setup(seed, {}), twoSections());
    const Detection r = detectAnnual(n, 1.4f, 6);
    for (int s = 1; s <= kNs; ++s) {
      if (r.cnt(s) > 0) ++withBreak;
      for (int b = 1; b <= r.cnt(s); ++b) EXPECT_LT(std::fabs(r.size(s, b)), 0.4f) << seed;
    }
  }
  EXPECT_LE(withBreak, 16) << withBreak;  // 9 of 160 series with these seeds
}

TEST(Hopontu, WindowSplitGivesTheMonthAroundDecemberOfTheBreakYear) {
  // One section 1..20, a break at year 10; a noise-free window that steps after its value i
  // dates the break to 12 y + i - 24. Values too large for any split to cost below
  // 10,000,000 leave the preset December of year y. Station 2 is not examined.
  struct Case {
    const char* name;
    int i;  // last window value before the step; 0: alternating +-1000
    int expected;
  };
  const int y = 10;
  for (const Case& c : {Case{"split 12: December of y - 1", 12, 12 * y - 12},
                        Case{"split 24: December of y", 24, 12 * y},
                        Case{"split 36: December of y + 1", 36, 12 * y + 12},
                        Case{"split 30: June of y + 1", 30, monthPos(y + 1, 6)},
                        Case{"no split below the start cost", 0, 12 * y}}) {
    SCOPED_TRACE(c.name);
    Int1 cnt({Dim{1, 2}}), nsec({Dim{1, 2}}, 1);
    Int2 yl({Dim{1, 2}, Dim{0, 70}}), sf({Dim{1, 2}, Dim{1, 80}}, 1), sl({Dim{1, 2}, Dim{1, 80}}, 20);
    Int2 pos({Dim{1, 2}, Dim{0, 120}}, -3);
    Real4 d({Dim{1, 2}, Dim{1, 1}, Dim{1, 20}, Dim{1, 14}}, 0.0f);
    for (int k = 1; k <= 20; ++k) {
      for (int m = 1; m <= 12; ++m) {
        const int t = monthPos(k, m) - monthPos(y - 2, 12);  // window index
        d(1, 1, k, m) = c.i == 0 ? (t % 2 == 0 ? 1000.0f : -1000.0f) : (t > c.i ? 1.0f : 0.0f);
      }
    }
    cnt(1) = 1;
    cnt(2) = -1;
    yl(1, 0) = 0;
    yl(1, 1) = y;
    yl(1, 2) = 20;
    yl(2, 1) = y;
    const Int2 yl0 = yl;
    hopontu(2, cnt, yl, pos, nsec, sf, sl, d, 24);
    EXPECT_EQ(pos(1, 1), c.expected);
    EXPECT_EQ(pos(1, 0), -3);
    EXPECT_EQ(pos(1, 2), -3);
    for (int i = 0; i <= 120; ++i) EXPECT_EQ(pos(2, i), -3);
    for (int s = 1; s <= 2; ++s)
      for (int i = 0; i <= 70; ++i) EXPECT_EQ(yl(s, i), yl0(s, i));  // the year list is input only
  }
}

TEST(Predetkt, SpanListEndsAndSquaredAnnualShifts) {
  // Sections 5..45 and 20..58 of station 6 (annual step of -0.9 after year 30); station 1
  // has no break, station 2 no section, station 3 one section of 5 years (no window start).
  std::vector<SynthSection> secs = {{6, 5, 45, {}}, {6, 20, 58, {1, 2, 3}}, {1, 10, 40, {}},
                                    {3, 30, 34, {}}};
  const Network n(setup(11, {{6, 30, 12, -0.9f, 0.0f}, {3, 31, 12, 3.0f, 0.0f}}), secs);
  Int1 spanF({Dim{1, kNs}}), spanL({Dim{1, kNs}});
  Int2 yl({Dim{1, kNs}, Dim{0, 70}});
  Real2 size({Dim{1, kNs}, Dim{1, 70}});
  Int2 sec({Dim{1, kNs}, Dim{1, 70}});
  struct Case {
    int st, spanF, spanL;
    std::vector<int> list;  // entries 0..count + 1
  };
  for (const Case& c : {Case{6, 5, 58, {4, 30, 58}}, Case{1, 10, 40, {9, 40}},
                        Case{2, kNy, 0, {kNy - 1, 0}}, Case{3, 30, 34, {29, 34}}}) {
    SCOPED_TRACE(c.st);
    int count = -5;
    predetkt(kNy, c.st, spanF, spanL, count, yl, n.nsec, n.sf, n.sl, n.d, size, sec, 9, 1.4f);
    EXPECT_EQ(spanF(c.st), c.spanF);
    EXPECT_EQ(spanL(c.st), c.spanL);
    ASSERT_EQ(count + 2, static_cast<int>(c.list.size()));
    for (int i = 0; i <= count + 1; ++i) EXPECT_EQ(yl(c.st, i), c.list[i]) << i;
  }
  int count = 0;
  predetkt(kNy, 6, spanF, spanL, count, yl, n.nsec, n.sf, n.sl, n.d, size, sec, 9, 1.4f);
  EXPECT_EQ(sec(6, 1), 1);
  EXPECT_NEAR(size(6, 1), 0.81f, 0.2f);
}

// ---------------------------------------------------------------------------------------
// Outlier reconciliation. One station, kept years 1..10, break after year f = 5: working
// difference values 0 up to year 5 and 1 after; saved (observed) values equal to them except
// where a case sets them. Flag 2 everywhere except where a case sets it.
struct Month {
  int year, month, flag;
  float saved;
};
struct HocompCase {
  const char* name;
  std::vector<std::pair<int, int>> sections;  // spans
  std::vector<Month> months;
  std::vector<std::pair<int, int>> restored;  // year, month
};

TEST(Hocomp, RestoresOutlierMonthsThatFitTheOtherSide) {
  const std::vector<HocompCase> cases = {
      {"run after the break at the old level is restored", {{1, 10}},
       {{6, 1, 8, 0.0f}, {6, 2, 7, 0.1f}}, {{6, 1}, {6, 2}}},
      {"next January ordinary: nothing", {{1, 10}}, {{6, 2, 8, 0.0f}}, {}},
      {"missing month inside the run keeps its flag", {{1, 10}},
       {{6, 1, 7, 0.0f}, {6, 2, 9, 0.0f}, {6, 3, 7, 0.0f}}, {{6, 1}, {6, 3}}},
      {"equal fit restores", {{1, 10}}, {{6, 1, 8, -1.0f}}, {{6, 1}}},
      {"observed values at the new level: kept replaced", {{1, 10}}, {{6, 1, 8, 1.4f}}, {}},
      {"run over January to November is never judged", {{1, 10}},
       {{6, 1, 8, 0.0f}, {6, 2, 8, 0.0f}, {6, 3, 8, 0.0f}, {6, 4, 8, 0.0f}, {6, 5, 8, 0.0f},
        {6, 6, 8, 0.0f}, {6, 7, 8, 0.0f}, {6, 8, 8, 0.0f}, {6, 9, 8, 0.0f}, {6, 10, 8, 0.0f},
        {6, 11, 8, 0.0f}},
       {}},
      {"run before the break at the new level is restored", {{1, 10}},
       {{5, 12, 8, 1.0f}, {5, 11, 7, 0.9f}, {5, 10, 9, 0.0f}}, {{5, 12}, {5, 11}}},
      {"break in the second-to-last year of its only section: not treated", {{1, 6}},
       {{6, 1, 8, 0.0f}}, {}},
      {"first holding section decides", {{1, 10}, {2, 9}}, {{6, 1, 8, 0.0f}}, {{6, 1}}},
  };
  for (const HocompCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int ny = 10;
    Int1 cnt({Dim{1, 1}}, 1), nsec({Dim{1, 1}});
    Int2 yl({Dim{1, 1}, Dim{0, 70}}), sf({Dim{1, 1}, Dim{1, 80}}), sl({Dim{1, 1}, Dim{1, 80}});
    yl(1, 0) = 0;
    yl(1, 1) = 5;
    yl(1, 2) = ny;
    nsec(1) = static_cast<int>(c.sections.size());
    const int ne = nsec(1);
    Real4 d({Dim{1, 1}, Dim{1, ne}, Dim{1, ny}, Dim{1, 14}});
    Real3 x({Dim{1, 1}, Dim{1, ny}, Dim{1, 14}});
    Int3 q({Dim{1, 1}, Dim{1, ny}, Dim{1, 12}}, 2);
    for (int e = 1; e <= ne; ++e) {
      sf(1, e) = c.sections[e - 1].first;
      sl(1, e) = c.sections[e - 1].second;
    }
    for (int k = 1; k <= ny; ++k)
      for (int m = 1; m <= 12; ++m) {
        for (int e = 1; e <= ne; ++e) d(1, e, k, m) = k > 5 ? 1.0f : 0.0f;
        x(1, k, m) = k > 5 ? 11.0f : 10.0f;
      }
    if (ne == 2) {
      // The second section sees the break much smaller: alone it would not restore.
      for (int k = 6; k <= ny; ++k)
        for (int m = 1; m <= 12; ++m) d(1, 2, k, m) = 0.1f;
    }
    Real4 ds = d;
    Real3 xs = x;
    for (const Month& mo : c.months) {
      q(1, mo.year, mo.month) = mo.flag;
      for (int e = 1; e <= ne; ++e) ds(1, e, mo.year, mo.month) = mo.saved + 0.01f * (e - 1);
      xs(1, mo.year, mo.month) = 100.0f + mo.saved;
    }
    const Real4 d0 = d;
    const Real3 x0 = x;
    const Int3 q0 = q;
    hocomp(1, cnt, yl, nsec, sf, sl, d, ds, xs, x, q);
    for (int k = 1; k <= ny; ++k) {
      for (int m = 1; m <= 12; ++m) {
        bool restored = false;
        for (const auto& [ry, rm] : c.restored) restored = restored || (ry == k && rm == m);
        SCOPED_TRACE(testing::Message() << "year " << k << " month " << m);
        if (restored) {
          EXPECT_EQ(q(1, k, m), 2);
          EXPECT_EQ(x(1, k, m), xs(1, k, m));
          for (int e = 1; e <= ne; ++e) EXPECT_EQ(d(1, e, k, m), ds(1, e, k, m));
        } else {
          EXPECT_EQ(q(1, k, m), q0(1, k, m));
          EXPECT_EQ(x(1, k, m), x0(1, k, m));
          for (int e = 1; e <= ne; ++e) EXPECT_EQ(d(1, e, k, m), d0(1, e, k, m));
        }
      }
    }
  }
}

// A month that an examined station gets back (January after a break, saved at the old
// level) stays replaced while the station is skipped.
TEST(Hocomp, SkipsStationsNotExamined) {
  Int1 cnt({Dim{1, 1}}, -1), nsec({Dim{1, 1}}, 1);
  Int2 yl({Dim{1, 1}, Dim{0, 70}}), sf({Dim{1, 1}, Dim{1, 80}}, 1), sl({Dim{1, 1}, Dim{1, 80}}, 10);
  yl(1, 1) = 5;
  yl(1, 2) = 10;
  Real4 d({Dim{1, 1}, Dim{1, 1}, Dim{1, 10}, Dim{1, 14}}, 0.0f);
  for (int k = 6; k <= 10; ++k)
    for (int c = 1; c <= 14; ++c) d(1, 1, k, c) = 1.0f;
  Real4 ds = d;
  Real3 x({Dim{1, 1}, Dim{1, 10}, Dim{1, 14}}, 0.0f), xs = x;
  Int3 q({Dim{1, 1}, Dim{1, 10}, Dim{1, 12}}, 2);
  q(1, 6, 1) = 8;
  ds(1, 1, 6, 1) = 0.0f;
  xs(1, 6, 1) = 4.0f;
  hocomp(1, cnt, yl, nsec, sf, sl, d, ds, xs, x, q);
  EXPECT_EQ(q(1, 6, 1), 8);
  EXPECT_EQ(d(1, 1, 6, 1), 1.0f);
  EXPECT_EQ(x(1, 6, 1), 0.0f);

  cnt(1) = 1;  // examined: the month is restored
  hocomp(1, cnt, yl, nsec, sf, sl, d, ds, xs, x, q);
  EXPECT_EQ(q(1, 6, 1), 2);
  EXPECT_EQ(d(1, 1, 6, 1), 0.0f);
  EXPECT_EQ(x(1, 6, 1), 4.0f);
}

}  // namespace
}  // namespace homog
