// Routines of the homogenization core. Each routine lives in its own source file named
// after it; arrays follow the index conventions of core/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/Array.h"
#include "core/Io.h"
#include "core/Rundata.h"

namespace homog {

// ---- statistics helpers, linear solver, significance value ----
// Vectors are passed as pointers to their first element (element 1 of the 1-based vector is
// x[0]); positions returned by the sorts are 1-based. The matrix of linsys is n x n with the
// first index varying fastest: element (i, j) at A[(i - 1) + (j - 1) * n].
void atlszor(const float* x, int n, float& mean, float& sd);
// Mean and population variance floored at 1e-6 (the shared first step of atlszor, atlszor1).
void meanFlooredVariance(const float* x, int n, float& mean, float& var);
void atlszor1(const float* x, int n, float& mean, float& sd);
void korrel(const float* x, const float* y, float* work, int n, float& r);
void kovar(const float* x, const float* y, int n, float& cov);
void rendez(float* x, float* sorted, int* position, int n);
void rendin(int* x, int* sorted, int* position, int n);
void linsys(float* sol, float* A, float* b, int n);
void tproba(float na, float nb, float d, float s, const SignificanceTable& att, float& val);

// ---- segment costs, penalized criterion, optimal segmentation ----
// Vectors are 1-based (element t at x(t)); cost tables are indexed (first value, last value)
// of a segment and must cover 1..n in both dimensions.

// Cost table of sums of squared deviations from the segment mean.
//   x in (1..n, n <= 200); n in; lmin in: shortest segment; table out: entry (j, i) for
//   lmin <= i <= n, 1 <= j <= i - lmin + 1 (other entries untouched).
void hawkd(const Real1& x, int n, int lmin, Real2& table);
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
// Penalized criterion of a segmentation of one series: ln(1 - B/T) + c 2(k-1)/(n-1) ln n,
// B/T capped at 0.999999.
//   x in (1..n); n in; k in: number of segments; c in: penalty factor; bnd in (0..k):
//   segment ends, bnd(0) = 0, bnd(k) = n; crit out.
void msrgp(const Real1& x, int n, int k, float c, const Int1& bnd, float& crit);
// As msrgp for two series segmented at the same ends; B/T of 0.999999 or more stops the
// program with the two sums on the console (throws ConsoleStop).
//   x, y in (1..n); n, k, c, bnd, crit as msrgp.
void msrgp1(const Real1& x, const Real1& y, int n, int k, float c, const Int1& bnd,
            float& crit);
// Shared body of msrgp (y null: one series, B/T capped) and msrgp1 (y given: joint sums,
// console stop at the cap).
void penalizedCriterion(const Real1& x, const Real1* y, int n, int k, float c, const Int1& bnd,
                        float& crit);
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

// Optimal segmentation by dynamic programming on a cost table; the number of segments is
// the one with the lowest criterion strictly below 0 (no break), fewer segments on ties.
//   cost in: segment cost table (entries (j, i) with i - j + 1 >= lmin); n in: length;
//   lmin in: shortest segment; K in: most segments tried (also limited to n / lmin);
//   criterion in; nbrk out: number of breaks; ends out (reshaped to 0..max(K, 1)):
//   ends(0) = 0, ends(1..nbrk) the break positions (last value before each break),
//   ends(nbrk + 1) = n.
void optimalSegmentation(const Real2& cost, int n, int lmin, int K,
                         const SegmentCriterion& criterion, int& nbrk, Int1& ends);

// Joint segmentation of two annual series (shortest segment 3, at most n/3 segments),
// criterion msrgp1.
//   x in (1..n): annual component; y in (1..n): seasonal component divided by the
//   second-component divisor; n in (<= 200); nbrk out (0..65); pos out (1..70): pos(1..nbrk)
//   break positions ascending, pos(nbrk + 1) = n; shiftX, shiftY out (1..70): entry b = mean
//   after break b minus mean before it, for x and y (entries above nbrk are 0); c in: penalty
//   factor.
void mestdup(const Real1& x, const Real1& y, int n, int& nbrk, Int1& pos, Real1& shiftX,
             Real1& shiftY, float c);
// Segmentation of a monthly window into at most three segments on seasonal-fit costs
// (hawksz, shortest segment 3), criterion msrgp on the raw values.
//   x in (1..n, n <= 110); n in; shape in (1..12); m0 in: calendar month of x(1) minus 1;
//   nbrk out (0..2); pos out (1..3): pos(1..nbrk) break positions, pos(nbrk + 1) = n;
//   tl in: seasonal-fit minimum segment; c in: penalty factor.
void mestres(const Real1& x, int n, const Real1& shape, int m0, int& nbrk, Int1& pos, int tl,
             float c);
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

// ---- monthly station file reader ----
// Reads the NS station files "<network><ss>.txt", chooses the K kept years (KY, entry 0 = 0),
// trims each station period (F1/L1 kept indices, F1n/L1n network years; none: 1, 0, NY, 0),
// sets climatology C and anomalies on both axes (Xn network, X kept; slots 1..12) with the
// quality flags Qn/Q (0, 2, 9). names: 1..NS, 40 characters.
void elok3a(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1,
            Int1& F1n, Int1& L1n, Real3& Xn, Real3& X, Int3& Q, Int3& Qn, Real2& C,
            std::vector<std::string>& names, int minLen, int baseYear);

// ---- correlation tables and data availability ----
// Data availability IQ(s, a, b) = 1 when kept years a..b hold at least 12 months flagged 2.
void setiq(int NS, const Int1& F1, const Int1& L1, const Int3& Q, Int3& IQ, int minLen);
// Neighbour ranking: per station the squared correlations of the monthly values (0 below the
// threshold or with fewer than 50 pairs), sorted descending into R2s with stations in IDX.
void spatr3(int NS, const Int1& F1, const Int1& L1, const Real3& X, const Int3& Q, float threshold,
            Int2& IDX, Real2& R2s);
// Correlation matrix R2: squared correlations of month-to-month increments over the common
// station periods (0 for a negative correlation or fewer than 50 pairs; diagonal 0).
void tkulbm3(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Real3& X, Real2& R2);
// As tkulbm3, first over the common span of F1w/L1w (used when it gives more than 99 pairs),
// else over the common span of the fallback periods F1/L1.
void tkulcm3(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Int1& F1w,
             const Int1& L1w, const Real3& X, Real2& R2);

// ---- reference sections, weights, difference series ----
// References of the window y..y+L of candidate cand: sum of their r^2 (0 = rejected), common
// period c1..c2, membership memb(1..NS). r2col(j) = R2(j, cand).
void relcik(int NS, int cand, const Int1& F1, const Int1& L1, const Int3& IQ, const Real1& r2col,
            int y, int L, float minR2, float r2three, float r2four, float& sum, int& c1, int& c2,
            Int1& memb);
// Reference sections of one candidate (at most 80), best score first: sf, sl (1..80),
// memb (section 1..80, station 1..NS), nsec.
void relatin(int NS, int cand, const Int1& F1, const Int1& L1, const Int3& IQ, const Real1& r2col,
             Int1& sf, Int1& sl, Int2& memb, int& nsec, int L, float minR2, float r2three,
             float r2four);
// Reference weights W(s, e, j) of every section of every station, from the values X
// (slots 1..12) and the correlation matrix R2.
void refw(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM,
          const Real3& X, const Real2& R2, Real3& W);
// Population covariances of all pairs of m series (value i of series k at S[i * m + k]),
// each as kovar computes it; C is m x m.
void kovarm(const float* S, int n, int m, float* C);
// Covariances of the monthly values (kept years first..last outer, months inner) of the
// given stations, in their order: C is m x m.
void sectionCovariances(const std::vector<int>& stations, int first, int last, const Real3& X,
                        std::vector<float>& C);
// Covariances of a section's references (members, station order) and its candidate (last).
struct SectionCovariance {
  bool present = false;
  std::vector<int> members;
  std::vector<float> C;  // (v + 1) x (v + 1)
};
struct SectionCovariances {
  std::vector<SectionCovariance> entries;
  SectionCovariance& at(int s, int e) { return entries[static_cast<std::size_t>((s - 1) * kMaxSections + e - 1)]; }
  const SectionCovariance* find(int s, int e) const {
    const std::size_t i = static_cast<std::size_t>((s - 1) * kMaxSections + e - 1);
    return i < entries.size() && entries[i].present ? &entries[i] : nullptr;
  }
};
// The covariances of every least-squares section, up to budget bytes.
void refcov(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& X,
            std::size_t budget, SectionCovariances& cov);
// As refw for the stations list(1..nlist), with only listed stations as references.
// cov (optional) holds covariances of X computed by refcov.
void refwe(int nlist, const Int1& list, const Int1& NSEC, const Int2& SF, const Int2& SL,
           const Int3& MEM, const Real3& X, const Real2& R2, Real3& W,
           const SectionCovariances* cov = nullptr);
// Common body of the network-wide difference-series routines: sections (relatin with minR2),
// weights (refw on Xref), and D1 = Xcand1 - composite (and D2 = Xcand2 - the same composite
// when Xcand2 and D2 are given) for components 1..lastComp.
void relatiNetwork(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
                   const Int3& IQ, const Real3& Xcand1, const Real3* Xcand2, const Real3& Xref,
                   Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4* D2,
                   const Real2& R2, int L, float minR2, float r2three, float r2four, int lastComp);
// Sections, weights and 12-month difference series from one array X.
void relati1(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
             const Real3& X, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D, const Real2& R2,
             int L, float minR2, float r2three, float r2four);
// As relati1 with candidate values Xcand and reference values Xref.
void relati2(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
             const Real3& Xcand, const Real3& Xref, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
             Real4& D, const Real2& R2, int L, float minR2, float r2three, float r2four);
// Two candidate arrays against one reference array, components 1..14 (lastComp 13 for the
// one-component form); the neighbour correlation threshold is squared inside.
void relati3b(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              const Int3& IQ, const Real3& Xcand1, const Real3& Xcand2, const Real3& Xref,
              Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4& D2, const Real2& R2,
              int L, float neighbourR, float r2three, float r2four, int lastComp = 14);
// Difference series of one station st (row `row` of a listed sub-network) from refwe weights;
// NSEC, SF, SL and D by row, MEM and W by station; components 1..lastComp (13 one-component).
void relatj(int nlist, int row, int st, const Int1& list, const Real3& Xcand, const Real3& Xref,
            const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W,
            Real4& D, int lastComp = 14);
// Section standard deviations (atlszor) of components 13 and 14; SD14 null: component 13 only.
void relszorb(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D,
              Real2& SD13, Real2* SD14);

// ---- detection and month dating ----
// Detection year list yl (station, 0..70): kept year of the last year before each break in
// entries 1..count (ascending), list ends in entries 0 and count + 1. Month-position list
// pos (station, 0..120): month position of the last month before each break, 1..count.

// Window model of a detection: segments the window of kept years c..e of section g and
// returns the number of breaks nb, writing for each break f = 1..nb its window position
// pos(f) (index of the last value before it, 1-based) and up to two shifts a(f), b(f).
// The vectors are indexed 1..70.
class WindowSegmenter {
 public:
  virtual ~WindowSegmenter() = default;
  virtual int segment(int g, int c, int e, Int1& pos, Real1& a, Real1& b) const = 0;
};
// Two-component model: slot 13 and slot 14 / divisor of station st's difference series,
// segmented jointly by mestdup with the penalty factor.
class JointSegmenter final : public WindowSegmenter {
 public:
  JointSegmenter(int st, const Real4& d, float divisor, float penalty)
      : st_(st), d_(d), divisor_(divisor), penalty_(penalty) {}
  int segment(int g, int c, int e, Int1& pos, Real1& a, Real1& b) const override;

