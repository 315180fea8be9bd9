// Coherence check of the network (ieaiezv) and of a pre-homogenization sub-network (ieaiezj).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/support.h"

namespace homog {
namespace {

using V = std::vector<int>;

const char* kNoCoherence =
    "\n  There is no enough spatial-temporal coherence,\n"
    "  therefore homogenisation has not been done.\n";

struct Periods {
  Periods(const V& f, const V& l) : ns(static_cast<int>(f.size())) {
    first = Int1({Dim{1, ns}});
    last = Int1({Dim{1, ns}});
    cF1 = Int1({Dim{1, ns}}, -5);
    cL1 = Int1({Dim{1, ns}}, -5);
    for (int s = 1; s <= ns; ++s) {
      first(s) = f[static_cast<std::size_t>(s - 1)];
      last(s) = l[static_cast<std::size_t>(s - 1)];
    }
  }
  int ns;
  Int1 first, last, cF1, cL1;
};

V values(const Int1& a) {
  V v;
  for (int i = a.lo(0); i <= a.hi(0); ++i) v.push_back(a(i));
  return v;
}

// ---- ieaiezv ----

TEST(Ieaiezv, LatestCoherentStretchOfANetworkWithEarlyEndsAndLateStarts) {
  // 60 years. Stations 1-4 end after year 20, 5-8 start in year 21 (years 21..29 are covered
  // by nobody), 9 starts in year 45, 10 in 51 and 11 in 52; all years are kept.
  test::SynthSetup setup;
  setup.ns = 11;
  setup.ny = 60;
  setup.seed = 77;
  setup.missingRate = 0.02;
  for (int s = 5; s <= 8; ++s) setup.lateStarts.push_back({s, 21});
  setup.lateStarts.push_back({9, 45});
  setup.lateStarts.push_back({10, 51});
  setup.lateStarts.push_back({11, 52});
  test::SynthNetwork net = test::makeSynthNetwork(setup);
  for (int s = 1; s <= 4; ++s) test::blankYears(net, s, 21, 60);
  int K = 0;
  Int1 KY, first, last;
  test::syntheticKeptSpans(net, K, KY, first, last);
  ASSERT_EQ(K, 60);
  ASSERT_EQ(values(first), (V{1, 1, 1, 1, 21, 21, 21, 21, 45, 51, 52}));
  ASSERT_EQ(values(last), (V{20, 20, 20, 20, 60, 60, 60, 60, 60, 60, 60}));

  test::TempDir dir;
  Int1 cF1({Dim{1, 11}}), cL1({Dim{1, 11}});
  int PF = -1, PL = -1, gap = -1;
  ieaiezv(11, K, first, last, cF1, cL1, PF, PL, gap, 9);
  // Years 60..30 are covered by 4 or more stations, 29 by none: PF = 29 - 9 + 1.
  EXPECT_EQ(PF, 21);
  EXPECT_EQ(PL, 60);
  EXPECT_EQ(gap, 1);  // years 20..10 form an earlier stretch
  // Stations 1-4 clip to 21..20 and are excluded; station 11 keeps 9 years (52..60, excluded),
  // station 10 keeps 10 years.
  EXPECT_EQ(values(cF1), (V{60, 60, 60, 60, 21, 21, 21, 21, 45, 51, 60}));
  EXPECT_EQ(values(cL1), (V{0, 0, 0, 0, 60, 60, 60, 60, 60, 60, 0}));
  EXPECT_FALSE(test::fileExists("Control message.txt"));
}

TEST(Ieaiezv, CoherentPeriodCases) {
  struct Case {
    const char* what;
    V first, last;
    int K, PF, PL, gap;
  };
  const Case cases[] = {
      {"four full stations", {1, 1, 1, 1}, {40, 40, 40, 40}, 40, 1, 40, 0},
      {"two groups of four",
       {1, 1, 1, 1, 31, 31, 31, 31},
       {20, 20, 20, 20, 60, 60, 60, 60},
       60,
       31,
       60,
       1},
      {"the fourth station ends early: the stretch is its span",
       {1, 1, 1, 5},
       {40, 40, 40, 30},
       40,
       5,
       30,
       0},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    Periods p(c.first, c.last);
    int PF = 0, PL = 0, gap = -1;
    ieaiezv(p.ns, c.K, p.first, p.last, p.cF1, p.cL1, PF, PL, gap, 9);
    EXPECT_EQ(PF, c.PF) << c.what;
    EXPECT_EQ(PL, c.PL) << c.what;
    EXPECT_EQ(gap, c.gap) << c.what;
    EXPECT_FALSE(test::fileExists("Control message.txt")) << c.what;
  }
}

TEST(Ieaiezv, ExcludesAStationWhoseClippedPeriodSpansNineYears) {
  test::TempDir dir;
  Periods p({1, 1, 1, 1, 32, 31}, {40, 40, 40, 40, 40, 40});
  int PF = 0, PL = 0, gap = 0;
  ieaiezv(p.ns, 40, p.first, p.last, p.cF1, p.cL1, PF, PL, gap, 9);
  EXPECT_EQ(values(p.cF1), (V{1, 1, 1, 1, 40, 31}));
  EXPECT_EQ(values(p.cL1), (V{40, 40, 40, 40, 0, 40}));
}

TEST(Ieaiezv, NoCoherenceWritesTheNoticeAndExcludesEveryStation) {
  struct Case {
    const char* what;
    V first, last;
  };
  const Case cases[] = {
      {"only three stations", {1, 1, 1}, {40, 40, 40}},
      {"periods too short", {1, 1, 1, 1, 1}, {9, 9, 9, 9, 9}},
      {"no station period", {1, 1, 1, 1}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::writeFile("Control message.txt", "earlier run\n");
    Periods p(c.first, c.last);
    int PF = 0, PL = 7, gap = 1;
    ieaiezv(p.ns, 40, p.first, p.last, p.cF1, p.cL1, PF, PL, gap, 9);
    EXPECT_EQ(PF, 40) << c.what;
    EXPECT_EQ(PL, 0) << c.what;
    EXPECT_EQ(gap, 0) << c.what;
    EXPECT_EQ(values(p.cF1), V(c.first.size(), 40)) << c.what;
    EXPECT_EQ(values(p.cL1), V(c.first.size(), 0)) << c.what;
    EXPECT_EQ(test::readFile("Control message.txt"), std::string("earlier run\n") + kNoCoherence)
        << c.what;
  }
}

// ---- ieaiezj ----

// Detection year lists of a sub-network: each station with its breaks, list ends at the span.
struct SubNetwork {
  SubNetwork(const V& f, const V& l) : p(f, l), ns(p.ns) {
    const Dim S{1, ns}, P{0, kYearListSlots}, B{1, kYearListSlots};
    cnt = Int1({S}, 0);
    pos = Int2({S, P});
    s1 = Real2({S, B});
    s2 = Real2({S, B});
    sec = Int2({S, B});
    for (int s = 1; s <= ns; ++s) set(s, {});
  }
  void set(int s, const V& years) {
    cnt(s) = static_cast<int>(years.size());
    pos(s, 0) = p.first(s) - 1;
    for (int j = 1; j <= cnt(s); ++j) {
      pos(s, j) = years[static_cast<std::size_t>(j - 1)];
      s1(s, j) = 0.1f * static_cast<float>(pos(s, j));
      s2(s, j) = 0.01f * static_cast<float>(pos(s, j));
      sec(s, j) = pos(s, j) + 100;
    }
    pos(s, cnt(s) + 1) = p.last(s);
  }
  void check(int K) {
    ieaiezj(ns, K, cnt, pos, s1, s2, sec, p.first, p.last, p.cF1, p.cL1, PF, PL, 9);
  }
  V list(int s) const {
    V v;
    for (int j = 0; j <= cnt(s) + 1; ++j) v.push_back(pos(s, j));
    return v;
  }
  Periods p;
  int ns;
  Int1 cnt;
  Int2 pos, sec;
  Real2 s1, s2;
  int PF = -1, PL = -1;
};

TEST(Ieaiezj, ThreeStationsAreEnoughAndTheLatestCoveredYearsBound) {
  // Starts 1, 5 and 10: the lowest year covered by all three is 19, so PF = 10.
  test::TempDir dir;
  SubNetwork n({1, 5, 10}, {40, 40, 40});
  n.check(40);
  EXPECT_EQ(n.PF, 10);
  EXPECT_EQ(n.PL, 40);
  EXPECT_EQ(values(n.p.cF1), (V{10, 10, 10}));
  EXPECT_EQ(values(n.p.cL1), (V{40, 40, 40}));
  EXPECT_FALSE(test::fileExists("Control message.txt"));
}

TEST(Ieaiezj, ClippedStationKeepsOnlyBreaksWellInsideTheClippedPeriod) {
  // Coherent period 10..40 (stations 1-3 as above; station 4 alone covers 41..45).
  SubNetwork n({1, 5, 10, 10, 10}, {40, 40, 40, 45, 40});
  n.set(1, {5, 11, 12, 30, 37, 38});  // clipped to 10..40: 12..37 stay
  n.set(4, {12, 37, 38});             // clipped to 10..40 at its end: 12 and 37 stay
  n.set(5, {11, 38});                 // not clipped: unchanged
  n.check(40);
  EXPECT_EQ(n.PF, 10);
  EXPECT_EQ(n.PL, 40);
  EXPECT_EQ(n.list(1), (V{9, 12, 30, 37, 40}));
  EXPECT_FLOAT_EQ(n.s1(1, 1), 1.2f);
  EXPECT_FLOAT_EQ(n.s2(1, 3), 0.37f);
  EXPECT_EQ(n.sec(1, 2), 130);
  EXPECT_EQ(n.list(4), (V{9, 12, 37, 40}));
  EXPECT_EQ(n.list(5), (V{9, 11, 38, 40}));
  EXPECT_EQ(values(n.p.cF1), (V{10, 10, 10, 10, 10}));
  EXPECT_EQ(values(n.p.cL1), (V{40, 40, 40, 40, 40}));

  // The one-shift form filters the same way.
  SubNetwork o({1, 5, 10, 10, 10}, {40, 40, 40, 45, 40});
  o.set(1, {5, 11, 12, 30, 37, 38});
  o.set(4, {12, 37, 38});
  o.set(5, {11, 38});
  ieaiezju(o.ns, 40, o.cnt, o.pos, o.s1, o.sec, o.p.first, o.p.last, o.p.cF1, o.p.cL1, o.PF,
           o.PL, 9);
  EXPECT_EQ(o.PF, 10);
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(o.list(s), n.list(s));
    for (int j = 1; j <= o.cnt(s); ++j) {
      EXPECT_EQ(o.s1(s, j), n.s1(s, j));
      EXPECT_EQ(o.sec(s, j), n.sec(s, j));
    }
  }
}

TEST(Ieaiezj, ExcludedAndEmptyStations) {
  // Coherent period 10..40; station 4 clips to 10..14: excluded. Station 5 has an empty
  // span: its list stays and its clipped period is written empty.
  SubNetwork n({1, 6, 10, 1, 1}, {40, 40, 40, 14, 0});
  n.set(4, {8});
  n.cnt(5) = -1;
  n.p.cF1(5) = 33;
  n.p.cL1(5) = 44;
  n.check(40);
  EXPECT_EQ(n.PF, 10);
  EXPECT_EQ(n.cnt(4), -1);
  EXPECT_EQ(n.p.cF1(4), 1);
  EXPECT_EQ(n.p.cL1(4), 0);
  EXPECT_EQ(n.cnt(5), -1);
  EXPECT_EQ(n.p.cF1(5), 1);
  EXPECT_EQ(n.p.cL1(5), 0);
  EXPECT_EQ(n.pos(5, 0), 0);
}

TEST(Ieaiezju, EmptyOrUnexaminedStationsGetAnEmptyPeriodFromTheirSpanFirst) {
  // Coherent period 10..40. Work arrays reused from another sub-network hold a valid period
  // at stations 4 and 5: station 4 has an empty span (K, 0), station 5 a span but count -1;
  // both keep their lists and get (first of the span, 0). Station 6 clips to 10..14: excluded.
  SubNetwork n({1, 6, 10, 40, 12, 1}, {40, 40, 40, 0, 40, 14});
  n.set(5, {20});
  n.cnt(5) = -1;
  n.set(6, {8});
  for (int s = 1; s <= 6; ++s) {
    n.p.cF1(s) = 12;
    n.p.cL1(s) = 38;
  }
  ieaiezju(n.ns, 40, n.cnt, n.pos, n.s1, n.sec, n.p.first, n.p.last, n.p.cF1, n.p.cL1, n.PF,
           n.PL, 9);
  EXPECT_EQ(n.PF, 10);
  EXPECT_EQ(n.PL, 40);
  EXPECT_EQ(values(n.p.cF1), (V{10, 10, 10, 40, 12, 1}));
  EXPECT_EQ(values(n.p.cL1), (V{40, 40, 40, 0, 0, 0}));
  EXPECT_EQ(values(n.cnt), (V{0, 0, 0, 0, -1, -1}));
  EXPECT_EQ(n.pos(5, 1), 20);
  EXPECT_EQ(n.pos(4, 0), 39);
}

TEST(Ieaiezj, NoStretchExcludesEveryStationWithoutNotice) {
  test::TempDir dir;
  SubNetwork n({1, 1}, {40, 40});
  n.set(1, {20});
  n.check(40);
  EXPECT_EQ(n.PF, 40);
  EXPECT_EQ(n.PL, 0);
  EXPECT_EQ(values(n.cnt), (V{-1, -1}));
  EXPECT_EQ(values(n.p.cF1), (V{1, 1}));
  EXPECT_EQ(values(n.p.cL1), (V{0, 0}));
  EXPECT_FALSE(test::fileExists("Control message.txt"));
}

}  // namespace
}  // namespace homog
