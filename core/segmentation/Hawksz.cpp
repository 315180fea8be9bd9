// hawksz: segment cost table of a monthly window.
//   x      in   window values x(1..n), n <= 110
//   n      in   window length
//   lmin   in   shortest segment
//   table  out  entry (j, i) for lmin <= i <= n and 1 <= j <= i - lmin + 1 (other entries
//               are not written): for a segment of fewer than tl values the sum of squared
//               deviations from its mean, otherwise the residual of the level-plus-seasonal-
//               shape fit of szezil
//   m0     in   calendar month of x(1) minus 1 (0..11); value t has month (t - 1 + m0) mod 12 + 1
//   shape  in   seasonal shape, shape(1..12)
//   tl     in   seasonal-fit minimum segment
#include "core/segmentation/segmentation.h"

namespace homog {

void hawksz(const Real1& x, int n, int lmin, Real2& table, int m0, const Real1& shape, int tl) {
  Real1 seg({Dim{1, n}});
  Int1 months({Dim{1, n}});
  for (int i = lmin; i <= n; ++i) {
    for (int j = 1; j <= i - lmin + 1; ++j) {
      const int len = i - j + 1;
      if (len < tl) {
        float sum = 0.0f;
        for (int t = j; t <= i; ++t) sum = sum + x(t);
        const float mean = sum / static_cast<float>(len);
        float ss = 0.0f;
        for (int t = j; t <= i; ++t) {
          const float d = x(t) - mean;
          ss = ss + d * d;
        }
        table(j, i) = ss;
      } else {
        for (int t = j; t <= i; ++t) {
          seg(t - j + 1) = x(t);
          months(t - j + 1) = (t - 1 + m0) % 12 + 1;
        }
        float residual, level, amplitude;
        szezil(seg, months, len, shape, residual, level, amplitude);
        table(j, i) = residual;
      }
    }
  }
}

}  // namespace homog
