// refw: reference weights of every section of every station, with all stations as possible
// references.
//   NS       in   number of stations
//   NSEC     in   number of sections per station
//   SF, SL   in   first and last kept index of each section
//   MEM      in   MEM(s, e, j) = 1 when station j is a reference of section e of station s
//   X        in   kept-axis monthly values (slots 1..12, gap-filled)
//   R2       in   correlation matrix
//   W        out  W(s, e, j) for the references j of each section (non-negative, summing to 1)
// The weights are those of refwe for the list of all stations 1..NS. The sections of relcik
// have at least 3 references; a section with 1 or 2 gets equal weights, as in refwe.
#include "core/references/references.h"

namespace homog {

void refw(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM,
          const Real3& X, const Real2& R2, Real3& W) {
  Int1 list({Dim{1, NS}});
  for (int i = 1; i <= NS; ++i) list(i) = i;
  refwe(NS, list, NSEC, SF, SL, MEM, X, R2, W);
}

}  // namespace homog
