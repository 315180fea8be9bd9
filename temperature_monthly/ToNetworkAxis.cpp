// toNetworkAxis: carries corrected monthly values from the kept axis to the network axis, the
// walk that corrig3b and corrig3t share.
//   NS, NY, K  in   number of stations, network years, kept years
//   KY         in   kept-year map (0..): entry k the network year of kept year k
//   Xn         in   raw anomalies on the network axis
//   Xh         out  homogenized anomalies, months 1..12 of network years 1..NY
//   kept       in   value of kept year k: kept(s, k, m)
//   dropped    in   value of a dropped network year j that precedes kept year k:
//                   dropped(s, j, k, m) (it reads Xn(s, j, m) and the terms of k)
// Each kept year k goes to network year KY(k); the network years between the previous kept
// year and KY(k) are the dropped years of k; network years after KY(K) stay raw.
#include "temperature_monthly/tm.h"

namespace homog {

void toNetworkAxis(int NS, int NY, int K, const Int1& KY, const Real3& Xn, Real3& Xh,
                   const std::function<float(int s, int k, int m)>& kept,
                   const std::function<float(int s, int j, int k, int m)>& dropped) {
  int prev = 0;
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int m = 1; m <= 12; ++m) {
      for (int s = 1; s <= NS; ++s) Xh(s, y, m) = kept(s, k, m);
    }
    for (int j = prev + 1; j <= y - 1; ++j) {
      for (int m = 1; m <= 12; ++m) {
        for (int s = 1; s <= NS; ++s) Xh(s, j, m) = dropped(s, j, k, m);
      }
    }
    prev = y;
  }
  for (int y = KY(K) + 1; y <= NY; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int s = 1; s <= NS; ++s) Xh(s, y, m) = Xn(s, y, m);
    }
  }
}

}  // namespace homog
