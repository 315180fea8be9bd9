// Segment cost tables, the penalized criteria and the optimal segmentation searches.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "support/support.h"

namespace homog {
namespace {

Real1 vec(const std::vector<float>& v) {
  Real1 r({Dim{1, static_cast<int>(v.size())}});
  for (std::size_t i = 0; i < v.size(); ++i) r(static_cast<int>(i) + 1) = v[i];
  return r;
}
Int1 ivec(const std::vector<int>& v, int lo = 1) {
  Int1 r({Dim{lo, lo + static_cast<int>(v.size()) - 1}});
  for (std::size_t i = 0; i < v.size(); ++i) r(lo + static_cast<int>(i)) = v[i];
  return r;
}
float meanOf(const Real1& x, int from, int to) {
  float sum = 0.0f;
  for (int t = from; t <= to; ++t) sum = sum + x(t);
  return sum / static_cast<float>(to - from + 1);
}
const Real1& shape() {
  static const SeasonalTables tab = makeSeasonalTables();
  return tab.A12;
}

// Difference series of station 1 against station 2 of a synthetic two-station network: the
// monthly anomalies (calendar-month means removed), the annual means and the seasonal
// component (summer-minus-winter weights over their divisor).
struct Difference {
  Real1 monthly, annual, seasonal;
};
Difference difference(int ny, unsigned seed, std::vector<test::SynthBreak> breaks) {
  test::SynthSetup setup;
  setup.ns = 2;
  setup.ny = ny;
  setup.seed = seed;
  setup.breaks = std::move(breaks);
  const test::SynthNetwork net = test::makeSynthNetwork(setup);
  const SeasonalTables tab = makeSeasonalTables();
  Difference d{Real1({Dim{1, 12 * ny}}), Real1({Dim{1, ny}}), Real1({Dim{1, ny}})};
  for (int m = 1; m <= 12; ++m) {
    float clim = 0.0f;
    for (int y = 1; y <= ny; ++y) clim += net.observed(1, y, m) - net.observed(2, y, m);
    clim /= static_cast<float>(ny);
    for (int y = 1; y <= ny; ++y)
      d.monthly(monthPos(y, m)) = net.observed(1, y, m) - net.observed(2, y, m) - clim;
  }
  for (int y = 1; y <= ny; ++y) {
    float a = 0.0f, s = 0.0f;
    for (int m = 1; m <= 12; ++m) {
      a += d.monthly(monthPos(y, m));
      s += tab.B12(m) * d.monthly(monthPos(y, m));
    }
    d.annual(y) = a / 12.0f;
    d.seasonal(y) = s / tab.SB;
  }
  return d;
}
Real1 window(const Real1& monthly, int first, int n) {
  Real1 w({Dim{1, n}});
  for (int t = 1; t <= n; ++t) w(t) = monthly(first + t - 1);
  return w;
}

// ---- cost tables -----------------------------------------------------------------------

TEST(Hawkd, WritesOnlySegmentsOfTheShortestLengthOrMore) {
  const Real1 x = vec({1.0f, 2.0f, 4.0f, 8.0f});
  Real2 table({Dim{1, 4}, Dim{1, 4}}, -7.0f);
  hawkd(x, 4, 3, table);
  EXPECT_FLOAT_EQ(table(1, 3), 4.6666665f);  // 1, 2, 4 about 7/3
  EXPECT_FLOAT_EQ(table(2, 4), 18.666666f);  // 2, 4, 8 about 14/3
  EXPECT_FLOAT_EQ(table(1, 4), 28.75f);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      if (!((i == 3 && j == 1) || (i == 4 && j <= 2))) {
        EXPECT_EQ(table(j, i), -7.0f) << j << "," << i;
      }
    }

  // n = lmin: only entry (1, n).
  Real2 t3({Dim{1, 3}, Dim{1, 3}}, -7.0f);
  hawkd(x, 3, 3, t3);
  int written = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) written += t3(j, i) != -7.0f;
  EXPECT_EQ(written, 1);
  EXPECT_EQ(t3(1, 3), table(1, 3));
}

TEST(Hawksz, PlainCostsBelowTheFitMinimumAndSeasonalFitsAbove) {
  const Difference d = difference(4, 11, {});
  const int n = 30;
  const Real1 x = window(d.monthly, 1, n);
  Real2 plain({Dim{1, n}, Dim{1, n}}), seasonal({Dim{1, n}, Dim{1, n}});
  hawkd(x, n, 1, plain);
  // tl beyond n: every entry is a plain sum of squares.
  hawksz(x, n, 1, seasonal, 0, shape(), n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) ASSERT_EQ(seasonal(j, i), plain(j, i));

  // Window starting in December: value 1 is December, value 2 January; the segment 4..15
  // is fitted with its months from the window start.
  hawksz(x, n, 3, seasonal, 11, shape(), 10);
  Real1 seg({Dim{1, 12}});
  Int1 months({Dim{1, 12}});
  for (int t = 4; t <= 15; ++t) {
    seg(t - 3) = x(t);
    months(t - 3) = (t - 1 + 11) % 12 + 1;
  }
  EXPECT_EQ(months(1), 3);  // value 4 of a window from December is March
  float res, level, amp;
  szezil(seg, months, 12, shape(), res, level, amp);
  EXPECT_EQ(seasonal(4, 15), res);
  EXPECT_EQ(seasonal(4, 12), plain(4, 12));  // 9 values: below the fit minimum
}

