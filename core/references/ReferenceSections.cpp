// referenceSections: reference sections of every station with a station period.
//   NS, NY    in   number of stations and of network years
//   F1, L1    in   station periods (kept indices; L1 = 0: no sections)
//   oF1, oL1  out  section span per station (NY and 0 without sections)
//   IQ        in   data-availability table
//   R2        in   correlation matrix (column s: the squared correlations of candidate s)
//   NSEC      out  number of sections per station
//   SF, SL    out  first and last kept index of each section
//   MEM       out  MEM(s, e, j) = 1 when station j is a reference of section e of station s
//   L, minR2, r2three, r2four  in  section-building parameters (relatin)
#include <algorithm>

#include "core/references/references.h"

namespace homog {

void referenceSections(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
                       const Real2& R2, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, int L, float minR2,
                       float r2three, float r2four) {
  Real1 r2col({Dim{1, NS}});
  Int1 sf({Dim{1, kMaxSections}}), sl({Dim{1, kMaxSections}});
  Int2 memb({Dim{1, kMaxSections}, Dim{1, NS}});
  for (int s = 1; s <= NS; ++s) {
    NSEC(s) = 0;
    oF1(s) = NY;
    oL1(s) = 0;
    if (L1(s) == 0) continue;
    for (int j = 1; j <= NS; ++j) r2col(j) = R2(j, s);
    int nsec = 0;
    relatin(NS, s, F1, L1, IQ, r2col, sf, sl, memb, nsec, L, minR2, r2three, r2four);
    for (int e = 1; e <= nsec; ++e) {
      SF(s, e) = sf(e);
      SL(s, e) = sl(e);
      for (int j = 1; j <= NS; ++j) MEM(s, e, j) = memb(e, j);
      oF1(s) = std::min(oF1(s), SF(s, e));
      oL1(s) = std::max(oL1(s), SL(s, e));
    }
    NSEC(s) = nsec;
  }
}

}  // namespace homog
