// anovaMonthly: network ANOVA of the annual or the seasonal component of the monthly values
// (the body of anova1b and anova2a).
//   component  in      Annual: the model on the monthly values; Seasonal: on their centred
//                      seasonal index
//   raise      in      annual test rounds: what an insignificant break does to the pass code
//   NS, K      in      number of stations, number of kept years
//   PF, PL     in      coherent period (kept indices)
//   count      in      break counts (-1: station not examined)
//   cF1, cL1   in      homogenized periods
//   PY, PM     in      break year and month lists (station, 0..120), list ends included
//   X          in      monthly values (station, kept year, slot); months 1..12 read, every
//                      month of every homogenized period present
//   Xc         out     corrected monthly values, months 1..12 of kept years 1..K
//   NSEC, SF, SL in    reference sections: count, first and last kept year
//   D          in      difference series (station, section, kept year, component)
//   Dc         out     corrected difference series, components 1..12 of the section years
//                      (annual: pass code 2; seasonal: pass code 1 or 2); given at least the
//                      section extent of D when it has less (fitSections)
//   T          out     correction term (station, kept year, month)
//   size       out     break sizes (station, break): level after minus level before
//   keep       in-out  keep flags; entry count + 1 set to 1, tests set entries 1..count
//   sig        out     significance values of the tested breaks
//   sd         in      break standard deviations (the s of tproba)
//   att        in      significance table
//   threshold  in      significance threshold (0.566; a value below it is insignificant)
//   pass       in-out  pass code
//   A, B       in      seasonal shape and summer-minus-winter weights (seasonal only)
//   divisor    in      divisor of the weights (seasonal only)
// The segment levels, relative to each station's last segment, give the term -(level) of
// every month of every segment. Annual: sizes and terms of all segments, then either the
// difference series (pass code 2) or the tests (any other code; the first insignificant
// break changes the code by `raise`, and a code above 4 returns with the copies as the
// corrected values), then the correction X + T of the homogenized periods and the
// early-years extension back to kept year 1. Seasonal: one walk over the segments gives the
// size, the test (pass code above 2; an insignificant break sets 5) and, while the code is
// at most 4, the term of each segment; a code of 5 returns with the copies; otherwise
// X + A(m) T - (yearly mean of A T) in the homogenized years, X + A(m) T in the extended
// early years, and the difference series (pass code 1 or 2) corrected like the homogenized
// years with the terms as they stand after the extension. A coherent period of fewer than
// 10 kept years only copies the values.
#include <cmath>
#include <cstddef>

#include "temperature_monthly/tm.h"

