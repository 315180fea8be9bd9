// intpt3d3: daily gap filling at the end of each pass of the daily pre-homogenization. Inside
// each station's section span every day flagged above 2 is estimated from the neighbours'
// corrected days of the pass; the estimate is stored on the corrected scale and, less the
// station's pass terms, on the raw scale; the months of the span years are rebuilt.
//   NS, K     in      number of stations and of kept years
//   KY        in      kept-year map (0..)
//   F, L      in      section spans (kept indices): the years filled and the window limits
//   IDX, R2s  in      neighbour ranking (station, rank)
//   DR        in-out  reader daily anomalies; days flagged 9 get the raw-scale value
//   DC        in-out  corrected daily anomalies of the pass; every filled day gets the estimate
//   DO        out     pre-homogenized daily anomalies: copy of DR, days flagged above 6 carry
//                     the raw-scale value
//   DA        in-out  annual-corrected daily anomalies; every filled day gets the raw-scale value
//   MR, MC, MO, MA  in-out / out  monthly values: MO months 1..12 copied from MR in every kept
//                     year; in the span years the months of MR, MC, MO and MA become the means
//                     of DR, DC, DO and DA, slots 13 and 14 of MC and MA recomputed
//   FK        in      day flags
//   DCK       in      kept-year day-count table
//   TA        in      pass annual term (station, kept year)
//   seasonal  in      pass seasonal term, daily seasonal shape, weights and divisor of slot 14;
//                     nullptr is the one-component form (intpt3d3u): no seasonal term, slot 13
//                     only, and MO's months copied from MA (the filled months) instead of MR
// Raw-scale value of an estimate e on day t of the year: e - TA - DS(t) TS.
#include "temperature_daily/td.h"

namespace homog {

void intpt3d3(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, const Int2& IDX, const Real2& R2s,
              Real4& DR, Real4& DC, Real4& DO, Real4& DA, Real3& MR, Real3& MC, Real3& MO, Real3& MA,
              const Flag4& FK, const Int2& DCK, const Real2& TA, const SeasonalDayTerms* seasonal) {
  const Real3& MS = seasonal ? MR : MA;
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        MO(s, k, m) = MS(s, k, m);
        for (int d = 1; d <= DCK(k, m); ++d) DO(s, k, m, d) = DR(s, k, m, d);
      }
    }
  }
  middleDayFill(
      NS, K, KY, F, L, IDX, R2s, DC, FK, DCK, 2, false,
      [&](int s, int k, int m, int d, int t, float e) {
        const float v = seasonal ? e - TA(s, k) - seasonal->DS(t) * seasonal->TS(s, k) : e - TA(s, k);
        DA(s, k, m, d) = v;
        if (FK(s, k, m, d) > 6) DO(s, k, m, d) = v;
        if (FK(s, k, m, d) == 9) DR(s, k, m, d) = v;
      },
      [&](int s, int k) {
        for (int m = 1; m <= 12; ++m) {
          const int nd = DCK(k, m);
          float r = 0.0f, c = 0.0f, o = 0.0f, a = 0.0f;
          for (int d = 1; d <= nd; ++d) {
            r = r + DR(s, k, m, d);
            c = c + DC(s, k, m, d);
            o = o + DO(s, k, m, d);
            a = a + DA(s, k, m, d);
          }
          const float n = static_cast<float>(nd);
          MR(s, k, m) = r / n;
          MC(s, k, m) = c / n;
          MO(s, k, m) = o / n;
          MA(s, k, m) = a / n;
        }
        const Real1* B = seasonal ? &seasonal->B : nullptr;
        const float SB = seasonal ? seasonal->SB : 0.0f;
        yearComponents(MA, s, k, B, SB);
        yearComponents(MC, s, k, B, SB);
      });
}

}  // namespace homog