TEST(Szezil, FitsLevelOnItsGridAndTheAmplitude) {
  Real1 x({Dim{1, 24}});
  Int1 months({Dim{1, 24}});
  for (int t = 1; t <= 24; ++t) {
    months(t) = (t - 1) % 12 + 1;
    x(t) = 0.4f + 0.5f * shape()(months(t));
  }
  float res, level, amp;
  szezil(x, months, 24, shape(), res, level, amp);
  EXPECT_EQ(level, 8.0f / 20.0f);
  EXPECT_NEAR(amp, 0.5f, 1e-5f);
  EXPECT_NEAR(res, 0.0f, 1e-6f);

  // A level beyond the grid stops at its end.
  for (int t = 1; t <= 24; ++t) x(t) = 5.0f;
  szezil(x, months, 24, shape(), res, level, amp);
  EXPECT_EQ(level, 3.2f);
  for (int t = 1; t <= 24; ++t) x(t) = -5.0f;
  szezil(x, months, 24, shape(), res, level, amp);
  EXPECT_EQ(level, -3.2f);
}

TEST(Minker, BracketStaysInsideTheScannedRange) {
  Real1 x({Dim{1, 12}});
  Int1 months({Dim{1, 12}});
  float S = 0.0f;
  for (int t = 1; t <= 12; ++t) {
    months(t) = t;
    S += shape()(t) * shape()(t);
  }
  int lo, hi, best;
  float res, amp;
  // Every residual above the start value 10,000,000: the best index stays the low end.
  for (int t = 1; t <= 12; ++t) x(t) = 5000.0f;
  minker(x, months, 12, shape(), S, 4, -64, 64, lo, hi, res, best, amp);
  EXPECT_EQ(best, -64);
  EXPECT_EQ(lo, -64);
  EXPECT_EQ(hi, -64);

  // Ordinary data: the bracket is spanned by the best and second-best points of the pass.
  for (int t = 1; t <= 12; ++t) x(t) = 1.0f + 0.01f * static_cast<float>(t % 3);
  minker(x, months, 12, shape(), S, 4, -64, 64, lo, hi, res, best, amp);
  EXPECT_EQ(best, 16);
  EXPECT_EQ(lo, 16);
  EXPECT_EQ(hi, 32);
  minker(x, months, 12, shape(), S, 3, lo, hi, lo, hi, res, best, amp);
  EXPECT_EQ(best, 24);
  EXPECT_LE(lo, hi);
  EXPECT_GE(lo, 16);
  EXPECT_LE(hi, 32);
}

// ---- penalized criteria ----------------------------------------------------------------

