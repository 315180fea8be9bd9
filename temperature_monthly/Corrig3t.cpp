// corrig3t: homogenized monthly anomalies of the one-component program on the network axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..): entry k the network year of kept year k
//   X          in   monthly values on the kept axis that the ANOVA corrected (uncorrected;
//                   months 1..12 read)
//   Xn         in   raw anomalies on the network axis
//   Xh         out  homogenized anomalies, months 1..12 of network years 1..NY
//   T1         in   annual correction term (station, kept year, month)
//   TM         in   monthly correction term (station, kept year, month)
// A value above -98 (strict) of kept year k gets T1(k, m) + TM(k, m); a raw value above -98
// of a dropped year before kept year k gets T1(k, January) + TM(k, m); other values, and
// the network years after the last kept year, stay as they are.
#include "temperature_monthly/tm.h"

namespace homog {

void corrig3t(int NS, int NY, int K, const Int1& KY, const Real3& X, const Real3& Xn, Real3& Xh,
              const Real3& T1, const Real3& TM) {
  toNetworkAxis(
      NS, NY, K, KY, Xn, Xh,
      [&](int s, int k, int m) {
        const float v = X(s, k, m);
        return v > -98.0f ? v + T1(s, k, m) + TM(s, k, m) : v;
      },
      [&](int s, int j, int k, int m) {
        const float raw = Xn(s, j, m);
        return raw > -98.0f ? raw + T1(s, k, 1) + TM(s, k, m) : raw;
      });
}

}  // namespace homog