namespace homog {

void anovaMonthly(AnovaComponent component, PassRaise raise, int NS, int K, int PF, int PL,
                  const Int1& count, const Int1& cF1, const Int1& cL1, const Int2& PY,
                  const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC, const Int2& SF,
                  const Int2& SL, const Real4& D, Real4& Dc, Real3& T, Real2& size, Int2& keep,
                  Real2& sig, const Real2& sd, const SignificanceTable& att, float threshold,
                  int& pass, const Real1* A, const Real1* B, float divisor) {
  const bool seasonal = component == AnovaComponent::Seasonal;
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        Xc(s, k, m) = X(s, k, m);
        T(s, k, m) = 0.0f;
      }
    }
  }
  if (PL - PF <= 8) return;
  fitSections(Dc, D.hi(1));

  // Observations: the monthly values or their centred seasonal index.
  Real3 index;
  if (seasonal) {
    index = Real3({Dim{1, NS}, Dim{1, K}, Dim{1, 12}});
    centredSeasonalIndex(NS, cF1, cL1, X, *B, divisor, index);
  }
  const Real3& src = seasonal ? index : X;

  for (int s = 1; s <= NS; ++s) {
    if (count(s) >= 0) keep(s, count(s) + 1) = 1;
  }
  AnovaDesign design;
  Real1 level;
  anovaMonthFit(NS, PF, PL, count, cF1, cL1, PY, PM, src, design, level);

  const int S = static_cast<int>(design.segments.size());
  auto segment = [&](int g) -> const AnovaSegment& {
    return design.segments[static_cast<std::size_t>(g - 1)];
  };
  auto isLastOfStation = [&](int g) { return g == S || segment(g + 1).station != segment(g).station; };
  auto test = [&](int s, int j) {
    keep(s, j) = 1;
    sig(s, j) = 0.0f;
    const float val = breakSignificance(s, j, PY, PM, nullptr, size, sd, att);
    sig(s, j) = val;
    const bool insignificant = val < threshold;
    if (insignificant) keep(s, j) = 0;
    return insignificant;
  };

  if (!seasonal) {
    // Break sizes, then the term of every segment.
    anovaBreakSizes(design, level, size);
    for (int g = 1; g <= S; ++g) anovaMonthTerm(design, level, g, PF, T);

    if (pass == 2) {
      for (int s = 1; s <= NS; ++s) {
        if (count(s) < 0) continue;
        for (int e = 1; e <= NSEC(s); ++e) {
          for (int y = SF(s, e); y <= SL(s, e); ++y) {
            for (int m = 1; m <= 12; ++m) Dc(s, e, y, m) = D(s, e, y, m) + T(s, y, m);
          }
        }
      }
    } else {
      for (int s = 1; s <= NS; ++s) {
        for (int jj = 1; jj <= count(s); ++jj) {
          if (!test(s, jj)) continue;
          if (raise == PassRaise::ToFive) {
            pass = 5;
          } else if (pass <= 4) {
            pass += 2;
          }
        }
      }
      if (pass > 4) return;
    }

    for (int s = 1; s <= NS; ++s) {
      if (cL1(s) == 0) continue;
      for (int y = cF1(s); y <= cL1(s); ++y) {
        for (int m = 1; m <= 12; ++m) Xc(s, y, m) = X(s, y, m) + T(s, y, m);
      }
      if (earlyYearsExtension(T, s, cF1(s), cL1(s), 1)) {
        for (int y = 1; y <= cF1(s) - 1; ++y) {
          for (int m = 1; m <= 12; ++m) Xc(s, y, m) = X(s, y, m) + T(s, y, m);
        }
      }
    }
    return;
  }

  // Seasonal: sizes, tests and terms in one walk over the segments.
  int j = 0;
  for (int g = 1; g <= S; ++g) {
    const int s = segment(g).station;
    if (g == 1 || segment(g - 1).station != s) j = 0;
    if (!isLastOfStation(g)) {
      ++j;
      size(s, j) = level(g + 1) - level(g);
      if (pass > 2 && test(s, j)) pass = 5;
    }
    if (pass <= 4) anovaMonthTerm(design, level, g, PF, T);
  }
  if (pass > 4) return;

  const Real1& a = *A;
  // Mean of A(m) x term over the 12 months of kept year y.
  auto yearMean = [&](int s, int y) {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += a(m) * T(s, y, m);
    return sum / 12.0f;
  };
  for (int s = 1; s <= NS; ++s) {
    if (cL1(s) == 0) continue;
    for (int y = cF1(s); y <= cL1(s); ++y) {
      const float mean = yearMean(s, y);
      for (int m = 1; m <= 12; ++m) Xc(s, y, m) = X(s, y, m) + a(m) * T(s, y, m) - mean;
    }
    if (earlyYearsExtension(T, s, cF1(s), cL1(s), 1)) {
      for (int y = 1; y <= cF1(s) - 1; ++y) {
        for (int m = 1; m <= 12; ++m) Xc(s, y, m) = X(s, y, m) + a(m) * T(s, y, m);
      }
    }
    if ((pass == 1 || pass == 2) && count(s) >= 0) {
      for (int e = 1; e <= NSEC(s); ++e) {
        for (int y = SF(s, e); y <= SL(s, e); ++y) {
          const float mean = yearMean(s, y);
          for (int m = 1; m <= 12; ++m) {
            Dc(s, e, y, m) = D(s, e, y, m) + a(m) * T(s, y, m) - mean;
          }
        }
      }
    }
  }
}

}  // namespace homog