TEST(Msrgp, CriterionCapAndPenalty) {
  const float c = 2.0f;
  const Real1 step = vec({0, 0, 0, 0, 1, 1, 1, 1});
  float crit;
  msrgp(step, 8, 1, c, ivec({0, 8}, 0), crit);
  EXPECT_EQ(crit, 0.0f);

  // A perfect step of equal halves: B/T is capped.
  msrgp(step, 8, 2, c, ivec({0, 4, 8}, 0), crit);
  const float penalty = c * 2.0f * 1.0f / 7.0f;
  EXPECT_EQ(crit, std::log(1.0f - 0.999999f) + penalty * std::log(8.0f));

  // A constant series: B = 0, the criterion is the penalty alone.
  const Real1 flat = vec({3, 3, 3, 3, 3, 3});
  msrgp(flat, 6, 3, c, ivec({0, 2, 4, 6}, 0), crit);
  EXPECT_EQ(crit, (c * 2.0f * 2.0f / 5.0f) * std::log(6.0f));
  // The penalty is ((c 2)(k - 1)) / (n - 1) in float: 1.4 with n = 10 gives 0.311111093,
  // where 1.4 (2 / 9) would give 0.311111122.
  const Real1 flat10 = vec({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  msrgp(flat10, 10, 2, 1.4f, ivec({0, 5, 10}, 0), crit);
  EXPECT_EQ(crit, 0.311111093f * std::log(10.0f));
  EXPECT_NE(crit, 0.311111122f * std::log(10.0f));

  // An ordinary noisy case against the formula.
  const Real1 x = vec({0.1f, -0.2f, 0.3f, 1.2f, 0.8f, 1.1f, 0.9f});
  msrgp(x, 7, 2, 1.4f, ivec({0, 3, 7}, 0), crit);
  const float m = meanOf(x, 1, 7);
  float T = 0.0f;
  for (int t = 1; t <= 7; ++t) T += (x(t) - m) * (x(t) - m);
  const float d1 = meanOf(x, 1, 3) - m, d2 = meanOf(x, 4, 7) - m;
  const float B = 3.0f * (d1 * d1) + 4.0f * (d2 * d2);
  EXPECT_EQ(crit, std::log(1.0f - B / T) + (1.4f * 2.0f * 1.0f / 6.0f) * std::log(7.0f));
  EXPECT_LT(crit, 0.0f);
}

TEST(Msrgp1, JointCriterionAndConsoleStop) {
  const Real1 x = vec({0.1f, -0.2f, 0.3f, 1.2f, 0.8f, 1.1f, 0.9f});
  const Real1 y = vec({0.0f, 0.2f, -0.1f, -0.5f, -0.7f, -0.4f, -0.6f});
  float crit;
  msrgp1(x, y, 7, 1, 1.4f, ivec({0, 7}, 0), crit);
  EXPECT_EQ(crit, 0.0f);
  msrgp1(x, y, 7, 2, 1.4f, ivec({0, 3, 7}, 0), crit);
  float cx;
  msrgp(x, 7, 2, 1.4f, ivec({0, 3, 7}, 0), cx);
  EXPECT_LT(crit, 0.0f);
  EXPECT_NE(crit, cx);

  // Two noise-free steps explain all variance: the run stops with B and T on the console.
  const Real1 sx = vec({0, 0, 0, 1, 1, 1});
  const Real1 sy = vec({2, 2, 2, 0, 0, 0});
  try {
    msrgp1(sx, sy, 6, 2, 1.4f, ivec({0, 3, 6}, 0), crit);
    FAIL() << "expected the console stop";
  } catch (const ConsoleStop& stop) {
    EXPECT_EQ(stop.record, (Record() << 7.5f << 7.5f).str());
  }
}

// The searches form the totals once per series: every candidate's criterion must come out
// bit for bit as when msrgp and msrgp1 form them themselves.
TEST(CriterionTotals, SharedTotalsGiveTheSameCriteria) {
  constexpr int n = 80;
  const Difference d = difference(n, 303, {{1, 25, 12, 0.9f, 0.6f}, {1, 52, 12, -0.7f, 0.4f}});
  CriterionTotals one, two;
  criterionTotals(d.annual, nullptr, n, one);
  criterionTotals(d.annual, &d.seasonal, n, two);
  EXPECT_EQ(one.my, 0.0f);
  EXPECT_GT(two.T, one.T);
  for (const std::vector<int>& ends : {std::vector<int>{0, n}, {0, 25, n}, {0, 3, 52, n}, {0, 25, 52, 77, n}}) {
    const Int1 bnd = ivec(ends, 0);
    const int k = static_cast<int>(ends.size()) - 1;
    float own = 0.0f, shared = 0.0f;
    msrgp(d.annual, n, k, 1.4f, bnd, own);
    msrgp(d.annual, n, k, 1.4f, bnd, shared, &one);
    EXPECT_EQ(shared, own) << k;
    msrgp1(d.annual, d.seasonal, n, k, 1.4f, bnd, own);
    msrgp1(d.annual, d.seasonal, n, k, 1.4f, bnd, shared, &two);
    EXPECT_EQ(shared, own) << k;
  }
  // A constant series has its total floored.
  const Real1 flat = vec({3, 3, 3, 3, 3, 3});
  criterionTotals(flat, nullptr, 6, one);
  EXPECT_EQ(one.mx, 3.0f);
  EXPECT_EQ(one.T, 0.000001f);
}

// ---- shared dynamic programming --------------------------------------------------------

TEST(OptimalSegmentation, TiesGoToTheEarliestCutAndFewerSegments) {
  const int n = 8;
  Real2 cost({Dim{1, n}, Dim{1, n}}, 1.0f);
  std::vector<std::vector<int>> seen;
  auto crit = criterionOf([&](int k, const Int1& lb) {
    std::vector<int> e;
    for (int u = 0; u <= k; ++u) e.push_back(lb(u));
    seen.push_back(e);
    return -1.0f;  // every candidate equally good
  });
  int nbrk;
  Int1 ends;
  optimalSegmentation(cost, n, 2, 4, crit, nbrk, ends);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (std::vector<int>{0, 2, 8}));
  EXPECT_EQ(seen[1], (std::vector<int>{0, 2, 4, 8}));
  EXPECT_EQ(seen[2], (std::vector<int>{0, 2, 4, 6, 8}));
  EXPECT_EQ(nbrk, 1);
  EXPECT_EQ(ends(1), 2);
  EXPECT_EQ(ends(2), n);
}

TEST(OptimalSegmentation, AbsurdCostsStillGiveValidCuts) {
  // Costs above the running minimum's start value (a foreign missing code counted as data):
  // every back pointer still names an admissible cut.
  const int n = 12, lmin = 3;
  Real2 cost({Dim{1, n}, Dim{1, n}}, 2e7f);
  int calls = 0;
  auto crit = criterionOf([&](int k, const Int1& lb) {
    ++calls;
    EXPECT_EQ(lb(0), 0);
    EXPECT_EQ(lb(k), n);
    for (int u = 1; u <= k; ++u) EXPECT_GE(lb(u) - lb(u - 1), lmin) << "k " << k;
    return k == 3 ? -1.0f : 0.0f;
  });
  int nbrk;
  Int1 ends;
  optimalSegmentation(cost, n, lmin, 10, crit, nbrk, ends);  // K limited to n / lmin = 4
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(nbrk, 2);
  EXPECT_EQ(ends(1), 3);
  EXPECT_EQ(ends(2), 6);
  EXPECT_EQ(ends(3), n);
}

// The least cost of every segment count by the plain scan (running minimum from 10,000,000,
// only a strictly smaller sum replaces it), back pointers followed from n.
std::vector<std::vector<int>> scanSegmentations(const Real2& cost, int n, int lmin, int K) {
  std::vector<std::vector<float>> D(K + 1, std::vector<float>(n + 1, 0.0f));
  std::vector<std::vector<int>> P(K + 1, std::vector<int>(n + 1, 0));
  for (int i = lmin; i <= n; ++i) D[1][i] = cost(1, i);
  std::vector<std::vector<int>> out;
  for (int j = 2; j <= K; ++j) {
    for (int i = j * lmin; i <= n; ++i) {
      float m = 10000000.0f;
      int bp = (j - 1) * lmin;
      for (int p = (j - 1) * lmin; p <= i - lmin; ++p) {
        const float v = D[j - 1][p] + cost(p + 1, i);
        if (v < m) {
          m = v;
          bp = p;
        }
      }
      D[j][i] = m;
      P[j][i] = bp;
    }
    std::vector<int> ends(j + 1);
    ends[j] = n;
    for (int u = j; u >= 2; --u) ends[u - 1] = P[u][ends[u]];
    out.push_back(ends);
  }
  return out;
}

TEST(OptimalSegmentation, EverySegmentCountAsThePlainScan) {
  // Costs of a few integer levels (many equal sums: ties), float costs, and costs above the
  // start of the running minimum.
  std::mt19937 gen(19);
  for (int trial = 0; trial < 40; ++trial) {
    const int n = 6 + static_cast<int>(gen() % 195);
    const int lmin = 1 + static_cast<int>(gen() % 4);
    const int K = n / lmin;
    Real2 cost({Dim{1, n}, Dim{1, n}}, 0.0f);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= i; ++j) {
        const unsigned r = gen();
        cost(j, i) = trial % 3 == 0   ? static_cast<float>(r % 4)
                     : trial % 3 == 1 ? static_cast<float>(r % 100000) / 997.0f
                                      : (r % 5 == 0 ? 3e6f : static_cast<float>(r % 7));
      }
    }
    std::vector<std::vector<int>> seen;
    int nbrk = 0;
    Int1 ends;
    optimalSegmentation(cost, n, lmin, K, criterionOf([&](int k, const Int1& lb) {
                          std::vector<int> e;
                          for (int u = 0; u <= k; ++u) e.push_back(lb(u));
                          seen.push_back(e);
                          return 0.0f;
                        }),
                        nbrk, ends);
    ASSERT_EQ(seen, scanSegmentations(cost, n, lmin, K)) << "trial " << trial << " n " << n << " lmin " << lmin;
  }
}

