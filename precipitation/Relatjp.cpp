// relatjp: season components of the difference series of one member of a sub-network.
//   n        in   number of listed stations
//   q        in   the member's row in the list
//   r        in   its station number
//   list     in   station numbers of the sub-network, list(1..n)
//   Xcand    in   candidate log values (season totals in slots 13 and 14)
//   Xref     in   reference log values
//   NSEC, SF, SL  in  sections by row
//   MEM, W   in   membership and weights by station
//   D        out  D(q, e, k, 12 + c) = candidate total c less the weighted listed references,
//                 c = 1, 2, kept years of each section
#include "precipitation/pr.h"

namespace homog {

void relatjp(int n, int q, int r, const Int1& list, const Real3& Xcand, const Real3& Xref, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W, Real4& D) {
  relatj(n, q, r, list, Xcand, Xref, NSEC, SF, SL, MEM, W, D, 14, 13);
}

}  // namespace homog
