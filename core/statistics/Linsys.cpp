// linsys: solution of a dense linear system A sol = b, for one or several right-hand sides,
// by Gaussian elimination without a search for the largest pivot.
//   sol   out     the n unknowns of each right-hand side, right-hand side r at sol[r * n]
//   A     in-out  n x n matrix, element (i, j) at A[(i - 1) + (j - 1) * n] (destroyed)
//   b     in-out  nrhs right-hand sides of n values each, side r at b[r * n] (destroyed)
//   n     in      number of unknowns (at least 1)
//   nrhs  in      number of right-hand sides (at least 1)
// Elimination step p takes the first row q >= p with |A(q, p)| > 1e-4 as pivot row and
// rotates it up to row p (rows p..q-1 move down one, keeping their order) in columns p..n
// and in b; it stops with " Indefinite equation system" when there is none. Every row
// i > p then gets f = A(i, p) / A(p, p) (single precision), b(i) -= b(p) f and
// A(i, j) -= A(p, j) f for j > p. Back substitution from the last row: sol(p) = 0 when
// |A(p, p)| <= 1e-4, else (b(p) - sum_{q>p} A(p, q) sol(q)) / A(p, p), the sum accumulated
// in increasing q. Each right-hand side receives exactly the operations of a solve of its
// own: the elimination of A does not depend on b.
//
// The elimination runs in panels of columns: the trailing columns receive a panel's steps a
// block of columns at a time, while the block is in cache; each element receives exactly the
// same rotations and updates, in the same order, as the step-by-step elimination. The
// multipliers of step p are kept below the diagonal of column p, which the elimination
// never reads again; after the elimination the upper triangle is mirrored into the lower
// one so that the back-substitution sums run down contiguous columns.
//
// Zeros. The normal equations of the network ANOVA are mostly zeros. An update x - a f whose
// product a f is +-0 (a or f zero, the other finite) leaves x as it is, bit for bit, unless x
// is -0 (-0 - (-0) = +0) or a signalling NaN (which it would quiet). A difference is -0 only
// when its first operand is -0 (an exact cancellation gives +0, and gradual underflow never
// rounds a non-zero difference to 0: the build has no flush-to-zero), and a NaN that it makes
// is quiet. So when A and b start with no -0 and no non-finite value, such updates may be
// skipped: step p visits only the rows lo..hi that span its non-zero multipliers (every row
// below p in a column whose A(p, j), or b(p), is not finite), and leaves out a column whose
// A(p, j) (b(p)) is 0 when all of the step's multipliers are finite. Otherwise, and for a
// matrix with few zeros, every step takes every row and every column: the dense
// elimination, by the same code without the bookkeeping.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/rundata/WideLanes.h"
#include "core/statistics/statistics.h"

