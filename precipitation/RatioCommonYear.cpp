// ratioCommonYear: common months of one window year for the ratio gap fillings.
//   s     in      candidate station
//   n     in      neighbour station
//   j     in      year index into Q and P (kept or network axis)
//   Q     in      quality flags of that axis: months where both are at most 2 count
//   P     in      monthly sums of that axis
//   acc   in-out  count c, neighbour sum a, candidate sum b
#include "precipitation/pr.h"

namespace homog {

void ratioCommonYear(int s, int n, int j, const Int3& Q, const Real3& P, GapCommon& acc) {
  for (int mm = 1; mm <= 12; ++mm) {
    if (Q(n, j, mm) <= 2 && Q(s, j, mm) <= 2) {
      acc.c = acc.c + 1;
      acc.a = acc.a + P(n, j, mm);
      acc.b = acc.b + P(s, j, mm);
    }
  }
}

}  // namespace homog
