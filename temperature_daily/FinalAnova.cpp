// finalAnova: day-precise network ANOVA of the annual or the seasonal component with its
// significance tests and, where asked, the correction of the daily and monthly values (the
// body of anova1d, anova2d and anova1du).
//   component  in      Annual: the model on the daily values; Seasonal: every day observes
//                      the centred seasonal index of its month
//   NS, K      in      number of stations, number of kept years
//   PF, PL     in      coherent period (kept indices)
//   FP, LP     in      homogenized periods
//   count      in      break counts (-1: not examined)
//   PY, PM, PD in      break year, month and day lists (station, 0..120), list ends included
//   DCK        in      kept-year day-count table
//   X          in      monthly values (station, kept year, slot), months 1..12; read for the
//                      seasonal index and for Xc; null when neither is wanted
//   Xc         out     annual: corrected monthly values of kept years 1..K; null: none
//   DV         in      daily values (station, kept year, month, day)
//   DVc        out     corrected daily values, days 1..DCK(k, m) of kept years 1..K; null:
//                      no corrected days (and, annual, no corrected months either)
//   TD         out     daily correction term (station, kept year, month, day): annual the
//                      amount added, seasonal the amplitude multiplied by the daily shape
//   size       out     break sizes (station, 1..count), level after minus before
//   keep       out     keep flags, entries 1..count + 1 (count + 1 always 1)
//   sig        out     significance values of the tested breaks
//   sd         in      break standard deviations
//   att        in      significance table
//   threshold  in      significance threshold (a value strictly below it fails)
//   pass       in-out  pass code (see below)
//   AD, B, SB  in      daily seasonal shape (365), summer-minus-winter weights and their
//                      divisor (seasonal only; null / 0 for the annual component)
//   rampWeightFirst in the early-years ramp takes Q (i / 36) in place of (Q i) / 36
// Copies (where made) and TD = 0 first, for every station and kept year; a coherent period of
// fewer than 10 kept years stops there. Time units are the days of the coherent period;
// segment j of a station runs from the day after list entry j - 1 to entry j. The term of a
// day is -(level of its segment relative to the station's last segment). Annual: sizes and
// terms of every segment; every break is tested and the first failure raises a pass code of
// at most 4 by 2; a code above 4 returns with the copies. Otherwise days of FP..LP get + TD,
// their months + the mean of the month's terms. Seasonal: one walk over the segments sizes
// and (pass code above 2) tests the break ending each segment, a failure setting 5, and
// writes the segment's term while the code is at most 4; a code above 4 returns; otherwise a
// day of FP..LP gets shape(t) TD - the yearly mean of shape(t) TD (t the day of the year
// without 29 February). Early-years extension back to kept year 1 from Q = TD of 1 January
// of FP and R = (sum of the terms of the 30 kept years from FP) / 30 / 365.25: the extended
// days get the term V or the blend entry of their month, added as it stands (annual: months
// + V in the constant years, + the mean of their days' terms in the blend) or times shape(t)
// (seasonal).
#include <array>
#include <cstddef>
#include <vector>

#include "temperature_daily/td.h"