namespace homog {
namespace {

constexpr int kPanel = 32;  // elimination steps per panel

// Elimination step k (0-based): its pivot row before the rotation and, when zeros are
// skipped, the rows lo..hi that span its non-zero multipliers (lo > hi: none), whether those
// multipliers are all finite and whether lo..hi are all the rows below k.
struct Step {
  int pivotRow = 0;
  int lo = 0;
  int hi = -1;
  bool finite = false;
  bool allRows = true;
};

// Bit patterns of -0 and of the exponent of a non-finite value.
constexpr std::uint32_t kNegativeZero = 0x80000000u, kExponent = 0x7f800000u;

// True when v[0..count-1] holds no -0 and no non-finite value.
bool zerosSkippable(const float* v, std::size_t count) {
  std::uint32_t bad = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(v[i]);
    bad |= static_cast<std::uint32_t>(bits == kNegativeZero) |
           static_cast<std::uint32_t>((bits & kExponent) == kExponent);
  }
  return bad == 0;
}

// True when v[lo..hi] are all finite.
bool allFinite(const float* v, int lo, int hi) {
  std::uint32_t bad = 0;
  for (int i = lo; i <= hi; ++i) {
    bad |= static_cast<std::uint32_t>((std::bit_cast<std::uint32_t>(v[i]) & kExponent) == kExponent);
  }
  return bad == 0;
}

// Rotation of rows p..q (0-based, p <= q) of one column: row q comes up to p.
inline void rotate(float* col, int p, int q) {
  if (q == p) return;
  const float t = col[q];
  for (int r = q; r > p; --r) col[r] = col[r - 1];
  col[p] = t;
}

// Whether step k updates a column whose entry in its pivot row is a.
template <bool Skip>
inline bool updates(float a, const Step& s) {
  return !Skip || !(a == 0.0f && s.finite);
}

// Rows that step k updates in columns whose pivot-row entries are all finite (finite) or not:
// first and last.
template <bool Skip>
inline void rows(const Step& s, bool finite, int k, int n, int& lo, int& hi) {
  const bool all = !Skip || (!s.allRows && !finite);
  lo = all ? k + 1 : s.lo;
  hi = all ? n - 1 : s.hi;
}

// Update of one column by step k with the multipliers f (f[i] for row i).
template <bool Skip>
inline void update(float* col, const float* f, const Step& s, int k, int n) {
  const float akj = col[k];
  if (!updates<Skip>(akj, s)) return;
  int lo, hi;
  rows<Skip>(s, std::isfinite(akj), k, n, lo, hi);
  for (int i = lo; i <= hi; ++i) col[i] = col[i] - akj * f[i];
}

// The same update on four distinct columns that step k all updates.
template <bool Skip>
inline void update4(float* __restrict c0, float* __restrict c1, float* __restrict c2,
                    float* __restrict c3, const float* __restrict f, const Step& s, int k,
                    int n) {
  const float a0 = c0[k], a1 = c1[k], a2 = c2[k], a3 = c3[k];
  int lo, hi;
  rows<Skip>(s, std::isfinite(a0) && std::isfinite(a1) && std::isfinite(a2) && std::isfinite(a3),
             k, n, lo, hi);
  for (int i = lo; i <= hi; ++i) {
    const float fi = f[i];
    c0[i] = c0[i] - a0 * fi;
    c1[i] = c1[i] - a1 * fi;
    c2[i] = c2[i] - a2 * fi;
    c3[i] = c3[i] - a3 * fi;
  }
}

// Steps p0..pe-1 of the elimination of A (n x n, multipliers below the diagonal) on the
// Width trailing columns cols, in order: at each step, four of the columns that it updates
// share each multiplier load.
template <bool Skip, int Width>
inline void trail(float* const* cols, const float* A, int n, const std::vector<Step>& steps,
                  int p0, int pe) {
  for (int k = p0; k < pe; ++k) {
    const Step& s = steps[static_cast<std::size_t>(k)];
    const float* f = A + static_cast<std::ptrdiff_t>(k) * n;
    float* updated[Width];
    int m = 0;
#pragma GCC unroll 16
    for (int u = 0; u < Width; ++u) {
      rotate(cols[u], k, s.pivotRow);
      if (updates<Skip>(cols[u][k], s)) updated[m++] = cols[u];
    }
    int u = 0;
    for (; u + 4 <= m; u += 4) {
      update4<Skip>(updated[u], updated[u + 1], updated[u + 2], updated[u + 3], f, s, k, n);
    }
    for (; u < m; ++u) update<Skip>(updated[u], f, s, k, n);
  }
}

// The elimination of A (n x n) with the right-hand sides b (nrhs of them), skipping the
// updates that leave every bit as it is (Skip) or not.
template <bool Skip>
HOMOG_WIDE_LANES void eliminate(float* A, float* b, int n, int nrhs) {
  const std::ptrdiff_t ld = n;
  auto column = [&](int j) { return A + static_cast<std::ptrdiff_t>(j) * ld; };
  // Trailing column t of the panel starting at pe: the columns pe..n-1 of A, then the
  // right-hand sides.
  auto trailing = [&](int pe, int t) {
    return t < n - pe ? column(pe + t) : b + static_cast<std::ptrdiff_t>(t - (n - pe)) * ld;
  };
  std::vector<Step> steps(static_cast<std::size_t>(std::max(n - 1, 0)));

  for (int p0 = 0; p0 < n - 1; p0 += kPanel) {
    const int pe = std::min(p0 + kPanel, n - 1);  // steps p0..pe-1 form this panel

    // Panel: bring each column up to date with the panel's earlier steps, then eliminate.
    for (int c = p0; c < pe; ++c) {
      float* col = column(c);
      for (int k = p0; k < c; ++k) {
        const Step& s = steps[static_cast<std::size_t>(k)];
        rotate(col, k, s.pivotRow);
        update<Skip>(col, column(k), s, k, n);
      }
      int q = c;
      while (q < n && !(std::fabs(col[q]) > 1e-4f)) ++q;
      if (q == n) fatal(Record() << " Indefinite equation system");
      rotate(col, c, q);
      const float pivot = col[c];
      for (int i = c + 1; i < n; ++i) col[i] = col[i] / pivot;
      Step& s = steps[static_cast<std::size_t>(c)];
      s.pivotRow = q;
      if (Skip) {
        s.lo = c + 1;
        s.hi = n - 1;
        while (s.lo <= s.hi && col[s.lo] == 0.0f) ++s.lo;
        while (s.hi >= s.lo && col[s.hi] == 0.0f) --s.hi;
        s.finite = allFinite(col, s.lo, s.hi);
        s.allRows = s.lo == c + 1 && s.hi == n - 1;
      }
    }

    // Trailing columns and the right-hand sides receive the panel's steps in order, a block
    // of columns at a time. Without skipping every column takes every step and a block is
    // four columns; with it, 16 let the ones that a step updates gather in fours.
    constexpr int kBlock = Skip ? 16 : 4;
    const int count = n - pe + nrhs;
    float* cols[kBlock];
    int t = 0;
    for (; t + kBlock <= count; t += kBlock) {
      for (int u = 0; u < kBlock; ++u) cols[u] = trailing(pe, t + u);
      trail<Skip, kBlock>(cols, A, n, steps, p0, pe);
    }
    for (; t < count; ++t) {
      cols[0] = trailing(pe, t);
      trail<Skip, 1>(cols, A, n, steps, p0, pe);
    }
  }
}

// Back substitution of W right-hand sides (side r at b[r * n], its unknowns at sol[r * n])
// from the eliminated matrix whose column p holds row p of the upper triangle: each side's
// sum runs over increasing q as in a solve of its own; the sides' independent sums share
// the loads of the matrix and fill the processor's pipeline.
template <int W>
void backSubstitute(const float* A, int n, const float* b, float* sol) {
  const std::ptrdiff_t ld = n;
  for (int p = n - 1; p >= 0; --p) {
    const float* col = A + p * ld;
    if (!(std::fabs(col[p]) > 1e-4f)) {
      for (int r = 0; r < W; ++r) sol[r * ld + p] = 0.0f;
      continue;
    }
    float sum[W] = {};
    for (int q = p + 1; q < n; ++q) {
      for (int r = 0; r < W; ++r) sum[r] = sum[r] + col[q] * sol[r * ld + q];
    }
    for (int r = 0; r < W; ++r) sol[r * ld + p] = (b[r * ld + p] - sum[r]) / col[p];
  }
}

}  // namespace

