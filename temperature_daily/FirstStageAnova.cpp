// firstStageAnova: month-precise network ANOVA of the annual or the seasonal component with
// the correction of the monthly and daily values (the body of anova1e and anova2e).
//   component  in   Annual: the model on the monthly values; Seasonal: on their centred
//                   seasonal index
//   NS, K      in   number of stations, number of kept years
//   PF, PL     in   coherent period (kept indices)
//   F0         in   first kept year of each station period: the early-years extension
//                   reaches back to it
//   FP, LP     in   homogenized periods
//   count      in   break counts (-1: not examined)
//   PY, PM     in   break year and month lists (station, 0..120), list ends included
//   X          in   monthly values (station, kept year, slot); months 1..12 read
//   Xc         out  annual: corrected monthly values, months 1..12 of kept years 1..K;
//                   seasonal: null (no monthly output)
//   DV         in   daily values (station, kept year, month, day)
//   DVc        out  corrected daily values, days 1..DCK(k, m) of kept years 1..K
//   NSEC, SF, SL in reference sections: count, first and last kept year
//   D          in   difference series (station, section, kept year, component)
//   Dc         out  corrected difference series, components 1..12 of the section years of
//                   every station with a break list; written unless the pass code is 2
//   T          out  correction term (station, kept year, month)
//   size       out  annual: break sizes (station, 1..count), level after minus before;
//                   seasonal: null
//   DCK        in   kept-year day-count table
//   A, AD, B   in   seasonal shape, daily seasonal shape (365), summer-minus-winter weights
//                   (seasonal only; null for the annual component)
//   SB         in   divisor of the weights (seasonal only)
//   pass       in   pass code: 2 leaves Dc alone
// Copies and T = 0 first; a coherent period of fewer than 10 kept years stops there. The
// term of a month is -(level of its segment relative to the station's last segment); the
// difference series are corrected with the terms before the early-years extension. Annual:
// months and days of FP..LP get + T. Seasonal: a month of a section year gets
// A(m) T - mean over the year of A T; a day of FP..LP gets shape(t) T - the yearly mean of
// shape(t) T over the days of the year (t the day of the year without 29 February).
// Extension (earlyYearsExtension from F0): the extended years get + T (annual) or
// + shape(t) T (seasonal) without a yearly mean.
#include <cstddef>

#include "temperature_daily/td.h"

namespace homog {

void firstStageAnova(AnovaComponent component, int NS, int K, int PF, int PL, const Int1& F0,
                     const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
                     const Int2& PM, const Real3& X, Real3* Xc, const Real4& DV, Real4& DVc,
                     const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc,
                     Real3& T, Real2* size, const Int2& DCK, const Real1* A, const Real1* AD,
                     const Real1* B, float SB, int pass) {
  const bool seasonal = component == AnovaComponent::Seasonal;
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        if (Xc != nullptr) (*Xc)(s, k, m) = X(s, k, m);
        T(s, k, m) = 0.0f;
        for (int d = 1; d <= DCK(k, m); ++d) DVc(s, k, m, d) = DV(s, k, m, d);
      }
    }
  }
  if (PL - PF <= 8) return;

  Real3 index;
  if (seasonal) {
    index = Real3({Dim{1, NS}, Dim{1, K}, Dim{1, 12}});
    centredSeasonalIndex(NS, FP, LP, X, *B, SB, index);
  }
  AnovaDesign design;
  Real1 level;
  anovaMonthFit(NS, PF, PL, count, FP, LP, PY, PM, seasonal ? index : X, design, level);
  if (size != nullptr) anovaBreakSizes(design, level, *size);
  for (int g = 1; g <= static_cast<int>(design.segments.size()); ++g) anovaMonthTerm(design, level, g, PF, T);

  // Mean over the 12 months of kept year y of A(m) x term.
  auto monthMean = [&](int s, int y) {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += (*A)(m) * T(s, y, m);
    return sum / 12.0f;
  };
  if (pass != 2) {
    for (int s = 1; s <= NS; ++s) {
      if (count(s) < 0) continue;
      for (int e = 1; e <= NSEC(s); ++e) {
        for (int y = SF(s, e); y <= SL(s, e); ++y) {
          const float mean = seasonal ? monthMean(s, y) : 0.0f;
          for (int m = 1; m <= 12; ++m) {
            Dc(s, e, y, m) = seasonal ? D(s, e, y, m) + (*A)(m) * T(s, y, m) - mean : D(s, e, y, m) + T(s, y, m);
          }
        }
      }
    }
  }

  // Correction of the months and days of kept year y; withMean removes the yearly mean of
  // the seasonal correction.
  auto correctYear = [&](int s, int y, bool withMean) {
    if (!seasonal) {
      for (int m = 1; m <= 12; ++m) (*Xc)(s, y, m) = X(s, y, m) + T(s, y, m);
      forDaysOfYear(DCK, y, [&](int m, int d, int) { DVc(s, y, m, d) = DV(s, y, m, d) + T(s, y, m); });
      return;
    }
    seasonalDayCorrection(s, y, DCK, *AD, [&](int m, int) { return T(s, y, m); }, DV, DVc, withMean);
  };
  for (int s = 1; s <= NS; ++s) {
    if (count(s) < 0 || LP(s) == 0) continue;
    for (int y = FP(s); y <= LP(s); ++y) correctYear(s, y, true);
    if (earlyYearsExtension(T, s, FP(s), LP(s), F0(s))) {
      for (int y = F0(s); y <= FP(s) - 1; ++y) correctYear(s, y, false);
    }
  }
}

}  // namespace homog