// ---- mestdup ---------------------------------------------------------------------------

TEST(Mestdup, FindsOneStepInBothComponents) {
  const int n = 50;
  const Difference d = difference(n, 101, {{1, 30, 12, 0.8f, 1.0f}});
  int nbrk;
  Int1 pos({Dim{1, 70}});
  Real1 sx({Dim{1, 70}}), sy({Dim{1, 70}});
  mestdup(d.annual, d.seasonal, n, nbrk, pos, sx, sy, 1.4f);
  ASSERT_EQ(nbrk, 1);
  EXPECT_EQ(pos(1), 30);
  EXPECT_EQ(pos(2), n);
  EXPECT_EQ(sx(1), meanOf(d.annual, 31, n) - meanOf(d.annual, 1, 30));
  EXPECT_EQ(sy(1), meanOf(d.seasonal, 31, n) - meanOf(d.seasonal, 1, 30));
  EXPECT_NEAR(sx(1), 0.8f, 0.15f);
  EXPECT_NEAR(sy(1), 1.0f, 0.3f);
}

TEST(Mestdup, FindsTwoBreaksInOrderWithTheirShifts) {
  const int n = 60;
  const Difference d = difference(n, 202, {{1, 20, 12, 1.0f, 0.0f}, {1, 42, 12, -0.8f, 0.8f}});
  int nbrk;
  Int1 pos({Dim{1, 70}});
  Real1 sx({Dim{1, 70}}), sy({Dim{1, 70}});
  mestdup(d.annual, d.seasonal, n, nbrk, pos, sx, sy, 1.4f);
  ASSERT_EQ(nbrk, 2);
  EXPECT_EQ(pos(1), 20);
  EXPECT_EQ(pos(2), 42);
  EXPECT_EQ(pos(3), n);
  EXPECT_NEAR(sx(1), 1.0f, 0.2f);
  EXPECT_NEAR(sx(2), -0.8f, 0.2f);
  EXPECT_EQ(sx(2), meanOf(d.annual, 43, n) - meanOf(d.annual, 21, 42));
  EXPECT_EQ(sx(3), 0.0f);
}

