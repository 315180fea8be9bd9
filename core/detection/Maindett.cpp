// maindett: main one-component detection of one station over its homogenized period. Each
// reference section is searched on windows (detectWindows) by the segmentation of the
// annual component of its difference series alone (mestremt).
//   st       in   station
//   cf1      in   first kept year of the homogenized period (station)
//   cl1      in   last kept year of the homogenized period (station)
//   count    out  number of breaks of the station
//   yl       out  detection year list (station, 0..70), row st: list ends first - 1 and last,
//                 breaks in entries 1..count (kept year of the last year before the break)
//   nsec     in   number of reference sections (station)
//   sf, sl   in   first and last kept year of each section (station, section)
//   d        in   difference series (station, section, kept year, component): 13 read
//   shift    out  (station, break): signed annual shift (mean after minus mean before)
//   sec      out  (station, break): section in which the break was found
//   margin   in   break context margin (9)
//   penalty  in   detection penalty factor
//   minSeg   in   minimum segment parameter (6 or 10): segments of at least minSeg / 2 years
#include "core/detection/detection.h"

namespace homog {

void maindett(int st, const Int1& cf1, const Int1& cl1, int& count, Int2& yl, const Int1& nsec,
              const Int2& sf, const Int2& sl, const Real4& d, Real2& shift, Int2& sec,
              int margin, float penalty, int minSeg) {
  DetectedBreaks found;
  detectWindows(st, cf1(st), cl1(st), nsec, sf, sl, margin,
                AnnualSegmenter(st, d, penalty, minSeg), yl, found);
  count = found.count;
  for (int b = 1; b <= count; ++b) {
    shift(st, b) = found.shiftA[static_cast<std::size_t>(b)];
    sec(st, b) = found.sec[static_cast<std::size_t>(b)];
  }
}

}  // namespace homog
