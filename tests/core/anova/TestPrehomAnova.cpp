// Yearly network ANOVA of the pre-homogenization (anova1ev, anova2ev) and the monthly
// early-years extension, on synthetic networks with known steps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/support.h"
#include "support/synthdiff.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSetup;

// Ratio of the seasonal component of a step A12(m) c to c: sum A12 B12 / SB.
float seasonalGain() {
  const SeasonalTables tab = makeSeasonalTables();
  float sum = 0.0f;
  for (int m = 1; m <= 12; ++m) sum += tab.A12(m) * tab.B12(m);
  return sum / tab.SB;
}

// Inputs of one yearly ANOVA call on NS stations, all periods PF..PL.
struct YearlyCase {
  int ns = 0;
  int PF = 1, PL = 0;
  Int1 first0, cF1, cL1, count;
  Int2 years;
  Real3 X;
  Real2 adj;

  YearlyCase(const Real3& values, int nstations, int ny, int pf, int pl) : ns(nstations), PF(pf), PL(pl) {
    const Dim S{1, ns};
    first0 = Int1({S}, pf);
    cF1 = Int1({S}, pf);
    cL1 = Int1({S}, pl);
    count = Int1({S}, 0);
    years = Int2({S, Dim{0, kYearListSlots}});
    for (int s = 1; s <= ns; ++s) {
      years(s, 0) = pf - 1;
      years(s, 1) = pl;
    }
    X = values;
    adj = Real2({S, Dim{1, ny}}, 7.0f);
  }
  void setBreaks(int s, const std::vector<int>& last) {
    count(s) = static_cast<int>(last.size());
    for (std::size_t j = 0; j < last.size(); ++j) years(s, static_cast<int>(j) + 1) = last[j];
    years(s, count(s) + 1) = cL1(s);
  }
};

// The value array of the network without station `out` (stations renumbered).
Real3 leaveOneOut(const Real3& x, int ns, int ny, int out) {
  Real3 sub({Dim{1, ns - 1}, Dim{1, ny}, Dim{1, 14}});
  for (int s = 1, t = 1; s <= ns; ++s) {
    if (s == out) continue;
    for (int y = 1; y <= ny; ++y) {
      for (int c = 1; c <= 14; ++c) sub(t, y, c) = x(s, y, c);
    }
    ++t;
  }
  return sub;
}

SynthSetup noisyNetwork() {
  SynthSetup setup;
  setup.ns = 8;
  setup.ny = 60;
  setup.seed = 811;
  setup.localSd = 0.05f;
  setup.breaks = {SynthBreak{2, 30, 12, 0.5f, 0.0f}, SynthBreak{5, 20, 12, -0.7f, 0.0f},
                 SynthBreak{5, 45, 12, 0.4f, 0.0f}, SynthBreak{7, 35, 12, 0.0f, 1.2f}};
  return setup;
}

TEST(PrehomAnova, AnnualAdjustmentOfLeaveOneOutSubNetworkMatchesTheSteps) {
  const auto net = test::makeSynthNetwork(noisyNetwork());
  // Station 3 left out: stations 2, 5, 7 become 2, 4, 6.
  YearlyCase c(leaveOneOut(test::synthAnomalies(net), 8, 60, 3), 7, 60, 1, 60);
  c.setBreaks(2, {30});
  c.setBreaks(4, {20, 45});
  const Int2 listBefore = c.years;
  anova1ev(c.ns, 60, c.PF, c.PL, c.first0, c.cF1, c.cL1, c.count, c.years, c.X, c.adj);

  for (int y = 1; y <= 60; ++y) {
    // The adjustment is the sum of the steps after the year; 0 in the last segment.
    if (y <= 30) EXPECT_NEAR(c.adj(2, y), 0.5f, 0.03f) << y;
    else EXPECT_EQ(c.adj(2, y), 0.0f) << y;
    if (y <= 20) EXPECT_NEAR(c.adj(4, y), -0.3f, 0.03f) << y;
    else if (y <= 45) EXPECT_NEAR(c.adj(4, y), 0.4f, 0.03f) << y;
    else EXPECT_EQ(c.adj(4, y), 0.0f) << y;
    for (int s : {1, 3, 5, 6, 7}) EXPECT_EQ(c.adj(s, y), 0.0f) << s << " " << y;
  }
  // Constant within a segment.
  for (int y = 2; y <= 30; ++y) EXPECT_EQ(c.adj(2, y), c.adj(2, 1));
  for (int s = 1; s <= 7; ++s) {
    for (int j = 0; j <= c.count(s) + 1; ++j) EXPECT_EQ(c.years(s, j), listBefore(s, j));
  }
}