 private:
  int st_;
  const Real4& d_;
  float divisor_;
  float penalty_;
};
// Breaks found by detectWindows for one station: count, and per break 1..count (entry 0
// unused) the model's two shifts and the section.
struct DetectedBreaks {
  int count = 0;
  std::vector<float> shiftA, shiftB;
  std::vector<int> sec;
};
// Window search of one station over kept years first..last, section by section in index
// order (each clipped to first..last); writes row st of yl (list ends first - 1 and last).
void detectWindows(int st, int first, int last, const Int1& nsec, const Int2& sf,
                   const Int2& sl, int margin, const WindowSegmenter& segment, Int2& yl,
                   DetectedBreaks& found);
// Main two-component detection of station st over its homogenized period cf1(st)..cl1(st):
// size(st, b) = dx^2 + dy^2 and sec(st, b) for b = 1..count.
void maindetb(int st, const Int1& cf1, const Int1& cl1, int& count, Int2& yl, const Int1& nsec,
              const Int2& sf, const Int2& sl, const Real4& d, Real2& size, Int2& sec,
              int margin, float divisor, float penalty);
// Two-component pre-detection of row st of a sub-network over kept years 1..K with unclipped
// sections: spanF(st)/spanL(st) = smallest section start / largest section end (K, 0 without
// sections), yl(st, 0) = spanF - 1, yl(st, count + 1) = spanL; dx2, dy2, sec (station, 1..70).
void predetk(int k, int st, Int1& spanF, Int1& spanL, int& count, Int2& yl, const Int1& nsec,
             const Int2& sf, const Int2& sl, const Real4& d, Real2& dx2, Real2& dy2, Int2& sec,
             int margin, float divisor, float penalty);

// Month model of a dating: the split d (months of the window before the break) of the
// 48-month window (January of y - 1 .. December of y + 2, entries 1..48) of section g of
// station s.
class MonthSplitter {
 public:
  virtual ~MonthSplitter() = default;
  virtual int split(int s, int g, const Real1& window) = 0;
};
// Dates every break of every station with cnt >= 0 by the first section g holding its year y
// with sf < y < sl - 1: pos(s, b) = 12 y + d - 24; a break no section holds that way gets 12 y.
void dateMonths(int ns, const Int1& cnt, const Int2& yl, Int2& pos, const Int1& nsec,
                const Int2& sf, const Int2& sl, const Real4& d, MonthSplitter& split);
// Two-component month dating: standardized window, level plus seasonal shape fitted on both
// sides of every split 24 - width/2 .. 24 + width/2, smallest summed residual (earliest tie).
void hopont(int ns, const Int1& cnt, const Int2& yl, Int2& pos, const Int1& nsec,
            const Int2& sf, const Int2& sl, const Real4& d, const Real1& shape, int width);
// Outlier reconciliation at breaks: restores outlier-flagged months (7, 8) next to each break
// whose observed values fit the other side's level at least as well (flags to 2, values of
// every section of d and of x from ds and xs).
void hocomp(int ns, const Int1& cnt, const Int2& yl, const Int1& nsec, const Int2& sf,
            const Int2& sl, Real4& d, const Real4& ds, const Real3& xs, Real3& x, Int3& q);

// ---- break lists: merge, thinning, reduction, removal ----
// Break lists (station first): counts (NS), month positions (NS, 0:120) with the list ends at
// entry 0 and count + 1, per-break sizes, sections and classes (NS, 1:120); candidate lists
// (NS, 1:180); detection year lists (NS, 0:70) with per-break arrays (NS, 1:70). A count of -1
// marks a station without homogenized period.

// Merges the candidate breaks of every station into its break list, sorted by month position;
// of two entries closer than m months the higher class (then the smaller size) goes. Writes
// the list ends; more than 119 breaks at a station is fatal. Counts and classes may be passed
// as the same array for before and after the merge.
void noredin(int ns, int K, const Int1& cF1, const Int1& cL1, const Int1& candCnt,
             const Int1& cntBefore, Int1& cntAfter, const Int2& candPos, Int2& pos,
             const Real2& candSize, Real2& size, const Int2& candSec, Int2& sec,
             const Int2& candCls, const Int2& clsBefore, Int2& clsAfter, int m);

// Thins the breaks that at least half of the active stations (less 0.1) show within w months
// of one another (class 2 first, then 1, then 0; smallest break weight first), then converts
// entries 1..count + 1 into break years and months (entry 0 is left to the caller).
// Fatal when no break can be removed or the network holds 7200 list entries.
void noredun(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& size, Int2& sec, Int2& cls, int w);
// The same thinning and conversion for a list without sections and classes (every break of
// one class), as the second-pass break merge of the one-component programs uses it.
void noredun(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& size, int w);

// Reduces the pre-detected breaks of a sub-network (one component): removes per station the
// least significant break while its significance value is at or below the threshold, then
// thins breaks shared year by year. The input list stays unchanged; the output list gets
// the count and positions (positions only for stations with a clipped period). Passing the
// input count and positions as the output reduces the list in place.
void noreduy2(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, const Int1& cntIn,
              const Int2& posIn, const Real2& size, const Int2& sec, const Real2& sd,
              Int1& cntOut, Int2& posOut, float threshold, const SignificanceTable& att);

// Removes the breaks judged insignificant (keep flag 0): of a run of consecutive insignificant
// breaks only the least significant goes. Keep flag count + 1 must hold 1.
void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Real2& size1, Real2& size2, Int2& keep,
            const Real2& val);