TEST(Mestdup, NoBreakInHomogeneousNoise) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    const Difference d = difference(60, seed, {});
    int nbrk = -1;
    Int1 pos({Dim{1, 70}});
    Real1 sx({Dim{1, 70}}), sy({Dim{1, 70}});
    mestdup(d.annual, d.seasonal, 60, nbrk, pos, sx, sy, 1.4f);
    EXPECT_EQ(nbrk, 0) << "seed " << seed;
    EXPECT_EQ(pos(1), 60);
  }
}

TEST(Mestdup, ShortSeries) {
  int nbrk;
  Int1 pos({Dim{1, 70}});
  Real1 sx({Dim{1, 70}}), sy({Dim{1, 70}});
  // n = 6: the only candidate is the cut after value 3.
  const Real1 x = vec({0.1f, -0.1f, 0.05f, 2.0f, 2.1f, 1.9f});
  const Real1 y = vec({0.0f, 0.1f, -0.1f, 0.1f, 0.0f, -0.1f});
  mestdup(x, y, 6, nbrk, pos, sx, sy, 1.4f);
  EXPECT_EQ(nbrk, 1);
  EXPECT_EQ(pos(1), 3);
  // Fewer than 6 values: no candidate.
  mestdup(x, y, 5, nbrk, pos, sx, sy, 1.4f);
  EXPECT_EQ(nbrk, 0);
  EXPECT_EQ(pos(1), 5);
}

TEST(Mestdup, NoiseFreeStepsStopTheRun) {
  std::vector<float> a(20), s(20);
  for (int t = 0; t < 20; ++t) {
    a[t] = t < 10 ? 0.0f : 1.0f;
    s[t] = t < 10 ? 0.5f : -0.5f;
  }
  int nbrk;
  Int1 pos({Dim{1, 70}});
  Real1 sx({Dim{1, 70}}), sy({Dim{1, 70}});
  try {
    mestdup(vec(a), vec(s), 20, nbrk, pos, sx, sy, 1.4f);
    FAIL() << "expected the console stop";
  } catch (const ConsoleStop& stop) {
    std::istringstream in(stop.record);
    float B = 0.0f, T = 0.0f;
    in >> B >> T;
    EXPECT_GT(T, 0.0f);
    EXPECT_GE(B / T, 0.999999f);
  }
}

// ---- mestremt ---------------------------------------------------------------------------

TEST(Mestremt, FindsTwoSignedStepsWithTheirShifts) {
  const int n = 60;
  const Difference d = difference(n, 202, {{1, 20, 12, 1.0f, 0.0f}, {1, 42, 12, -0.8f, 0.0f}});
  int nbrk = -1;
  Int1 pos({Dim{1, 70}}, -5);
  Real1 sh({Dim{1, 70}}, -5.0f);
  mestremt(d.annual, n, nbrk, pos, sh, 1.4f, 6);
  ASSERT_EQ(nbrk, 2);
  EXPECT_EQ(pos(1), 20);
  EXPECT_EQ(pos(2), 42);
  EXPECT_EQ(pos(3), n);
  EXPECT_EQ(pos(4), 0);
  EXPECT_EQ(sh(1), meanOf(d.annual, 21, 42) - meanOf(d.annual, 1, 20));
  EXPECT_EQ(sh(2), meanOf(d.annual, 43, n) - meanOf(d.annual, 21, 42));
  EXPECT_NEAR(sh(1), 1.0f, 0.2f);
  EXPECT_NEAR(sh(2), -0.8f, 0.2f);
  EXPECT_EQ(sh(3), 0.0f);

  // Homogeneous series: few false breaks, and small ones.
  int withBreak = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const Difference h = difference(n, seed, {});
    mestremt(h.annual, n, nbrk, pos, sh, 1.4f, 6);
    if (nbrk > 0) ++withBreak;
    for (int b = 1; b <= nbrk; ++b) EXPECT_LT(std::fabs(sh(b)), 0.4f) << seed;
    EXPECT_EQ(pos(nbrk + 1), n);
  }
  EXPECT_LE(withBreak, 3) << withBreak;  // 1 with these seeds
}

