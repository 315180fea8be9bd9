// Break detection in the difference series and the dating of breaks to the month.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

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
// One-component model: slot 13 of station st's difference series alone, segmented by
// mestremt with the penalty factor and the minimum segment parameter; the shift is signed
// and the second shift 0.
class AnnualSegmenter final : public WindowSegmenter {
 public:
  AnnualSegmenter(int st, const Real4& d, float penalty, int minSeg)
      : st_(st), d_(d), penalty_(penalty), minSeg_(minSeg) {}
  int segment(int g, int c, int e, Int1& pos, Real1& a, Real1& b) const override;

 private:
  int st_;
  const Real4& d_;
  float penalty_;
  int minSeg_;
};
// Breaks found by detectWindows for one station: count, and per break 1..count (entry 0
// unused) the model's two shifts and the section.
struct DetectedBreaks {
  int count = 0;
  std::vector<float> shiftA, shiftB;
  std::vector<int> sec;
  // Row st of the one-series outputs: size(st, b) = shiftA(b)^2 and sec(st, b), b = 1..count.
  void storeSquared(int st, Real2& size, Int2& secOut) const {
    for (int b = 1; b <= count; ++b) {
      const float dx = shiftA[static_cast<std::size_t>(b)];
      size(st, b) = dx * dx;
      secOut(st, b) = sec[static_cast<std::size_t>(b)];
    }
  }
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
// Main one-component detection of station st over cf1(st)..cl1(st): shift(st, b) signed
// annual shift and sec(st, b) for b = 1..count; minSeg 6 or 10 (segments of minSeg / 2).
void maindett(int st, const Int1& cf1, const Int1& cl1, int& count, Int2& yl, const Int1& nsec,
              const Int2& sf, const Int2& sl, const Real4& d, Real2& shift, Int2& sec,
              int margin, float penalty, int minSeg);
// Window search of a pre-detection of row st over kept years 1..K with unclipped sections,
// shared by predetk and predetkt: spanF(st)/spanL(st) = smallest section start / largest
// section end (K, 0 without sections), yl(st, 0) = spanF - 1, yl(st, count + 1) = spanL.
void predetectWindows(int k, int st, Int1& spanF, Int1& spanL, const Int1& nsec, const Int2& sf,
                      const Int2& sl, int margin, const WindowSegmenter& segment, Int2& yl,
                      DetectedBreaks& found);
// Two-component pre-detection of row st of a sub-network over kept years 1..K with unclipped
// sections: spanF(st)/spanL(st) = smallest section start / largest section end (K, 0 without
// sections), yl(st, 0) = spanF - 1, yl(st, count + 1) = spanL; dx2, dy2, sec (station, 1..70).
void predetk(int k, int st, Int1& spanF, Int1& spanL, int& count, Int2& yl, const Int1& nsec,
             const Int2& sf, const Int2& sl, const Real4& d, Real2& dx2, Real2& dy2, Int2& sec,
             int margin, float divisor, float penalty);

// One-component pre-detection of row st as predetk on slot 13 alone (mestremt, minimum
// segment parameter 6): size(st, b) squared annual shift, sec(st, b).
void predetkt(int k, int st, Int1& spanF, Int1& spanL, int& count, Int2& yl, const Int1& nsec,
              const Int2& sf, const Int2& sl, const Real4& d, Real2& size, Int2& sec, int margin,
              float penalty);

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
// One-component month dating: the split of each window is ssebrku(window, 48, width) with
// the split preset to 24 (December of year y).
void hopontu(int ns, const Int1& cnt, const Int2& yl, Int2& pos, const Int1& nsec,
             const Int2& sf, const Int2& sl, const Real4& d, int width);
// Daily values restored with their months by the outlier reconciliation: for a restored month
// (kept year y, month m) days 1..DCK(y, m) of `days` are copied from `saved`.
struct DayRestore {
  const Real4* saved = nullptr;  // saved daily values (station, kept year, month, day)
  Real4* days = nullptr;         // daily value array, restored in place
  const Int2* DCK = nullptr;     // kept-year day-count table (kept year, month)
};
// Outlier reconciliation at breaks: restores outlier-flagged months (7, 8) next to each break
// whose observed values fit the other side's level at least as well (flags to 2, values of
// every section of d and of x from ds and xs, and the month's days when `days` is given).
void hocomp(int ns, const Int1& cnt, const Int2& yl, const Int1& nsec, const Int2& sf,
            const Int2& sl, Real4& d, const Real4& ds, const Real3& xs, Real3& x, Int3& q,
            const DayRestore* days = nullptr);
// Main detection pass of every station with a homogenized period (cl1 != 0; else cnt = -1):
// maindetb, then hocomp on d/x/q (and the days when `days` is given) against ds/xs, then
// hopont into pos entries 1..cnt. size (dx^2 + dy^2) and sec per break in the order of the
// month positions.
void homogf3(int ns, Int1& cnt, const Int1& cf1, const Int1& cl1, Int2& pos, const Int1& nsec,
             const Int2& sf, const Int2& sl, Real4& d, const Real4& ds, const Real3& xs,
             Real3& x, Int3& q, Real2& size, Int2& sec, const Real1& shape, int width,
             int margin, float divisor, float penalty, const DayRestore* days = nullptr);
// Detection pass of the one-component programs (first and second pass): maindett for every
// station with a homogenized period (else cnt = -1), hocomp (with the days when `days` is
// given) only when passCode equals reconcilePass (2 in TALVEN3ta, 1 in talven3td), then
// hopontu into pos entries 1..cnt. shift (signed annual shift) and sec per break in the
// order of the month positions.
void homogf3t(int ns, Int1& cnt, const Int1& cf1, const Int1& cl1, Int2& pos, const Int1& nsec,
              const Int2& sf, const Int2& sl, Real4& d, const Real4& ds, const Real3& xs,
              Real3& x, Real2& shift, Int2& sec, int width, int margin, float penalty, int minSeg,
              int passCode, Int3& q, const DayRestore* days = nullptr, int reconcilePass = 2);

}  // namespace homog