void linsys(float* sol, float* A, float* b, int n, int nrhs) {
  const std::ptrdiff_t ld = n;
  const std::size_t nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  const std::size_t nb = static_cast<std::size_t>(n) * static_cast<std::size_t>(nrhs);
  // Zeros are skipped where that is exact and where they are many enough to repay the
  // bookkeeping: at least one in eight entries of the first column, a cheap sign of a sparse
  // matrix (a covariance matrix has none, the normal equations of an ANOVA mostly zeros).
  int zeros = 0;
  for (int i = 0; i < n; ++i) zeros += A[i] == 0.0f ? 1 : 0;
  if (8 * zeros >= n && zerosSkippable(A, nn) && zerosSkippable(b, nb)) {
    eliminate<true>(A, b, n, nrhs);
  } else {
    eliminate<false>(A, b, n, nrhs);
  }
  auto column = [&](int j) { return A + static_cast<std::ptrdiff_t>(j) * ld; };

  // Mirror the upper triangle into the lower one, in tiles: afterwards A(q, p) holds U(p, q).
  constexpr int kTile = 64;
  for (int jb = 0; jb < n; jb += kTile) {
    for (int ib = 0; ib <= jb; ib += kTile) {
      const int jEnd = std::min(jb + kTile, n);
      const int iEnd = std::min(ib + kTile, n);
      for (int j = jb; j < jEnd; ++j) {
        for (int i = ib; i < std::min(iEnd, j); ++i) {
          column(i)[j] = column(j)[i];
        }
      }
    }
  }

  // Back substitution, four right-hand sides side by side while there are four.
  int r = 0;
  for (; r + 4 <= nrhs; r += 4) backSubstitute<4>(A, n, b + r * ld, sol + r * ld);
  for (; r < nrhs; ++r) backSubstitute<1>(A, n, b + r * ld, sol + r * ld);
}

}  // namespace homog
