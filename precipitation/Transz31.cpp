// transz31: log anomalies and transformed season totals of the gap-filled monthly sums.
//   NS, K    in   number of stations and of kept years
//   F1, L1   in   station periods (kept indices)
//   C        in   station climatology (station, month)
//   mode     in   season mode: 1 writes slot 13 only, 2 slots 13 and 14
//   type     in   month-type table (1 ordinary, 2 snowy)
//   P        in   kept-axis monthly sums (mm)
//   X        out  slots 1..12: f(P) - C for every station and kept year; slot 12 + c: f of the
//                 sum of the months of type c of the kept year (January to December of the
//                 same year, no climatology), kept years of the station period only
#include "precipitation/pr.h"

namespace homog {

void transz31(int NS, int K, const Int1& F1, const Int1& L1, const Real2& C, int mode, const Int1& type,
              const Real3& P, Real3& X) {
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      const bool inPeriod = F1(s) <= k && k <= L1(s);
      float season[3] = {0.0f, 0.0f, 0.0f};
      for (int m = 1; m <= 12; ++m) {
        X(s, k, m) = precipTransform(P(s, k, m)) - C(s, m);
        if (inPeriod) season[type(m)] += P(s, k, m);
      }
      if (!inPeriod) continue;
      X(s, k, 13) = precipTransform(season[1]);
      if (mode == 2) X(s, k, 14) = precipTransform(season[2]);
    }
  }
}

}  // namespace homog
