// predetk: two-component pre-detection of one station of a pre-homogenization sub-network:
// the window search of maindetb over the whole span of the station's sections, keeping the
// two squared shifts apart.
//   k        in   number of kept years K
//   st       in   station (row of the sub-network arrays)
//   spanF    out  (station): smallest first kept year of the station's sections (K if none)
//   spanL    out  (station): largest last kept year of the station's sections (0 if none)
//   count    out  number of breaks
//   yl       out  detection year list (station, 0..70), row st: entry 0 = spanF - 1,
//                 breaks 1..count, entry count + 1 = spanL
//   nsec     in   number of reference sections (station)
//   sf, sl   in   first and last kept year of each section (station, section)
//   d        in   difference series (station, section, kept year, component): 13 and 14 read
//   dx2      out  (station, break): squared annual shift
//   dy2      out  (station, break): squared shift of the divided seasonal component
//   sec      out  (station, break): section in which the break was found
//   margin   in   break context margin (9)
//   divisor  in   divisor of the seasonal component
//   penalty  in   pre-detection penalty factor of the pass
#include "core/detection/detection.h"

namespace homog {

void predetk(int k, int st, Int1& spanF, Int1& spanL, int& count, Int2& yl, const Int1& nsec,
             const Int2& sf, const Int2& sl, const Real4& d, Real2& dx2, Real2& dy2, Int2& sec,
             int margin, float divisor, float penalty) {
  DetectedBreaks found;
  predetectWindows(k, st, spanF, spanL, nsec, sf, sl, margin,
                   JointSegmenter(st, d, divisor, penalty), yl, found);
  count = found.count;
  for (int b = 1; b <= count; ++b) {
    const float dx = found.shiftA[static_cast<std::size_t>(b)];
    const float dy = found.shiftB[static_cast<std::size_t>(b)];
    dx2(st, b) = dx * dx;
    dy2(st, b) = dy * dy;
    sec(st, b) = found.sec[static_cast<std::size_t>(b)];
  }
}

}  // namespace homog
