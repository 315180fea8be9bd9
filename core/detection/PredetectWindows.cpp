// predetectWindows: the window search of a pre-detection, shared by the two-component and
// the one-component pre-detections (the model is the window segmenter).
//   k        in   number of kept years K
//   st       in   station (row of the sub-network arrays)
//   spanF    out  (station): smallest first kept year of the station's sections (K if none)
//   spanL    out  (station): largest last kept year of the station's sections (0 if none)
//   nsec     in   number of reference sections (station)
//   sf, sl   in   first and last kept year of each section (station, section)
//   margin   in   break context margin (9)
//   segment  in   segments one window of one section
//   yl       out  detection year list, row st: entry 0 = spanF - 1, breaks 1..count,
//                 entry count + 1 = spanL
//   found    out  count, shifts and section of every break, in list order
// The search runs over all kept years 1..K with sections unclipped; only the list ends
// are the station's span.
#include "core/detection/detection.h"

namespace homog {

void predetectWindows(int k, int st, Int1& spanF, Int1& spanL, const Int1& nsec, const Int2& sf,
                      const Int2& sl, int margin, const WindowSegmenter& segment, Int2& yl,
                      DetectedBreaks& found) {
  int first = k;
  int last = 0;
  for (int g = 1; g <= nsec(st); ++g) {
    if (sf(st, g) < first) first = sf(st, g);
    if (sl(st, g) > last) last = sl(st, g);
  }
  spanF(st) = first;
  spanL(st) = last;
  detectWindows(st, 1, k, nsec, sf, sl, margin, segment, yl, found);
  yl(st, 0) = first - 1;
  yl(st, found.count + 1) = last;
}

}  // namespace homog
