// AnnualSegmenter: the window model of the one-component detection. For a window of kept
// years c..e of section g it segments the annual component (slot 13) of the difference
// series alone (mestremt) and returns the number of breaks, their window positions and
// their signed shifts (the second shift is 0).
//   st       in   station (row of the difference series)
//   d        in   difference series (station, section, kept year, component); referenced,
//                 so it must outlive the segmenter
//   penalty  in   penalty factor of the criterion
//   minSeg   in   minimum segment parameter: segments of at least minSeg / 2 years
#include "core/detection/detection.h"
#include "core/segmentation/segmentation.h"

namespace homog {

int AnnualSegmenter::segment(int g, int c, int e, Int1& pos, Real1& shift, Real1& none) const {
  const int n = e - c + 1;
  Real1 a({Dim{1, n}});
  for (int y = c; y <= e; ++y) a(y - c + 1) = d_(st_, g, y, 13);
  int nb = 0;
  mestremt(a, n, nb, pos, shift, penalty_, minSeg_);
  none.fill(0.0f);
  return nb;
}

}  // namespace homog
