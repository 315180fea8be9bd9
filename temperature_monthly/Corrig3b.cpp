// corrig3b: homogenized monthly anomalies on the network axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..): entry k the network year of kept year k
//   Xc         in   corrected monthly values on the kept axis; months 1..12 read
//   Xn         in   raw anomalies on the network axis (below -98: missing)
//   Xh         out  homogenized anomalies, months 1..12 of network years 1..NY
//   T1, T2     in   annual and seasonal correction terms (station, kept year, month)
//   A          in   seasonal shape
// A kept year takes its corrected months; each network year between the previous kept year
// and kept year k (a dropped year) takes raw + T1(k, January) + A(m) T2(k, January) where
// the raw value is present (not below -98), else the raw value; network years after the
// last kept year stay raw.
#include "temperature_monthly/tm.h"

namespace homog {

void corrig3b(int NS, int NY, int K, const Int1& KY, const Real3& Xc, const Real3& Xn, Real3& Xh,
              const Real3& T1, const Real3& T2, const Real1& A) {
  toNetworkAxis(
      NS, NY, K, KY, Xn, Xh, [&](int s, int k, int m) { return Xc(s, k, m); },
      [&](int s, int j, int k, int m) {
        const float raw = Xn(s, j, m);
        return raw < -98.0f ? raw : raw + T1(s, k, 1) + A(m) * T2(s, k, 1);
      });
}

}  // namespace homog