TEST(PrehomAnova, SeasonalAdjustmentRewritesListEndsAndFollowsTheSeasonalStep) {
  const auto net = test::makeSynthNetwork(noisyNetwork());
  YearlyCase c(test::synthAnomalies(net), 8, 60, 1, 60);
  c.setBreaks(7, {35});
  // Stale list ends and an excluded station: the ends are rewritten from the periods.
  for (int s = 1; s <= 8; ++s) {
    c.years(s, 0) = 99;
    c.years(s, c.count(s) + 1) = 99;
  }
  c.count(8) = -1;
  c.cF1(8) = 60;
  c.cL1(8) = 0;
  anova2ev(c.ns, 60, c.PF, c.PL, c.first0, c.cF1, c.cL1, c.count, c.years, c.X, c.adj);

  for (int s = 1; s <= 7; ++s) {
    EXPECT_EQ(c.years(s, 0), 0);
    EXPECT_EQ(c.years(s, c.count(s) + 1), 60);
  }
  EXPECT_EQ(c.years(8, 0), 0);  // the second write of count -1 lands on entry 0
  EXPECT_EQ(c.years(7, 1), 35);
  const float expected = 1.2f * seasonalGain();
  for (int y = 1; y <= 60; ++y) {
    if (y <= 35) EXPECT_NEAR(c.adj(7, y), expected, 0.04f) << y;
    else EXPECT_EQ(c.adj(7, y), 0.0f) << y;
    EXPECT_EQ(c.adj(8, y), 0.0f);
  }
}

TEST(PrehomAnova, CoherentPeriodShorterThanTenYearsGivesZeroAdjustments) {
  const auto net = test::makeSynthNetwork(noisyNetwork());
  const Real3 x = test::synthAnomalies(net);
  struct Case { int PL; bool fitted; };
  for (const Case& k : {Case{29, false}, Case{30, true}}) {
    YearlyCase c(x, 8, 60, 21, k.PL);
    c.setBreaks(5, {25});  // the -0.7 step after year 20 lies before the period; +0.4 later
    c.years(5, 0) = 5;     // stale start: anova2ev rewrites it only for a fitted period
    anova2ev(c.ns, 60, c.PF, c.PL, c.first0, c.cF1, c.cL1, c.count, c.years, c.X, c.adj);
    EXPECT_EQ(c.years(5, 0), k.fitted ? 20 : 5) << k.PL;
    YearlyCase a(x, 8, 60, 21, k.PL);
    a.setBreaks(2, {25});
    anova1ev(a.ns, 60, a.PF, a.PL, a.first0, a.cF1, a.cL1, a.count, a.years, a.X, a.adj);
    for (int s = 1; s <= 8; ++s) {
      for (int y = 1; y <= 60; ++y) {
        if (!(k.fitted && s == 2 && y >= 21 && y <= 25)) { EXPECT_EQ(a.adj(s, y), 0.0f); }
      }
    }
    if (k.fitted) { EXPECT_NEAR(a.adj(2, 21), 0.0f, 0.05f); }  // no step at year 25
  }
}

TEST(PrehomAnova, StationWithoutBreaksGetsZeroAndAllZeroNetworkStaysZero) {
  SynthSetup setup = noisyNetwork();
  setup.breaks.clear();
  const auto net = test::makeSynthNetwork(setup);
  YearlyCase c(test::synthAnomalies(net), 8, 60, 1, 60);
  anova1ev(c.ns, 60, c.PF, c.PL, c.first0, c.cF1, c.cL1, c.count, c.years, c.X, c.adj);
  for (int s = 1; s <= 8; ++s) {
    for (int y = 1; y <= 60; ++y) EXPECT_EQ(c.adj(s, y), 0.0f);
  }
}