// The same with a break day list (station, 0..120) compacted along with the years and months.
void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Int2& pd, Real2& size1, Real2& size2,
            Int2& keep, const Real2& val);

// ---- coherence check ----
// Coherent period of a network: the latest stretch of kept years in which at least
// `minCover` stations have data and at least L kept years of data behind them.
// Returns false when there is none (PF = K, PL = 0 then). With seekEarlier the scan goes on
// below the stretch and gap = 1 when a second stretch exists; otherwise gap = 0.
bool coherentStretch(int ns, int K, const Int1& first, const Int1& last, int L, int minCover,
                     bool seekEarlier, int& PF, int& PL, int& gap);

// Network-wide check (4 covering stations): coherent period, gap flag and homogenized
// periods; with no coherent period a notice is written and every station is excluded.
void ieaiezv(int ns, int K, const Int1& first, const Int1& last, Int1& cF1, Int1& cL1,
             int& PF, int& PL, int& gap, int L);

// Sub-network check (3 covering stations): clips the spans, excludes short stations (count -1)
// and keeps the breaks of clipped stations only at clipped first + 2 .. clipped last - 3.
void ieaiezj(int ns, int K, Int1& cnt, Int2& pos, Real2& size1, Real2& size2, Int2& sec,
             const Int1& first, const Int1& last, Int1& cF1, Int1& cL1, int& PF, int& PL,
             int L);
