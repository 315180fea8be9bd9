// relapi32: reference sections, weights and difference series of the main detection.
//   NS, NY    in   number of stations and of network years
//   F1, L1    in   station periods (kept indices)
//   oF1, oL1  out  section span of each station (NY and 0 without sections)
//   IQ        in   data-availability table
//   Xcand     in   candidate log values (log anomalies 1..12, season totals 13, 14)
//   Xref      in   reference log values (the pre-homogenized copy); the weights come from
//                  its slots 1..12
//   NSEC, SF, SL, MEM  out  reference sections
//   D         out  Xcand less the weighted references: components 1..13, and 14 in season
//                  mode 2; kept years of each section; no quality flag is consulted
//   R2        in   correlation matrix
//   L, neighbourR, r2three, r2four  in  section-building parameters (9, 0.4, 0.25, 0.16)
//   mode      in   season mode
#include "precipitation/pr.h"

namespace homog {

void relapi32(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
              const Real3& Xcand, const Real3& Xref, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D,
              const Real2& R2, int L, float neighbourR, float r2three, float r2four, int mode) {
  relatiNetwork(NS, NY, F1, L1, oF1, oL1, IQ, Xref, NSEC, SF, SL, MEM, {{&Xcand, &D}}, R2, L,
                neighbourR * neighbourR, r2three, r2four, mode == 1 ? 13 : 14);
}

}  // namespace homog