// Early-years extension of the yearly model: station 1 clipped at kept year 11 (its data
// start at 1); steps a after year 25 and b after year 40 give adjustments a + b and b.
TEST(PrehomAnova, EarlyYearsExtensionOfClippedStation) {
  struct Case { float a, b; int PL; float extended; };
  const Case cases[] = {
      {0.3f, 0.1f, 60, 0.25f},   // Z 0.4, 30-year mean 0.25
      {1.0f, -0.6f, 60, 0.0f},   // Z 0.4, 30-year mean -0.1: other sign
      {0.05f, 0.04f, 60, 0.0f},  // Z 0.09 < 0.1
      {0.4f, 0.0f, 39, 0.0f},    // cL1 - cF1 = 28
      {0.4f, 0.0f, 40, 0.2f},    // cL1 - cF1 = 29: mean of 15 x 0.4 and 15 x 0
  };
  for (const Case& k : cases) {
    SynthSetup setup;
    setup.ns = 6;
    setup.ny = 60;
    setup.seed = 5;
    setup.localSd = 0.0f;
    setup.breaks = {SynthBreak{1, 25, 12, k.a, 0.0f}, SynthBreak{1, 40, 12, k.b, 0.0f}};
    const auto net = test::makeSynthNetwork(setup);
    YearlyCase c(test::synthAnomalies(net), 6, 60, 11, k.PL);
    c.first0(1) = 1;
    if (k.PL > 40) c.setBreaks(1, {25, 40});
    else c.setBreaks(1, {25});
    anova1ev(c.ns, 60, c.PF, c.PL, c.first0, c.cF1, c.cL1, c.count, c.years, c.X, c.adj);
    EXPECT_NEAR(c.adj(1, 11), k.a + k.b, 0.01f) << k.a;
    for (int y = 1; y <= 10; ++y) EXPECT_NEAR(c.adj(1, y), k.extended, 0.01f) << k.a << " " << y;
    if (k.extended == 0.0f) {
      for (int y = 1; y <= 10; ++y) EXPECT_EQ(c.adj(1, y), 0.0f);
    }
  }
}

// Monthly early-years extension on a term that is Q over kept years cF1..cF1 + n - 1 and
// `later` afterwards.
TEST(PrehomAnova, MonthlyEarlyYearsExtension) {
  struct Case {
    float Q; int nQ; float later; int cF1, cL1, fromYear; bool extends; float V;
  };
  const Case cases[] = {
      {0.1f, 40, 0.0f, 10, 49, 1, true, 0.1f},        // |Q| = 0.1 extends, mean = Q
      {0.0999f, 40, 0.0f, 10, 49, 1, false, 0.0f},    // just below
      {-0.5f, 15, 0.0f, 10, 38, 1, true, 0.0f},       // cL1 - cF1 = 28: V = 0
      {-0.5f, 15, 0.0f, 10, 39, 1, true, -0.25f},     // 29: the 30-year mean
      {0.6f, 10, -0.5f, 10, 49, 1, true, 0.0f},       // mean of the other sign
      {0.3f, 10, 0.9f, 10, 49, 1, true, 0.3f},        // mean above |Q|: V = Q
      {0.4f, 40, 0.0f, 2, 41, 1, true, 0.4f},         // only year 1, entries 25..36
      {0.4f, 10, 0.0f, 10, 49, 8, true, 0.4f / 3.0f}, // extension starts at year 8
  };
  for (const Case& k : cases) {
    Real3 t({Dim{1, 1}, Dim{1, 60}, Dim{1, 12}}, 0.0f);
    for (int y = k.cF1; y <= k.cL1; ++y) {
      for (int m = 1; m <= 12; ++m) t(1, y, m) = y < k.cF1 + k.nQ ? k.Q : k.later;
    }
    const Real3 before = t;
    EXPECT_EQ(earlyYearsExtension(t, 1, k.cF1, k.cL1, k.fromYear), k.extends) << k.Q;
    for (int y = 1; y < k.cF1; ++y) {
      for (int m = 1; m <= 12; ++m) {
        float expect = 0.0f;
        if (k.extends && y >= k.fromYear) {
          const int i = 12 * (y - k.cF1 + 3) + m;
          expect = i < 1 ? k.V
                   : (std::fabs(k.Q) <= std::fabs(k.V) ? k.Q : k.Q * i / 36.0f + k.V * (1.0f - i / 36.0f));
        }
        EXPECT_NEAR(t(1, y, m), expect, 2e-6f) << k.Q << " " << y << " " << m;
      }
    }
    for (int y = k.cF1; y <= 60; ++y) {
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(t(1, y, m), before(1, y, m));
    }
    if (k.extends) { EXPECT_NEAR(t(1, k.cF1 - 1, 12), k.Q, 1e-6f); }
  }
}

