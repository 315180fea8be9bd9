// Segment cost tables, the penalized criterion and the optimal segmentations.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Vectors are 1-based (element t at x(t)); cost tables are indexed (first value, last value)
// of a segment and must cover 1..n in both dimensions.

// Cost table of sums of squared deviations from the segment mean.
//   x in (1..n, n <= 200, or up to 366 days); n in; lmin in: shortest segment; table out:
//   entry (j, i) for lmin <= i <= n, 1 <= j <= i - lmin + 1 (other entries untouched).
void hawkd(const Real1& x, int n, int lmin, Real2& table);
// The cost table of a daily window (n <= 366 days) is the same table.
inline void hawkdd(const Real1& x, int n, int lmin, Real2& table) { hawkd(x, n, lmin, table); }
// Cost table of a monthly window: plain sums of squares for segments shorter than tl,
// the residual of the level-plus-seasonal-shape fit (szezil) for segments of tl or more.
//   x in (1..n, n <= 110); n in; lmin in; table out (entries as hawkd); m0 in: calendar
//   month of x(1) minus 1 (0..11); shape in (1..12): seasonal shape; tl in: seasonal-fit
//   minimum segment.
void hawksz(const Real1& x, int n, int lmin, Real2& table, int m0, const Real1& shape, int tl);
// Fit of level h (grid k/20, k = -64..64) plus amplitude times the seasonal shape.
//   x in (1..n); months in (1..n): calendar month 1..12 of each value; n in (<= 110);
//   shape in (1..12); residual out: residual sum of squares; level out: h; amplitude out.
void szezil(const Real1& x, const Int1& months, int n, const Real1& shape, float& residual,
            float& level, float& amplitude);
// One pass of the grid search of szezil.
//   x, months, n, shape in (as szezil); S in: sum of squared shape values over the n
//   values; s in: step exponent (every 2^s-th grid index); lo, hi in: bracket of grid
//   indices to scan (inside -64..64); newLo, newHi out: bracket for the next pass (best and
//   second-best indices, inside [lo, hi]); residual out, best out: grid index, amplitude out:
//   residual and amplitude at the best index.
void minker(const Real1& x, const Int1& months, int n, const Real1& shape, float S, int s,
            int lo, int hi, int& newLo, int& newHi, float& residual, int& best,
            float& amplitude);
// Overall means of a series (mx, and my of a second one, else 0) and the total sum of
// squares T about them (the two squares added per term for two series), floored at
// 0.000001: what every candidate segmentation of the same series shares.
struct CriterionTotals {
  float mx = 0.0f, my = 0.0f, T = 0.0f;
};
//   x in (1..n); y in (1..n) or null for one series; n in; tot out.
void criterionTotals(const Real1& x, const Real1* y, int n, CriterionTotals& tot);
// Penalized criterion of a segmentation of one series: ln(1 - B/T) + c 2(k-1)/(n-1) ln n,
// B/T capped at 0.999999.
//   x in (1..n); n in; k in: number of segments; c in: penalty factor; bnd in (0..k):
//   segment ends, bnd(0) = 0, bnd(k) = n; crit out; totals in: criterionTotals of x, formed
//   once by a caller that tries many segmentations (null: formed here).
void msrgp(const Real1& x, int n, int k, float c, const Int1& bnd, float& crit,
           const CriterionTotals* totals = nullptr);
// As msrgp for two series segmented at the same ends; B/T of 0.999999 or more stops the
// program with the two sums on the console (throws ConsoleStop).
//   x, y in (1..n); n, k, c, bnd, crit as msrgp; totals in: criterionTotals of x and y, or
//   null.
void msrgp1(const Real1& x, const Real1& y, int n, int k, float c, const Int1& bnd,
            float& crit, const CriterionTotals* totals = nullptr);
// Shared body of msrgp (y null: one series, B/T capped) and msrgp1 (y given: joint sums,
// console stop at the cap).
void penalizedCriterion(const Real1& x, const Real1* y, int n, int k, float c, const Int1& bnd,
                        float& crit, const CriterionTotals* totals);
// Mean of x(from..to), summed in index order.
float segmentMean(const Real1& x, int from, int to);

// Criterion of a candidate segmentation into k segments with ends(0..k), for the shared
// dynamic programming; make one from a lambda with criterionOf.
class SegmentCriterion {
 public:
  virtual float operator()(int k, const Int1& ends) const = 0;

 protected:
  ~SegmentCriterion() = default;
};
template <class F>
class CriterionFn final : public SegmentCriterion {
 public:
  explicit CriterionFn(F f) : f_(f) {}
  float operator()(int k, const Int1& ends) const override { return f_(k, ends); }

 private:
  F f_;
};
template <class F>
CriterionFn<F> criterionOf(F f) {
  return CriterionFn<F>(f);
}

// Admissible positions of the last break of the j-segment cuts, j = 2..K: lo(j) .. hi(j).
struct BreakWindow {
  Int1 lo, hi;
};

