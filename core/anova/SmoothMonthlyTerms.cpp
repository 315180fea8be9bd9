// smoothMonthlyTerms: one station's monthly correction terms from its combined terms.
//   s         in      station
//   K         in      number of kept years (at least 2)
//   cF1, cL1  in      homogenized period of the station (kept indices)
//   comb      in-out  combined terms (station, kept year, slot): months 1..12 in; slots 13
//                     and 14 out, January and February of the next kept year (0 for K)
//   TM        out     monthly correction term (station, kept year 1..K, month 1..12)
//   fromYear  in      first kept year that the early-years rule writes (1 on the monthly
//                     axis)
// 1. Smoothing along the month sequence: S(y, f) = 0.4 t(y, f) + 0.3 (t(y, f - 1) +
//    t(y, f + 1)) for f = 2..13 (13 and 14 standing for the next year's January and
//    February); the smoothed slot 13 is the next year's smoothed January; kept year 1's
//    January, without a December before it, takes kept year 2's.
// 2. Early years, per month f: J = S(cF1, f); G the mean of S(cF1..cF1 + 29, f) when
//    cL1 - cF1 > 28 and of the sign of J (the sign of 0 counts as positive), else 0;
//    E = sign(G) min(|J|, |G|) in every kept year fromYear..cF1 - 1; when |J| > |E| the year
//    cF1 - 1 gets E / 3 + 2 J / 3 and cF1 - 2 gets 2 E / 3 + J / 3 (years from fromYear on).
// 3. TM(y, f) = S(y, f) minus the mean of S(y, 1..12).
#include <cmath>

#include "core/anova/anova.h"

namespace homog {

void smoothMonthlyTerms(int s, int K, int cF1, int cL1, Real3& comb, Real3& TM, int fromYear) {
  for (int y = 1; y <= K; ++y) {
    comb(s, y, 13) = y < K ? comb(s, y + 1, 1) : 0.0f;
    comb(s, y, 14) = y < K ? comb(s, y + 1, 2) : 0.0f;
  }
  Real2 S({Dim{1, K}, Dim{1, 13}});
  for (int y = 1; y <= K; ++y) {
    for (int f = 2; f <= 13; ++f) {
      S(y, f) = 0.4f * comb(s, y, f) + 0.3f * (comb(s, y, f - 1) + comb(s, y, f + 1));
    }
    if (y < K) S(y + 1, 1) = S(y, 13);
  }
  S(1, 1) = S(2, 1);

  for (int f = 1; f <= 12; ++f) {
    const float J = S(cF1, f);
    float G = 0.0f;
    if (cL1 - cF1 > 28) {
      float sum = 0.0f;
      for (int y = cF1; y <= cF1 + 29; ++y) sum += S(y, f);
      G = sum / 30.0f;
      if ((G >= 0.0f) != (J >= 0.0f)) G = 0.0f;
    }
    const float E = G == 0.0f ? 0.0f : std::copysign(std::fmin(std::fabs(J), std::fabs(G)), G);
    for (int y = fromYear; y <= cF1 - 1; ++y) S(y, f) = E;
    if (std::fabs(J) > std::fabs(E)) {
      if (cF1 - 1 >= fromYear) S(cF1 - 1, f) = E / 3.0f + 2.0f * J / 3.0f;
      if (cF1 - 2 >= fromYear) S(cF1 - 2, f) = 2.0f * E / 3.0f + J / 3.0f;
    }
  }

  for (int y = 1; y <= K; ++y) {
    float sum = 0.0f;
    for (int f = 1; f <= 12; ++f) sum += S(y, f);
    const float mean = sum / 12.0f;
    for (int f = 1; f <= 12; ++f) TM(s, y, f) = S(y, f) - mean;
  }
}

}  // namespace homog
