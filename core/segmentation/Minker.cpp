// minker: one pass of the level grid search of szezil.
//   x          in   values x(1..n)
//   months     in   calendar month 1..12 of each value
//   n          in   number of values
//   shape      in   seasonal shape g(1..12)
//   S          in   sum of g(month(t))^2 over the n values
//   s          in   step exponent: grid indices lo, lo + 2^s, ... up to hi are visited
//   lo, hi     in   bracket of grid indices (inside -64..64); level h = k / 20
//   newLo      out  smaller of the best and second-best grid indices
//   newHi      out  larger of the two
//   residual   out  residual sum of squares at the best index
//   best       out  best grid index
//   amplitude  out  least-squares amplitude at the best index
// For each visited k: beta = sum of g (x - h) / S, R = sum of (g beta + h - x)^2. Best and
// second best start at 10,000,000 with the best index at lo; only strictly smaller residuals
// replace them, so ties keep the earlier point. While fewer than two points have been taken
// the missing index is the initial best index, so the next bracket stays inside [lo, hi].
#include "core/segmentation/segmentation.h"

namespace homog {

void minker(const Real1& x, const Int1& months, int n, const Real1& shape, float S, int s,
            int lo, int hi, int& newLo, int& newHi, float& residual, int& best,
            float& amplitude) {
  const int step = 1 << s;

  float bestR = 10000000.0f;
  float secondR = 10000000.0f;
  int bestK = lo;
  int secondK = lo;
  // Residual and amplitude at bestK. The first visited index is lo, the initial bestK, so its
  // values are taken even when no residual falls below the start value.
  float bestResid = 10000000.0f;
  float bestBeta = 0.0f;
  for (int k = lo; k <= hi; k += step) {
    const float h = static_cast<float>(k) / 20.0f;
    float num = 0.0f;
    for (int t = 1; t <= n; ++t) num = num + shape(months(t)) * (x(t) - h);
    const float b = num / S;
    float r = 0.0f;
    for (int t = 1; t <= n; ++t) {
      const float d = shape(months(t)) * b + h - x(t);
      r = r + d * d;
    }
    if (k == lo) {
      bestResid = r;
      bestBeta = b;
    }
    if (r < secondR) {
      if (r < bestR) {
        secondR = bestR;
        secondK = bestK;
        bestR = r;
        bestK = k;
        bestResid = r;
        bestBeta = b;
      } else {
        secondR = r;
        secondK = k;
      }
    }
  }
  newLo = bestK < secondK ? bestK : secondK;
  newHi = bestK < secondK ? secondK : bestK;
  best = bestK;
  residual = bestResid;
  amplitude = bestBeta;
}

}  // namespace homog
