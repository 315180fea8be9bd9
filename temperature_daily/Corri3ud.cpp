// corri3ud: talven3td's final homogenized daily series on the network axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..)
//   ND         in   day-count table of the network years
//   DCL        in   cleaned kept-axis daily anomalies
//   Du         in   network cleaned daily anomalies (corri3ue)
//   Dh         out  homogenized daily anomalies
//   TD         in   total daily correction (station, kept year, month, day)
//   DA         in   daily adjustment (station, kept year, month, day)
// A kept year: DCL + TD + DA, with no test for the missing-value code. A dropped year before
// kept year k: v = Du; v + TD(k, January, 1) + DA(k, same month and day) when v is above -98,
// else v. The adjustment of kept year k holds no 29 February when k is not a leap year: a
// dropped leap year then takes 28 February's. Network years after the last kept year: Du.
#include <algorithm>

#include "temperature_daily/td.h"

namespace homog {

void corri3ud(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DCL, const Real4& Du,
              Real4& Dh, const Real4& TD, const Real4& DA) {
  dailyToNetworkAxis(
      NS, NY, K, KY, ND,
      [&](int s, int k, int y, int m, int d) {
        Dh(s, y, m, d) = DCL(s, k, m, d) + TD(s, k, m, d) + DA(s, k, m, d);
      },
      [&](int s, int j, int k, int m, int d) {
        const float v = Du(s, j, m, d);
        const int dk = std::min(d, ND(KY(k), m));
        Dh(s, j, m, d) = v > -98.0f ? v + TD(s, k, 1, 1) + DA(s, k, m, dk) : v;
      },
      [&](int s, int y, int m, int d) { Dh(s, y, m, d) = Du(s, y, m, d); });
}

}  // namespace homog
