// corri3be: the first-stage daily values on the network axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..): entry k the network year of kept year k
//   ND         in   day-count table of the network years
//   DU         in   uncorrected kept-axis daily values (the daily input of anova1e)
//   DC         in   corrected kept-axis daily values (the daily output of anova2e)
//   DN         in   raw daily values on the network axis (-98 and below: missing)
//   Du         out  uncorrected daily series on the network axis
//   Dh         out  homogenized daily series on the network axis
//   T1         in   annual correction term (station, kept year, month)
//   T2, AD     in   seasonal correction term (station, kept year, month) and daily seasonal
//                   shape (365); T2 = nullptr (AD unused) is the one-component form corri3ue
// A kept year takes DU and DC. Each network year between the previous kept year and kept
// year k (a dropped year) takes the raw days in Du and, in Dh, raw + T1(k, January) +
// shape(t) T2(k, January) where the raw day is above -98 (t the day of the year without
// 29 February), else the raw day. Network years after the last kept year are raw in both.
#include "temperature_daily/td.h"

namespace homog {

void corri3be(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DU, const Real4& DC,
              const Real4& DN, Real4& Du, Real4& Dh, const Real3& T1, const Real3* T2, const Real1* AD) {
  dailyToNetworkAxis(
      NS, NY, K, KY, ND,
      [&](int s, int k, int y, int m, int d) {
        Du(s, y, m, d) = DU(s, k, m, d);
        Dh(s, y, m, d) = DC(s, k, m, d);
      },
      [&](int s, int j, int k, int m, int d) {
        const float raw = DN(s, j, m, d);
        Du(s, j, m, d) = raw;
        if (!(raw > -98.0f)) {
          Dh(s, j, m, d) = raw;
        } else if (T2) {
          Dh(s, j, m, d) = raw + T1(s, k, 1) + (*AD)(dayOfYear(m, d)) * (*T2)(s, k, 1);
        } else {
          Dh(s, j, m, d) = raw + T1(s, k, 1);
        }
      },
      [&](int s, int y, int m, int d) {
        Du(s, y, m, d) = DN(s, y, m, d);
        Dh(s, y, m, d) = DN(s, y, m, d);
      });
}

}  // namespace homog
