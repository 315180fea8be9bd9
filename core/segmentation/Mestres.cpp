// mestres: segmentation of a monthly window into at most three segments.
//   x      in   window values x(1..n), n <= 110
//   n      in   window length
//   shape  in   seasonal shape, shape(1..12)
//   m0     in   calendar month of x(1) minus 1 (0..11)
//   nbrk   out  number of breaks (0, 1 or 2)
//   pos    out  pos(1..nbrk) break positions (last value before each), pos(nbrk + 1) = n;
//               at least nbrk + 1 entries
//   tl     in   seasonal-fit minimum segment
//   c      in   penalty factor
// The breaks are placed on seasonal-fit costs (hawksz, segments of at least 3 values); the
// number of segments is chosen by msrgp on the raw window values.
#include "core/segmentation/segmentation.h"

namespace homog {

void mestres(const Real1& x, int n, const Real1& shape, int m0, int& nbrk, Int1& pos, int tl,
             float c) {
  Real2 cost({Dim{1, n}, Dim{1, n}});
  hawksz(x, n, 3, cost, m0, shape, tl);
  threeSegments(cost, x, n, c, nbrk, pos);
}

}  // namespace homog
