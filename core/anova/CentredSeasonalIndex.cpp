// centredSeasonalIndex: centred seasonal index of the monthly series of every station.
//   NS       in   number of stations
//   cF1      in   first kept year of each homogenized period
//   cL1      in   last kept year of each homogenized period (0: none, station skipped)
//   X        in   monthly values (station, kept year, slot); months 1..12 read
//   B        in   summer-minus-winter weights (12)
//   divisor  in   divisor of the weights (3.5)
//   idx      out  (station, kept year, month), written for kept years cF1..cL1
// For month t from July of cF1 to June of cL1, idx(t) = [sum over k = -6..6 of
// w(k) B(month of t + k) x(t + k)] / divisor with w = 1 for |k| <= 5 and 0.5 for |k| = 6
// (the two end months, twelve months apart, share one weight); the product is formed left
// to right. January to June of cF1 take the value of July of cF1, July to December of cL1
// that of June of cL1.
#include "core/anova/anova.h"

namespace homog {

void centredSeasonalIndex(int NS, const Int1& cF1, const Int1& cL1, const Real3& X,
                          const Real1& B, float divisor, Real3& idx) {
  for (int s = 1; s <= NS; ++s) {
    if (cL1(s) == 0) continue;
    const int p0 = monthPos(cF1(s), 7);
    const int p1 = monthPos(cL1(s), 6);
    for (int t = p0; t <= p1; ++t) {
      float sum = 0.0f;
      for (int k = -6; k <= 6; ++k) {
        const int p = t + k;
        const float w = (k == -6 || k == 6) ? 0.5f : 1.0f;
        sum += w * B(monthOfPos(p)) * X(s, keptOfPos(p), monthOfPos(p));
      }
      idx(s, keptOfPos(t), monthOfPos(t)) = sum / divisor;
    }
    for (int m = 1; m <= 6; ++m) idx(s, cF1(s), m) = idx(s, cF1(s), 7);
    for (int m = 7; m <= 12; ++m) idx(s, cL1(s), m) = idx(s, cL1(s), 6);
  }
}

}  // namespace homog