TEST(Mestremt, ShortestSegmentIsHalfTheMinimumSegmentParameter) {
  // A step of 3 years at the end of 30: found with segments of 3 (L = 6), not with
  // segments of 5 (L = 10), which cannot end a segment after value 27.
  std::vector<float> v(30);
  for (int t = 0; t < 30; ++t) v[t] = (t >= 27 ? 2.0f : 0.0f) + 0.05f * ((t * 7) % 5 - 2);
  const Real1 x = vec(v);
  int nbrk = -1;
  Int1 pos({Dim{1, 70}});
  Real1 sh({Dim{1, 70}});
  mestremt(x, 30, nbrk, pos, sh, 1.4f, 6);
  ASSERT_EQ(nbrk, 1);
  EXPECT_EQ(pos(1), 27);
  mestremt(x, 30, nbrk, pos, sh, 1.4f, 10);
  for (int b = 1; b <= nbrk; ++b) EXPECT_LE(pos(b), 25);
  mestremt(x, 30, nbrk, pos, sh, 1.4f, 11);  // 11 / 2 = 5 as well
  for (int b = 1; b <= nbrk; ++b) EXPECT_LE(pos(b), 25);

  // L = 10 on 9 values: at most min(9 / 5, 4) = 1 segment, no break even for a clear step.
  const Real1 s9 = vec({0.0f, 0.1f, 0.0f, 0.1f, 3.0f, 3.1f, 3.0f, 3.1f, 3.0f});
  mestremt(s9, 9, nbrk, pos, sh, 1.4f, 10);
  EXPECT_EQ(nbrk, 0);
  EXPECT_EQ(pos(1), 9);
  mestremt(s9, 9, nbrk, pos, sh, 1.4f, 6);  // segments of 3: found
  EXPECT_EQ(nbrk, 1);
  EXPECT_EQ(pos(1), 4);

  // L = 6 on 200 values: segments of at least 3, so a series that steps every 3 values
  // reaches far more than the 2 segments of L = 10 at the same places.
  std::vector<float> w(200);
  for (int t = 0; t < 200; ++t) w[t] = ((t / 3) % 2 == 0 ? 0.0f : 5.0f) + 0.01f * (t % 3);
  mestremt(vec(w), 200, nbrk, pos, sh, 1.0f, 6);
  EXPECT_GT(nbrk, 10);
  EXPECT_LE(nbrk, 65);
  for (int b = 1; b <= nbrk; ++b) EXPECT_GE(pos(b + 1) - pos(b), 3);
  EXPECT_GE(pos(1), 3);
}

TEST(Mestremt, MinimumSegmentParameterBelowTwoIsARunTimeError) {
  const Real1 x = vec({0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f});
  int nbrk;
  Int1 pos({Dim{1, 70}});
  Real1 sh({Dim{1, 70}});
  for (int L : {0, 1}) EXPECT_THROW(mestremt(x, 6, nbrk, pos, sh, 1.4f, L), RunTimeError);
  EXPECT_NO_THROW(mestremt(x, 6, nbrk, pos, sh, 1.4f, 2));
}

// ---- mestresu --------------------------------------------------------------------------

TEST(Mestresu, FindsAShiftAndLimitsTheSegmentsByLength) {
  // 24 months with one clear shift after month 10.
  const Difference d = difference(10, 303, {{1, 1, 10, 1.5f, 0.0f}});
  const Real1 x = window(d.monthly, 1, 24);
  int nbrk = -1;
  Int1 bnd({Dim{1, 3}});
  mestresu(x, 24, nbrk, bnd, 2.0f);
  ASSERT_EQ(nbrk, 1);
  EXPECT_EQ(bnd(1), 10);
  EXPECT_EQ(bnd(2), 24);

  // A block after month 40 of 110 months and back after month 70: two breaks.
  const Difference b = difference(10, 404, {{1, 4, 4, 1.5f, 0.0f}, {1, 6, 10, -1.5f, 0.0f}});
  mestresu(window(b.monthly, 1, 110), 110, nbrk, bnd, 2.0f);
  ASSERT_EQ(nbrk, 2);
  EXPECT_EQ(bnd(1), 40);
  EXPECT_EQ(bnd(2), 70);
  EXPECT_EQ(bnd(3), 110);

  // Noise: no break.
  const Difference h = difference(10, 505, {});
  mestresu(window(h.monthly, 7, 80), 80, nbrk, bnd, 2.0f);
  EXPECT_EQ(nbrk, 0);
  EXPECT_EQ(bnd(1), 80);

  // Fewer than 6 values: one segment only; 6 to 8 values: at most two.
  const Real1 step = vec({0.0f, 0.1f, -0.1f, 4.0f, 4.1f, 3.9f, 0.0f, 0.1f, 0.0f});
  mestresu(step, 5, nbrk, bnd, 2.0f);
  EXPECT_EQ(nbrk, 0);
  EXPECT_EQ(bnd(1), 5);
  mestresu(step, 8, nbrk, bnd, 2.0f);
  EXPECT_LE(nbrk, 1);
  mestresu(step, 9, nbrk, bnd, 2.0f);
  EXPECT_EQ(nbrk, 2);
  EXPECT_EQ(bnd(1), 3);
  EXPECT_EQ(bnd(2), 6);
}

// ---- ssebrku ---------------------------------------------------------------------------

TEST(Ssebrku, BestTwoMeanSplitInsideTheSearchWidth) {
  struct Case {
    const char* name;
    std::vector<float> x;
    int w;
    int expected;  // -5: left as preset
  };
  auto series = [](int n, auto f) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int t = 1; t <= n; ++t) v[static_cast<std::size_t>(t - 1)] = f(t);
    return v;
  };
  const std::vector<Case> cases = {
      {"step after value 30 of 48", series(48, [](int t) { return t > 30 ? 1.0f : 0.0f; }), 24,
       30},
      {"step after value 5: the nearest split of 12..36",
       series(48, [](int t) { return t > 5 ? 1.0f : 0.0f; }), 24, 12},
      {"step after value 40: the nearest split of 12..36",
       series(48, [](int t) { return t > 40 ? 1.0f : 0.0f; }), 24, 36},
      {"all equal: every cost 0, the first split wins",
       series(48, [](int) { return 3.0f; }), 24, 12},
      {"equal costs after values 20 and 28: the earlier wins",
       series(48, [](int t) { return t > 20 && t <= 28 ? 7.0f : 0.0f; }), 24, 20},
      {"width 0: the middle", series(48, [](int t) { return t > 30 ? 1.0f : 0.0f; }), 0, 24},
      {"width beyond the series: splits stay inside 0..n",
       series(10, [](int t) { return t > 1 ? 1.0f : 0.0f; }), 40, 1},
      {"no cost below 10,000,000: left as the caller set it",
       series(48, [](int t) { return t % 2 == 0 ? 1000.0f : -1000.0f; }), 24, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int split = -5;
    ssebrku(vec(c.x), static_cast<int>(c.x.size()), c.w, split);
    EXPECT_EQ(split, c.expected);
  }
}

