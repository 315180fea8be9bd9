// precipOutlierFilter: the outlier step of the precipitation preparations on gap-filled
// monthly sums: the data availability, the log anomalies with their bound series, the
// correlation matrix, the outlier difference series and the outlier flags.
//   NS, NY, K   in      number of stations, network years and kept years
//   F1, L1      in      station period, kept indices
//   IQ          out     data-availability table of the flags Q as they come in
//   C           in      station climatology
//   mode        in      season mode (passed on to transz3)
//   P           in      gap-filled monthly sums, kept axis
//   X           out     log anomalies (slots 1..12) of P
//   Q           in-out  quality flags: the outlier months become 8
//   minLen, neighbourR, r2three, r2four  in  9, 0.4, 0.25, 0.16
#include <algorithm>

#include "precipitation/pr.h"

namespace homog {

void precipOutlierFilter(int NS, int NY, int K, const Int1& F1, const Int1& L1, Int3& IQ, const Real2& C, int mode,
                         const Real3& P, Real3& X, Int3& Q, int minLen, float neighbourR, float r2three,
                         float r2four) {
  const Dim S{1, NS}, Y{1, NY}, M{1, 12};
  setiq(NS, F1, L1, Q, IQ, minLen);
  Real3 XL({S, Y, M}), XU({S, Y, M});
  transz3(NS, K, F1, L1, C, mode, P, X, XL, XU);
  Real2 R2({S, S});
  tkulbm3p(NS, Q, F1, L1, X, P, R2);
  const Dim E{1, kMaxSections}, Kd{1, std::max(K, 1)};
  // The difference series get their sections from relapi0 (the largest section count).
  Real4 D1({S, Dim{1, 0}, Kd, M}), D2({S, Dim{1, 0}, Kd, M}), D3({S, Dim{1, 0}, Kd, M});
  Int1 NSEC({S});
  Int2 SF({S, E}), SL({S, E});
  relapi0(NS, F1, L1, IQ, X, XL, XU, NSEC, SF, SL, D1, D2, D3, R2, minLen, neighbourR, r2three, r2four);
  outlifp(NS, K, NSEC, SF, SL, D1, D2, D3, Q);
}

}  // namespace homog
