// Outlier and short-term inhomogeneity filters, secondary detection.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Pooled calendar-month mean and deviation (entries 1..12) of section k of station s over
// kept years sf..sl: each value counts for its month and the two next to it.
void pooledMonthStats(const Real4& D, int s, int k, int sf, int sl, float mean[13], float sd[13]);
// Single-month outliers: flag 8 and reset of the difference values of every section.
void outlif3(int NS, int NY, const Int1& NSEC, const Int2& SF, const Int2& SL, Real4& D, Int3& Q);

// Seasonal terms of the two-component short-term filter: the effective length of a run is
// reduced by its summer-minus-winter weight, and the ends of a found run are re-placed by
// mestrei. Without them (nullptr) the run length is the effective length and the run keeps
// the start and length of the search (one-component form).
struct ShortTermSeasonal {
  const Real1& A12;
  const Real1& B12;
  float SB;
  int seasonalMinSeg;    // seasonal-fit minimum segment (10)
  int halfWidth;         // boundary search half-width (14 monthly, 12 daily)
  float seasonalWeight;  // seasonal reduction weight (0.75)
};
// Short-term inhomogeneity filter of both forms: flags 6 and 7, ends of 6-runs into the
// short-term IH list (CNT, POS, SIZE, SEC: station x 1..180; a smaller POS extent lowers the
// list capacity). The one-component filter is this routine with seasonal = nullptr.
void shortTermFilter(int NS, int NY, const Int1& F1, const Int1& L1, const Int1& NSEC,
                     const Int2& SF, const Int2& SL, const Real4& D, Int3& Q, Int1& CNT,
                     Int2& POS, Real2& SIZE, Int2& SEC, const ShortTermSeasonal* seasonal,
                     int shortestLen, int longestShort, int compSpan, float threshold,
                     float exponent, int outlierSwitch);
// Two-component form.
void outlpl3b(int NS, int NY, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
              const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE,
              Int2& SEC, const Real1& A12, const Real1& B12, float SB, int shortestLen,
              int longestShort, int seasonalMinSeg, int compSpan, int halfWidth,
              float threshold, float exponent, float seasonalWeight, int outlierSwitch);
// One-component form: the run length is the effective length and a found run keeps the
// start and length of the search.
void outlpl3u(int NS, int NY, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
              const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE,
              Int2& SEC, int shortestLen, int longestShort, int compSpan, float threshold,
              float exponent, int outlierSwitch);

// Segmentation of a secondary-detection window X(1..n) (m0 = calendar month of X(1) minus 1):
// nbrk 0..2 breaks, bnd(1..nbrk) the window index of the last month of each leading segment,
// bnd(nbrk + 1) = n. X and bnd are 1-based; bnd holds at least 3 entries.
struct WindowSegmentation {
  virtual ~WindowSegmentation() = default;
  virtual void operator()(const Real1& X, int n, int m0, int& nbrk, Int1& bnd) const = 0;
};
// Secondary detection of both forms, the window segmentation as parameter. Fills the new
// short-term IH list (CNT2, POS2, SIZE2, SEC2: station x 1..180) and flags 6 and 7. The
// one-component form passes a segmentation that calls mestresu (m0 unused).
void secondaryDetection(int NS, Int1& CNT2, Int2& POS2, Real2& SIZE2, Int2& SEC2,
                        const Int1& CNT, const Int2& BY, const Int2& BM, const Int1& cF1,
                        const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D,
                        Int3& Q, const WindowSegmentation& segment, int shortestLen,
                        int halfWidth, float threshold1, float threshold2, int outlierSwitch);
// Two-component form: windows segmented by mestres.
void seconde(int NS, int K, Int1& CNT2, Int2& POS2, Real2& SIZE2, Int2& SEC2, const Int1& CNT,
             const Int2& BY, const Int2& BM, const Int1& cF1, const Int1& cL1, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Real4& D, Int3& Q, const Real1& A12,
             int shortestLen, int seasonalMinSeg, int halfWidth, float penalty,
             float threshold1, float threshold2, int outlierSwitch);
// One-component form: windows segmented by mestresu (no seasonal shape).
void secondeu(int NS, int K, Int1& CNT2, Int2& POS2, Real2& SIZE2, Int2& SEC2,
              const Int1& CNT, const Int2& BY, const Int2& BM, const Int1& cF1,
              const Int1& cL1, const Int1& NSEC, const Int2& SF, const Int2& SL,
              const Real4& D, Int3& Q, int shortestLen, int halfWidth, float penalty,
              float threshold1, float threshold2, int outlierSwitch);

}  // namespace homog
