// corri3ue: talven3td's first daily series on the network axis: corri3be without the
// seasonal term.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..)
//   ND         in   day-count table of the network years
//   DCL        in   cleaned kept-axis daily anomalies
//   DC         in   corrected kept-axis daily anomalies (cleaned + annual term + adjustment)
//   DN         in   network daily anomalies of the reader
//   Du         out  network cleaned daily anomalies
//   Dh         out  homogenized daily anomalies (first version)
//   T1         in   annual correction term (station, kept year, month)
// A kept year takes DCL in Du and DC in Dh. A dropped year before kept year k takes the
// reader's day in Du and, in Dh, that day + T1(k, January) when it is above -98, else the
// day unchanged. Network years after the last kept year are the reader's days in both.
#include "temperature_daily/td.h"

namespace homog {

void corri3ue(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DCL, const Real4& DC,
              const Real4& DN, Real4& Du, Real4& Dh, const Real3& T1) {
  corri3be(NS, NY, K, KY, ND, DCL, DC, DN, Du, Dh, T1, nullptr, nullptr);
}

}  // namespace homog
