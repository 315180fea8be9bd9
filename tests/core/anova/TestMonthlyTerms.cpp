// Monthly correction terms of the one-component programs: the yearly ANOVA on one calendar
// month (anova1ho), the smoothing and early-years rule of the combined terms
// (smoothMonthlyTerms) and their estimation over leave-one-out sub-networks (corcalm).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/support.h"
#include "support/synthdiff.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSetup;

constexpr int kNS = 6;
constexpr int kK = 40;

// Second-pass lists and periods of kNS stations homogenized over kept years 1..kK, one
// station with a break after kept year 20; the break months hold garbage (not read).
struct TermCase {
  Int1 first0{{Dim{1, kNS}}, 1}, cF1{{Dim{1, kNS}}, 1}, cL1{{Dim{1, kNS}}, kK}, cnt{{Dim{1, kNS}}, 0};
  Int2 BY{{Dim{1, kNS}, Dim{0, kYearListSlots}}}, BM{{Dim{1, kNS}, Dim{0, kYearListSlots}}, -3};
  Real3 X, TM{{Dim{1, kNS}, Dim{1, kK}, Dim{1, 12}}, 9.0f};

  explicit TermCase(const SynthSetup& setup, int breakStation) {
    X = test::synthAnomalies(test::makeSynthNetwork(setup));
    for (int s = 1; s <= kNS; ++s) {
      BY(s, 0) = 0;
      BY(s, 1) = kK;
    }
    cnt(breakStation) = 1;
    BY(breakStation, 1) = 20;
    BY(breakStation, 2) = kK;
  }
  void run(int PF, int PL) { corcalm(kNS, kK, PF, PL, first0, cF1, cL1, cnt, BY, BM, X, TM); }
};

SynthSetup quietNetwork(std::vector<SynthBreak> breaks) {
  SynthSetup setup = test::synthSetup(kNS, kK, 3131);
  setup.localSd = 0.03f;
  setup.breaks = std::move(breaks);
  return setup;
}

TEST(MonthlyTerms, YearlyAnovaOfOneCalendarMonthReadsOnlyThatMonth) {
  TermCase c(quietNetwork({}), 3);
  for (int y = 21; y <= kK; ++y) c.X(3, y, 7) += 0.8f;  // a step in July only
  struct Slot { int slot; float before; };
  for (const Slot& k : {Slot{7, 0.8f}, Slot{6, 0.0f}, Slot{8, 0.0f}}) {
    Real2 adj({Dim{1, kNS}, Dim{1, kK}}, 5.0f);
    anova1ho(kNS, kK, 1, kK, c.first0, c.cF1, c.cL1, c.cnt, c.BY, c.X, adj, k.slot);
    for (int y = 1; y <= kK; ++y) {
      if (y <= 20) EXPECT_NEAR(adj(3, y), k.before, 0.04f) << k.slot << " " << y;
      else EXPECT_EQ(adj(3, y), 0.0f);
      EXPECT_EQ(adj(1, y), 0.0f);
    }
  }
}

// Combined terms of one station over kK kept years, 0 except where set.
struct Smooth {
  Real3 comb{{Dim{1, 1}, Dim{1, kK}, Dim{1, 14}}, 0.0f};
  Real3 TM{{Dim{1, 1}, Dim{1, kK}, Dim{1, 12}}, 9.0f};
  void run(int cF1 = 1, int cL1 = kK) { smoothMonthlyTerms(1, kK, cF1, cL1, comb, TM, 1); }
};

TEST(MonthlyTerms, SmoothingAlongTheMonthSequenceThenMeanRemoval) {
  // A July impulse: June, July, August 0.3, 0.4, 0.3, less the year's mean 1/12.
  Smooth a;
  a.comb(1, 10, 7) = 1.0f;
  a.run();
  for (int m = 1; m <= 12; ++m) {
    const float S = m == 6 || m == 8 ? 0.3f : m == 7 ? 0.4f : 0.0f;
    EXPECT_NEAR(a.TM(1, 10, m), S - 1.0f / 12.0f, 1e-6f) << m;
    EXPECT_EQ(a.TM(1, 9, m), 0.0f);
    EXPECT_EQ(a.TM(1, 11, m), 0.0f);
  }
  // A December impulse reaches the next January; a January impulse of kept year 2 also
  // gives kept year 1's January (which takes kept year 2's smoothed January).
  Smooth d;
  d.comb(1, 10, 12) = 1.0f;
  d.comb(1, 2, 1) = 1.0f;
  d.run();
  EXPECT_NEAR(d.TM(1, 10, 12), 0.4f - 0.7f / 12.0f, 1e-6f);
  EXPECT_NEAR(d.TM(1, 11, 1), 0.3f - 0.3f / 12.0f, 1e-6f);
  EXPECT_NEAR(d.TM(1, 2, 1), 0.4f - 0.7f / 12.0f, 1e-6f);
  EXPECT_NEAR(d.TM(1, 1, 12), 0.3f - 0.7f / 12.0f, 1e-6f);
  EXPECT_NEAR(d.TM(1, 1, 1), 0.4f - 0.7f / 12.0f, 1e-6f);
  // Terms of 1.0 throughout: monthly terms 0 exactly, but in the last kept year, whose
  // December is smoothed with a following January of 0.
  Smooth u;
  for (int y = 1; y <= kK; ++y)
    for (int m = 1; m <= 12; ++m) u.comb(1, y, m) = 1.0f;
  u.run();
  for (int y = 1; y < kK; ++y)
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(u.TM(1, y, m), 0.0f) << y << " " << m;
  EXPECT_NEAR(u.TM(1, kK, 12), 0.7f - 11.7f / 12.0f, 1e-6f);
}

