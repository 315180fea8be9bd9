// Statistics helpers, sorts, the linear solver and the two-segment significance value.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "support/support.h"

namespace homog {
namespace {

TEST(Atlszor, SampleFormWithVarianceFloor) {
  float mean, sd;
  const float one[] = {3.5f};
  atlszor(one, 1, mean, sd);
  EXPECT_EQ(mean, 3.5f);
  EXPECT_EQ(sd, 0.0f);

  // Two equal values: the population variance 0 is floored at 1e-6 before the factor 2.
  const float two[] = {1.7f, 1.7f};
  atlszor(two, 2, mean, sd);
  EXPECT_FLOAT_EQ(sd, std::sqrt(2e-6f));

  const float four[] = {1.0f, 2.0f, 3.0f, 4.0f};
  atlszor(four, 4, mean, sd);
  EXPECT_EQ(mean, 2.5f);
  EXPECT_FLOAT_EQ(sd, std::sqrt(4.0f / 3.0f * 1.25f));
}

TEST(Atlszor1, PopulationFormHasNoSpecialCaseForOneValue) {
  float mean, sd;
  const float one[] = {-2.0f};
  atlszor1(one, 1, mean, sd);
  EXPECT_EQ(mean, -2.0f);
  EXPECT_FLOAT_EQ(sd, 0.001f);

  const float four[] = {1.0f, 2.0f, 3.0f, 4.0f};
  atlszor1(four, 4, mean, sd);
  EXPECT_FLOAT_EQ(sd, std::sqrt(1.25f));
}

TEST(KorrelKovar, CorrelationCovarianceAndConstantSeries) {
  const float x[] = {1.0f, 2.0f, 4.0f, 7.0f, 3.0f};
  float y[5], neg[5], work[5];
  for (int i = 0; i < 5; ++i) {
    y[i] = 2.0f * x[i] + 1.0f;
    neg[i] = -x[i];
  }
  float r;
  korrel(x, y, work, 5, r);
  EXPECT_NEAR(r, 1.0f, 1e-5f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(work[i], x[i] * y[i]);
  korrel(x, neg, work, 5, r);
  EXPECT_NEAR(r, -1.0f, 1e-5f);

  // A constant series: the floor gives sd 0.001 instead of a division by zero.
  const float c[] = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
  korrel(c, x, work, 5, r);
  EXPECT_TRUE(std::isfinite(r));
  float mc, sc, mxv, sxv, mp, sp;
  atlszor1(c, 5, mc, sc);
  atlszor1(x, 5, mxv, sxv);
  atlszor1(work, 5, mp, sp);
  EXPECT_EQ(sc, std::sqrt(1e-6f));
  EXPECT_EQ(r, (mp - mc * mxv) / sc / sxv);

  float cov;
  kovar(x, y, 5, cov);
  float mx, sx;
  atlszor1(x, 5, mx, sx);
  EXPECT_NEAR(cov, 2.0f * sx * sx, 1e-4f);
  const float a[] = {1.0f, 2.0f};
  const float b[] = {3.0f, 5.0f};
  kovar(a, b, 2, cov);  // 13/2 - 1.5 * 4
  EXPECT_EQ(cov, 0.5f);
}

TEST(Rendez, DescendingWithLowestPositionFirstOnTies) {
  float x[] = {0.3f, 0.5f, 0.5f, 0.1f};
  float sorted[4];
  int position[4];
  rendez(x, sorted, position, 4);
  EXPECT_EQ(std::vector<float>(sorted, sorted + 4), (std::vector<float>{0.5f, 0.5f, 0.3f, 0.1f}));
  EXPECT_EQ(std::vector<int>(position, position + 4), (std::vector<int>{2, 3, 1, 4}));
  for (float v : x) EXPECT_EQ(v, -2e9f);
}

TEST(Rendez, ValuesAtOrBelowMinusOneBillionAreNeverTaken) {
  float x[] = {-1e9f, 0.2f};
  float sorted[2];
  int position[2];
  rendez(x, sorted, position, 2);
  EXPECT_EQ(position[0], 2);
  EXPECT_EQ(sorted[0], 0.2f);
  EXPECT_EQ(position[1], 0);  // nothing left to take; no write outside the vector
  EXPECT_EQ(x[0], -1e9f);
}

TEST(Rendin, AscendingWithLowestPositionFirstOnTies) {
  int x[] = {24, 12, 24};
  int sorted[3], position[3];
  rendin(x, sorted, position, 3);
  EXPECT_EQ(std::vector<int>(sorted, sorted + 3), (std::vector<int>{12, 24, 24}));
  EXPECT_EQ(std::vector<int>(position, position + 3), (std::vector<int>{2, 1, 3}));
  for (int v : x) EXPECT_EQ(v, 2000000000);

  int y[] = {2400, 1, 0, 1};
  int s2[4], p2[4];
  rendin(y, s2, p2, 4);
  EXPECT_EQ(std::vector<int>(s2, s2 + 4), (std::vector<int>{0, 1, 1, 2400}));
  EXPECT_EQ(std::vector<int>(p2, p2 + 4), (std::vector<int>{3, 2, 4, 1}));
}

// The elimination written step by step, row by row: the solver must agree with it bit for bit.
std::vector<float> referenceSolve(std::vector<float> A, std::vector<float> b, int n,
                                  int* rotations = nullptr) {
  auto a = [&](int i, int j) -> float& { return A[(i - 1) + (j - 1) * n]; };
  for (int p = 1; p <= n - 1; ++p) {
    int q = p;
    while (q <= n && !(std::fabs(a(q, p)) > 1e-4f)) ++q;
    if (q > n) throw std::runtime_error("no pivot");
    if (q > p && rotations) ++*rotations;
    for (int r = q; r > p; --r) {
      for (int j = p; j <= n; ++j) std::swap(a(r, j), a(r - 1, j));
      std::swap(b[r - 1], b[r - 2]);
    }
    for (int i = p + 1; i <= n; ++i) {
      const float f = a(i, p) / a(p, p);
      b[i - 1] = b[i - 1] - b[p - 1] * f;
      for (int j = p + 1; j <= n; ++j) a(i, j) = a(i, j) - a(p, j) * f;
    }
  }
  std::vector<float> sol(n);
  for (int p = n; p >= 1; --p) {
    sol[p - 1] = 0.0f;
    if (std::fabs(a(p, p)) > 1e-4f) {
      float sum = 0.0f;
      for (int q = p + 1; q <= n; ++q) sum = sum + a(p, q) * sol[q - 1];
      sol[p - 1] = (b[p - 1] - sum) / a(p, p);
    }
  }
  return sol;
}

std::vector<float> solve(std::vector<float> A, std::vector<float> b) {
  const int n = static_cast<int>(b.size());
  std::vector<float> sol(n);
  linsys(sol.data(), A.data(), b.data(), n);
  return sol;
}

TEST(Linsys, EqualsTheStepwiseEliminationBitForBit) {
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  // Sizes around the solver's panel width. A third of the rows start with zeros, which no
  // elimination step changes (their multipliers are 0), so pivot rows are rotated up from
  // further down at many steps.
  std::uniform_int_distribution<int> pick(0, 2);
  for (int n : {1, 2, 3, 5, 31, 32, 33, 64, 70, 129}) {
    std::vector<float> A(static_cast<std::size_t>(n) * n), b(n);
    for (auto& v : A) v = u(rng);
    for (auto& v : b) v = u(rng);
    for (int i = 1; i <= n; ++i) {
      if (pick(rng) != 0) continue;
      const int lead = std::uniform_int_distribution<int>(1, std::max(1, n / 2))(rng);
      for (int j = 1; j < lead; ++j) A[(i - 1) + (j - 1) * n] = 0.0f;
    }
    int rotations = 0;
    const std::vector<float> expected = referenceSolve(A, b, n, &rotations);
    if (n >= 31) {
      EXPECT_GE(rotations, 2) << "n " << n;
    }
    const std::vector<float> got = solve(A, b);
    for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], expected[i]) << "n " << n << " unknown " << i + 1;
  }
}

TEST(Linsys, SolvesDiagonallyDominantSystem) {
  const int n = 200;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> A(n * n), x(n), b(n, 0.0f);
  for (auto& v : A) v = u(rng);
  for (int i = 0; i < n; ++i) A[i + i * n] += static_cast<float>(n);
  for (auto& v : x) v = u(rng);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) b[i] += A[i + j * n] * x[j];
  const std::vector<float> sol = solve(A, b);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(sol[i], x[i], 1e-4f);
}

