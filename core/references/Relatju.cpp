// relatju: one-component form of relatj: difference series of one station of a listed
// sub-network, components firstComp..13; component 14 of the written sections keeps its
// contents.
//   arguments as relatj (nlist; row; st; list; Xcand; Xref; NSEC, SF, SL by row; MEM and W by
//   station; D out by row)
//   firstComp  in   1, or 13 for the annual component alone
#include "core/references/references.h"

namespace homog {

void relatju(int nlist, int row, int st, const Int1& list, const Real3& Xcand, const Real3& Xref,
             const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W,
             Real4& D, int firstComp) {
  relatj(nlist, row, st, list, Xcand, Xref, NSEC, SF, SL, MEM, W, D, 13, firstComp);
}

}  // namespace homog
