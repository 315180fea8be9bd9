// predetkt: one-component pre-detection of one station of a pre-homogenization sub-network:
// the window search of predetk on the annual component alone (mestremt with the minimum
// segment parameter 6, segments of at least 3 years), keeping the squared shifts.
//   k        in   number of kept years K
//   st       in   station (row of the sub-network arrays)
//   spanF    out  (station): smallest first kept year of the station's sections (K if none)
//   spanL    out  (station): largest last kept year of the station's sections (0 if none)
//   count    out  number of breaks
//   yl       out  detection year list (station, 0..70), row st: entry 0 = spanF - 1,
//                 breaks 1..count, entry count + 1 = spanL
//   nsec     in   number of reference sections (station)
//   sf, sl   in   first and last kept year of each section (station, section)
//   d        in   difference series (station, section, kept year, component): 13 read
//   size     out  (station, break): squared annual shift
//   sec      out  (station, break): section in which the break was found
//   margin   in   break context margin (9)
//   penalty  in   pre-detection penalty factor of the pass
#include "core/detection/detection.h"

namespace homog {

void predetkt(int k, int st, Int1& spanF, Int1& spanL, int& count, Int2& yl, const Int1& nsec,
              const Int2& sf, const Int2& sl, const Real4& d, Real2& size, Int2& sec, int margin,
              float penalty) {
  DetectedBreaks found;
  predetectWindows(k, st, spanF, spanL, nsec, sf, sl, margin,
                   AnnualSegmenter(st, d, penalty, 6), yl, found);
  count = found.count;
  found.storeSquared(st, size, sec);
}

}  // namespace homog
