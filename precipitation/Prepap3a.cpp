// prepap3a: preparation stage of talvep3. Reads the station files, ranks the neighbours, fills
// every month flagged above 2 by ratios, optionally filters outliers (flag 8) and refills,
// then forms the log values and the data-availability table.
//   NS, NY      in   number of stations and of network years
//   K, KY       out  number of kept years and kept-year map
//   network     in   network name
//   F1, L1      out  station period, kept indices (none: NY, 0)
//   F1n, L1n    out  station period, network years (none: NY, 0)
//   IQ          out  data-availability table from the final quality flags
//   Pn          out  network-axis monthly sums as read
//   P           out  kept-axis monthly sums, gap-filled (every month of every kept year)
//   X           out  log values: log anomalies 1..12 of every kept year, season totals 13
//                    (and 14 in season mode 2) of the kept years of each station period
//   Q           out  kept-axis quality flags (0, 2, 8, 9); filled months keep their flag
//   Qn          out  network-axis flags, equal to Q at the kept years
//   C           out  station climatology of the transformed sums
//   mode, type  in   season mode and month-type table
//   minLen, neighbourR, r2three, r2four  in  9, 0.4, 0.25, 0.16
//   names       out  station names
//   baseYear    in   first year - 1
//   outlierSwitch in 1: run the outlier filter and the second filling
#include "precipitation/pr.h"

namespace homog {

void prepap3a(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Int3& IQ, Real3& Pn, Real3& P, Real3& X, Int3& Q, Int3& Qn, Real2& C, int mode,
              const Int1& type, int minLen, float neighbourR, float r2three, float r2four,
              std::vector<std::string>& names, int baseYear, int outlierSwitch) {
  const Dim S{1, NS}, Y{1, NY}, M{1, 12};
  Real3 Pr({S, Y, M}), Xr({S, Y, M});
  Int2 IDX({S, S});
  Real2 R2s({S, S});

  elokep3a(NS, NY, K, KY, network, F1, L1, F1n, L1n, Pn, Pr, Xr, Q, Qn, C, names, minLen, baseYear);
  spatr3(NS, F1, L1, Xr, Q, neighbourR, IDX, R2s);
  intpt31p(NS, K, KY, F1, L1, F1n, L1n, IDX, R2s, C, Pn, Pr, P, Q, Qn);
  if (outlierSwitch == 1) {
    precipOutlierFilter(NS, NY, K, F1, L1, IQ, C, mode, P, X, Q, minLen, neighbourR, r2three, r2four);
    spatr3(NS, F1, L1, Xr, Q, neighbourR, IDX, R2s);
    intpt31p(NS, K, KY, F1, L1, F1n, L1n, IDX, R2s, C, Pn, Pr, P, Q, Qn);
  }
  transz31(NS, K, F1, L1, C, mode, type, P, X);
  setiq(NS, F1, L1, Q, IQ, minLen);
}

}  // namespace homog
