// transz3: log anomalies and the two bound series that the outlier filter compares.
//   NS, K    in   number of stations and of kept years
//   F1, L1   in   station periods (kept indices)
//   C        in   station climatology (station, month)
//   mode     in   season mode (not read)
//   P        in   kept-axis monthly sums (mm)
//   X        out  log anomalies f(P) - C, slots 1..12 of every station and kept year
//   XL, XU   out  f(max(P - 30, 0)) - C and f(P + 30) - C, kept years of the station period
#include <algorithm>

#include "precipitation/pr.h"

namespace homog {

void transz3(int NS, int K, const Int1& F1, const Int1& L1, const Real2& C, int /*mode*/, const Real3& P, Real3& X,
             Real3& XL, Real3& XU) {
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        const float x = P(s, k, m);
        X(s, k, m) = precipTransform(x) - C(s, m);
        if (k < F1(s) || k > L1(s)) continue;
        XL(s, k, m) = precipTransform(std::max(x - 30.0f, 0.0f)) - C(s, m);
        XU(s, k, m) = precipTransform(x + 30.0f) - C(s, m);
      }
    }
  }
}

}  // namespace homog
