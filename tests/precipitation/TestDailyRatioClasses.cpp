// The daily ratio gap fillings of talvep3d on a hand-made network whose shared days are
// placed by hand: neighbour classes by the count of common days per window, class weights,
// the extra step and the outside increments of the final filling with its codes, the terms
// of each month's series, station and year, and the rescue of incomplete months.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "precipitation/pr.h"

namespace homog {
namespace {

// Candidate 1 and neighbours 2 and 3 over network years 1..NY (2000 on); the dropped network
// years are left out of the kept axis. The candidate holds 2 mm on every day, usable (flag 2);
// a neighbour has no usable day but those given by share() and day(), so that a case places
// exactly the days it shares with the candidate. Candidate ranking: itself, 2, 3 with the
// squared correlations r2(); each neighbour ranks only itself. Climatology 0 (the make-up of a
// weak estimate adds 1 mm per missing weight unit of 0.4). Terms distinct per station, kept
// year and season (January to March snowy). The setters write the network axis; finish()
// copies it to the kept axis and the codes.
struct Days {
  explicit Days(int ny, std::vector<int> dropped = {})
      : NS(3), NY(ny), KY({Dim{0, ny}}), ND(makeDayCounts(ny, 1999)), type({Dim{1, 12}}, 1) {
    for (int y = 1; y <= NY; ++y) {
      bool kept = true;
      for (int z : dropped) kept = kept && z != y;
      if (kept) KY(++K) = y;
    }
    const Dim S{1, NS}, Y{1, NY}, M{1, 12}, D{1, 31};
    for (Int1* a : {&F1, &L1, &F1n, &L1n, &oF1, &oL1}) *a = Int1({S});
    for (int s = 1; s <= NS; ++s) {
      F1(s) = oF1(s) = F1n(s) = 1;
      L1(s) = oL1(s) = K;
      L1n(s) = NY;
    }
    DQn = Flag4({S, Y, M, D}, 9);
    Dn = Real4({S, Y, M, D}, 0.0f);
    for (int y = 1; y <= NY; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= ND(y, m); ++d) {
          DQn(1, y, m, d) = 2;
          Dn(1, y, m, d) = 2.0f;
        }
    Q = Int3({S, Y, M}, 2);
    Pr = Real3({S, Y, M}, 0.0f);
    P = Pr;
    X = Real3({S, Y, Dim{1, 14}});
    XP = X;
    C = Real2({S, M}, 0.0f);
    IDX = Int2({S, S});
    R2s = Real2({S, S}, 0.0f);
    for (int s = 1; s <= NS; ++s) {
      IDX(s, 1) = s;
      R2s(s, 1) = 1.0f;
    }
    IDX(1, 2) = 2;
    IDX(1, 3) = 3;
    for (int m = 1; m <= 3; ++m) type(m) = 2;
    T1 = Real2({S, Y});
    T2 = T1;
    for (int s = 1; s <= NS; ++s)
      for (int k = 1; k <= K; ++k) {
        T1(s, k) = 0.01f * static_cast<float>(k) + 0.1f * static_cast<float>(s);
        T2(s, k) = -0.02f * static_cast<float>(k) - 0.1f * static_cast<float>(s);
      }
  }
  void r2(float r2of2, float r2of3) {
    R2s(1, 2) = r2of2;
    R2s(1, 3) = r2of3;
  }
  // The first n days of network year y (in calendar order) of neighbour u usable with v mm:
  // the year adds n common days, since every later month starts with an unusable day.
  void share(int u, int y, int n, float v) {
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= ND(y, m) && n > 0; ++d, --n) day(u, y, m, d, v);
  }
  void day(int u, int y, int m, int d, float v) {
    DQn(u, y, m, d) = 2;
    Dn(u, y, m, d) = v;
  }
  // The candidate's day (y, m, d) is missing; neighbours 2 and 3 hold v2 and v3 on it.
  void target(int y, int m, int d, float v2, float v3) {
    DQn(1, y, m, d) = 9;
    day(2, y, m, d, v2);
    day(3, y, m, d, v3);
  }
  void finish() {
    const Dim S{1, NS}, Y{1, NY}, M{1, 12}, D{1, 31};
    NDk = Int2({Y, M});
    DQk = Flag4({S, Y, M, D}, 9);
    Dk = Real4({S, Y, M, D}, 0.0f);
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m) {
        NDk(k, m) = ND(KY(k), m);
        for (int s = 1; s <= NS; ++s)
          for (int d = 1; d <= NDk(k, m); ++d) {
            DQk(s, k, m, d) = DQn(s, KY(k), m, d);
            Dk(s, k, m, d) = Dn(s, KY(k), m, d);
          }
      }
    DCk = Dk;
    DCn = Dn;
    Conf = DQn;
  }
  void run31() {
    finish();
    intpt31pd(NS, K, KY, F1, L1, F1n, L1n, IDX, R2s, C, Pr, P, Dk, Dn, Q, DQk, DQn, ND, NDk);
  }
  void run32() {
    finish();
    intpt32pd(NS, KY, F1, L1, oF1, oL1, IDX, R2s, C, P, Dk, DCk, X, XP, DQk, NDk, &type, T1, &T2);
  }
  void run33() {
    finish();
    intpt33pd(NS, NY, K, KY, oF1, oL1, IDX, R2s, C, P, Dk, DCk, Dn, DCn, X, XP, DQk, Conf, ND, &type, T1, &T2);
  }
  // The term of month m's series for station s in kept year k.
  float term(int s, int k, int m) const { return type(m) == 2 ? T2(s, k) : T1(s, k); }