// Column-major 3 x 3 from rows.
std::vector<float> rows3(std::initializer_list<std::initializer_list<float>> rows) {
  std::vector<float> A(9);
  int i = 0;
  for (auto row : rows) {
    int j = 0;
    for (float v : row) A[i + 3 * j++] = v;
    ++i;
  }
  return A;
}

TEST(Linsys, PivotRowIsRotatedUpNotSwapped) {
  // The first pivot is row 3; rows 1 and 2 move down keeping their order, so row 1 becomes
  // the pivot of column 2 and the (singular) last pivot gives unknown 3 = 0. A swap of rows
  // 1 and 3 would take row 2 as second pivot and give unknown 2 = 2.
  const auto A = rows3({{0, 1, 1}, {0, 1, 1}, {1, 0, 0}});
  EXPECT_EQ(solve(A, {1, 2, 3}), (std::vector<float>{3, 1, 0}));

  // A(1, 1) = 0: row 2 comes to the top.
  const auto B = rows3({{0, 1, 0}, {2, 0, 0}, {0, 0, 4}});
  EXPECT_EQ(solve(B, {5, 4, 8}), (std::vector<float>{2, 5, 2}));
}

TEST(Linsys, NearZeroLastPivotGivesZeroUnknown) {
  // Last pivot 5e-5: unknown 2 is 0 and unknown 1 is back-substituted with it.
  std::vector<float> A = {2.0f, 0.0f, 1.0f, 5e-5f};
  EXPECT_EQ(solve(A, {4.0f, 1.0f}), (std::vector<float>{2.0f, 0.0f}));
  EXPECT_EQ(solve({5e-5f}, {1.0f}), (std::vector<float>{0.0f}));
  EXPECT_EQ(solve({4.0f}, {2.0f}), (std::vector<float>{0.5f}));
}

