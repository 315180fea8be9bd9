// Break-list merge (noredin), network thinning (noredun), reduction of pre-detected breaks
// (noreduy2, noreduy) and removal of insignificant breaks (kivesz).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/support.h"

namespace homog {
namespace {

// The break list and the candidate list of a run, at the shapes of the run arrays.
struct Lists {
  explicit Lists(int ns_) : ns(ns_) {
    const Dim S{1, ns}, P{0, kBreakSlots}, B{1, kBreakSlots}, T{1, kMaxShortTerm};
    cF1 = Int1({S}, 1);
    cL1 = Int1({S}, 40);
    cnt = Int1({S}, 0);
    cntDet = Int1({S}, 0);
    candCnt = Int1({S}, 0);
    pos = Int2({S, P});
    py = Int2({S, P}, -7);
    pm = Int2({S, P}, -7);
    size = Real2({S, B});
    sec = Int2({S, B});
    cls = Int2({S, B});
    clsDet = Int2({S, B});
    candPos = Int2({S, T});
    candSec = Int2({S, T});
    candCls = Int2({S, T});
    candSize = Real2({S, T});
  }
  // Appends a break to the existing (detected) list of station s.
  void addBreak(int s, int p, float sz, int c, int section = 1) {
    const int j = ++cntDet(s);
    pos(s, j) = p;
    size(s, j) = sz;
    clsDet(s, j) = c;
    sec(s, j) = section;
  }
  void addCandidate(int s, int p, float sz, int c, int section = 1) {
    const int j = ++candCnt(s);
    candPos(s, j) = p;
    candSize(s, j) = sz;
    candCls(s, j) = c;
    candSec(s, j) = section;
  }
  void merge(int m = 5) {
    noredin(ns, 40, cF1, cL1, candCnt, cntDet, cnt, candPos, pos, candSize, size, candSec, sec,
            candCls, clsDet, cls, m);
  }
  void thin(int PF, int PL, int w = 2) {
    noredun(ns, cF1, cL1, PF, PL, cnt, pos, py, pm, size, sec, cls, w);
  }
  // Sets the merged list of station s directly (positions ascending), with its list ends.
  void setList(int s, const std::vector<int>& p, const std::vector<float>& sz,
               const std::vector<int>& c) {
    cnt(s) = static_cast<int>(p.size());
    pos(s, 0) = (cF1(s) - 1) * 12;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const int j = static_cast<int>(i) + 1;
      pos(s, j) = p[i];
      size(s, j) = sz[i];
      cls(s, j) = c[i];
      sec(s, j) = 10 + j;
    }
    pos(s, cnt(s) + 1) = cL1(s) * 12;
  }
  std::vector<int> positions(int s) const {
    std::vector<int> out;
    for (int j = 1; j <= cnt(s); ++j) out.push_back(pos(s, j));
    return out;
  }

  int ns;
  Int1 cF1, cL1, cnt, cntDet, candCnt;
  Int2 pos, py, pm, sec, cls, clsDet, candPos, candSec, candCls;
  Real2 size, candSize;
};

// The record of the fatal stop that f ends with, or "<no stop>".
std::string fatalRecord(const std::function<void()>& f) {
  try {
    f();
  } catch (const FatalStop& stop) {
    return stop.record;
  }
  return "<no stop>";
}

using V = std::vector<int>;

// ---- noredin ----

TEST(Noredin, DropsCandidatesCloserThanMToTheListEnds) {
  // Homogenized period kept years 3..20: list ends 24 and 240.
  Lists l(1);
  l.cF1(1) = 3;
  l.cL1(1) = 20;
  for (int p : {28, 29, 100, 235, 236}) l.addCandidate(1, p, 1.0f, 2);
  l.merge();
  EXPECT_EQ(l.positions(1), (V{29, 100, 235}));
  EXPECT_EQ(l.pos(1, 0), 24);
  EXPECT_EQ(l.pos(1, 4), 240);
}

TEST(Noredin, KeepsTheLowerClassThenTheLargerSizeOfClosePairs) {
  struct Case {
    const char* what;
    int p1, c1;
    float s1;
    int p2, c2;
    float s2;
    V expected;
  };
  const Case cases[] = {
      {"4 apart, class 2 first", 100, 2, 9.0f, 104, 1, 1.0f, {104}},
      {"4 apart, class 2 second", 100, 1, 1.0f, 104, 2, 9.0f, {100}},
      {"class 0 beats class 1", 100, 1, 9.0f, 102, 0, 1.0f, {102}},
      {"5 apart: both stay", 100, 1, 1.0f, 105, 2, 1.0f, {100, 105}},
      {"equal classes, smaller size first", 100, 1, 0.5f, 103, 1, 0.8f, {103}},
      {"equal classes, smaller size second", 100, 1, 0.8f, 103, 1, 0.5f, {100}},
      {"equal classes and sizes: the later goes", 100, 1, 0.5f, 103, 1, 0.5f, {100}},
  };
  for (const Case& c : cases) {
    Lists l(1);
    l.addBreak(1, c.p1, c.s1, c.c1);
    l.addCandidate(1, c.p2, c.s2, c.c2);
    l.merge();
    EXPECT_EQ(l.positions(1), c.expected) << c.what;
  }
}

TEST(Noredin, ThinsFromTheTopOfTheList) {
  // 13 and 16 are judged first and 13 goes; then 10 and 16 lie 6 apart.
  Lists l(1);
  l.addCandidate(1, 10, 1.0f, 1, 1);
  l.addCandidate(1, 13, 2.0f, 1, 2);
  l.addBreak(1, 16, 3.0f, 1, 3);
  l.merge();
  EXPECT_EQ(l.positions(1), (V{10, 16}));
  EXPECT_EQ(l.sec(1, 1), 1);
  EXPECT_EQ(l.sec(1, 2), 3);
  EXPECT_FLOAT_EQ(l.size(1, 2), 3.0f);
}

TEST(Noredin, SortsCandidatesIntoTheListWithTheirValues) {
  Lists l(2);
  l.addBreak(1, 200, 0.7f, 1, 4);
  l.addBreak(1, 300, 0.9f, 1, 5);
  l.addCandidate(1, 350, 0.2f, 2, 6);
  l.addCandidate(1, 100, 0.3f, 0, 7);
  // Same month: the candidate comes first, so on equal class and size the break goes.
  l.addCandidate(1, 200, 0.7f, 1, 8);
  l.cntDet(2) = -1;  // counts below 0 count as 0
  l.candCnt(2) = -3;
  l.merge();
  EXPECT_EQ(l.positions(1), (V{100, 200, 300, 350}));
  EXPECT_EQ(l.cnt(1), 4);
  const int secs[] = {7, 8, 5, 6}, classes[] = {0, 1, 1, 2};
  const float sizes[] = {0.3f, 0.7f, 0.9f, 0.2f};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(l.sec(1, j), secs[j - 1]);
    EXPECT_EQ(l.cls(1, j), classes[j - 1]);
    EXPECT_FLOAT_EQ(l.size(1, j), sizes[j - 1]);
  }
  EXPECT_EQ(l.pos(1, 0), 0);
  EXPECT_EQ(l.pos(1, 5), 480);
  EXPECT_EQ(l.cnt(2), 0);
  EXPECT_EQ(l.pos(2, 0), 0);
  EXPECT_EQ(l.pos(2, 1), 480);
}

