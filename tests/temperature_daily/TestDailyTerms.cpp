// Monthly correction terms made daily: the mid-month values of the tridiagonal system
// (midMonthValues), their daily interpolation (vincday) and corcalmd.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "support/support.h"
#include "support/synthdiff.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

// Kept-year day-count table of K kept years; kept year k has a 29-day February when leap(k).
template <class Leap>
Int2 dayCounts(int K, Leap leap) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Int2 ND({Dim{1, K}, Dim{1, 12}});
  for (int k = 1; k <= K; ++k)
    for (int m = 1; m <= 12; ++m) ND(k, m) = kDays[m] + (m == 2 && leap(k) ? 1 : 0);
  return ND;
}

// The dense system that linsys solves, for comparison.
std::vector<float> denseSolution(int N, const Real1& v) {
  std::vector<float> A(static_cast<std::size_t>(N) * N, 0.0f), b(N), x(N);
  auto at = [&](int i, int j) -> float& { return A[(i - 1) + static_cast<std::size_t>(j - 1) * N]; };
  for (int n = 1; n <= N; ++n) {
    at(n, n) = n == 1 || n == N ? 0.875f : 0.75f;
    if (n > 1) at(n, n - 1) = 0.125f;
    if (n < N) at(n, n + 1) = 0.125f;
    b[n - 1] = v(n);
  }
  linsys(x.data(), A.data(), b.data(), N);
  return x;
}

TEST(DailyTerms, MidMonthValuesEqualTheDenseSolverBitForBit) {
  std::mt19937 gen(2417);
  std::uniform_real_distribution<float> term(-1.5f, 1.5f);
  // The last chain holds zeros of both signs only: the signs of the zeros that the
  // elimination leaves decide the signs of the results.
  struct Case { int K; bool zerosOnly; };
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{7, false}, Case{40, false},
                        Case{120, false}, Case{3, true}}) {
    const int K = c.K, N = 12 * K;
    Real1 v({Dim{1, N}}), x({Dim{1, N}});
    for (int n = 1; n <= N; ++n) v(n) = c.zerosOnly ? (n % 3 == 0 ? 0.0f : -0.0f) : term(gen);
    for (int n = 3; n <= N; n += 5) v(n) = n % 2 == 0 ? 0.0f : -0.0f;
    midMonthValues(N, v, x);
    const std::vector<float> dense = denseSolution(N, v);
    for (int n = 1; n <= N; ++n) {
      ASSERT_EQ(std::memcmp(&x(n), &dense[n - 1], sizeof(float)), 0)
          << K << " " << n << ": " << x(n) << " vs " << dense[n - 1];
    }
  }
}

struct Daily {
  int K;
  Int2 ND;
  Real2 MV;
  Real3 DV;
  explicit Daily(int k) : K(k), ND(dayCounts(k, [](int y) { return y % 4 == 2; })) {
    MV = Real2({Dim{1, K}, Dim{1, 12}});
    DV = Real3({Dim{1, K}, Dim{1, 12}, Dim{1, 31}}, -7.0f);
  }
  Real1 mid() const {
    Real1 v({Dim{1, 12 * K}}), x({Dim{1, 12 * K}});
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m) v(monthPos(k, m)) = MV(k, m);
    midMonthValues(12 * K, v, x);
    return x;
  }
};

TEST(DailyTerms, VincdayConstantTermsGiveTheConstantOnEveryDay) {
  Daily c(5);
  c.MV.fill(0.35f);
  vincday(c.K, c.ND, c.MV, c.DV);
  const Real1 x = c.mid();
  for (int n = 1; n <= 60; ++n) EXPECT_NEAR(x(n), 0.35f, 1e-6f) << n;
  for (int k = 1; k <= c.K; ++k)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d) {
        if (d <= c.ND(k, m)) EXPECT_NEAR(c.DV(k, m, d), 0.35f, 1e-6f) << k << " " << m << " " << d;
        else EXPECT_EQ(c.DV(k, m, d), -7.0f);  // days beyond the month are not written
      }
}

TEST(DailyTerms, VincdayInterpolatesBetweenMidMonthDays) {
  Daily c(3);
  std::mt19937 gen(77);
  std::uniform_real_distribution<float> term(-1.0f, 1.0f);
  for (int k = 1; k <= 3; ++k)
    for (int m = 1; m <= 12; ++m) c.MV(k, m) = term(gen);
  vincday(c.K, c.ND, c.MV, c.DV);
  const Real1 x = c.mid();
  auto X = [&](int k, int m) { return x(monthPos(k, m)); };
  // Flat ends: January 1-16 of the first kept year, December 17-31 of the last.
  for (int d = 1; d <= 16; ++d) EXPECT_EQ(c.DV(1, 1, d), X(1, 1)) << d;
  for (int d = 17; d <= 31; ++d) EXPECT_EQ(c.DV(3, 12, d), X(3, 12)) << d;
  // Days between two mid-month days: (wa a + (L - wa) b) / L, a the mid-month value of
  // month ma of kept year ka and b that of the next month; February's mid-month day is 15.
  struct Day { int k, m, d; int ka, ma; int wa, L; };
  const Day days[] = {
      {1, 3, 1, 1, 2, 15, 31},    // 1 March: 15 days before 16 March, weighted with 31
      {1, 2, 28, 1, 2, 18, 31},   // 28 February, 13 days after 15 February
      {2, 2, 29, 2, 2, 17, 31},   // 29 February of a leap kept year
      {2, 2, 15, 2, 1, 0, 30},    // the mid-month day of February: its own value
      {2, 2, 1, 2, 1, 14, 30},    // 1 February, 14 days before 15 February
      {2, 1, 17, 2, 1, 29, 30},   // 17 January, the first day after 16 January
      {2, 12, 31, 2, 12, 16, 31}, // 31 December, towards January of kept year 3
      {3, 1, 1, 2, 12, 15, 31},   // 1 January of kept year 3
      {2, 7, 16, 2, 6, 0, 30},    // 16 July: its own value
      {2, 7, 17, 2, 7, 30, 31},   // 17 July, towards August
  };
  for (const Day& e : days) {
    const int kb = e.ma == 12 ? e.ka + 1 : e.ka, mb = e.ma == 12 ? 1 : e.ma + 1;
    const float a = X(e.ka, e.ma), b = X(kb, mb);
    const float want = (static_cast<float>(e.wa) * a + static_cast<float>(e.L - e.wa) * b) /
                       static_cast<float>(e.L);
    EXPECT_EQ(c.DV(e.k, e.m, e.d), want) << e.k << " " << e.m << " " << e.d;
  }
  // The days reproduce the monthly values on average (the system's purpose).
  for (int m = 2; m <= 11; ++m) {
    float sum = 0.0f;
    for (int d = 1; d <= c.ND(2, m); ++d) sum += c.DV(2, m, d);
    EXPECT_NEAR(sum / static_cast<float>(c.ND(2, m)), c.MV(2, m), 0.06f) << m;
  }
}

