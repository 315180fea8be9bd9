// relatj: difference series of one station of a listed sub-network, from weights of refwe.
//   nlist     in   number of listed stations
//   row       in   position of the candidate in the list
//   st        in   its station number
//   list      in   station numbers of the sub-network, list(1..nlist)
//   Xcand     in   candidate values (by station)
//   Xref      in   reference values (by station)
//   NSEC      in   number of sections (by row)
//   SF, SL    in   first and last kept index of each section (by row)
//   MEM       in   reference membership (by station)
//   W         in   reference weights (by station)
//   D         out  D(row, e, k, c) = Xcand(st, k, c) minus the weighted listed references, for
//                  the kept years of each section and components firstComp..lastComp
//   lastComp  in   14, or 13 for the one-component form
//   firstComp in   1, or 13 for the season components of the precipitation programs
#include "core/references/references.h"

namespace homog {

void relatj(int nlist, int row, int st, const Int1& list, const Real3& Xcand, const Real3& Xref,
            const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W,
            Real4& D, int lastComp, int firstComp) {
  for (int e = 1; e <= NSEC(row); ++e) {
    for (int k = SF(row, e); k <= SL(row, e); ++k) {
      for (int c = firstComp; c <= lastComp; ++c) {
        float composite = 0.0f;
        for (int l = 1; l <= nlist; ++l) {
          const int j = list(l);
          if (MEM(st, e, j) == 1) composite += W(st, e, j) * Xref(j, k, c);
        }
        D(row, e, k, c) = Xcand(st, k, c) - composite;
      }
    }
  }
}

}  // namespace homog
