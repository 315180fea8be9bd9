// Final daily gap filling (intpt3d5, intpt3d5u): which days are filled, their daily codes 5
// to 8 and the terms taken off the estimate.
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

// A daily network of 4 stations and 30 network years from 1951 of which 10 and 30 are
// dropped (28 kept years): station 1 from the generator, stations 2..4 follow it with the
// offsets 1, -2 and 3, so an estimate of station 1 is its own value. Every day is valid
// (day flag and code 4); the first-stage terms differ by kept year and month, the total daily
// correction TD by kept year, month and day.
struct FillNet {
  static constexpr int NS = 4, NY = 30, K = 28;
  Int1 KY{{Dim{0, K}}}, L1{{Dim{1, NS}}, K}, cF1{{Dim{1, NS}}, 1}, cL1{{Dim{1, NS}}, K};
  Int2 IDX{{Dim{1, NS}, Dim{1, NS}}};
  Real2 R2s{{Dim{1, NS}, Dim{1, NS}}};
  Int2 DCN, DCK{{Dim{1, K}, Dim{1, 12}}};
  Real4 DP, DC, DU, DH;
  Flag4 FK{{Dim{1, NS}, Dim{1, K}, Dim{1, 12}, Dim{1, 31}}, 4}, DCI{{Dim{1, NS}, Dim{1, NY}, Dim{1, 12}, Dim{1, 31}}, 4};
  Real3 TA{{Dim{1, NS}, Dim{1, K}, Dim{1, 12}}}, TS = TA;
  Real1 DS = makeDailyShape(makeSeasonalTables().A12);
  Real4 TD{{Dim{1, NS}, Dim{1, K}, Dim{1, 12}, Dim{1, 31}}};
  Real4 truth;  // station 1 on the network axis

  FillNet() {
    const test::SynthDailyNetwork net = test::makeSynthDailyNetwork(test::synthDailySetup(1, NY, 8));
    DCN = net.ND;
    truth = net.observed;
    for (int k = 1; k <= K; ++k) KY(k) = k < 10 ? k : k + 1;
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m) DCK(k, m) = DCN(KY(k), m);
    const float offset[NS + 1] = {0.0f, 0.0f, 1.0f, -2.0f, 3.0f};
    const Dim S{1, NS}, M{1, 12}, D{1, 31};
    DU = DH = Real4({S, Dim{1, NY}, M, D});
    DP = DC = Real4({S, Dim{1, K}, M, D});
    for (int y = 1; y <= NY; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= DCN(y, m); ++d)
          for (int s = 1; s <= NS; ++s) DU(s, y, m, d) = DH(s, y, m, d) = truth(1, y, m, d) + offset[s];
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= DCK(k, m); ++d)
          for (int s = 1; s <= NS; ++s) DP(s, k, m, d) = DC(s, k, m, d) = DU(s, KY(k), m, d);
    for (int s = 1; s <= NS; ++s) {
      for (int r = 1; r <= NS - 1; ++r) {
        IDX(s, r) = r < s ? r : r + 1;
        R2s(s, r) = 0.8f;
      }
      for (int k = 1; k <= K; ++k)
        for (int m = 1; m <= 12; ++m) {
          TA(s, k, m) = 0.01f * static_cast<float>(k) + 0.001f * static_cast<float>(m);
          TS(s, k, m) = 1.0f + 0.1f * static_cast<float>(m);
          for (int d = 1; d <= 31; ++d)
            TD(s, k, m, d) = static_cast<float>(k) + 0.1f * static_cast<float>(m) + 0.003f * static_cast<float>(d);
        }
    }
  }
  void run() { intpt3d5(NS, NY, K, KY, L1, cF1, cL1, IDX, R2s, DP, DC, DU, DH, FK, DCI, DCN, DCK, TA, TS, DS); }
  void runU() { intpt3d5u(NS, NY, K, KY, L1, cF1, cL1, IDX, R2s, DP, DC, DU, DH, FK, DCI, DCN, DCK, TD); }
  // The value stored for a filled day of station 1 in network year y: its own value less the
  // terms of (kt, mt).
  float expected(int y, int m, int d, int kt, int mt) const {
    return truth(1, y, m, d) - TA(1, kt, mt) - DS(dayOfYear(m, d)) * TS(1, kt, mt);
  }
};

TEST(Intpt3d5, FillsTheDaysCodedFiveOrMoreWithTheirTermsTakenOff) {
  FillNet f;
  f.FK(1, 3, 5, 20) = 9;      // missing day of kept year 3 (network year 3)
  f.FK(1, 13, 2, 29) = 8;     // outlier on 29 February of kept year 13 (network year 14, 1964)
  f.FK(1, 6, 7, 1) = 3;       // a corrected short-term anomaly day: kept
  f.DCI(1, 10, 3, 5) = 9;     // dropped network year 10: the terms of kept year 10, January
  f.DCI(1, 30, 8, 8) = 9;     // after the last kept year: the terms of kept year 28, December
  f.DCI(1, 29, 1, 1) = 0;     // overwritten by the copy of kept year 28's flags
  f.run();

  EXPECT_EQ(f.DCI(1, 3, 5, 20), 5);
  EXPECT_NEAR(f.DU(1, 3, 5, 20), f.expected(3, 5, 20, 3, 5), 1e-4f);
  EXPECT_EQ(f.DP(1, 3, 5, 20), f.DU(1, 3, 5, 20));
  ASSERT_EQ(f.DCK(13, 2), 29);
  EXPECT_EQ(f.DCI(1, 14, 2, 29), 5);
  EXPECT_NEAR(f.DU(1, 14, 2, 29), f.expected(14, 2, 29, 13, 2), 1e-4f);  // the shape of 28 February
  EXPECT_EQ(f.DCI(1, 6, 7, 1), 3);
  EXPECT_EQ(f.DU(1, 6, 7, 1), f.truth(1, 6, 7, 1));
  EXPECT_EQ(f.DCI(1, 10, 3, 5), 6);
  EXPECT_NEAR(f.DU(1, 10, 3, 5), f.expected(10, 3, 5, 10, 1), 1e-4f);
  EXPECT_EQ(f.DCI(1, 30, 8, 8), 6);
  EXPECT_NEAR(f.DU(1, 30, 8, 8), f.expected(30, 8, 8, 28, 12), 1e-4f);
  EXPECT_EQ(f.DCI(1, 29, 1, 1), 4);
  EXPECT_EQ(f.DU(1, 29, 1, 2), f.truth(1, 29, 1, 2)) << "days coded 0 to 4 are never filled";
}

