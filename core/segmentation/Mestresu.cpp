// mestresu: segmentation of a monthly window into at most three segments on plain
// within-segment sums of squares (the one-component form of mestres).
//   x      in   window values x(1..n), n <= 200
//   n      in   window length
//   nbrk   out  number of breaks (0, 1 or 2)
//   bnd    out  bnd(1..nbrk) the index of the last value of each leading segment,
//               bnd(nbrk + 1) = n; at least nbrk + 1 entries
//   c      in   penalty factor
// Segments of at least 3 values (hawkd), at most min(n / 3, 3) segments, criterion msrgp.
#include "core/segmentation/segmentation.h"

namespace homog {

void mestresu(const Real1& x, int n, int& nbrk, Int1& bnd, float c) {
  Real2 cost({Dim{1, n}, Dim{1, n}});
  hawkd(x, n, 3, cost);
  threeSegments(cost, x, n, c, nbrk, bnd);
}

}  // namespace homog
