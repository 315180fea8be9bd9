// relatiNetwork: reference sections, weights and difference series of every station of the
// network; the common body of relati1, relati2 and relati3b (and of their one-component form).
//   NS, NY      in   number of stations and of network years
//   F1, L1      in   station periods (kept indices) used for the sections
//   oF1, oL1    out  section span per station (NY and 0 without sections)
//   IQ          in   data-availability table
//   Xcand1      in   candidate values giving D1
//   Xcand2      in   candidate values giving D2 (null: no D2)
//   Xref        in   reference values, also used for the weights
//   NSEC        out  number of sections per station (0 for a station without a period)
//   SF, SL      out  first and last kept index of each section
//   MEM         out  MEM(s, e, j) = 1 when station j is a reference of section e of station s
//   D1          out  Xcand1 minus the weighted references (relatj), components 1..lastComp,
//                    written for the kept years of each section only; sized to the largest
//                    section count when its section extent is smaller (fitSections)
//   D2          out  the same from Xcand2 with the same composite (when not null)
//   R2          in   correlation matrix
//   L, minR2, r2three, r2four  in  section-building parameters (relatin)
//   lastComp    in   last component written (12, 13 or 14)
//   targets     in   (second form) candidate arrays and their difference series, any number,
//                    all against the same composite
#include <vector>

#include "core/references/references.h"

namespace homog {

void relatiNetwork(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
                   const Int3& IQ, const Real3& Xcand1, const Real3* Xcand2, const Real3& Xref,
                   Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4* D2,
                   const Real2& R2, int L, float minR2, float r2three, float r2four, int lastComp) {
  std::vector<DiffTarget> targets{{&Xcand1, &D1}};
  if (D2) targets.push_back({Xcand2, D2});
  relatiNetwork(NS, NY, F1, L1, oF1, oL1, IQ, Xref, NSEC, SF, SL, MEM, targets, R2, L, minR2, r2three, r2four,
                lastComp);
}

void relatiNetwork(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
                   const Real3& Xref, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
                   const std::vector<DiffTarget>& targets, const Real2& R2, int L, float minR2, float r2three,
                   float r2four, int lastComp) {
  referenceSections(NS, NY, F1, L1, oF1, oL1, IQ, R2, NSEC, SF, SL, MEM, L, minR2, r2three, r2four);

  const int E = sectionExtent(NS, NSEC);
  Real3 W({Dim{1, NS}, Dim{1, E}, Dim{1, NS}});
  refw(NS, NSEC, SF, SL, MEM, Xref, R2, W);

  // Every station is a row of its own, all stations are listed.
  Int1 all({Dim{1, NS}});
  for (int j = 1; j <= NS; ++j) all(j) = j;
  for (const DiffTarget& t : targets) fitSections(*t.D, E);
  for (int s = 1; s <= NS; ++s) {
    for (const DiffTarget& t : targets) relatj(NS, s, s, all, *t.X, Xref, NSEC, SF, SL, MEM, W, *t.D, lastComp);
  }
}

}  // namespace homog