// With a month-type table only the set's months are read and written: Q is the set's first
// month of cF1, the mean runs over the set's months (the others hold 5 and would raise it).
TEST(PrehomAnova, EarlyYearsExtensionOfASeasonSet) {
  Int1 type({Dim{1, 12}}, 1);
  for (int m : {1, 2, 3, 11, 12}) type(m) = 2;  // November to March
  for (int set : {1, 2}) {
    Real3 t({Dim{1, 1}, Dim{1, 60}, Dim{1, 12}}, 5.0f);
    for (int y = 1; y <= 60; ++y)
      for (int m = 1; m <= 12; ++m)
        if (type(m) == set) t(1, y, m) = y < 10 ? 0.0f : (y < 20 ? 0.3f : 0.0f);
    EXPECT_TRUE(earlyYearsExtension(t, 1, 10, 49, 1, &type, set)) << set;
    for (int m = 1; m <= 12; ++m) {
      if (type(m) != set) {
        for (int y = 1; y <= 60; ++y) EXPECT_EQ(t(1, y, m), 5.0f);
        continue;
      }
      EXPECT_NEAR(t(1, 6, m), 0.1f, 1e-6f) << set << " " << m;  // V = the 30-year mean 0.1
      const int i = 12 * 2 + m;                                  // kept year 9
      EXPECT_NEAR(t(1, 9, m), 0.3f * i / 36.0f + 0.1f * (1.0f - i / 36.0f), 1e-6f) << set << " " << m;
    }
  }
}

// One time effect per block gives the levels of the model with one effect per month, and
// breaks of two stations in the same month share one block end.
TEST(PrehomAnova, TimeBlocksGiveTheLevelsOfMonthlyEffects) {
  SynthSetup setup = noisyNetwork();
  setup.ny = 30;
  setup.breaks = {SynthBreak{2, 10, 6, 0.5f, 0.0f}, SynthBreak{3, 10, 6, -0.4f, 0.0f},
                 SynthBreak{5, 20, 2, 0.3f, 0.0f}};
  const auto net = test::makeSynthNetwork(setup);
  const Real3 x = test::synthAnomalies(net);
  const Dim S{1, 8};
  Int1 count({S}, 0), cF1({S}, 1), cL1({S}, 30);
  Int2 PY({S, Dim{0, kBreakSlots}}), PM({S, Dim{0, kBreakSlots}});
  for (int s = 1; s <= 8; ++s) {
    PM(s, 0) = 12;
    PY(s, 1) = 30;
    PM(s, 1) = 12;
  }
  for (const SynthBreak& b : setup.breaks) {
    count(b.station) = 1;
    PY(b.station, 1) = b.year;
    PM(b.station, 1) = b.month;
    PY(b.station, 2) = 30;
    PM(b.station, 2) = 12;
  }
  AnovaDesign d;
  anovaBreakDesign(AnovaTimeAxis(1, 30), 8, count, cF1, cL1, PY, PM, nullptr, d);
  int marks = 0;
  for (int u = 1; u <= d.units; ++u) marks += d.boundary(u);
  EXPECT_EQ(marks, 3);  // (10, June) once for two stations, (20, February), (30, December)
  ASSERT_EQ(d.segments.size(), 11u);
  AnovaObservations obs(x, d.units);
  for (int u = 1; u <= d.units; ++u) obs.at[static_cast<std::size_t>(u)] = x.offset(1, (u - 1) / 12 + 1, (u - 1) % 12 + 1);
  Real1 blocks, months;
  anovaLevels(d, obs, blocks);
  for (int u = 1; u <= d.units; ++u) d.boundary(u) = 1;
  anovaLevels(d, obs, months);
  for (int g = 1; g <= 11; ++g) EXPECT_NEAR(blocks(g), months(g), 1e-4f) << g;
  EXPECT_NEAR(blocks(2), -0.5f, 0.03f);  // station 2 (segments 2, 3), before its step
  EXPECT_EQ(blocks(3), 0.0f);
}

