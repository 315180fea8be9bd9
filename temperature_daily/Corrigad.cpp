// corrigad: applies the pre-homogenization terms to the monthly and the daily values.
//   NS, K     in   number of stations and of kept years
//   F1, L1    in   station periods (kept indices)
//   XP        in   second monthly input (the reader monthly values)
//   XW        in   monthly input (the corrected monthly values)
//   XK        out  XP + terms, months 1..12 of the station-period years only
//   XC        out  XW + terms (corriga): every slot of kept years 1..K
//   DW        in   daily input (the annual-corrected daily anomalies)
//   DK        out  daily output: copy of DW on days 1..DCK(k, m) of kept years 1..K; in the
//                  station-period years DW + TA + DS(t) TS, t the day of the year without
//                  29 February
//   TA, TS    in   annual and seasonal pre-homogenization terms (station, kept year); TS =
//                  nullptr is the one-component form (corrigud): DK = DW + TA, slot 14 of XC
//                  not touched
//   DCK       in   kept-year day-count table
//   A         in   seasonal shape;  DS in  daily seasonal shape (365); unused without TS
#include "temperature_daily/td.h"

namespace homog {

void corrigad(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK, Real3& XC,
              const Real4& DW, Real4& DK, const Real2& TA, const Real2* TS, const Int2& DCK, const Real1* A,
              const Real1* DS) {
  corriga(NS, K, F1, L1, XP, XW, XK, XC, TA, TS, A);
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      const bool inPeriod = F1(s) <= k && k <= L1(s);
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DCK(k, m); ++d) {
          if (!inPeriod) {
            DK(s, k, m, d) = DW(s, k, m, d);
          } else if (TS) {
            DK(s, k, m, d) = DW(s, k, m, d) + TA(s, k) + (*DS)(dayOfYear(m, d)) * (*TS)(s, k);
          } else {
            DK(s, k, m, d) = DW(s, k, m, d) + TA(s, k);
          }
        }
      }
    }
  }
}

}  // namespace homog