TEST(MonthlyTerms, EarlyYearsTakeTheBoundedThirtyYearMeanAndATwoYearBlend) {
  // Homogenized from kept year 10; combined terms 0.5 from there on (`later` after year 10).
  struct Case { int cL1; float later; bool blend; };
  const Case cases[] = {
      {38, 0.5f, true},    // cL1 - cF1 = 28: E = 0
      {39, 0.5f, false},   // 29: E = J, every early year equals year 10
      {39, -0.5f, true},   // the 30-year mean has the other sign: E = 0
  };
  for (const Case& k : cases) {
    Smooth e;
    for (int y = 10; y <= kK; ++y)
      for (int m = 1; m <= 12; ++m) e.comb(1, y, m) = y == 10 ? 0.5f : k.later;
    e.run(10, k.cL1);
    for (int m = 1; m <= 12; ++m) {
      const float J = e.TM(1, 10, m);
      if (k.blend) {
        for (int y = 1; y <= 7; ++y) EXPECT_EQ(e.TM(1, y, m), 0.0f) << k.cL1 << " " << y;
        EXPECT_NEAR(e.TM(1, 9, m), 2.0f * J / 3.0f, 1e-6f) << k.cL1 << " " << m;
        EXPECT_NEAR(e.TM(1, 8, m), J / 3.0f, 1e-6f) << k.cL1 << " " << m;
      } else {
        for (int y = 1; y <= 9; ++y) EXPECT_EQ(e.TM(1, y, m), J) << y << " " << m;
      }
    }
  }
}

TEST(MonthlyTerms, EarlyYearsFromTheStationPeriodStart) {
  // Homogenized from kept year 10; combined terms only in July, v(10) = 1.25 and v(11..)
  // = rest: smoothed July A = 0.5 in year 10, and every other month 0 in the early years, so
  // TM(y, 7) - TM(y, 1) is the smoothed July of year y.
  const float up = (22.5f - 1.25f) / 29.0f;  // 30-year mean of the smoothed July 0.3
  struct Case { int cL1; float rest; int fromYear; float E; };
  const Case cases[] = {
      {39, up, 4, 0.3f},      // E = 0.3 from kept year 4; F - 2 and F - 1 blend to 0.5
      {39, -up, 4, 0.0f},     // the 30-year mean has the other sign
      {38, up, 4, 0.0f},      // cL1 - cF1 = 28: no 30-year mean
      {39, up, 9, 0.3f},      // the start is F - 1: only F - 1 is blended
      {39, up, 10, 0.3f},     // the start is F: nothing before it is written
  };
  for (const Case& k : cases) {
    Smooth e;
    e.comb(1, 10, 7) = 1.25f;
    for (int y = 11; y <= kK; ++y) e.comb(1, y, 7) = k.rest;
    smoothMonthlyTerms(1, kK, 10, k.cL1, e.comb, e.TM, k.fromYear);
    auto july = [&](int y) { return e.TM(1, y, 7) - e.TM(1, y, 1); };
    const float A = 0.5f;
    for (int y = 1; y <= 9; ++y) {
      float want = 0.0f;  // untouched: the smoothed combined terms, 0 before year 10
      if (y >= k.fromYear) {
        want = y == 9 ? k.E / 3.0f + 2.0f * A / 3.0f : y == 8 ? 2.0f * k.E / 3.0f + A / 3.0f : k.E;
      }
      EXPECT_NEAR(july(y), want, 1e-5f) << k.cL1 << " " << k.fromYear << " " << y;
    }
    EXPECT_NEAR(july(10), A, 1e-6f);
  }
}