// ---- mestres ---------------------------------------------------------------------------

TEST(Mestres, FindsAStepInAMonthlyWindow) {
  const Difference d = difference(10, 303, {{1, 4, 9, 1.5f, 0.0f}});  // after month 45
  const int n = 100;
  const Real1 x = window(d.monthly, 1, n);
  int nbrk;
  Int1 pos({Dim{1, 3}});
  mestres(x, n, shape(), 0, nbrk, pos, 10, 2.0f);
  ASSERT_EQ(nbrk, 1);
  EXPECT_NEAR(pos(1), 45, 1);
  EXPECT_EQ(pos(2), n);
}

TEST(Mestres, NeverMoreThanTwoBreaks) {
  const Difference d =
      difference(10, 404, {{1, 2, 6, 1.5f, 0.0f}, {1, 4, 6, 1.5f, 0.0f}, {1, 6, 6, 1.5f, 0.0f},
                           {1, 8, 6, 1.5f, 0.0f}});
  const int n = 110;
  const Real1 x = window(d.monthly, 1, n);
  int nbrk;
  Int1 pos({Dim{1, 3}});
  mestres(x, n, shape(), 0, nbrk, pos, 10, 2.0f);
  EXPECT_EQ(nbrk, 2);
  EXPECT_LT(pos(1), pos(2));
  EXPECT_EQ(pos(3), n);
}

TEST(Mestres, NoBreakInNoise) {
  const Difference d = difference(10, 505, {});
  const Real1 x = window(d.monthly, 7, 80);
  int nbrk;
  Int1 pos({Dim{1, 3}});
  mestres(x, 80, shape(), 6, nbrk, pos, 10, 2.0f);
  EXPECT_EQ(nbrk, 0);
  EXPECT_EQ(pos(1), 80);
}

// ---- mestrei ---------------------------------------------------------------------------

TEST(Mestrei, ReplacesBothEndsOfAnAnomaly) {
  // Anomaly in months 41..58 of a 100-month window, provisionally 44..55.
  const Difference d = difference(10, 606, {{1, 4, 4, 1.5f, 0.0f}, {1, 5, 10, -1.5f, 0.0f}});
  const int n = 100;
  const Real1 x = window(d.monthly, 1, n);
  int nbrk;
  Int1 pos({Dim{1, 3}});
  mestrei(x, n, 44, 55, 0, shape(), nbrk, pos, 10, 14);
  // A noisy month at an end may move it by one.
  ASSERT_EQ(nbrk, 2);
  EXPECT_NEAR(pos(1), 40, 1);
  EXPECT_NEAR(pos(2), 58, 1);
  EXPECT_EQ(pos(3), n);
}

TEST(Mestrei, OneBreakAtAWindowEnd) {
  const int n = 100;
  int nbrk;
  Int1 pos({Dim{1, 3}});
  {
    // r = 1: the anomaly runs from the window start to month 30; provisional end 27.
    const Difference d = difference(10, 707, {{1, 3, 6, -1.5f, 0.0f}});
    mestrei(window(d.monthly, 1, n), n, 1, 27, 0, shape(), nbrk, pos, 10, 14);
    EXPECT_EQ(nbrk, 1);
    EXPECT_NEAR(pos(1), 30, 1);
    EXPECT_EQ(pos(2), n);
  }
  {
    // s = n: the anomaly starts after month 70; provisional start 76 allows 62..75 only.
    const Difference d = difference(10, 808, {{1, 6, 10, 1.5f, 0.0f}});
    mestrei(window(d.monthly, 1, n), n, 76, n, 0, shape(), nbrk, pos, 10, 14);
    EXPECT_EQ(nbrk, 1);
    EXPECT_NEAR(pos(1), 70, 1);
    EXPECT_EQ(pos(2), n);
    // A provisional start too late for the true one: the earliest admissible position wins.
    mestrei(window(d.monthly, 1, n), n, 90, n, 0, shape(), nbrk, pos, 10, 14);
    EXPECT_GE(pos(1), 76);
    EXPECT_LE(pos(1), 89);
  }
  // r = 1 and s = n together: the provisional bounds.
  const Difference d = difference(10, 909, {});
  mestrei(window(d.monthly, 1, n), n, 1, n, 0, shape(), nbrk, pos, 10, 14);
  EXPECT_EQ(nbrk, 1);
  EXPECT_EQ(pos(1), 0);
  EXPECT_EQ(pos(2), n);

  // No admissible position (zero half-width): the provisional bounds, the anomaly's end when
  // it runs from the window start, the break before its start when it runs to the window end.
  const Real1 x = window(d.monthly, 1, n);
  mestrei(x, n, 1, 27, 0, shape(), nbrk, pos, 10, 0);
  EXPECT_EQ(nbrk, 1);
  EXPECT_EQ(pos(1), 27);
  EXPECT_EQ(pos(2), n);
  mestrei(x, n, 76, n, 0, shape(), nbrk, pos, 10, 0);
  EXPECT_EQ(nbrk, 1);
  EXPECT_EQ(pos(1), 75);
  EXPECT_EQ(pos(2), n);
  mestrei(x, n, 44, 55, 0, shape(), nbrk, pos, 10, 0);
  EXPECT_EQ(nbrk, 2);
  EXPECT_EQ(pos(1), 43);
  EXPECT_EQ(pos(2), 55);
  EXPECT_EQ(pos(3), n);
}

