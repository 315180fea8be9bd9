// maindetb: main two-component detection of one station over its homogenized period. Each
// reference section is searched on windows (detectWindows) by the joint segmentation of the
// annual component and the divided seasonal component of its difference series (mestdup).
//   st       in   station
//   cf1      in   first kept year of the homogenized period (station)
//   cl1      in   last kept year of the homogenized period (station)
//   count    out  number of breaks of the station
//   yl       out  detection year list (station, 0..70), row st: list ends first - 1 and last,
//                 breaks in entries 1..count (kept year of the last year before the break)
//   nsec     in   number of reference sections (station)
//   sf, sl   in   first and last kept year of each section (station, section)
//   d        in   difference series (station, section, kept year, component): 13 and 14 read
//   size     out  (station, break): dx^2 + dy^2 of each break
//   sec      out  (station, break): section in which the break was found
//   margin   in   break context margin (9)
//   divisor  in   divisor of the seasonal component (2.236068 for temperature)
//   penalty  in   detection penalty factor
#include "core/detection/detection.h"

namespace homog {

void maindetb(int st, const Int1& cf1, const Int1& cl1, int& count, Int2& yl, const Int1& nsec,
              const Int2& sf, const Int2& sl, const Real4& d, Real2& size, Int2& sec,
              int margin, float divisor, float penalty) {
  DetectedBreaks found;
  detectWindows(st, cf1(st), cl1(st), nsec, sf, sl, margin,
                JointSegmenter(st, d, divisor, penalty), yl, found);
  count = found.count;
  for (int b = 1; b <= count; ++b) {
    const float dx = found.shiftA[static_cast<std::size_t>(b)];
    const float dy = found.shiftB[static_cast<std::size_t>(b)];
    size(st, b) = dx * dx + dy * dy;
    sec(st, b) = found.sec[static_cast<std::size_t>(b)];
  }
}

}  // namespace homog