// The same check on a list with one shift array (the one-component pre-homogenization).
void ieaiezj(int ns, int K, Int1& cnt, Int2& pos, Real2& size, Int2& sec, const Int1& first,
             const Int1& last, Int1& cF1, Int1& cL1, int& PF, int& PL, int L);

// ---- outlier and short-term filters, secondary detection ----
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

// ---- leave-one-out sub-networks ----
// Station list of the sub-network without station c: list(1..NS - 1), increasing.
void subnetwork(int NS, int c, Int1& list);
// Leave-one-out combination: T(s, y) = 0 unless the estimates est(s, c, y), c != s, all have
// one strict sign; then the one of smallest magnitude.
void combine(int NS, int K, const Real3& est, Real2& T);

// ---- pre-homogenization ANOVA ----
// The network ANOVA model that every ANOVA of the system fits: observation c(s, u) of station
// s in time unit u = common time effect of the time block holding u + level of the
// homogeneous segment of s holding u. Time units 1..U cover the coherent period (years,
// months or days); a block runs from the unit after a boundary unit to the next boundary
// unit, unit 0 being the preset boundary before the period (marking every unit gives one
// effect per unit). Unknowns: the C block effects, then the S segment levels.
struct AnovaSegment {
  int station = 0;
  int first = 0;  // first and last unit of the segment, inclusive
  int last = 0;
};
struct AnovaDesign {
  int ns = 0;
  int units = 0;
  Int1 boundary;     // 0..U: 1 at a unit that closes a block
  Int1 first, last;  // per station 1..ns: the units in which it is observed (last < first: none)
  Int2 seg;          // (station, unit): number of the segment holding the unit, 0 outside
  std::vector<AnovaSegment> segments;  // segment g at index g - 1, stations in order