// Optimal segmentation by dynamic programming on a cost table; the number of segments is
// the one with the lowest criterion strictly below 0 (no break), fewer segments on ties.
//   cost in: segment cost table (entries (j, i) with i - j + 1 >= lmin); n in: length;
//   lmin in: shortest segment; K in: most segments tried (also limited to n / lmin);
//   criterion in; nbrk out: number of breaks; ends out (reshaped to 0..max(K, 1)):
//   ends(0) = 0, ends(1..nbrk) the break positions (last value before each break),
//   ends(nbrk + 1) = n; window in: optional limits of the last break of each j-segment
//   cut (the search near a suspected stretch), null for none.
void optimalSegmentation(const Real2& cost, int n, int lmin, int K,
                         const SegmentCriterion& criterion, int& nbrk, Int1& ends,
                         const BreakWindow* window = nullptr);

// Joint segmentation of two annual series (shortest segment 3, at most n/3 segments),
// criterion msrgp1.
//   x in (1..n): annual component; y in (1..n): seasonal component divided by the
//   second-component divisor; n in (<= 200); nbrk out (0..65); pos out (1..70): pos(1..nbrk)
//   break positions ascending, pos(nbrk + 1) = n; shiftX, shiftY out (1..70): entry b = mean
//   after break b minus mean before it, for x and y (entries above nbrk are 0); c in: penalty
//   factor.
void mestdup(const Real1& x, const Real1& y, int n, int& nbrk, Int1& pos, Real1& shiftX,
             Real1& shiftY, float c);
// Optimal segmentation of one annual series (shortest segment L / 2, at most
// min(n / (L / 2), n / 2) segments), criterion msrgp.
//   x in (1..n, n <= 200); n in; nbrk out; pos out (1..70): pos(1..nbrk) break positions
//   ascending, pos(nbrk + 1) = n; shift out (1..70): entry b = mean after break b minus mean
//   before it (entries above nbrk are 0); c in: penalty factor; L in: minimum segment
//   parameter (6 or 10; below 2 throws RunTimeError).
void mestremt(const Real1& x, int n, int& nbrk, Int1& pos, Real1& shift, float c, int L);
// Cut of a monthly window into at most three segments (shortest 3, at most min(n / 3, 3))
// on the given cost table, criterion msrgp on x; the search of mestres and mestresu.
//   cost in; x in (1..n); n in; c in: penalty factor; nbrk out (0..2); pos out (1..3):
//   pos(1..nbrk) break positions, pos(nbrk + 1) = n.
void threeSegments(const Real2& cost, const Real1& x, int n, float c, int& nbrk, Int1& pos);
// Segmentation of a monthly window into at most three segments on seasonal-fit costs
// (hawksz, shortest segment 3), criterion msrgp on the raw values.
//   x in (1..n, n <= 110); n in; shape in (1..12); m0 in: calendar month of x(1) minus 1;
//   nbrk out (0..2); pos out (1..3): pos(1..nbrk) break positions, pos(nbrk + 1) = n;
//   tl in: seasonal-fit minimum segment; c in: penalty factor.
void mestres(const Real1& x, int n, const Real1& shape, int m0, int& nbrk, Int1& pos, int tl,
             float c);
// As mestres on plain sums of squares (hawkd, shortest segment 3): the one-component form.
//   x in (1..n); n in; nbrk out (0..2); bnd out (1..3): bnd(1..nbrk) break positions,
//   bnd(nbrk + 1) = n; c in: penalty factor.
void mestresu(const Real1& x, int n, int& nbrk, Int1& bnd, float c);
// Re-placement of the start and end of a short-term anomaly inside a monthly window.
//   x in (1..n, n <= 110); n in; r in: provisional first month of the anomaly (1 = from the
//   window start); s in: provisional last month (n = to the window end); m0 in; shape in
//   (1..12); nbrk out (1 or 2); pos out (1..3): pos(1) first break, pos(2) second break (n
//   with one break), pos(3) = n with two breaks; tl in: seasonal-fit minimum segment;
//   w in: boundary search half-width. With r = 1 and s = n, or no admissible position, the
//   provisional bounds are returned: breaks r - 1 and s (one break: s when r = 1 and s < n,
//   else r - 1).
void mestrei(const Real1& x, int n, int r, int s, int m0, const Real1& shape, int& nbrk,
             Int1& pos, int tl, int w);
// Best split of x(1..n) into two means among the splits n/2 - w/2 .. n/2 + w/2 (inside
// 0..n): split out = values before it, the earliest on ties; left as the caller set it when
// no split costs less than 10,000,000.
void ssebrku(const Real1& x, int n, int w, int& split);
// Three-segment cut of a daily window around a suspected anomaly run, segments of at least
// 10 days on hawkdd costs: the middle segment is the anomaly.
//   x in (1..n, n <= 366); n in; f0, l0 in: first and last day of the run in x; s0, e0 out:
//   first and last day of the anomaly (it begins at most 19 days before f0 and ends at most
//   20 days after l0); corr out (1..n): 0 outside s0..e0, inside the mean of the other days
//   minus the mean of the anomaly; sdIn out: sample standard deviation of x(s0..e0).
void mestreud(const Real1& x, int n, int f0, int l0, int& s0, int& e0, Real1& corr, float& sdIn);

}  // namespace homog
