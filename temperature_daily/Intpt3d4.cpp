// intpt3d4: daily gap filling after the secondary detection. Inside each station's
// homogenized period every day flagged above 6 (outlier run, single outlier, missing) is
// estimated from the neighbours' corrected days; the estimate is stored on the corrected
// scale and, less the first-stage correction terms of its month, on the pre-homogenized
// scale; the pre-homogenized months of the homogenized period are rebuilt from the days.
//   NS        in      number of stations
//   KY        in      kept-year map (0..)
//   cF1, cL1  in      homogenized periods (kept indices): the years filled and the window
//                     limits; cF1 > cL1: none
//   IDX, R2s  in      neighbour ranking (station, rank)
//   DC        in-out  corrected daily anomalies; every filled day gets the estimate
//   DP        in-out  pre-homogenized daily anomalies; every filled day gets e - TA - DS(t) TS
//                     (e - TA without the seasonal term)
//   MP        in-out  pre-homogenized monthly values; months 1..12 of the homogenized years
//                     become the means of DP (slots 13 and 14 untouched)
//   FK        in      day flags; a neighbour's day is usable and a common day with flags up to 6
//   DCK       in      kept-year day-count table
//   TA, TS    in      first-stage annual and seasonal terms (station, kept year, month); TS =
//                     nullptr is the one-component form (intpt3d4u)
//   DS        in      daily seasonal shape (365); read with TS only
#include <algorithm>

#include "temperature_daily/td.h"

namespace homog {

void intpt3d4(int NS, const Int1& KY, const Int1& cF1, const Int1& cL1, const Int2& IDX, const Real2& R2s, Real4& DC,
              Real4& DP, Real3& MP, const Flag4& FK, const Int2& DCK, const Real3& TA, const Real3* TS,
              const Real1* DS) {
  int K = 0;
  for (int s = 1; s <= NS; ++s) K = std::max(K, cL1(s));
  middleDayFill(
      NS, K, KY, cF1, cL1, IDX, R2s, DC, FK, DCK, 6, true,
      [&](int s, int k, int m, int d, int t, float e) {
        DP(s, k, m, d) = TS ? e - TA(s, k, m) - (*DS)(t) * (*TS)(s, k, m) : e - TA(s, k, m);
      },
      [&](int s, int k) {
        for (int m = 1; m <= 12; ++m) {
          const int nd = DCK(k, m);
          float p = 0.0f;
          for (int d = 1; d <= nd; ++d) p = p + DP(s, k, m, d);
          MP(s, k, m) = p / static_cast<float>(nd);
        }
      });
}

}  // namespace homog