TEST(Noredin, StationWithoutHomogenizedPeriodIsNotExamined) {
  Lists l(1);
  l.cL1(1) = 0;
  l.addBreak(1, 100, 1.0f, 1);
  l.addCandidate(1, 200, 1.0f, 2);
  l.pos(1, 0) = -5;
  l.merge();
  EXPECT_EQ(l.cnt(1), -1);
  EXPECT_EQ(l.pos(1, 0), -5);
  EXPECT_EQ(l.pos(1, 1), 100);
}

TEST(Noredin, HoldsAFullCandidateListTogetherWithAFullBreakList) {
  // 119 breaks and 180 close class-2 candidates: 299 entries before the thinning.
  Lists l(1);
  l.cL1(1) = 100;
  for (int i = 1; i <= 119; ++i) l.addBreak(1, 10 * i, 1.0f, 1);
  for (int i = 1; i <= 119; ++i) l.addCandidate(1, 10 * i + 1, 5.0f, 2);
  for (int i = 1; i <= 61; ++i) l.addCandidate(1, 10 * i + 2, 5.0f, 2);
  ASSERT_EQ(l.candCnt(1), kMaxShortTerm);
  l.merge();
  ASSERT_EQ(l.cnt(1), 119);
  for (int j = 1; j <= 119; ++j) ASSERT_EQ(l.pos(1, j), 10 * j);
  EXPECT_EQ(l.pos(1, 120), 1200);
}

TEST(Noredin, TooManyBreaksAtAStationIsFatalAbove119) {
  for (int n : {119, 120}) {
    Lists l(3);
    l.cL1(3) = 110;
    for (int i = 1; i <= n; ++i) l.addCandidate(3, 10 * i, 1.0f, 1);
    const std::string rec = fatalRecord([&] { l.merge(); });
    if (n == 119) {
      EXPECT_EQ(rec, "<no stop>");
      EXPECT_EQ(l.cnt(3), 119);
    } else {
      EXPECT_EQ(rec, "  Too many IHs(?) in series:  3");
    }
  }
}

// ---- noredun ----

// Ten stations with homogenized periods 1..40 (list ends 0 and 480).
Lists tenStations() {
  Lists l(10);
  for (int s = 1; s <= 10; ++s) l.setList(s, {}, {}, {});
  return l;
}

TEST(Noredun, ThinsABreakSharedByMostStationsAndLeavesOneSharedByFew) {
  Lists l = tenStations();
  // Eight stations break within 200 +- 1: sizes 1..8, so the weights grow with the size.
  // Three stations share month 300.
  for (int s = 1; s <= 8; ++s) {
    std::vector<int> p{200 + (s % 3) - 1};
    if (s <= 3) p.push_back(300);
    std::vector<float> sz(p.size(), static_cast<float>(s));
    l.setList(s, p, sz, std::vector<int>(p.size(), 1));
  }
  l.thin(1, 40);
  // The threshold is 4.9: the four lightest breaks near 200 go, 4 stations keep theirs.
  for (int s = 1; s <= 8; ++s) {
    const bool near200 = l.cnt(s) > 0 && l.pos(s, 1) < 250;
    EXPECT_EQ(near200, s > 4) << "station " << s;
    if (s <= 3) {
      EXPECT_EQ(l.pos(s, l.cnt(s)), 300) << "station " << s;
    }
  }
}