  // Empty design of ns stations on units 1..U (only unit 0 marked, no station observed).
  void reset(int nstations, int nunits);
  // Appends segment g of station s over units first..last (all of them mapped to g) and
  // marks first - 1 and last as boundaries; returns g.
  int addSegment(int s, int firstUnit, int lastUnit);
};
// Assembles and solves the normal equations of the design for the observations
// obs(station, unit) and returns in level(1..S) every segment's level relative to the last
// segment of its station (the one ending at the station's last observed unit), which is 0.
void anovaLevels(const AnovaDesign& design, const Real2& obs, Real1& level);

// Month-precise design on units (y - PF) * 12 + m of the coherent period PF..PL from the
// break year and month lists (segment j of a station runs from the month after entry j - 1
// to entry j); stations with a break count of 0 or more take part over cF1..cL1.
void anovaMonthDesign(int NS, int PF, int PL, const Int1& count, const Int1& cF1,
                      const Int1& cL1, const Int2& PY, const Int2& PM, AnovaDesign& design);

// Centred seasonal index of months 1..12 of kept years cF1..cL1 of every station with a
// homogenized period, from months 1..12 of X: the 13-month window of summer-minus-winter
// weighted values (end months half weight) over the divisor; the first and last half-years
// take the nearest computed value. idx is (station, kept year, month).
void centredSeasonalIndex(int NS, const Int1& cF1, const Int1& cL1, const Real3& X,
                          const Real1& B, float divisor, Real3& idx);