// Day axis: units count the days of the kept-year day-count table; a break on the last day
// of a month starts the next segment on day 1 of the next month, and breaks of two stations
// on the same day share one boundary.
TEST(PrehomAnova, DayAxisNumbersTheDaysOfTheKeptYears) {
  Int2 dck({Dim{1, 12}, Dim{1, 12}}, 30);
  dck(3, 2) = 29;
  const AnovaTimeAxis axis(2, 11, &dck);  // kept years 2..11, 360 days each but 3 (359)
  EXPECT_EQ(axis.units(), 10 * 360 - 1);
  EXPECT_EQ(axis.unit(1, 12, 31), 0);  // end of the year before the period
  EXPECT_EQ(axis.unit(2, 1, 1), 1);
  EXPECT_EQ(axis.unit(3, 3, 1), 360 + 30 + 29 + 1);
  EXPECT_EQ(axis.lastUnit(3), 719);
  EXPECT_EQ(AnovaTimeAxis(2, 11).unit(3, 3), 15);  // month axis

  const Dim S{1, 2};
  Int1 count({S}, 1), cF1({S}, 2), cL1({S}, 11);
  Int2 PY({S, Dim{0, kBreakSlots}}), PM = PY, PD = PY;
  for (int s = 1; s <= 2; ++s) {
    PY(s, 0) = 1;
    PM(s, 0) = 12;
    PD(s, 0) = 31;
    PY(s, 1) = 3;
    PM(s, 1) = 2;
    PD(s, 1) = 29;
    PY(s, 2) = 11;
    PM(s, 2) = 12;
    PD(s, 2) = 30;
  }
  AnovaDesign d;
  anovaBreakDesign(axis, 2, count, cF1, cL1, PY, PM, &PD, d);
  ASSERT_EQ(d.segments.size(), 4u);
  EXPECT_EQ(d.segments[0].first, 1);
  EXPECT_EQ(d.segments[0].last, axis.unit(3, 2, 29));
  EXPECT_EQ(d.segments[1].first, axis.unit(3, 3, 1));
  EXPECT_EQ(d.segments[1].last, axis.units());
  EXPECT_EQ(d.last(2), axis.units());
  int marks = 0;
  for (int u = 1; u <= d.units; ++u) marks += d.boundary(u);
  EXPECT_EQ(marks, 2);
}

TEST(PrehomAnova, MoreUnknownsThanTheMatrixHoldsStop) {
  // One segment per day of 5000 days: 5000 block effects and 5000 levels.
  AnovaDesign d;
  d.reset(1, 5000);
  d.first(1) = 1;
  d.last(1) = 5000;
  for (int u = 1; u <= 5000; ++u) d.addSegment(1, u, u);
  const Real2 values({Dim{1, 1}, Dim{1, 5000}});
  const AnovaObservations obs(values, 5000);
  Real1 level;
  try {
    anovaLevels(d, obs, level);
    FAIL() << "expected the stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, (Record() << " The total number of breaks is too high (?)").str());
  }
}

}  // namespace
}  // namespace homog
