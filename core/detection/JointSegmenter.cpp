// JointSegmenter: the window model of the two-component detection. For a window of kept
// years c..e of section g it segments the annual component (slot 13) and the seasonal
// component (slot 14) divided by the divisor jointly (mestdup) and returns the number of
// breaks, their window positions and the shifts of both series.
//   st       in   station (row of the difference series)
//   d        in   difference series (station, section, kept year, component); referenced,
//                 so it must outlive the segmenter
//   divisor  in   divisor of the seasonal component
//   penalty  in   penalty factor of the criterion
#include "core/detection/detection.h"
#include "core/segmentation/segmentation.h"

namespace homog {

int JointSegmenter::segment(int g, int c, int e, Int1& pos, Real1& dx, Real1& dy) const {
  const int n = e - c + 1;
  if (n < 6) return 0;  // too short for two segments of 3 years
  Real1 a({Dim{1, n}}), b({Dim{1, n}});
  for (int y = c; y <= e; ++y) {
    a(y - c + 1) = d_(st_, g, y, 13);
    b(y - c + 1) = d_(st_, g, y, 14) / divisor_;
  }
  int nb = 0;
  mestdup(a, b, n, nb, pos, dx, dy, penalty_);
  return nb;
}

}  // namespace homog
