// Tests of the daily gap fillings of the input side: which days are filled and into which
// arrays, the daily admission of neighbours to the tiers, the windows' axes, the common-day
// walk of a month, 29 February and the monthly means rebuilt from the days.
#include <gtest/gtest.h>

#include <functional>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

// Two or three stations of a daily network of ny years from 1951 on both axes (every year
// kept), all days flagged 2; the candidate 1 ranks neighbour 2 (and 3) with r2.
struct Fixture {
  Fixture(int ns_, int ny_, std::vector<float> r2) : ns(ns_), ny(ny_) {
    const test::SynthDailyNetwork net = test::makeSynthDailyNetwork(test::synthDailySetup(ns, ny, 5));
    const Dim S{1, ns}, Y{1, ny}, M{1, 12}, D{1, 31};
    ND = net.ND;
    V = net.observed;
    out = Real4({S, Y, M, D});
    F = Flag4({S, Y, M, D}, 2);
    FN = Flag4({S, Y, M, D}, 2);
    DN = V;
    for (Int1* a : {&F1, &L1, &F1n, &L1n, &WF, &WL}) *a = Int1({S});
    for (int s = 1; s <= ns; ++s) F1(s) = F1n(s) = WF(s) = 1, L1(s) = L1n(s) = WL(s) = ny;
    KY = Int1({Dim{0, ny}});
    for (int k = 1; k <= ny; ++k) KY(k) = k;
    IDX = Int2({S, S});
    R2s = Real2({S, S});
    for (int s = 1; s <= ns; ++s) {
      IDX(s, 1) = s;
      R2s(s, 1) = 1.0f;
      for (int r = 2; r <= ns; ++r) {
        IDX(s, r) = r <= s ? r - 1 : r;
        R2s(s, r) = s == 1 ? r2[static_cast<std::size_t>(r - 2)] : 0.5f;
      }
    }
  }
  // Neighbour n = candidate + offset(y) on the given value array.
  void follow(Real4& A, int n, const std::function<float(int y)>& offset) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) A(n, y, m, d) = A(1, y, m, d) + offset(y);
      }
    }
  }
  // Station n's flags Fl leave u(y) usable days in each year: January days 1..u(y); the
  // other months end at day 1.
  void usable(Flag4& Fl, int n, const std::function<int(int y)>& u) {
    for (int y = 1; y <= ny; ++y) {
      if (u(y) < 31) Fl(n, y, 1, u(y) + 1) = 9;
      for (int m = 2; m <= 12; ++m) Fl(n, y, m, 1) = 9;
    }
  }
  void run3d1() { intpt3d1(ns, ny, F1n, L1n, IDX, R2s, V, out, ND, F); }

  int ns, ny;
  Int2 ND;
  Real4 V, DN, out;
  Flag4 F, FN;
  Int1 F1, L1, F1n, L1n, WF, WL, KY;
  Int2 IDX;
  Real2 R2s;
};

TEST(CommonDays, AMonthEndsAtItsFirstUnusableDayOfEitherStation) {
  Fixture f(2, 2, {0.5f});
  f.F(1, 1, 1, 3) = 9;   // candidate: January contributes days 1 and 2
  f.F(2, 1, 7, 30) = 7;  // neighbour: July contributes days 1..29
  f.F(2, 1, 3, 1) = 3;   // March nothing
  const int neighbour[] = {2};
  auto all = [](int) { return true; };
  std::vector<GapCommon> acc(3);
  commonDays(acc, neighbour, all, 1, f.V, 1, f.F, 1, f.ND, 1, 2, GapCommonForm::Difference);
  EXPECT_EQ(acc[2].c, 365 - 29 - 2 - 31);
  std::vector<GapCommon> loose(3);
  commonDays(loose, neighbour, all, 1, f.V, 1, f.F, 1, f.ND, 1, 8, GapCommonForm::Difference);  // only the 9 counts
  EXPECT_EQ(loose[2].c, 365 - 29);
}

