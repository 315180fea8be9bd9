// linsys: solution of a dense linear system A sol = b by Gaussian elimination without a
// search for the largest pivot.
//   sol  out     the n unknowns
//   A    in-out  n x n matrix, element (i, j) at A[(i - 1) + (j - 1) * n] (destroyed)
//   b    in-out  right-hand side of n values (destroyed)
//   n    in      number of unknowns (at least 1)
// Elimination step p takes the first row q >= p with |A(q, p)| > 1e-4 as pivot row and
// rotates it up to row p (rows p..q-1 move down one, keeping their order) in columns p..n
// and in b; it stops with " Indefinite equation system" when there is none. Every row
// i > p then gets f = A(i, p) / A(p, p) (single precision), b(i) -= b(p) f and
// A(i, j) -= A(p, j) f for j > p. Back substitution from the last row: sol(p) = 0 when
// |A(p, p)| <= 1e-4, else (b(p) - sum_{q>p} A(p, q) sol(q)) / A(p, p), the sum accumulated
// in increasing q.
//
// The elimination runs in panels of columns so that the trailing update walks down one
// contiguous column at a time while it is in cache; each element receives exactly the same
// rotations and updates, in the same order, as the step-by-step elimination. The
// multipliers of step p are kept below the diagonal of column p, which the elimination
// never reads again; after the elimination the upper triangle is mirrored into the lower
// one so that the back-substitution sums run down contiguous columns.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/statistics/statistics.h"

namespace homog {
namespace {

constexpr int kPanel = 32;

// Rotation of rows p..q (0-based, p <= q) of one column: row q comes up to p.
inline void rotate(float* col, int p, int q) {
  if (q == p) return;
  const float t = col[q];
  for (int r = q; r > p; --r) col[r] = col[r - 1];
  col[p] = t;
}

// Update of rows p+1..n-1 of one column with the multipliers f (f[i] for row i).
inline void update(float* col, const float* f, int p, int n) {
  const float apj = col[p];
  for (int i = p + 1; i < n; ++i) col[i] = col[i] - apj * f[i];
}

// The same update on four columns.
inline void update4(float* __restrict c0, float* __restrict c1, float* __restrict c2,
                    float* __restrict c3, const float* __restrict f, int p, int n) {
  const float a0 = c0[p], a1 = c1[p], a2 = c2[p], a3 = c3[p];
  for (int i = p + 1; i < n; ++i) {
    const float fi = f[i];
    c0[i] = c0[i] - a0 * fi;
    c1[i] = c1[i] - a1 * fi;
    c2[i] = c2[i] - a2 * fi;
    c3[i] = c3[i] - a3 * fi;
  }
}

}  // namespace

void linsys(float* sol, float* A, float* b, int n) {
  const std::ptrdiff_t ld = n;
  auto column = [&](int j) { return A + static_cast<std::ptrdiff_t>(j) * ld; };
  std::vector<int> pivotRow(static_cast<std::size_t>(std::max(n - 1, 0)));

  for (int p0 = 0; p0 < n - 1; p0 += kPanel) {
    const int pe = std::min(p0 + kPanel, n - 1);  // steps p0..pe-1 form this panel

    // Panel: bring each column up to date with the panel's earlier steps, then eliminate.
    for (int c = p0; c < pe; ++c) {
      float* col = column(c);
      for (int k = p0; k < c; ++k) {
        rotate(col, k, pivotRow[static_cast<std::size_t>(k)]);
        update(col, column(k), k, n);
      }
      int q = c;
      while (q < n && !(std::fabs(col[q]) > 1e-4f)) ++q;
      if (q == n) fatal(Record() << " Indefinite equation system");
      pivotRow[static_cast<std::size_t>(c)] = q;
      rotate(col, c, q);
      const float pivot = col[c];
      for (int i = c + 1; i < n; ++i) col[i] = col[i] / pivot;
    }

    // Trailing columns and the right-hand side receive the panel's steps in order.
    auto trail = [&](float* col) {
      for (int k = p0; k < pe; ++k) {
        rotate(col, k, pivotRow[static_cast<std::size_t>(k)]);
        update(col, column(k), k, n);
      }
    };
    // Four columns at a time share each multiplier load.
    int j = pe;
    for (; j + 4 <= n; j += 4) {
      float* c0 = column(j);
      float* c1 = column(j + 1);
      float* c2 = column(j + 2);
      float* c3 = column(j + 3);
      for (int k = p0; k < pe; ++k) {
        const int q = pivotRow[static_cast<std::size_t>(k)];
        rotate(c0, k, q);
        rotate(c1, k, q);
        rotate(c2, k, q);
        rotate(c3, k, q);
        update4(c0, c1, c2, c3, column(k), k, n);
      }
    }
    for (; j < n; ++j) trail(column(j));
    trail(b);
  }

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

  for (int p = n - 1; p >= 0; --p) {
    sol[p] = 0.0f;
    const float* col = column(p);
    if (std::fabs(col[p]) > 1e-4f) {
      float sum = 0.0f;
      for (int q = p + 1; q < n; ++q) sum = sum + col[q] * sol[q];
      sol[p] = (b[p] - sum) / col[p];
    }
  }
}

}  // namespace homog