TEST(Noredun, ExactlyOneBreakGoesWhenFiveOfTenShare) {
  // 5 >= 4.9: one goes, then 4 < 4.9. A break one month after its lower list end has
  // weight (1 x (b - p)) div (b - p + 1) = 0 and goes first despite its size.
  Lists l = tenStations();
  l.cF1(5) = 17;  // list end 192
  for (int s = 1; s <= 5; ++s) {
    const int p = s == 5 ? 193 : 193 + s;
    l.setList(s, {p}, {s == 5 ? 100.0f : 1.0f}, {1});
  }
  l.thin(1, 40);
  EXPECT_EQ(l.cnt(5), 0);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(l.cnt(s), 1) << "station " << s;
}

TEST(Noredun, RemovesClassTwoFirstThenOne) {
  Lists l = tenStations();
  for (int s = 1; s <= 6; ++s) {
    // Stations 1..3 class 1 and light, 4..6 class 2 and heavy.
    l.setList(s, {240}, {s <= 3 ? 0.1f : 5.0f + static_cast<float>(s)}, {s <= 3 ? 1 : 2});
  }
  l.thin(1, 40);
  // Threshold 4.9: two breaks go, both of class 2 (the lighter two, stations 4 and 5).
  EXPECT_EQ((V{l.cnt(1), l.cnt(2), l.cnt(3), l.cnt(4), l.cnt(5), l.cnt(6)}),
            (V{1, 1, 1, 0, 0, 1}));
}

