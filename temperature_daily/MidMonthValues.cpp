// midMonthValues: mid-month values of a chain of monthly values.
//   N  in   number of months of the chain (at least 2)
//   v  in   monthly values v(1..N)
//   x  out  mid-month values x(1..N)
// The system 0.125 x(n - 1) + 0.75 x(n) + 0.125 x(n + 1) = v(n), with 0.875 in place of 0.75
// on the first and the last row, is tridiagonal and diagonally dominant: every pivot of the
// elimination is its own diagonal, at least 0.72. The elimination below performs on the
// nonzero entries exactly the operations that linsys performs on the dense matrix, in the
// same order, so the result is linsys's bit for bit: step p divides the subdiagonal 0.125 by
// the pivot, then updates the diagonal and the right-hand side of row p + 1 (the
// superdiagonal stays 0.125: its update subtracts 0 x f). The rows below p + 1 have the
// multiplier +0; their updates leave every value unchanged except a right-hand side of -0,
// which becomes +0 once it is reduced by a product -0 (a row above it of negative sign).
// Back substitution: the sum starts at 0 and adds 0.125 x(n + 1) and zeros.
#include <cmath>

#include "temperature_daily/td.h"

namespace homog {

void midMonthValues(int N, const Real1& v, Real1& x) {
  constexpr float kOff = 0.125f;
  Real1 d({Dim{1, N}}), b({Dim{1, N}});
  for (int n = 1; n <= N; ++n) {
    d(n) = n == 1 || n == N ? 0.875f : 0.75f;
    b(n) = v(n);
  }
  bool negativeAbove = false;  // a right-hand side of negative sign among rows 1..p-1
  for (int p = 1; p <= N - 1; ++p) {
    const float f = kOff / d(p);
    if (negativeAbove && b(p + 1) == 0.0f && std::signbit(b(p + 1))) b(p + 1) = 0.0f;
    d(p + 1) = d(p + 1) - kOff * f;
    b(p + 1) = b(p + 1) - b(p) * f;
    negativeAbove = negativeAbove || std::signbit(b(p));
  }
  for (int p = N; p >= 1; --p) {
    x(p) = 0.0f;
    if (!(std::fabs(d(p)) > 1e-4f)) continue;
    float sum = 0.0f;
    if (p < N) sum = sum + kOff * x(p + 1);
    x(p) = (b(p) - sum) / d(p);
  }
}

}  // namespace homog
