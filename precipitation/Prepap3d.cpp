// prepap3d: preparation stage of talvep3d. Reads the daily station files, ranks the
// neighbours, fills every day flagged above 2 inside the station periods by ratios and
// rescues the incomplete months that allow it, optionally filters outliers (flag 8) and
// refills, then forms the log values and the data-availability table.
//   NS, NY      in   number of stations and of network years
//   K, KY       out  number of kept years and kept-year map
//   network     in   network name
//   F1, L1      out  station period, kept indices (none: 1, 0)
//   F1n, L1n    out  station period, network years (none: NY, 0)
//   IQ          out  data-availability table from the final quality flags
//   P           out  kept-axis monthly sums: inside the station period built from the
//                    gap-filled days, outside it those of the complete months (else -999.9)
//   Dk          out  kept-axis daily values, the filled days with their estimates
//   Dn          out  network-axis daily values as read
//   X           out  log values: log anomalies 1..12 of every kept year, season totals 13
//                    (and 14 in season mode 2) of the kept years of each station period
//   Q           out  kept-axis quality flags (0, 2, 8, 9); rescued months 2
//   DQk, DQn    out  day flags of both axes (the month flags copied onto the valid days)
//   ND          in   day-count table of the network years
//   NDk         out  kept-year day-count table
//   C           out  station climatology of the transformed sums
//   mode, type  in   season mode and month-type table
//   minLen, neighbourR, r2three, r2four  in  9, 0.4, 0.25, 0.16
//   names       out  station names
//   baseYear    in   first year - 1
//   outlierSwitch in 1: run the outlier filter and the second filling
#include "precipitation/pr.h"

namespace homog {

void prepap3d(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Int3& IQ, Real3& P, Real4& Dk, Real4& Dn, Real3& X, Int3& Q, Flag4& DQk, Flag4& DQn,
              const Int2& ND, Int2& NDk, Real2& C, int mode, const Int1& type, int minLen, float neighbourR,
              float r2three, float r2four, std::vector<std::string>& names, int baseYear, int outlierSwitch) {
  const Dim S{1, NS}, Y{1, NY}, M{1, 12};
  Real3 Pr({S, Y, M}), Xr({S, Y, M});
  Int2 IDX({S, S});
  Real2 R2s({S, S});

  elokep3d(NS, NY, K, KY, network, F1, L1, F1n, L1n, Pr, Dk, Dn, Xr, Q, DQk, DQn, C, ND, NDk, names, minLen,
           baseYear);
  spatr3(NS, F1, L1, Xr, Q, neighbourR, IDX, R2s);
  intpt31pd(NS, K, KY, F1, L1, F1n, L1n, IDX, R2s, C, Pr, P, Dk, Dn, Q, DQk, DQn, ND, NDk);
  if (outlierSwitch == 1) {
    precipOutlierFilter(NS, NY, K, F1, L1, IQ, C, mode, P, X, Q, minLen, neighbourR, r2three, r2four);
    // A rescued month has no raw log anomaly: it stays out of the new ranking, as it was out
    // of the first one. The reader marks an incomplete month by the missing code in place of
    // its sum (a complete month's sum lies above -3.1, so the code cannot be a sum).
    Int3 Qr({S, Y, M});
    for (int s = 1; s <= NS; ++s)
      for (int k = 1; k <= K; ++k)
        for (int m = 1; m <= 12; ++m) Qr(s, k, m) = Pr(s, k, m) == kMissing ? 9 : Q(s, k, m);
    spatr3(NS, F1, L1, Xr, Qr, neighbourR, IDX, R2s);
    intpt31pd(NS, K, KY, F1, L1, F1n, L1n, IDX, R2s, C, Pr, P, Dk, Dn, Q, DQk, DQn, ND, NDk);
  }
  transz31(NS, K, F1, L1, C, mode, type, P, X);
  setiq(NS, F1, L1, Q, IQ, minLen);
}

}  // namespace homog