TEST(MonthlyTerms, CorcalmEstimatesTheSeasonalShapeOfABreak) {
  // Station 3 has a seasonal step after year 20; station 6 has no homogenized period and
  // values that would spoil any model it entered.
  TermCase c(quietNetwork({SynthBreak{3, 20, 12, 0.0f, 1.0f}}), 3);
  c.cnt(6) = -1;
  c.cL1(6) = 0;
  c.cF1(6) = 1;
  for (int y = 1; y <= kK; ++y)
    for (int m = 1; m <= 12; ++m) c.X(6, y, m) = 50.0f * static_cast<float>(y % 3);
  c.run(1, kK);

  const SeasonalTables tab = makeSeasonalTables();
  auto A = [&](int m) { return tab.A12((m + 11) % 12 + 1); };
  for (int y = 1; y <= kK; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // Before the step every month is brought to the later level: +A(m), smoothed.
      const float smoothed = 0.4f * A(m) + 0.3f * (A(m - 1) + A(m + 1));
      if (y <= 19) { EXPECT_NEAR(c.TM(3, y, m), smoothed, 0.05f) << y << " " << m; }
      if (y >= 22) { EXPECT_NEAR(c.TM(3, y, m), 0.0f, 0.03f) << y << " " << m; }
      for (int s : {1, 2, 4, 5}) EXPECT_NEAR(c.TM(s, y, m), 0.0f, 0.03f) << s;
      EXPECT_EQ(c.TM(6, y, m), 0.0f);
    }
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += c.TM(3, y, m);
    EXPECT_NEAR(sum, 0.0f, 1e-5f);
  }

  // A coherent period of 9 kept years: every term 0.
  c.TM.fill(9.0f);
  c.run(11, 19);
  for (int s = 1; s <= kNS; ++s)
    for (int y = 1; y <= kK; ++y)
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(c.TM(s, y, m), 0.0f);
}

TEST(MonthlyTerms, MonthShiftedBreakYearsPlaceAMidYearBreakPerCalendarMonth) {
  // Station 3 steps by 1.0 after June of kept year 20: for January..June the break lies
  // after year 20, for July..December after year 19. Combined terms: 1 up to year 19 and in
  // January..June of year 20, 0 later; smoothed, year 20 is 1 x 5, 0.7, 0.3, 0 x 5, whose
  // mean 0.5 is removed; every other year is flat and gets 0.
  TermCase c(quietNetwork({SynthBreak{3, 20, 6, 1.0f, 0.0f}}), 3);
  for (int s = 1; s <= kNS; ++s)
    for (int j = 0; j <= kYearListSlots; ++j) c.BM(s, j) = 12;
  c.BM(3, 1) = 6;
  corcalm(kNS, kK, 1, kK, c.first0, c.cF1, c.cL1, c.cnt, c.BY, c.BM, c.X, c.TM,
          MonthlyTermRule{.monthShiftedYears = true, .extendFromPeriodStart = true});
  const float year20[12] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, -0.2f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f};
  for (int y = 1; y <= kK; ++y) {
    for (int m = 1; m <= 12; ++m) {
      EXPECT_NEAR(c.TM(3, y, m), y == 20 ? year20[m - 1] : 0.0f, 0.04f) << y << " " << m;
    }
  }
}

// corcalm computed month by month and sub-network by sub-network: anova1ho on calendar month
// f of every built leave-one-out sub-network, combine over the built ones, smoothMonthlyTerms.
Real3 termsMonthByMonth(const TermCase& c, const MonthlyTermRule& rule) {
  const Dim S{1, kNS}, R{1, kNS - 1}, Y{1, kK};
  Real3 TM({S, Y, Dim{1, 12}}, 0.0f), comb({S, Y, Dim{1, 14}}, 0.0f);
  Int1 built({S}), list({S});
  for (int s = 1; s <= kNS; ++s) built(s) = c.cL1(s) != 0 ? 1 : 0;
  for (int f = 1; f <= 12; ++f) {
    Real3 est({S, S, Y}, 0.0f);
    for (int out = 1; out <= kNS; ++out) {
      if (built(out) == 0) continue;
      subnetwork(kNS, out, list);
      Int1 first0({R}), cF1({R}), cL1({R}), cnt({R});
      Int2 years({R, Dim{0, kYearListSlots}});
      Real3 X({R, Y, Dim{1, 14}});
      for (int i = 1; i <= kNS - 1; ++i) {
        const int e = list(i);
        first0(i) = c.first0(e);
        cF1(i) = c.cF1(e);
        cL1(i) = c.cL1(e);
        cnt(i) = c.cnt(e);
        for (int j = 0; j <= c.cnt(e) + 1; ++j) {
          years(i, j) = c.BY(e, j) - (rule.monthShiftedYears && c.BM(e, j) < f ? 1 : 0);
        }
        for (int y = 1; y <= kK; ++y) X(i, y, f) = c.X(e, y, f);
      }
      Real2 adj({R, Y});
      anova1ho(kNS - 1, kK, 1, kK, first0, cF1, cL1, cnt, years, X, adj, f);
      for (int i = 1; i <= kNS - 1; ++i)
        for (int y = 1; y <= kK; ++y) est(list(i), out, y) = adj(i, y);
    }
    Real2 T({S, Y});
    combine(kNS, kK, est, T, &built);
    for (int s = 1; s <= kNS; ++s)
      for (int y = 1; y <= kK; ++y) comb(s, y, f) = T(s, y);
  }
  for (int s = 1; s <= kNS; ++s) {
    if (built(s) != 0) {
      smoothMonthlyTerms(s, kK, c.cF1(s), c.cL1(s), comb, TM, rule.extendFromPeriodStart ? c.first0(s) : 1);
    }
  }
  return TM;
}