TEST(Noredun, FormWithoutClassesTreatsEveryBreakAlike) {
  // Classes hold no meaning in this form (7 would stop the by-class form).
  Lists l = tenStations();
  for (int s = 1; s <= 6; ++s) l.setList(s, {240}, {static_cast<float>(7 - s)}, {7});
  noredun(l.ns, l.cF1, l.cL1, 1, 40, l.cnt, l.pos, l.py, l.pm, l.size, 2);
  // Threshold 4.9: the two lightest (stations 6 and 5) go.
  EXPECT_EQ((V{l.cnt(1), l.cnt(2), l.cnt(3), l.cnt(4), l.cnt(5), l.cnt(6)}),
            (V{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(l.py(1, 1), 20);
  EXPECT_EQ(l.pm(1, 1), 12);
}

TEST(Noredun, ConvertsPositionsToBreakYearsAndMonths) {
  Lists l = tenStations();
  l.setList(1, {12, 13, 250}, {1, 1, 1}, {1, 1, 1});
  l.cL1(2) = 0;  // no homogenized period: count -1, nothing written
  l.cnt(2) = -1;
  l.thin(1, 40);
  ASSERT_EQ(l.cnt(1), 3);
  EXPECT_EQ((V{l.py(1, 1), l.py(1, 2), l.py(1, 3), l.py(1, 4)}), (V{1, 2, 21, 40}));
  EXPECT_EQ((V{l.pm(1, 1), l.pm(1, 2), l.pm(1, 3), l.pm(1, 4)}), (V{12, 1, 10, 12}));
  EXPECT_EQ(l.py(1, 0), -7);  // entry 0 is the caller's
  EXPECT_EQ(l.pm(1, 0), -7);
  EXPECT_EQ(l.py(2, 1), -7);
  EXPECT_EQ(l.cnt(2), -1);
}

TEST(Noredun, StationWithoutHomogenizedPeriodIsNeverActive) {
  // Five of ten sharing 200 would lose one; an eleventh station without period (and a break
  // list left over) changes neither the active count nor the lists.
  Lists l(11);
  for (int s = 1; s <= 10; ++s) l.setList(s, s <= 4 ? V{200} : V{}, {2.0f}, {1});
  l.setList(11, {200}, {0.0f}, {2});
  l.cL1(11) = 0;
  l.cF1(11) = 40;
  l.cnt(11) = -1;
  l.thin(1, 40);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(l.cnt(s), 1);
  EXPECT_EQ(l.cnt(11), -1);
}

TEST(Noredun, MonthsWithoutActiveStationsAreLeftAlone) {
  // The coherent period 1..40 reaches past every station's period (three with 1..20, one
  // with none): from month 238 on no station is active and nothing is shared, so nothing
  // goes and nothing stops, not even the break of a station near its own end.
  Lists l(4);
  for (int s = 1; s <= 3; ++s) {
    l.cL1(s) = 20;
    l.setList(s, {}, {}, {});
  }
  l.setList(1, {100, 239}, {1.0f, 1.0f}, {1, 1});
  l.cL1(4) = 0;
  l.cnt(4) = -1;
  EXPECT_EQ(fatalRecord([&] { l.thin(1, 40); }), "<no stop>");
  EXPECT_EQ(l.positions(1), (V{100, 239}));
}

TEST(Noredun, MultipleHighBreaksAtTheSamePositionIsFatal) {
  // Breaks that cannot be removed: a class outside 0..2, or a break weight of 1e8.
  // Break at month 2 of a list 0..480: weight (2 x 478) div 480 = 1, times the size.
  struct Case {
    int cls;
    float size;
    bool stops;
  };
  const Case cases[] = {{3, 1.0f, true}, {1, 100000000.0f, true}, {1, 99999992.0f, false}};
  for (const Case& c : cases) {
    Lists l(4);
    for (int s = 1; s <= 4; ++s) l.setList(s, {}, {}, {});
    l.setList(1, {2}, {c.size}, {c.cls});
    l.setList(2, {3}, {c.size}, {c.cls});
    const std::string rec = fatalRecord([&] { l.thin(1, 40); });
    if (c.stops) {
      EXPECT_EQ(rec, "  Multiple high breaks at the same position (?)") << c.cls;
    } else {
      EXPECT_EQ(rec, "<no stop>");
      EXPECT_EQ(l.cnt(1) + l.cnt(2), 1);
    }
  }
}

TEST(Noredun, NetworkTotalOfBreaksIsFatalAt7200Entries) {
  // 60 stations with 119 breaks: 60 x 120 = 7200 list entries (upper list ends included).
  // The coherent period 1..1 keeps the thinning away from the breaks.
  for (int last : {118, 119}) {
    Lists l(60);
    std::vector<int> p;
    for (int i = 1; i <= 119; ++i) p.push_back(10 * i + 5);
    for (int s = 1; s <= 60; ++s) {
      l.cL1(s) = 101;
      const int n = s == 60 ? last : 119;
      l.setList(s, std::vector<int>(p.begin(), p.begin() + n), std::vector<float>(n, 1.0f),
                std::vector<int>(n, 1));
    }
    const std::string rec = fatalRecord([&] { l.thin(1, 1); });
    EXPECT_EQ(rec, last == 119 ? "  The total number of breaks is too high (?)" : "<no stop>");
  }
}

// ---- noreduy2 ----

// A sub-network's detection year lists (positions are kept indices).
struct YearLists {
  explicit YearLists(int ns_) : ns(ns_) {
    const Dim S{1, ns}, P{0, kYearListSlots}, B{1, kYearListSlots}, E{1, kMaxSections};
    cF1 = Int1({S}, 1);
    cL1 = Int1({S}, 40);
    cntIn = Int1({S}, 0);
    cntOut = Int1({S}, -9);
    posIn = Int2({S, P});
    posOut = Int2({S, P}, -9);
    size = Real2({S, B});
    sec = Int2({S, B}, 1);
    sd = Real2({S, E}, 0.5f);
    for (int s = 1; s <= ns; ++s) set(s, {}, {});
  }
  void set(int s, const std::vector<int>& y, const std::vector<float>& sz) {
    cntIn(s) = static_cast<int>(y.size());
    posIn(s, 0) = cF1(s) - 1;
    for (std::size_t i = 0; i < y.size(); ++i) {
      posIn(s, static_cast<int>(i) + 1) = y[i];
      size(s, static_cast<int>(i) + 1) = sz[i];
    }
    posIn(s, cntIn(s) + 1) = cL1(s);
  }
  void reduce(float threshold, const SignificanceTable& att) {
    noreduy2(ns, cF1, cL1, 1, 40, cntIn, posIn, size, sec, sd, cntOut, posOut, threshold, att);
  }
  V out(int s) const {
    V o;
    for (int j = 1; j <= cntOut(s); ++j) o.push_back(posOut(s, j));
    return o;
  }
  int ns;
  Int1 cF1, cL1, cntIn, cntOut;
  Int2 posIn, posOut, sec;
  Real2 size, sd;
};

class Noreduy2 : public ::testing::Test {
 protected:
  SignificanceTable att = test::exampleAttab();
  // Significance value of a break with segments l1, l2, squared shift d and sd 0.5.
  float value(float l1, float l2, float d) {
    float v = 0.0f;
    tproba(l1, l2, d, 0.5f, att, v);
    return v;
  }
};

TEST_F(Noreduy2, RemovesABreakWhoseValueEqualsTheThresholdAndKeepsTheInput) {
  const float v = value(15.0f, 25.0f, 0.4f);
  for (float threshold : {v, std::nextafter(v, 0.0f)}) {
    YearLists l(4);
    l.set(1, {15}, {0.4f});
    l.reduce(threshold, att);
    EXPECT_EQ(l.out(1).size(), threshold == v ? 0u : 1u);
    EXPECT_EQ(l.cntIn(1), 1);
    EXPECT_EQ(l.posIn(1, 1), 15);
    EXPECT_EQ(l.posOut(1, l.cntOut(1) + 1), 40);
  }
}

TEST_F(Noreduy2, EqualSmallestValuesRemoveTheEarlierBreak) {
  // Breaks at 10 and 30 of 0..40 with equal shifts have equal values (10 + 20, 20 + 10).
  YearLists l(4);
  l.set(1, {10, 30}, {0.3f, 0.3f});
  l.reduce(value(10.0f, 20.0f, 0.3f), att);
  EXPECT_EQ(l.out(1), (V{30}));
}

TEST_F(Noreduy2, ThinsBreaksSharedByHalfOfTheActiveStations) {
  // Two of four active stations break at year 20: threshold 1.9, the lighter goes.
  // A fifth station is active when its clipped period ends 3 years after 20, not 2: then
  // 2 < 2.4 and both stay. A threshold of -1 keeps step 1 from removing anything.
  for (int last5 : {22, 23}) {
    YearLists l(5);
    l.cL1(5) = last5;
    l.set(5, {}, {});
    l.set(1, {20}, {0.9f});
    l.set(2, {20}, {0.4f});
    l.reduce(-1.0f, att);
    if (last5 == 22) {
      EXPECT_EQ(l.out(1), (V{20}));
      EXPECT_EQ(l.out(2), (V{}));
    } else {
      EXPECT_EQ(l.out(1), (V{20}));
      EXPECT_EQ(l.out(2), (V{20}));
    }
  }
}

TEST_F(Noreduy2, RemovesOneBreakWhenEveryActiveStationBreaksWithinAYear) {
  // Five active stations, all with a break within 19..21, none shared by three. Station 1's
  // first break (19, weight 1 x 50) sets the running minimum, so its lighter break at 21
  // (weight 1 x 1) is not looked at; station 2's break at 20 (weight 10 x 2) goes.
  YearLists l(5);
  l.set(1, {19, 21}, {50.0f, 1.0f});
  l.set(2, {20}, {2.0f});
  l.set(3, {19}, {3.0f});
  l.set(4, {21}, {3.0f});
  l.set(5, {20}, {4.0f});
  l.reduce(-1.0f, att);
  EXPECT_EQ(l.out(1), (V{19, 21}));
  EXPECT_EQ(l.out(2), (V{}));
  EXPECT_EQ(l.out(3), (V{19}));
  EXPECT_EQ(l.out(4), (V{21}));
  EXPECT_EQ(l.out(5), (V{20}));

  // In place (output = input) the result is the same.
  l.reduce(-1.0f, att);
  noreduy2(l.ns, l.cF1, l.cL1, 1, 40, l.cntIn, l.posIn, l.size, l.sec, l.sd, l.cntIn, l.posIn,
           -1.0f, att);
  for (int s = 1; s <= 5; ++s) {
    ASSERT_EQ(l.cntIn(s), l.cntOut(s));
    for (int j = 0; j <= l.cntIn(s) + 1; ++j) EXPECT_EQ(l.posIn(s, j), l.posOut(s, j));
  }
}

TEST_F(Noreduy2, SharedThinningEndsWhenNoBreakCanBeRemoved) {
  // Years 18..37 of the coherent period 1..40 have no active station (every period ends at
  // 20): 0 >= -0.1 holds there with nothing to remove. At year 10 both stations share a
  // break whose weight (10 x 10 div 20 = 5) x 2e7 is not below the start value 1e8.
  YearLists l(2);
  for (int s = 1; s <= 2; ++s) {
    l.cL1(s) = 20;
    l.set(s, {10}, {2.0e7f});
  }
  l.reduce(-1.0f, att);
  EXPECT_EQ(l.out(1), (V{10}));
  EXPECT_EQ(l.out(2), (V{10}));
  EXPECT_EQ(l.posOut(1, 2), 20);
}

TEST_F(Noreduy2, ExcludedStationKeepsItsCountAndIsNotWritten) {
  YearLists l(4);
  l.cL1(2) = 0;
  l.cntIn(2) = -1;
  l.reduce(1.65f, att);
  EXPECT_EQ(l.cntOut(2), -1);
  EXPECT_EQ(l.posOut(2, 0), -9);
}

// ---- noreduy ----

// noreduy reduces the list in place: count, positions, sizes and sections of the input.
using Noreduy = Noreduy2;
TEST_F(Noreduy, ReducesInPlace) {
  struct Case {
    const char* name;
    std::function<void(YearLists&)> prepare;
    float threshold;
    std::vector<V> lists;  // expected breaks of stations 1..4
    std::vector<int> counts;
  };
  const float v15 = value(15.0f, 25.0f, 0.4f);
  const std::vector<Case> cases = {
      {"a value equal to the threshold removes; the size is the squared shift as given",
       [](YearLists& l) { l.set(1, {15}, {0.4f}); }, v15, {{}, {}, {}, {}}, {0, 0, 0, 0}},
      {"a value just above the threshold stays",
       [](YearLists& l) { l.set(1, {15}, {0.4f}); }, std::nextafter(v15, 0.0f),
       {{15}, {}, {}, {}}, {1, 0, 0, 0}},
      {"equal smallest values remove the earlier break",
       [](YearLists& l) {
         l.set(1, {10, 30}, {0.3f, 0.3f});
         l.sec(1, 2) = 7;
       },
       value(10.0f, 20.0f, 0.3f), {{30}, {}, {}, {}}, {1, 0, 0, 0}},
      {"a station with count -1 is untouched and never active",
       [](YearLists& l) {
         l.set(1, {20}, {0.01f});
         l.cntIn(1) = -1;
         l.set(2, {20}, {5.0f});
       },
       1.0f, {{}, {20}, {}, {}}, {-1, 1, 0, 0}},
      {"the significance reduction runs at a station without clipped period",
       [](YearLists& l) {
         l.set(3, {15}, {0.01f});
         l.cL1(3) = 0;
       },
       1.0f, {{}, {}, {}, {}}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YearLists l(4);
    c.prepare(l);
    const Int2 pos0 = l.posIn;
    noreduy(l.ns, l.cF1, l.cL1, 1, 40, l.cntIn, l.posIn, l.size, l.sec, l.sd, c.threshold, att);
    for (int s = 1; s <= 4; ++s) {
      SCOPED_TRACE(s);
      ASSERT_EQ(l.cntIn(s), c.counts[s - 1]);
      if (l.cntIn(s) < 0) {
        for (int j = 0; j <= 2; ++j) EXPECT_EQ(l.posIn(s, j), pos0(s, j));
        continue;
      }
      V got;
      for (int j = 1; j <= l.cntIn(s); ++j) got.push_back(l.posIn(s, j));
      EXPECT_EQ(got, c.lists[s - 1]);
      EXPECT_EQ(l.posIn(s, l.cntIn(s) + 1), 40);  // the upper list end moves down
    }
  }
  // Sizes and sections move down with the positions.
  YearLists l(4);
  l.set(1, {10, 30}, {0.3f, 0.3f});
  l.sec(1, 2) = 7;
  noreduy(l.ns, l.cF1, l.cL1, 1, 40, l.cntIn, l.posIn, l.size, l.sec, l.sd,
          value(10.0f, 20.0f, 0.3f), att);
  EXPECT_EQ(l.sec(1, 1), 7);
  EXPECT_EQ(l.size(1, 1), 0.3f);
}

// ---- kivesz ----

TEST(Kivesz, RemovesTheLeastSignificantBreakOfEachRun) {
  struct Case {
    V keep;
    std::vector<float> val;
    V remaining;  // original entry numbers that stay
  };
  const Case cases[] = {
      {{1, 0, 0, 0, 1}, {0.9f, 0.3f, 0.5f, 0.4f, 0.8f}, {1, 3, 4, 5}},
      {{0, 1, 0}, {0.2f, 0.9f, 0.1f}, {2}},
      {{1, 0, 0}, {0.9f, 0.4f, 0.3f}, {1, 2}},  // the list end closes the last run
      {{0, 0, 0}, {0.3f, 0.1f, 0.1f}, {1, 3}},  // equal values: the first goes
      {{1, 1}, {0.1f, 0.2f}, {1, 2}},
      {{1, 0, 1}, {0.9f, 0.2f, 0.8f}, {1, 3}},  // a lone failure between kept breaks goes
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.keep.size());
    const Dim S{1, 2}, P{0, kBreakSlots}, B{1, kBreakSlots};
    Int1 cnt({S}, -1);
    Int2 py({S, P}), pm({S, P}), keep({S, B});
    Real2 s1({S, B}), s2({S, B}), val({S, B});
    cnt(2) = n;
    py(2, 0) = 4;
    pm(2, 0) = 12;
    for (int j = 1; j <= n; ++j) {
      py(2, j) = 10 * j;
      pm(2, j) = j;
      s1(2, j) = 0.1f * static_cast<float>(j);
      s2(2, j) = -0.1f * static_cast<float>(j);
      keep(2, j) = c.keep[static_cast<std::size_t>(j - 1)];
      val(2, j) = c.val[static_cast<std::size_t>(j - 1)];
    }
    py(2, n + 1) = 99;
    pm(2, n + 1) = 12;
    keep(2, n + 1) = 1;
    Int2 pd({S, P});
    for (int j = 0; j <= n + 1; ++j) pd(2, j) = 100 + j;
    if (c.remaining.size() % 2 == 0) {
      kivesz(2, cnt, py, pm, s1, s2, keep, val);
    } else {
      kivesz(2, cnt, py, pm, pd, s1, s2, keep, val);  // with a day list
    }
    EXPECT_EQ(cnt(1), -1);
    const int k = static_cast<int>(c.remaining.size());
    ASSERT_EQ(cnt(2), k);
    for (int j = 1; j <= k; ++j) {
      const int orig = c.remaining[static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(py(2, j), 10 * orig);
      EXPECT_EQ(pm(2, j), orig);
      EXPECT_FLOAT_EQ(s1(2, j), 0.1f * static_cast<float>(orig));
      EXPECT_FLOAT_EQ(s2(2, j), -0.1f * static_cast<float>(orig));
      EXPECT_EQ(keep(2, j), 1);
      if (c.remaining.size() % 2 == 1) {
        EXPECT_EQ(pd(2, j), 100 + orig);
      }
    }
    EXPECT_EQ(py(2, k + 1), 99);
    EXPECT_EQ(keep(2, k + 1), 1);
    EXPECT_EQ(py(2, 0), 4);
  }
}

// ---- noredut ----

// Second-pass lists (station, 0..70) of ns stations with homogenized periods cF1..cL1.
struct SecondPass {
  SecondPass(int ns_, int cf1, int cl1) : ns(ns_) {
    const Dim S{1, ns}, P{0, kYearListSlots}, B{1, kYearListSlots};
    cF1 = Int1({S}, cf1);
    cL1 = Int1({S}, cl1);
    cnt = Int1({S}, 0);
    pos = Int2({S, P}, -5);
    py = Int2({S, P}, -7);
    pm = Int2({S, P}, -7);
    shift = Real2({S, B}, -3.0f);
  }
  void set(int s, const std::vector<int>& p, const std::vector<float>& sh) {
    cnt(s) = static_cast<int>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      pos(s, static_cast<int>(i) + 1) = p[i];
      shift(s, static_cast<int>(i) + 1) = sh[i];
    }
  }
  void run(int PF, int PL) { noredut(ns, cF1, cL1, PF, PL, cnt, pos, py, pm, shift, 17); }
  std::vector<int> positions(int s) const {
    std::vector<int> out;
    for (int j = 1; j <= cnt(s); ++j) out.push_back(pos(s, j));
    return out;
  }

  int ns;
  Int1 cF1, cL1, cnt;
  Int2 pos, py, pm;
  Real2 shift;
};

TEST(Noredut, MergesCloseBreaksAtTheLargerShiftWithTheSummedShiftSquared) {
  struct Case {
    V in;
    std::vector<float> shifts;
    V out;
    std::vector<float> merged;  // signed, before squaring
  };
  const Case cases[] = {
      {{100, 134}, {0.5f, -0.3f}, {100}, {0.5f + -0.3f}},               // 34 apart: merged
      {{100, 135}, {0.5f, -0.3f}, {100, 135}, {0.5f, -0.3f}},           // 35 apart: two
      {{100, 120, 140}, {0.2f, 0.5f, 0.4f}, {120}, {0.2f + (0.5f + 0.4f)}},  // from the end
      {{100, 120}, {0.3f, -0.3f}, {120}, {0.3f + -0.3f}},               // equal: later stays
      {{50, 100, 200, 230}, {-1.0f, 0.2f, 0.1f, -0.4f}, {50, 100, 230}, {-1.0f, 0.2f, 0.1f + -0.4f}},
  };
  for (const Case& c : cases) {
    // Five quiet stations keep the thinning away (threshold 2.9).
    SecondPass l(6, 1, 40);
    l.set(1, c.in, c.shifts);
    l.run(1, 40);
    ASSERT_EQ(l.positions(1), c.out) << c.in.size();
    for (std::size_t i = 0; i < c.out.size(); ++i) {
      const int j = static_cast<int>(i) + 1;
      EXPECT_EQ(l.shift(1, j), c.merged[i] * c.merged[i]) << j;
      EXPECT_EQ(l.py(1, j), (c.out[i] - 1) / 12 + 1);
      EXPECT_EQ(l.pm(1, j), c.out[i] % 12 == 0 ? 12 : c.out[i] % 12);
    }
    const int n = l.cnt(1);
    EXPECT_EQ(l.pos(1, 0), 0);
    EXPECT_EQ(l.pos(1, n + 1), 480);
    EXPECT_EQ(std::pair(l.py(1, 0), l.pm(1, 0)), std::pair(0, 12));
    EXPECT_EQ(std::pair(l.py(1, n + 1), l.pm(1, n + 1)), std::pair(40, 12));
  }
}

TEST(Noredut, ThinsSharedBreaksWithinTheWindowBySquaredShift) {
  // Four active stations (threshold 1.9); coherent period 2..40 scans o = 30..462, the
  // stations reach month 492. Stations 1 and 2 break at o + offset of a scan end.
  struct Case {
    int p1, p2;
    int kept;  // breaks left of the two
  };
  const Case cases[] = {
      {479, 479, 1},  // o = 462: +17 counts
      {480, 480, 2},  // +18 does not
      {13, 13, 1},    // o = 30: -17 counts
      {12, 12, 2},    // -18 does not
  };
  for (const Case& c : cases) {
    SecondPass l(4, 1, 41);
    l.set(1, {c.p1}, {-0.9f});
    l.set(2, {c.p2}, {0.5f});
    l.run(2, 40);
    EXPECT_EQ(l.cnt(1) + l.cnt(2), c.kept) << c.p1;
    // The lighter squared shift goes, although -0.9 is the smaller signed one.
    if (c.kept == 1) {
      EXPECT_EQ(l.cnt(1), 1);
      EXPECT_EQ(l.shift(1, 1), 0.9f * 0.9f);
      EXPECT_EQ(l.pos(2, 1), 492);
    }
  }
}

TEST(Noredut, StationWithoutHomogenizedPeriodIsLeftUntouched) {
  SecondPass l(6, 1, 40);
  l.set(1, {100, 120}, {0.3f, 0.4f});
  l.cnt(4) = -1;
  l.cL1(4) = 0;
  l.pos(4, 1) = 100;
  l.pos(4, 2) = 110;
  l.shift(4, 1) = 0.7f;
  const SecondPass before = l;
  l.run(1, 40);
  EXPECT_EQ(l.cnt(4), -1);
  for (int j = 0; j <= kYearListSlots; ++j) {
    EXPECT_EQ(l.pos(4, j), before.pos(4, j));
    EXPECT_EQ(l.py(4, j), -7);
    EXPECT_EQ(l.pm(4, j), -7);
    if (j >= 1) { EXPECT_EQ(l.shift(4, j), before.shift(4, j)); }
  }
  EXPECT_EQ(l.positions(1), V{120});
}

}  // namespace
}  // namespace homog

namespace homog {
namespace {

// The merged list of one station: breaks at (kept year, month) (5, 3), (9, 7), (12, 1), (20, 6)
// with days 10, 20, 30, 5 and the list end (31, 12); the annual round kept (5, 3) and
// (20, 6) (the latter with a size below 0.0001), the seasonal round (9, 7) on another day
// and (20, 6) with a size below 0.0001. Station 2 was not examined.
TEST(ResultSizes, SizesFromBothRoundsAndBreaksThatBothRemoved) {
  const Dim S{1, 2}, P{0, kBreakSlots}, B{1, kBreakSlots};
  Int1 cnt({S}), cnt1({S}), cnt2({S});
  Int2 py({S, P}), pm({S, P}), pd({S, P}), py1({S, P}), pm1({S, P}), py2({S, P}), pm2({S, P});
  Real2 s1({S, B}), s2({S, B}), r1({S, B}), r2({S, B});
  const int years[] = {5, 9, 12, 20, 31}, months[] = {3, 7, 1, 6, 12}, days[] = {10, 20, 30, 5, 31};
  cnt(1) = 4;
  for (int j = 1; j <= 5; ++j) {
    py(1, j) = years[j - 1];
    pm(1, j) = months[j - 1];
    pd(1, j) = days[j - 1];
  }
  cnt1(1) = 2;
  py1(1, 1) = 5, pm1(1, 1) = 3, s1(1, 1) = 0.8f;
  py1(1, 2) = 20, pm1(1, 2) = 6, s1(1, 2) = 0.00005f;
  cnt2(1) = 2;
  py2(1, 1) = 9, pm2(1, 1) = 7, s2(1, 1) = -0.4f;
  py2(1, 2) = 20, pm2(1, 2) = 6, s2(1, 2) = -0.00009f;
  cnt(2) = cnt1(2) = cnt2(2) = -1;
  resultSizes(2, cnt, py, pm, &pd, cnt1, py1, pm1, s1, cnt2, py2, pm2, s2, r1, r2);
  ASSERT_EQ(cnt(1), 2);
  EXPECT_EQ(cnt(2), -1);
  const int wantYear[] = {5, 9, 31}, wantDay[] = {10, 20, 31};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(py(1, j), wantYear[j - 1]) << j;
    EXPECT_EQ(pd(1, j), wantDay[j - 1]) << j;
  }
  EXPECT_FLOAT_EQ(r1(1, 1), 0.8f);
  EXPECT_FLOAT_EQ(r2(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(r1(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(r2(1, 2), -0.4f);
}

// The final section holding a kept year: the first whose interior holds it, else the first
// that contains it, else none.
TEST(SectionHolding, InteriorFirstThenEnds) {
  const Dim S{1, 1}, E{1, kMaxSections};
  Int1 nsec({S}, 3);
  Int2 sf({S, E}), sl({S, E});
  const int bounds[3][2] = {{1, 12}, {12, 25}, {30, 40}};
  for (int e = 1; e <= 3; ++e) sf(1, e) = bounds[e - 1][0], sl(1, e) = bounds[e - 1][1];
  const struct {
    int year, want;
  } cases[] = {{12, 1}, {13, 2}, {1, 1}, {27, 0}, {40, 3}};
  for (const auto& c : cases) EXPECT_EQ(sectionHolding(nsec, sf, sl, 1, c.year), c.want) << "kept year " << c.year;
}

// Breaks of classes 0 and 1 take their own section. A class-2 break keeps its stored section
// when that is a final section containing its year, even where an earlier overlapping
// section holds the year too; otherwise it takes the section holding its year, or 0.
TEST(BreakDeviations, ClassTwoBreaksKeepAStoredSectionThatHoldsThem) {
  const Dim S{1, 1}, B{1, kBreakSlots}, E{1, kMaxSections};
  Int1 nsec({S}, 2);
  Int2 py({S, Dim{0, kBreakSlots}}), cls({S, B}), sec({S, B}), sf({S, E}), sl({S, E});
  Real2 sd13({S, E}), sd14({S, E}), sd1({S, B}), sd2({S, B});
  sf(1, 1) = 1, sl(1, 1) = 30, sf(1, 2) = 20, sl(1, 2) = 40;  // overlapping in 20..30
  sd13(1, 1) = 0.291f, sd14(1, 1) = 0.2f, sd13(1, 2) = 0.647f, sd14(1, 2) = 0.4f;
  const struct {
    int year, cls, sec;
    float sd1;
  } cases[] = {
      {10, 1, 2, 0.647f},  // a detected break keeps its section
      {25, 2, 2, 0.647f},  // stored section 2 holds it, though section 1 does too
      {20, 2, 2, 0.647f},  // at the first year of its stored section
      {35, 2, 1, 0.647f},  // stored section 1 does not contain it: the holding one
      {25, 2, 9, 0.291f},  // no such final section: the first holding one
      {50, 2, 1, 0.0f},    // no final section contains it
  };
  const int n = static_cast<int>(std::size(cases));
  Int1 cnt({S}, n);
  for (int j = 1; j <= n; ++j) {
    py(1, j) = cases[j - 1].year;
    cls(1, j) = cases[j - 1].cls;
    sec(1, j) = cases[j - 1].sec;
  }
  breakDeviations(1, cnt, py, cls, sec, nsec, sf, sl, sd13, &sd14, sd1, &sd2);
  for (int j = 1; j <= n; ++j) EXPECT_FLOAT_EQ(sd1(1, j), cases[j - 1].sd1) << "case " << j;
  EXPECT_FLOAT_EQ(sd2(1, 2), 0.4f);
  EXPECT_FLOAT_EQ(sd2(1, 5), 0.2f);
  EXPECT_FLOAT_EQ(sd2(1, 6), 0.0f);
}

}  // namespace
}  // namespace homog