  int NS, NY, K = 0;
  Int1 KY, F1, L1, F1n, L1n, oF1, oL1;
  Int2 ND, NDk, IDX;
  Int3 Q;
  Flag4 DQn, DQk, Conf;
  Real3 Pr, P, X, XP;
  Real4 Dn, Dk, DCn, DCk;
  Real2 C, R2s, T1, T2;
  Int1 type;
};

// One neighbour of r^2 0.3 with the given shared days around network year 30 decides the
// estimate of the candidate's 15 July of year 30 (the neighbour holds 6 mm there): a class
// weight w below 0.4 is made up with the climatology, so E = (w 6 / A x 2 + (0.4 - w)) / 0.4,
// A the neighbour's mean over the common days counted until it joined.
TEST(DailyRatioClasses, CommonDaysPerWindowChooseTheClassAndItsMeans) {
  enum Routine { First, Between, Final };
  struct Share {
    int dy, n;
    float v;
  };
  struct Case {
    const char* name;
    Routine routine;
    std::vector<Share> shares;
    float w, A;
  };
  // 150 days in year 31 (the first step) and 120 in year 29 (the second): above 199 only
  // after the second step, with the means of both years.
  const std::vector<Share> twoHundred = {{1, 150, 4.0f}, {-1, 120, 8.0f}};
  const float twoYears = (150.0f * 4.0f + 120.0f * 8.0f) / 270.0f;
  const Case cases[] = {
      {"first: 200 days within two steps", First, twoHundred, 0.3f, twoYears},
      {"first: 50 at the end of the narrow window", First, {{5, 50, 4.0f}}, 0.3f, 4.0f},
      {"first: 49 there, 50 within 6 network years", First, {{5, 49, 4.0f}, {6, 1, 4.0f}}, 0.9f * 0.3f, 4.0f},
      {"first: 60 within 12 network years", First, {{10, 60, 4.0f}}, 0.8f * 0.3f, 4.0f},
      {"first: 60 farther away", First, {{20, 60, 4.0f}}, 0.5f * 0.3f, 4.0f},
      {"between: 200 days within two steps", Between, twoHundred, 0.3f, twoYears},
      {"between: 50 at the end of the 13-year window", Between, {{12, 50, 4.0f}}, 0.3f, 4.0f},
      {"between: 49 there, 50 within 26 years", Between, {{12, 49, 4.0f}, {20, 1, 4.0f}}, 0.9f * 0.3f, 4.0f},
      {"between: 60 farther than 25 years", Between, {{26, 60, 4.0f}}, 0.7f * 0.3f, 4.0f},
      {"final: 200 days within two steps", Final, twoHundred, 0.3f, twoYears},
      {"final: 50 at the end of the 13-year window", Final, {{12, 50, 4.0f}}, 0.3f, 4.0f},
      {"final: 49 there, 50 within 26 years", Final, {{12, 49, 4.0f}, {20, 1, 4.0f}}, 0.9f * 0.3f, 4.0f},
      {"final: 60 farther than 25 years", Final, {{26, 60, 4.0f}}, 0.8f * 0.3f, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Days t(60);
    t.r2(0.3f, 0.0f);
    for (const Share& sh : c.shares) t.share(2, 30 + sh.dy, sh.n, sh.v);
    t.target(30, 7, 15, 6.0f, 0.0f);
    const float want = (c.w * 6.0f / c.A * 2.0f + (0.4f - c.w)) / 0.4f;
    switch (c.routine) {
      case First:
        t.run31();
        EXPECT_NEAR(t.Dk(1, 30, 7, 15), want, 1e-5f * want);
        break;
      case Between:
        t.run32();
        EXPECT_NEAR(t.DCk(1, 30, 7, 15), want, 1e-5f * want);
        EXPECT_FLOAT_EQ(t.Dk(1, 30, 7, 15), t.DCk(1, 30, 7, 15) / precipFactor(t.T1(1, 30)));
        break;
      case Final:
        t.run33();
        EXPECT_NEAR(t.DCk(1, 30, 7, 15), want, 1e-5f * want);
        EXPECT_EQ(t.Conf(1, 30, 7, 15), 7);  // W + R = w + increment, below 1.5
        break;
    }
  }
}

// The final filling with a class-1 neighbour (2, r^2 0.3) whose section span holds the year
// and a class-3 neighbour (3, r^2 0.6) whose span (kept years 1..4) does not: inside the
// candidate's span neighbour 3 counts only in the extra step, with 0.85 x 0.8 x 0.6 and the
// increment 0.42; in a dropped network year (outside) both count in the class passes with
// their outside weights and increments, and the value takes the next kept year's term.
TEST(Intpt33pd, ExtraStepOutsideIncrementsAndTheTermOfADroppedYear) {
  Days t(60, {45});  // network year 46 is kept year 45
  t.r2(0.3f, 0.6f);
  t.oL1(3) = 4;
  for (int y : {31, 46}) t.share(2, y, 200, 4.0f);  // class 1 at once, mean 4
  for (int y = 1; y <= 4; ++y) t.share(3, y, 20, 5.0f);  // 80 days, only in window 200: class 3, mean 5
  t.target(30, 7, 15, 6.0f, 10.0f);
  t.target(45, 7, 15, 6.0f, 10.0f);
  t.target(45, 2, 10, 6.0f, 10.0f);
  t.run33();

  const float w2 = 0.3f, w3 = 0.85f * 0.8f * 0.6f;
  // Kept year 30, inside: W = 0.708, W + R = 0.708 + 0.7 + 0.42 >= 1.5: code 6.
  const float inside = (w2 * 6.0f / 4.0f * 2.0f + w3 * 10.0f / 5.0f * 2.0f) / (w2 + w3);
  EXPECT_NEAR(t.DCk(1, 30, 7, 15), inside, 1e-5f * inside);
  EXPECT_EQ(t.Conf(1, 30, 7, 15), 6);
  EXPECT_FLOAT_EQ(t.Dk(1, 30, 7, 15), t.DCk(1, 30, 7, 15) / precipFactor(t.T1(1, 30)));
  EXPECT_FLOAT_EQ(t.Dn(1, 30, 7, 15), t.Dk(1, 30, 7, 15));
  // Dropped year 45: W = 0.7 x 0.3 + w3, W + R = W + 0.49 + 0.42 = 1.528: code 6; the terms
  // of kept year 45 (network year 46) of each month's series.
  const float w2out = 0.7f * 0.3f;
  const float outside = (w2out * 6.0f / 4.0f * 2.0f + w3 * 10.0f / 5.0f * 2.0f) / (w2out + w3);
  for (int m : {7, 2}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(t.Conf(1, 45, m, m == 7 ? 15 : 10), 6);
    EXPECT_NEAR(t.Dn(1, 45, m, m == 7 ? 15 : 10) * precipFactor(t.term(1, 45, m)), outside, 1e-5f * outside);
  }
}

// Both fillings of the pre-homogenization rebuild the pre-homogenized log values of every
// month with the term of its own series, station and kept year, and store a filled day
// uncorrected by that term.
TEST(DailyRatioTerms, EachMonthTakesTheTermOfItsSeriesStationAndYear) {
  for (bool final : {false, true}) {
    SCOPED_TRACE(final ? "final" : "between");
    Days t(60, {45});
    t.r2(0.3f, 0.0f);
    t.share(2, 31, 200, 4.0f);
    t.target(30, 2, 10, 6.0f, 0.0f);
    t.target(30, 7, 15, 6.0f, 0.0f);
    if (final) {
      t.run33();
    } else {
      t.run32();
    }
    for (const auto& [m, d] : {std::pair{2, 10}, std::pair{7, 15}})
      EXPECT_FLOAT_EQ(t.Dk(1, 30, m, d), t.DCk(1, 30, m, d) / precipFactor(t.term(1, 30, m))) << m;
    for (int s : {1, 2})
      for (int k : {30, 50})
        for (int m : {2, 7}) {
          EXPECT_FLOAT_EQ(t.X(s, k, m), precipTransform(t.P(s, k, m)));
          EXPECT_FLOAT_EQ(t.XP(s, k, m), t.X(s, k, m) + t.term(s, k, m)) << s << " " << k << " " << m;
        }
  }
}

// A month with 7 missing days (no neighbour: each is estimated at 2.71828^(c/D)) and 24 valid
// days of 2 mm is rescued when the valid days carry at least 0.75 of its sum.
TEST(Intpt31pd, RescueNeedsThreeQuartersOfTheSumFromTheValidDays) {
  struct Case {
    int m, missing;
    float estimate;
    int flag;
  };
  const Case cases[] = {
      {10, 7, 4.0f, 9},  // 48 of 76: 0.63
      {12, 7, 2.0f, 2},  // 48 of 62: 0.77
      {8, 8, 1.0f, 9},   // 46 of 54 (0.85), but 8 missing days
  };
  Days t(20);
  for (const Case& c : cases) {
    t.C(1, c.m) = 31.0f * std::log(c.estimate);
    t.Q(1, 12, c.m) = 9;
    for (int d = 1; d <= c.missing; ++d) t.DQn(1, 12, c.m, d) = 9;
  }
  t.run31();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const float e = precipFactor(t.C(1, c.m) / 31.0f);
    EXPECT_FLOAT_EQ(t.Dk(1, 12, c.m, 1), e);
    EXPECT_NEAR(t.P(1, 12, c.m), 2.0f * static_cast<float>(31 - c.missing) + c.missing * e, 1e-4f);
    EXPECT_EQ(t.Q(1, 12, c.m), c.flag);
  }
}

}  // namespace
}  // namespace homog