TEST(Mestrei, SecondBreakKeepsThreeValuesAfterIt) {
  // The anomaly runs to the second-last month; the last segment must keep 3 values.
  const Difference d = difference(10, 111, {{1, 7, 2, 1.5f, 0.0f}});  // from month 75
  const int n = 100;
  Real1 x = window(d.monthly, 1, n);
  x(n) = x(n) - 1.5f;
  int nbrk;
  Int1 pos({Dim{1, 3}});
  mestrei(x, n, 78, 95, 0, shape(), nbrk, pos, 10, 14);
  ASSERT_EQ(nbrk, 2);
  EXPECT_NEAR(pos(1), 74, 1);
  EXPECT_LE(pos(2), n - 3);
  EXPECT_GE(pos(2), 95);
  EXPECT_EQ(pos(3), n);
}

// ---- mestreud --------------------------------------------------------------------------

// Daily window of the first n days of a year: station 1 minus station 2 of a generated daily
// network, with a shift of `shift` on days from..to.
Real1 dailyWindow(int n, int from, int to, float shift, unsigned seed) {
  test::SynthDailySetup setup = test::synthDailySetup(2, 1, seed);
  setup.localSd = 0.2f;
  const test::SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
  Real1 x({Dim{1, n}});
  int t = 0;
  for (int m = 1; m <= 12 && t < n; ++m) {
    for (int d = 1; d <= net.ND(1, m) && t < n; ++d) {
      ++t;
      x(t) = net.observed(1, 1, m, d) - net.observed(2, 1, m, d) + (t >= from && t <= to ? shift : 0.0f);
    }
  }
  return x;
}

TEST(Mestreud, CutsTheAnomalyOutOfTheWindowWithinTheSearchLimits) {
  struct Case {
    int from, to;  // days of the true anomaly
    int f0, l0;    // suspected run
    int s0, e0;    // expected anomaly
  };
  const Case cases[] = {
      {120, 160, 121, 151, 120, 160},  // found around the run, earlier start and later end
      {120, 180, 121, 151, 120, 171},  // ends at most 20 days after the run
      {95, 160, 121, 151, 102, 160},   // begins at most 19 days before the run
  };
  const int n = 240;
  for (const Case& c : cases) {
    const Real1 x = dailyWindow(n, c.from, c.to, 3.0f, 77);
    int s0 = 0, e0 = 0;
    Real1 corr({Dim{1, n}}, 9.0f);
    float sdIn = 0.0f;
    mestreud(x, n, c.f0, c.l0, s0, e0, corr, sdIn);
    EXPECT_EQ(s0, c.s0) << c.from;
    EXPECT_EQ(e0, c.e0) << c.from;
    float out = 0.0f;
    for (int t = 1; t < s0; ++t) out = out + x(t);
    for (int t = e0 + 1; t <= n; ++t) out = out + x(t);
    out = out / static_cast<float>(n - (e0 - s0 + 1));
    const float shift = out - meanOf(x, s0, e0);
    for (int t = 1; t <= n; ++t) EXPECT_EQ(corr(t), t >= s0 && t <= e0 ? shift : 0.0f) << t;
    std::vector<float> in;
    for (int t = s0; t <= e0; ++t) in.push_back(x(t));
    float mean, sd;
    atlszor(in.data(), static_cast<int>(in.size()), mean, sd);
    EXPECT_EQ(sdIn, sd);
  }
}

TEST(Mestreud, EveryCutKeepsTenDaysPerSegment) {
  // Anomalies right at the window start: every segment still holds 10 days.
  const int n = 60;
  for (const unsigned seed : {5u, 6u, 7u, 8u}) {
    const Real1 x = dailyWindow(n, 1, 25, 3.0f, seed);
    int s0 = 0, e0 = 0;
    Real1 corr({Dim{1, n}});
    float sdIn;
    mestreud(x, n, 1, 25, s0, e0, corr, sdIn);
    EXPECT_GE(s0, 11) << seed;
    EXPECT_GE(e0 - s0 + 1, 10) << seed;
    EXPECT_GE(n - e0, 10) << seed;
  }
}

}  // namespace
}  // namespace homog
