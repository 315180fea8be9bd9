// szezil: least-squares fit of a level plus an amplitude times the seasonal shape.
//   x          in   values x(1..n)
//   months     in   calendar month 1..12 of each value
//   n          in   number of values (<= 110)
//   shape      in   seasonal shape g(1..12)
//   residual   out  residual sum of squares of the best fit
//   level      out  fitted level h, a grid value k / 20 with k in -64..64
//   amplitude  out  fitted seasonal amplitude
// The level is searched on its grid by five passes of minker with steps 16, 8, 4, 2, 1,
// each scanning the bracket that the previous pass returned.
#include "core/segmentation/segmentation.h"

namespace homog {

void szezil(const Real1& x, const Int1& months, int n, const Real1& shape, float& residual,
            float& level, float& amplitude) {
  float S = 0.0f;
  for (int t = 1; t <= n; ++t) {
    const float g = shape(months(t));
    S = S + g * g;
  }
  int lo = -64;
  int hi = 64;
  int best = lo;
  for (int s = 4; s >= 0; --s) {
    int newLo, newHi;
    minker(x, months, n, shape, S, s, lo, hi, newLo, newHi, residual, best, amplitude);
    lo = newLo;
    hi = newHi;
  }
  level = static_cast<float>(best) / 20.0f;
}

}  // namespace homog
