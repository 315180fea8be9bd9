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
// The composite adds weight times value of the listed references in list order. The members
// of a section and their weights are gathered once per section, so each composite runs over
// the references only, with the same additions in the same order; the composites of a
// section's years are summed side by side.
#include <vector>

#include "core/references/references.h"

namespace homog {

void relatj(int nlist, int row, int st, const Int1& list, const Real3& Xcand, const Real3& Xref,
            const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W,
            Real4& D, int lastComp, int firstComp) {
  std::vector<int> ref;
  std::vector<float> w, composite;
  for (int e = 1; e <= NSEC(row); ++e) {
    ref.clear();
    w.clear();
    for (int l = 1; l <= nlist; ++l) {
      const int j = list(l);
      if (MEM(st, e, j) == 1) {
        ref.push_back(j);
        w.push_back(W(st, e, j));
      }
    }
    const int k0 = SF(row, e), k1 = SL(row, e);
    if (k1 < k0) continue;
    // composite[k - k0]: the composites of the section's years summed side by side, each
    // over the references in list order.
    for (int c = firstComp; c <= lastComp; ++c) {
      composite.assign(static_cast<std::size_t>(k1 - k0 + 1), 0.0f);
      float* sum = composite.data();
      for (std::size_t r = 0; r < ref.size(); ++r) {
        const float wr = w[r];
        const int j = ref[r];
        for (int k = k0; k <= k1; ++k) sum[k - k0] += wr * Xref(j, k, c);
      }
      for (int k = k0; k <= k1; ++k) D(row, e, k, c) = Xcand(st, k, c) - sum[k - k0];
    }
  }
}

}  // namespace homog
