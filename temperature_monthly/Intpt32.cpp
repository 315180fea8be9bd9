// intpt32: gap filling of the pre-homogenization. Inside each station's section span every
// month flagged above 2 is estimated from the neighbours' corrected values; the estimate is
// stored on the corrected scale and, less the station's terms, on the raw scale.
//   NS        in      number of stations
//   K         in      number of kept years
//   KY        in      kept-year map (0..)
//   F, L      in      section span, kept indices: the years filled and the window limits
//   XR        in-out  raw-scale anomalies; months flagged 9 get the raw-scale value
//   XC        in-out  corrected anomalies: source of the neighbour and window values; filled
//                     months get the estimate, slots 13 and 14 of span years recomputed
//   XO        out     copy of XR; months flagged above 6 carry the raw-scale value
//   XF        out     copy of XR; every filled month carries the raw-scale value, slots 13
//                     and 14 of span years recomputed
//   Q         in      kept-axis quality flags
//   IDX, R2s  in      neighbour ranking (station, rank)
//   TA        in      pre-homogenization annual terms (station, kept year)
//   seasonal  in      seasonal terms TS with the shape A, weights B and divisor SB; nullptr is
//                     the one-component form (intpt32u): raw-scale value e - TA, only slot 13
//                     recomputed
// Tiers: windows 13, 26, 200 on kept years (r^2, 0.9 r^2, 0.7 r^2); inside neighbours with
// increments 0.7, 0.63, 0.49 and limits 7.5, 2.4, 2.4; then the outside neighbours (year
// outside their span) with 0.7, 0.74, 0.85 of their weight and no increment; floor 0.4.
#include "temperature_monthly/tm.h"

namespace homog {

void intpt32(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
             Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2& TA,
             const SeasonalFillTerms* seasonal) {
  static const GapScheme scheme = prehomGapScheme(GapAdmission{99, 30});
  int s = 0, k = 0, y = 0, m = 0;
  // Kept indices within the spans of both stations and less than R network years from y.
  const GapStep step = gapStepEach([&](int n, int R, int v, GapCommon& acc) {
    auto add = [&](int j) {
      for (int mm = 1; mm <= 12; ++mm) {
        if (Q(n, j, mm) <= 2 && Q(s, j, mm) <= 2) {
          acc.c = acc.c + 1;
          acc.a = acc.a + XC(n, j, mm) - XC(s, j, mm);
        }
      }
    };
    const int lo = k - v + 1, up = k + v;
    if (lo >= 1 && F(s) <= lo && F(n) <= lo && lo <= L(n) && KY(lo) > y - R) add(lo);
    if (up <= K && up <= L(s) && F(n) <= up && up <= L(n) && KY(up) < y + R) add(up);
  });
  const std::function<GapUse(int)> use = [&](int n) {
    if (Q(n, k, m) != 2) return GapUse::None;
    return F(n) <= k && k <= L(n) ? GapUse::Inside : GapUse::Outside;
  };
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    return w * (XC(e.n, k, m) - e.a);
  };

  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (k = 1; k <= K; ++k) {
      for (int c = 1; c <= 14; ++c) {
        XO(s, k, c) = XR(s, k, c);
        XF(s, k, c) = XR(s, k, c);
      }
      if (k < F(s) || k > L(s)) continue;
      y = KY(k);
      gapFillYear(
          s, NS, IDX, R2s, scheme, step, false, true, m, [&] { return Q(s, k, m) > 2; }, use, term,
          [&](const GapSums& g) {
            const float e = g.E / g.D;
            XC(s, k, m) = e;
            const float v =
                seasonal ? e - TA(s, k) - seasonal->A(m) * seasonal->TS(s, k) : e - TA(s, k);
            XF(s, k, m) = v;
            if (Q(s, k, m) > 6) XO(s, k, m) = v;
            if (Q(s, k, m) == 9) XR(s, k, m) = v;
          },
          tiers);
      const Real1* B = seasonal ? &seasonal->B : nullptr;
      const float SB = seasonal ? seasonal->SB : 0.0f;
      yearComponents(XF, s, k, B, SB);
      yearComponents(XC, s, k, B, SB);
    }
  }
}

}  // namespace homog