// One neighbour with r2 = 0.3 shows its tier in the weak-case estimate: 0.3, 0.27 or 0.21
// over the divisor floor 0.4.
TEST(Intpt3d1, DailyAdmissionThresholdsAndWindows) {
  const struct {
    const char* name;
    std::function<int(int y)> usable;  // usable January days of the neighbour per year; none: all days
    float factor;                      // weight over divisor, 0 when not admitted
    float offset;                      // expected neighbour offset
  } cases[] = {
      {"more than 199 common days in the first step: tier 1 at once", nullptr, 0.75f, 1.0f},
      {"150 common days in the complete window 6: tier 1", [](int y) { return y <= 11 ? 14 : 0; }, 0.75f,
       (2 * 14 * 1.0f + 9 * 14 * 3.0f) / 154.0f},
      {"44 in window 6, 50 in window 13: tier 2", [](int y) { return y <= 11 ? 4 : y == 12 ? 6 : 0; }, 0.675f,
       (2 * 4 * 1.0f + (9 * 4 + 6) * 3.0f) / 50.0f},
      {"44 in windows 6 and 13, 50 in window 200: tier 3", [](int y) { return y <= 11 ? 4 : y == 19 ? 6 : 0; },
       0.525f, (2 * 4 * 1.0f + (9 * 4 + 6) * 3.0f) / 50.0f},
      {"49 in every window: not admitted", [](int y) { return y <= 11 ? 4 : y == 19 ? 5 : 0; }, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(2, 20, {0.3f});
    f.follow(f.V, 2, [](int y) { return y == 6 || y == 7 ? 1.0f : 3.0f; });
    if (c.usable) f.usable(f.F, 2, c.usable);
    f.F(1, 6, 6, 10) = 9;  // the day to fill
    f.run3d1();
    const float expected = c.factor * (f.V(2, 6, 6, 10) - c.offset);
    EXPECT_NEAR(f.out(1, 6, 6, 10), expected, 2e-4f);
  }
}

TEST(Intpt3d1, FillsOnlyDaysFlaggedAbove2InsideTheStationPeriod) {
  Fixture f(3, 20, {0.8f, 0.7f});
  f.L1n(1) = 12;
  f.F(1, 5, 3, 7) = 9;
  f.F(1, 5, 3, 8) = 3;
  f.F(1, 15, 3, 7) = 9;  // outside the period
  f.F(1, 5, 3, 9) = 0;
  f.run3d1();
  for (int s = 1; s <= 3; ++s) {
    for (int y = 1; y <= 20; ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= f.ND(y, m); ++d) {
          const bool filled = s == 1 && y == 5 && m == 3 && (d == 7 || d == 8);
          if (filled) {
            EXPECT_NE(f.out(s, y, m, d), f.V(s, y, m, d));
            EXPECT_NEAR(f.out(s, y, m, d), f.V(s, y, m, d), 3.0f);  // close to the value it replaces
          } else {
            ASSERT_EQ(f.out(s, y, m, d), f.V(s, y, m, d)) << s << " " << y << " " << m << " " << d;
          }
        }
      }
    }
  }
}

// intpt3d2 with the reader's arrays: DK (f.V), DN, MK, FK (f.F), FN.
struct Run3d2 {
  explicit Run3d2(Fixture& f) : fx(f) {
    const Dim S{1, f.ns}, Y{1, f.ny}, Sl{1, 14};
    MK = Real3({S, Y, Sl}, 5.0f);
    MF = Real3({S, Y, Sl});
    tab = makeSeasonalTables();
  }
  void run() {
    intpt3d2(fx.ns, fx.ny, fx.KY, fx.F1, fx.L1, fx.F1n, fx.L1n, fx.WF, fx.WL, fx.IDX, fx.R2s, fx.DN, fx.V, fx.out,
             MK, MF, fx.F, fx.FN, fx.ND, fx.ND, &tab.B12, tab.SB);
  }
  Fixture& fx;
  Real3 MK, MF;
  SeasonalTables tab;
};