// talven3td's form takes off the total daily correction: of the day itself in a kept year,
// of the same day number in January of the next kept year in a dropped year (29 February of
// the dropped leap year 1960 too), in December of kept year K after the last kept year.
TEST(Intpt3d5u, TakesOffTheTotalDailyCorrectionOfTheTermDay) {
  FillNet f;
  struct Day {
    int y, m, d;      // network year (kept year 3 is network year 3, kept year 13 year 14)
    int kt, tm, code; // the day of TD taken off, and the code of the filled day
  };
  const Day days[] = {
      {3, 5, 20, 3, 5, 5}, {14, 2, 29, 13, 2, 5}, {10, 3, 5, 10, 1, 6},
      {10, 2, 29, 10, 1, 6}, {30, 8, 8, 28, 12, 6}, {30, 3, 31, 28, 12, 6},
  };
  for (const Day& e : days) {
    if (e.y == 10 || e.y == 30) {
      f.DCI(1, e.y, e.m, e.d) = 9;
    } else {
      f.FK(1, e.y == 14 ? 13 : e.y, e.m, e.d) = 9;
    }
  }
  f.runU();
  for (const Day& e : days) {
    SCOPED_TRACE(testing::Message() << e.y << " " << e.m << " " << e.d);
    EXPECT_EQ(f.DCI(1, e.y, e.m, e.d), e.code);
    EXPECT_NEAR(f.DU(1, e.y, e.m, e.d) + f.TD(1, e.kt, e.tm, e.d), f.truth(1, e.y, e.m, e.d), 1e-4f);
    if (e.code == 5) {
      EXPECT_EQ(f.DP(1, e.kt, e.m, e.d), f.DU(1, e.y, e.m, e.d));
    }
  }
  EXPECT_EQ(f.DU(1, 3, 5, 21), f.truth(1, 3, 5, 21)) << "valid days are not filled";
}

TEST(Intpt3d5, SupportClasses) {
  struct Case {
    const char* what;
    int cF1;     // station 1's homogenized period starts here (the filled year is kept year 3)
    float r2;    // squared correlation of the first neighbour
    float r2b;   // of the two others (below 0.01 ends the ranking)
    int code;    // neighbours' code on the filled day
    int expect;
  };
  const Case cases[] = {
      {"enough support inside", 1, 0.8f, 0.8f, 4, 5},
      {"enough support outside the homogenized period", 5, 0.8f, 0.8f, 3, 6},
      {"weak support: one neighbour", 1, 0.5f, 0.005f, 4, 7},
      {"no contributor: valid days still coded 2 are not used", 1, 0.8f, 0.8f, 2, 8},
  };
  for (const Case& c : cases) {
    FillNet f;
    f.cF1(1) = c.cF1;
    for (int r = 1; r <= 3; ++r) f.R2s(1, r) = r == 1 ? c.r2 : c.r2b;
    for (int n = 2; n <= 4; ++n) f.FK(n, 3, 5, 20) = c.code;
    f.FK(1, 3, 5, 20) = 9;
    f.run();
    EXPECT_EQ(f.DCI(1, 3, 5, 20), c.expect) << c.what;
    if (c.expect == 8) {
      EXPECT_EQ(f.DU(1, 3, 5, 20), 0.0f - f.TA(1, 3, 5) - f.DS(dayOfYear(5, 20)) * f.TS(1, 3, 5));
    } else {
      EXPECT_NEAR(f.DU(1, 3, 5, 20), f.expected(3, 5, 20, 3, 5), 1e-4f) << c.what;
    }
  }
}

// A day of a year inside station 1's homogenized period that no inside neighbour has: the
// outside-neighbour step takes station 2, whose homogenized period starts two kept years
// later (weight 0.7 x 0.8, support 0.49): the day is its offset-corrected value, code 7.
TEST(Intpt3d5, InsideYearFallsBackOnOutsideNeighbours) {
  FillNet f;
  f.cF1(2) = 5;
  f.FK(1, 3, 5, 20) = 9;
  for (int n = 3; n <= 4; ++n) f.FK(n, 3, 5, 20) = 9;
  f.run();
  EXPECT_EQ(f.DCI(1, 3, 5, 20), 7);
  EXPECT_NEAR(f.DU(1, 3, 5, 20), f.expected(3, 5, 20, 3, 5), 1e-4f);
  EXPECT_EQ(f.DP(1, 3, 5, 20), f.DU(1, 3, 5, 20));
}

TEST(Intpt3d5, StationWithoutPeriodIsCopiedButNotFilled) {
  FillNet f;
  f.L1(4) = 0;
  f.FK(4, 2, 2, 2) = 9;
  f.run();
  EXPECT_EQ(f.DCI(4, 2, 2, 2), 9);
  EXPECT_EQ(f.DU(4, 2, 2, 2), f.truth(1, 2, 2, 2) + 3.0f);
}

}  // namespace
}  // namespace homog