TEST(Linsys, NoPivotInAColumnIsFatal) {
  const auto A = rows3({{1, 2, 3}, {0, 5e-5f, 1}, {0, -1e-4f, 2}});
  try {
    solve(A, {1, 2, 3});
    FAIL() << "expected a fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  Indefinite equation system");
  }
}

// Equality bit for bit, any NaN matching any NaN (the payload of a NaN that two NaNs meet in
// depends on the order of the operands the compiler picks).
::testing::AssertionResult sameBits(const std::vector<float>& got, const std::vector<float>& want) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (std::isnan(got[i]) && std::isnan(want[i])) continue;
    if (std::bit_cast<std::uint32_t>(got[i]) != std::bit_cast<std::uint32_t>(want[i])) {
      return ::testing::AssertionFailure() << "unknown " << i + 1 << ": " << got[i] << " (bits "
                                           << std::bit_cast<std::uint32_t>(got[i])
                                           << "), expected " << want[i] << " (bits "
                                           << std::bit_cast<std::uint32_t>(want[i]) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// Each side of sys solved on its own by the step-by-step elimination.
std::vector<float> referenceSides(const test::SynthAnovaSystem& sys) {
  std::vector<float> want;
  for (int r = 0; r < sys.nrhs; ++r) {
    const auto side = sys.b.begin() + static_cast<std::ptrdiff_t>(r) * sys.n;
    const std::vector<float> x = referenceSolve(sys.A, std::vector<float>(side, side + sys.n), sys.n);
    want.insert(want.end(), x.begin(), x.end());
  }
  return want;
}

std::vector<float> solveSides(test::SynthAnovaSystem sys) {
  std::vector<float> sol(sys.b.size());
  linsys(sol.data(), sys.A.data(), sys.b.data(), sys.n, sys.nrhs);
  return sol;
}

TEST(Linsys, AnovaShapedSystemsEqualTheStepwiseEliminationBitForBit) {
  // Normal equations of yearly ANOVAs, mostly zeros: the zero multipliers and zero pivot-row
  // entries that the solver skips change no bit, for one right-hand side or several solved
  // with one elimination.
  struct Shape { int ns, years, nrhs; unsigned seed; };
  for (const Shape& k : {Shape{5, 12, 1, 1}, Shape{12, 40, 3, 2}, Shape{30, 80, 12, 3}, Shape{98, 200, 1, 4}}) {
    const test::SynthAnovaSystem sys = test::makeSynthAnovaSystem(k.ns, k.years, k.nrhs, k.seed);
    EXPECT_TRUE(sameBits(solveSides(sys), referenceSides(sys))) << "stations " << k.ns;
  }
}

// Column-major n x n from rows.
std::vector<float> rowsN(std::initializer_list<std::initializer_list<float>> rows) {
  const std::size_t n = rows.size();
  std::vector<float> A(n * n);
  std::size_t i = 0;
  for (auto row : rows) {
    std::size_t j = 0;
    for (float v : row) A[i + n * j++] = v;
    ++i;
  }
  return A;
}

TEST(Linsys, ValuesWhereSkippingAZeroWouldChangeABitTakeTheFullUpdate) {
  // Row 3 has zero multipliers at both steps. An update x - a 0 changes x when x is -0 and
  // a 0 is -0 (a < 0), and gives NaN when a is not finite: the expected values are those of
  // the step-by-step elimination, which performs every update.
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float big = 3e38f;
  struct Case {
    const char* what;
    std::vector<float> A, b;
  };
  const Case cases[] = {
      // -0 on the right-hand side meets b(1) 0 = -0: the elimination makes it +0 and the
      // unknown +0.
      {"-0 right-hand side", rowsN({{2, 0, 1}, {0, 3, 0}, {0, 0, 4}}), {-1, -2, -0.0f}},
      {"-0 matrix entry", rowsN({{2, -1, 1}, {0, 3, 0}, {0, -0.0f, 4}}), {1, 2, 3}},
      {"-0 multiplier", rowsN({{2, -1, -1}, {-0.0f, 3, 0}, {0, 0, 4}}), {-1, 2, -0.0f}},
      {"infinite entry", rowsN({{2, 0, inf}, {0, 3, 0}, {0, 0, 4}}), {1, 2, 3}},
      {"NaN entry", rowsN({{2, 0, nan}, {0, 3, 0}, {0, 0, 4}}), {1, 2, 3}},
      {"infinite right-hand side", rowsN({{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}), {inf, 2, 3}},
      // Finite input, non-finite values made by the elimination. Step 1 makes A(2, 3) = inf,
      // the pivot-row entry of step 2 for row 3 with its zero multiplier: A(3, 3) becomes NaN
      // and unknown 3 is 0 (it would be 3 if the update were skipped).
      {"overflow in a pivot row", rowsN({{1, 0, big}, {-1, 1, big}, {0, 0, 1}}), {1, 2, 3}},
      // An infinite multiplier (3e38 / 2e-3) times the zero pivot-row entries of columns 2
      // and 3 makes row 2 NaN, so that row 3 becomes the pivot row of step 2.
      {"infinite multiplier", rowsN({{2e-3f, 0, 0}, {big, 1, 0}, {0, 1, 1}}), {1, 2, 3}},
  };
  for (const Case& k : cases) {
    const int n = static_cast<int>(k.b.size());
    EXPECT_TRUE(sameBits(solve(k.A, k.b), referenceSolve(k.A, k.b, n))) << k.what;
  }
  // A -0 right-hand side among several: every side still gets its own solve's values.
  test::SynthAnovaSystem sys = test::makeSynthAnovaSystem(8, 30, 4, 5);
  sys.b[static_cast<std::size_t>(2 * sys.n + sys.n - 1)] = -0.0f;
  EXPECT_TRUE(sameBits(solveSides(sys), referenceSides(sys)));
}

TEST(Linsys, AnovaShapedSystemWithoutPivotIsFatal) {
  // A year without observations: its column is 0 and the elimination stops there, as the
  // step-by-step one does.
  test::SynthAnovaSystem sys = test::makeSynthAnovaSystem(12, 40, 2, 6);
  const std::size_t n = static_cast<std::size_t>(sys.n), year = 17;
  for (std::size_t i = 0; i < n; ++i) sys.A[(year - 1) * n + i] = sys.A[i * n + year - 1] = 0.0f;
  EXPECT_THROW(referenceSolve(sys.A, std::vector<float>(sys.b.begin(), sys.b.begin() + sys.n), sys.n),
               std::runtime_error);
  try {
    solveSides(sys);
    FAIL() << "expected a fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  Indefinite equation system");
  }
}

TEST(Tproba, SignificanceValue) {
  const SignificanceTable att = test::exampleAttab();
  float val = -1.0f;
  tproba(1.0f, 1.0f, 3.0f, 1.0f, att, val);  // index int(0.5) = 0
  EXPECT_EQ(val, 0.0f);
  tproba(5.0f, 5.0f, 1.0f, 0.000009f, att, val);  // noise below 0.00001
  EXPECT_EQ(val, 0.0f);

  const float root = std::sqrt(5.0f * 5.0f * 8.0f);
  tproba(5.0f, 5.0f, -0.7f, 0.4f, att, val);  // index 8, sign of d ignored
  EXPECT_EQ(val, att(8) * root * 0.7f / 0.4f / 10.0f);
  float val2;
  tproba(5.0f, 5.0f, 0.7f, 0.4f, att, val2);
  EXPECT_EQ(val, val2);
  EXPECT_NEAR(val, att(8) * std::sqrt(200.0f) / 10.0f * 0.7f / 0.4f, 1e-5f);

  tproba(2.0f, 1.0f, 1.0f, 1.0f, att, val);  // index int(1.5) = 1
  EXPECT_EQ(val, att(1) * std::sqrt(2.0f) * 1.0f / 1.0f / 3.0f);
}

}  // namespace
}  // namespace homog
