// corri3be: the first-stage daily values on the network axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..): entry k the network year of kept year k
//   ND         in   day-count table of the network years
//   DU         in   uncorrected kept-axis daily values (the daily input of anova1e)
//   DC         in   corrected kept-axis daily values (the daily output of anova2e)
//   DN         in   raw daily values on the network axis (below -98: missing)
//   Du         out  uncorrected daily series on the network axis
//   Dh         out  homogenized daily series on the network axis
//   T1, T2     in   annual and seasonal correction terms (station, kept year, month)
//   AD         in   daily seasonal shape (365)
// A kept year takes DU and DC. Each network year between the previous kept year and kept
// year k (a dropped year) takes the raw days in Du and, in Dh, raw + T1(k, January) +
// shape(t) T2(k, January) where the raw day is not below -98 (t the day of the year without
// 29 February), else the raw day. Network years after the last kept year are raw in both.
#include "temperature_daily/td.h"

namespace homog {

void corri3be(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DU, const Real4& DC,
              const Real4& DN, Real4& Du, Real4& Dh, const Real3& T1, const Real3& T2, const Real1& AD) {
  for (int s = 1; s <= NS; ++s) {
    int prev = 0;
    for (int k = 1; k <= K; ++k) {
      const int y = KY(k);
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= ND(y, m); ++d) {
          Du(s, y, m, d) = DU(s, k, m, d);
          Dh(s, y, m, d) = DC(s, k, m, d);
        }
      }
      for (int j = prev + 1; j <= y - 1; ++j) {
        for (int m = 1; m <= 12; ++m) {
          for (int d = 1; d <= ND(j, m); ++d) {
            const float raw = DN(s, j, m, d);
            Du(s, j, m, d) = raw;
            Dh(s, j, m, d) = raw < -98.0f ? raw : raw + T1(s, k, 1) + AD(dayOfYear(m, d)) * T2(s, k, 1);
          }
        }
      }
      prev = y;
    }
    for (int y = KY(K) + 1; y <= NY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= ND(y, m); ++d) {
          Du(s, y, m, d) = DN(s, y, m, d);
          Dh(s, y, m, d) = DN(s, y, m, d);
        }
      }
    }
  }
}

}  // namespace homog