TEST(MonthlyTerms, CorcalmEqualsTheMonthByMonthEstimationBitForBit) {
  // Breaks after June, September and December of different years and stations, one station
  // without a homogenized period and one starting late: with month-shifted years the months
  // fall into designs 1..6, 7..9 and 10..12; with the stored years all 12 months share one.
  // Sharing an elimination and combining the estimates as they come change no bit.
  TermCase c(quietNetwork({SynthBreak{3, 20, 6, 0.5f, 0.8f}, SynthBreak{5, 12, 9, -0.4f, 0.3f},
                           SynthBreak{1, 30, 12, 0.6f, -0.5f}}),
             3);
  for (int s = 1; s <= kNS; ++s)
    for (int j = 0; j <= kYearListSlots; ++j) c.BM(s, j) = 12;
  c.BM(3, 1) = 6;
  auto addBreak = [&](int s, int year, int month) {
    c.cnt(s) = 1;
    c.BY(s, 1) = year;
    c.BM(s, 1) = month;
    c.BY(s, 2) = kK;
  };
  addBreak(5, 12, 9);
  addBreak(1, 30, 12);
  c.cnt(6) = -1;
  c.cL1(6) = 0;
  c.cF1(4) = 6;
  c.first0(4) = 3;
  c.BY(4, 0) = 5;
  for (const MonthlyTermRule rule : {MonthlyTermRule{}, MonthlyTermRule{true, true}}) {
    const Real3 want = termsMonthByMonth(c, rule);
    corcalm(kNS, kK, 1, kK, c.first0, c.cF1, c.cL1, c.cnt, c.BY, c.BM, c.X, c.TM, rule);
    for (int s = 1; s <= kNS; ++s)
      for (int y = 1; y <= kK; ++y)
        for (int m = 1; m <= 12; ++m) {
          ASSERT_EQ(std::bit_cast<std::uint32_t>(c.TM(s, y, m)), std::bit_cast<std::uint32_t>(want(s, y, m)))
              << rule.monthShiftedYears << " " << s << " " << y << " " << m;
        }
  }
}

TEST(MonthlyTerms, CombinationOverTheBuiltSubNetworksOnly) {
  // Estimates of station 1 from the sub-networks without stations 2, 3, 4; station 5's
  // sub-network is not built (its estimate would turn every combination to 0).
  struct Case { float e2, e3, e4; bool built4; float combined; };
  const Case cases[] = {
      {0.3f, 0.2f, 0.4f, true, 0.2f},
      {0.3f, -0.1f, 0.4f, true, 0.0f},
      {-0.3f, -0.2f, -0.4f, true, -0.2f},
      {0.3f, 0.0f, 0.4f, true, 0.0f},
      {0.3f, 0.5f, -0.1f, false, 0.3f},  // the other sign comes from an unbuilt one
  };
  for (const Case& k : cases) {
    Real3 est({Dim{1, 5}, Dim{1, 5}, Dim{1, 1}}, 0.0f);
    est(1, 2, 1) = k.e2;
    est(1, 3, 1) = k.e3;
    est(1, 4, 1) = k.e4;
    Int1 built({Dim{1, 5}}, 1);
    built(5) = 0;
    if (!k.built4) built(4) = 0;
    Real2 T({Dim{1, 5}, Dim{1, 1}}, 7.0f);
    combine(5, 1, est, T, &built);
    EXPECT_EQ(T(1, 1), k.combined) << k.e2 << " " << k.e3 << " " << k.e4;
  }
  // Station 2 when only station 1 is built besides it: its one estimate.
  Real3 est({Dim{1, 3}, Dim{1, 3}, Dim{1, 1}}, 0.0f);
  est(2, 1, 1) = -0.6f;
  Int1 built({Dim{1, 3}}, 0);
  built(1) = built(2) = 1;
  Real2 T({Dim{1, 3}, Dim{1, 1}});
  combine(3, 1, est, T, &built);
  EXPECT_EQ(T(2, 1), -0.6f);
}

}  // namespace
}  // namespace homog
