// maindetu: one-series main detection of one station of the precipitation programs, on the
// annual (or ordinary-season) series alone. The window search of the detection (detectWindows)
// with the one-component segmentation mestremt at the minimum segment parameter 6: segments
// of at least 3 years, at most n/3 of them, ties of the dynamic programming to the smallest
// split; a window shorter than 6 years gives no break.
//   st       in   station
//   cf1, cl1 in   homogenized period (station)
//   count    out  number of breaks
//   yl       out  detection year list (station, 0..70), row st: ends cf1 - 1 and cl1
//   nsec, sf, sl  in  reference sections (station, section)
//   d        in   difference series (station, section, kept year, component): 13 read
//   size     out  (station, break): squared shift of the segment means
//   sec      out  (station, break): section of the break
//   margin   in   break context margin (9)
//   penalty  in   detection penalty factor
// The pre-detection of the one-series pre-homogenization is predetkt (the same model on
// unclipped sections over kept years 1..K).
#include "precipitation/pr.h"

namespace homog {

void maindetu(int st, const Int1& cf1, const Int1& cl1, int& count, Int2& yl, const Int1& nsec, const Int2& sf,
              const Int2& sl, const Real4& d, Real2& size, Int2& sec, int margin, float penalty) {
  DetectedBreaks found;
  detectWindows(st, cf1(st), cl1(st), nsec, sf, sl, margin, AnnualSegmenter(st, d, penalty, 6), yl, found);
  count = found.count;
  found.storeSquared(st, size, sec);
}

}  // namespace homog