namespace homog {

void finalAnova(AnovaComponent component, int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP,
                const Int1& count, const Int2& PY, const Int2& PM, const Int2& PD, const Int2& DCK, const Real3* X,
                Real3* Xc, const Real4& DV, Real4* DVc, Real4& TD, Real2& size, Int2& keep, Real2& sig,
                const Real2& sd, const SignificanceTable& att, float threshold, int& pass, const Real1* AD,
                const Real1* B, float SB, bool rampWeightFirst) {
  const bool seasonal = component == AnovaComponent::Seasonal;
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        if (Xc != nullptr) (*Xc)(s, k, m) = (*X)(s, k, m);
        for (int d = 1; d <= DCK(k, m); ++d) {
          if (DVc != nullptr) (*DVc)(s, k, m, d) = DV(s, k, m, d);
          TD(s, k, m, d) = 0.0f;
        }
      }
    }
  }
  if (PL - PF <= 8) return;

  Real3 index;
  if (seasonal) {
    index = Real3({Dim{1, NS}, Dim{1, K}, Dim{1, 12}});
    centredSeasonalIndex(NS, FP, LP, *X, *B, SB, index);
  }
  for (int s = 1; s <= NS; ++s) {
    if (count(s) >= 0) keep(s, count(s) + 1) = 1;
  }
  const AnovaTimeAxis axis(PF, PL, &DCK);
  AnovaDesign design;
  anovaBreakDesign(axis, NS, count, FP, LP, PY, PM, &PD, design);
  // The observations are read in place: the days themselves, or the seasonal index of their
  // month.
  AnovaObservations obs = seasonal ? AnovaObservations(index, design.units) : AnovaObservations(DV, design.units);
  for (int y = PF; y <= PL; ++y) {
    forDaysOfYear(DCK, y, [&](int m, int d, int) {
      obs.at[static_cast<std::size_t>(axis.unit(y, m, d))] = seasonal ? index.offset(1, y, m) : DV.offset(1, y, m, d);
    });
  }
  Real1 level;
  anovaLevels(design, obs, level);

  // The days of segment g get its term; date(u) is the kept year, month and day of unit u.
  std::vector<std::array<int, 3>> date(static_cast<std::size_t>(design.units) + 1);
  for (int y = PF; y <= PL; ++y) {
    forDaysOfYear(DCK, y, [&](int m, int d, int) { date[static_cast<std::size_t>(axis.unit(y, m, d))] = {y, m, d}; });
  }
  const int S = static_cast<int>(design.segments.size());
  auto segment = [&](int g) -> const AnovaSegment& { return design.segments[static_cast<std::size_t>(g - 1)]; };
  auto writeTerm = [&](int g) {
    const AnovaSegment& sg = segment(g);
    for (int u = sg.first; u <= sg.last; ++u) {
      const auto& [y, m, d] = date[static_cast<std::size_t>(u)];
      TD(sg.station, y, m, d) = -level(g);
    }
  };
  auto test = [&](int s, int j) {
    keep(s, j) = 1;
    sig(s, j) = 0.0f;
    sig(s, j) = breakSignificance(s, j, PY, PM, &PD, size, sd, att);
    if (sig(s, j) < threshold) keep(s, j) = 0;
    return keep(s, j) == 0;
  };

  if (!seasonal) {
    anovaBreakSizes(design, level, size);
    for (int g = 1; g <= S; ++g) writeTerm(g);
    for (int s = 1; s <= NS; ++s) {
      for (int j = 1; j <= count(s); ++j) {
        if (test(s, j) && pass <= 4) pass += 2;
      }
    }
  } else {
    int j = 0;
    for (int g = 1; g <= S; ++g) {
      const int s = segment(g).station;
      if (g == 1 || segment(g - 1).station != s) j = 0;
      if (g < S && segment(g + 1).station == s) {
        ++j;
        size(s, j) = level(g + 1) - level(g);
        if (pass > 2 && test(s, j)) pass = 5;
      }
      if (pass <= 4) writeTerm(g);
    }
  }
  if (pass > 4) return;

  // Correction of the days of kept year y by the terms as they stand (nothing without DVc).
  // The annual component also corrects the months, by the mean of their days' terms or, in
  // the constant years of the extension, by that constant (*V); the seasonal one removes the
  // yearly mean when withMean.
  auto correctYear = [&](int s, int y, bool withMean, const float* V) {
    if (DVc == nullptr) return;
    if (!seasonal) {
      forDaysOfYear(DCK, y, [&](int m, int d, int) { (*DVc)(s, y, m, d) = DV(s, y, m, d) + TD(s, y, m, d); });
      for (int m = 1; m <= 12 && Xc != nullptr; ++m) {
        float sum = 0.0f;
        for (int d = 1; d <= DCK(y, m); ++d) sum += TD(s, y, m, d);
        (*Xc)(s, y, m) = (*X)(s, y, m) + (V != nullptr ? *V : sum / static_cast<float>(DCK(y, m)));
      }
      return;
    }
    seasonalDayCorrection(s, y, DCK, *AD, [&](int m, int d) { return TD(s, y, m, d); }, DV, *DVc, withMean);
  };
  for (int s = 1; s <= NS; ++s) {
    if (count(s) < 0 || LP(s) == 0) continue;
    for (int y = FP(s); y <= LP(s); ++y) correctYear(s, y, true, nullptr);

    // Early-years extension from the daily terms.
    const float Q = TD(s, FP(s), 1, 1);
    float R = 0.0f;
    if (LP(s) - FP(s) > 28) {
      float sum = 0.0f;
      for (int y = FP(s); y <= FP(s) + 29; ++y) forDaysOfYear(DCK, y, [&](int m, int d, int) { sum += TD(s, y, m, d); });
      R = sum / 30.0f / 365.25f;
    }
    float V = 0.0f;
    float blend[37];
    if (!earlyYearsBlend(Q, R, V, blend, rampWeightFirst)) continue;
    for (int y = 1; y <= FP(s) - 1; ++y) {
      forDaysOfYear(DCK, y, [&](int m, int d, int) {
        TD(s, y, m, d) = y <= FP(s) - 4 ? V : blend[12 * (y - FP(s) + 3) + m];
      });
      correctYear(s, y, false, y <= FP(s) - 4 ? &V : nullptr);
    }
  }
}

}  // namespace homog
