// relapi0: reference sections, weights and the three difference series of the outlier filter.
//   NS        in   number of stations
//   F1, L1    in   station periods (kept indices; L1 = 0: no sections)
//   IQ        in   data-availability table
//   X         in   log values (slots 1..12: log anomalies of the gap-filled sums); also the
//                  reference values and the source of the weights
//   XL, XU    in   lower-bound and upper-bound log anomalies (kept years of the period)
//   NSEC      out  number of sections per station
//   SF, SL    out  first and last kept index of each section
//   D1, D2, D3 out X, XL and XU less the same weighted reference, months 1..12, kept years of
//                  each section; no quality flag is consulted; sized to the largest section
//                  count when their section extent is smaller
//   R2        in   correlation matrix (tkulbm3p)
//   L, neighbourR, r2three, r2four  in  section-building parameters (9, 0.4, 0.25, 0.16)
#include "precipitation/pr.h"

namespace homog {

void relapi0(int NS, const Int1& F1, const Int1& L1, const Int3& IQ, const Real3& X, const Real3& XL,
             const Real3& XU, Int1& NSEC, Int2& SF, Int2& SL, Real4& D1, Real4& D2, Real4& D3, const Real2& R2,
             int L, float neighbourR, float r2three, float r2four) {
  Int1 spanF({Dim{1, NS}}), spanL({Dim{1, NS}});
  Int3 MEM({Dim{1, NS}, Dim{1, kMaxSections}, Dim{1, NS}});
  relatiNetwork(NS, 0, F1, L1, spanF, spanL, IQ, X, NSEC, SF, SL, MEM, {{&X, &D1}, {&XL, &D2}, {&XU, &D3}}, R2,
                L, neighbourR * neighbourR, r2three, r2four, 12);
}

}  // namespace homog