TEST(Intpt3d2, FlaggedDaysFillTheCompletedArrayMissingDaysBothAndMonthsFollowTheDays) {
  Fixture f(3, 12, {0.9f, 0.8f});
  f.F1(1) = f.F1n(1) = 2;
  f.L1(1) = f.L1n(1) = 11;
  for (int d = 3; d <= 6; ++d) f.F(1, 5, 1, d) = d + 3;  // flags 6, 7, 8, 9
  f.F(1, 2, 2, 29) = 9;                                  // 29 February 1952
  f.F(1, 1, 4, 4) = 9;                                   // outside the station period
  const Real4 DK0 = f.V;
  Run3d2 r(f);
  r.run();
  for (int d = 3; d <= 6; ++d) {
    SCOPED_TRACE(d);
    EXPECT_NE(f.out(1, 5, 1, d), DK0(1, 5, 1, d));
    EXPECT_NEAR(f.out(1, 5, 1, d), DK0(1, 5, 1, d), 3.0f);
    EXPECT_EQ(f.V(1, 5, 1, d), d == 6 ? f.out(1, 5, 1, d) : DK0(1, 5, 1, d));
  }
  EXPECT_NE(f.V(1, 2, 2, 29), DK0(1, 2, 2, 29));
  EXPECT_EQ(f.V(1, 2, 2, 29), f.out(1, 2, 2, 29));
  // Monthly means over the kept year's day count, from DK and from DF.
  for (int k : {2, 5}) {
    for (int m = 1; m <= 12; ++m) {
      float h = 0.0f, g = 0.0f;
      for (int d = 1; d <= f.ND(k, m); ++d) h += f.V(1, k, m, d), g += f.out(1, k, m, d);
      EXPECT_EQ(r.MK(1, k, m), h / static_cast<float>(f.ND(k, m)));
      EXPECT_EQ(r.MF(1, k, m), g / static_cast<float>(f.ND(k, m)));
    }
    float sum = 0.0f, sw = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += r.MF(1, k, m), sw += r.tab.B12(m) * r.MF(1, k, m);
    EXPECT_EQ(r.MF(1, k, 13), sum / 12.0f);
    EXPECT_EQ(r.MF(1, k, 14), sw / 3.5f);
  }
  EXPECT_NE(r.MK(1, 5, 1), r.MF(1, 5, 1));  // observed days 3..5 against their estimates
  // Outside the station period: copies, MK and DK unchanged, no components.
  for (int k : {1, 12}) {
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(r.MK(1, k, m), 5.0f);
      EXPECT_EQ(r.MF(1, k, m), 5.0f);
      for (int d = 1; d <= f.ND(k, m); ++d) {
        EXPECT_EQ(f.V(1, k, m, d), DK0(1, k, m, d));
        EXPECT_EQ(f.out(1, k, m, d), DK0(1, k, m, d));
      }
    }
    EXPECT_EQ(r.MF(1, k, 13), kMissing);
    EXPECT_EQ(r.MF(1, k, 14), kMissing);
  }
}

// Window 6 runs on the kept axis (FK, DK), windows 7, 13 and 200 on the network axis (FN, DN):
// the neighbour follows the candidate by 1 on the kept axis and by 3 on the network axis.
TEST(Intpt3d2, Window6OnTheKeptAxisTheOthersOnTheNetworkAxis) {
  const struct {
    const char* name;
    int keptDays, networkDays;  // usable January days of the neighbour per year on each axis
    float factor, offset;
  } cases[] = {
      {"kept axis complete: tier 1 in window 6", 31, 0, 0.75f, 1.0f},
      {"44 kept-axis days, 10 a year on the network axis: tier 2 in window 7", 4, 10, 0.675f, 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(2, 20, {0.3f});
    f.follow(f.V, 2, [](int) { return 1.0f; });
    f.follow(f.DN, 2, [](int) { return 3.0f; });
    if (c.keptDays < 31) f.usable(f.F, 2, [&](int y) { return y <= 11 ? c.keptDays : 0; });
    f.usable(f.FN, 2, [&](int) { return c.networkDays; });
    f.F(1, 6, 6, 10) = 9;
    Run3d2 r(f);
    r.run();
    EXPECT_NEAR(f.out(1, 6, 6, 10), c.factor * (f.V(2, 6, 6, 10) - c.offset), 2e-4f);
  }
}

}  // namespace
}  // namespace homog