// Early-years extension of a station's monthly correction term into the kept years
// fromYear..cF1 - 1 (term(s, y, m)): nothing when the January term Q of cF1 is below 0.1 in
// magnitude (returns false); otherwise the value V (the 30-year mean of the term when the
// period spans at least 30 kept years and has the sign of Q, bounded by |Q|; else 0) before
// cF1 - 3 and a 36-month blend from V to Q in the three years before cF1 (returns true).
bool earlyYearsExtension(Real3& term, int s, int cF1, int cL1, int fromYear);

// Yearly model of the pre-homogenization on one slot of X (13 the annual component, 14 the
// seasonal component, or a calendar month): adjustment adj(s, y) of every station and kept
// year 1..NY that brings each segment of the detection year list to the level of the
// station's last segment, with the early-years extension back to first0. List ends are used
// as they arrive.
void anovaYearly(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
                 const Int1& cL1, const Int1& count, const Int2& years, const Real3& X,
                 Real2& adj, int slot);
// Annual adjustment of a leave-one-out sub-network from slot 13.
void anova1ev(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, const Int2& years, const Real3& X, Real2& adj);
// Seasonal adjustment from slot 14; first rewrites the list ends of years (cF1 - 1, cL1)
// when the coherent period spans at least 10 kept years.
void anova2ev(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, Int2& years, const Real3& X, Real2& adj);

}  // namespace homog
