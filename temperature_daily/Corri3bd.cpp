// corri3bd: the final homogenized daily series on the network axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..): entry k the network year of kept year k
//   ND         in   day-count table of the network years
//   DF         in   final kept-axis daily values (the corrected daily anomalies of anova2d)
//   Du         in   uncorrected daily series on the network axis (corri3be; below -98:
//                   missing)
//   Dh         out  homogenized daily series on the network axis
//   TD1, TD2   in   daily annual and seasonal correction terms (station, kept year, month,
//                   day)
//   AD         in   daily seasonal shape (365)
// A kept year takes DF. A day of a network year between the previous kept year and kept
// year k (a dropped year) takes Du + [TD1(k, 1 January) + shape(t) TD2(k, 1 January)] where
// Du is not below -98 (t the day of the year without 29 February), else Du. Network years
// after the last kept year take Du.
#include "temperature_daily/td.h"

namespace homog {

void corri3bd(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DF, const Real4& Du, Real4& Dh,
              const Real4& TD1, const Real4& TD2, const Real1& AD) {
  dailyToNetworkAxis(
      NS, NY, K, KY, ND, [&](int s, int k, int y, int m, int d) { Dh(s, y, m, d) = DF(s, k, m, d); },
      [&](int s, int j, int k, int m, int d) {
        const float v = Du(s, j, m, d);
        Dh(s, j, m, d) = v < -98.0f ? v : v + (TD1(s, k, 1, 1) + AD(dayOfYear(m, d)) * TD2(s, k, 1, 1));
      },
      [&](int s, int y, int m, int d) { Dh(s, y, m, d) = Du(s, y, m, d); });
}

}  // namespace homog