// Second-pass lists of a network homogenized over kept years 1..kK: station 3 with a
// seasonal step after kept year 20, station 6 without a homogenized period.
constexpr int kNS = 6;
constexpr int kK = 40;
struct TermsCase {
  Int1 F1{{Dim{1, kNS}}, 1}, cF1{{Dim{1, kNS}}, 1}, cL1{{Dim{1, kNS}}, kK}, cnt{{Dim{1, kNS}}, 0};
  Int2 BY{{Dim{1, kNS}, Dim{0, kYearListSlots}}}, BM{{Dim{1, kNS}, Dim{0, kYearListSlots}}, 12};
  Int2 ND = dayCounts(kK, [](int k) { return k % 4 == 1; });
  Real3 X, T1{{Dim{1, kNS}, Dim{1, kK}, Dim{1, 12}}};
  Real4 DCL{{Dim{1, kNS}, Dim{1, kK}, Dim{1, 12}, Dim{1, 31}}};
  Real4 DC{{Dim{1, kNS}, Dim{1, kK}, Dim{1, 12}, Dim{1, 31}}, -55.0f};
  Real4 DA{{Dim{1, kNS}, Dim{1, kK}, Dim{1, 12}, Dim{1, 31}}, 9.0f};

  TermsCase() {
    test::SynthSetup setup = test::synthSetup(kNS, kK, 3131);
    setup.localSd = 0.03f;
    setup.breaks = {test::SynthBreak{3, 20, 12, 0.0f, 1.0f}};
    X = test::synthAnomalies(test::makeSynthNetwork(setup));
    for (int s = 1; s <= kNS; ++s) {
      BY(s, 0) = 0;
      BY(s, 1) = kK;
      for (int k = 1; k <= kK; ++k)
        for (int m = 1; m <= 12; ++m) {
          T1(s, k, m) = 0.01f * static_cast<float>(s + m);
          for (int d = 1; d <= 31; ++d) DCL(s, k, m, d) = 0.1f * static_cast<float>(d) - 1.0f;
        }
    }
    cnt(3) = 1;
    BY(3, 1) = 20;
    BY(3, 2) = kK;
    cnt(6) = -1;
    cL1(6) = 0;
  }
  void run(int PF, int PL) { corcalmd(kNS, kK, PF, PL, F1, cF1, cL1, cnt, BY, BM, X, DCL, DC, ND, T1, DA); }
};

TEST(DailyTerms, CorcalmdCarriesTheSeasonalShapeOfABreakToTheDays) {
  TermsCase c;
  c.run(1, kK);
  const SeasonalTables tab = makeSeasonalTables();
  auto A = [&](int m) { return tab.A12((m + 11) % 12 + 1); };
  for (int k = 1; k <= kK; ++k) {
    for (int m = 1; m <= 12; ++m) {
      // The month's mean adjustment: before the step the smoothed seasonal shape, after it 0.
      float sum = 0.0f;
      for (int d = 1; d <= c.ND(k, m); ++d) sum += c.DA(3, k, m, d);
      const float mean = sum / static_cast<float>(c.ND(k, m));
      const float shape = 0.4f * A(m) + 0.3f * (A(m - 1) + A(m + 1));
      if (k <= 18) { EXPECT_NEAR(mean, shape, 0.08f) << k << " " << m; }
      if (k >= 23) { EXPECT_NEAR(mean, 0.0f, 0.04f) << k << " " << m; }
      for (int d = 1; d <= c.ND(k, m); ++d) {
        for (int s = 1; s <= 5; ++s) {
          EXPECT_EQ(c.DC(s, k, m, d), c.DCL(s, k, m, d) + c.T1(s, k, m) + c.DA(s, k, m, d));
        }
        EXPECT_EQ(c.DA(6, k, m, d), 0.0f);
        EXPECT_EQ(c.DC(6, k, m, d), -55.0f);  // not written without a homogenized period
      }
    }
  }
}

TEST(DailyTerms, CorcalmdOnAShortCoherentPeriodOnlyClearsTheAdjustment) {
  TermsCase c;
  c.run(11, 19);
  for (int s = 1; s <= kNS; ++s)
    for (int k = 1; k <= kK; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
          EXPECT_EQ(c.DA(s, k, m, d), d <= c.ND(k, m) ? 0.0f : 9.0f);
          EXPECT_EQ(c.DC(s, k, m, d), -55.0f);
        }
}

}  // namespace
}  // namespace homog
