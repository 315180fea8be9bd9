// sectionExtent: the largest number of reference sections of stations 1..NS, at least 1.
//   NS    in   number of stations
//   NSEC  in   number of sections of each station
// fitSections: makes room for sections 1..sections in an array whose second dimension is the
// section (the difference series: station, section, kept year, component).
//   D         in-out  reshaped, zero-filled, when its section extent is below `sections`;
//                     otherwise left as it is (contents kept); the other dimensions stay
//   sections  in      number of sections needed
#include <algorithm>

#include "core/rundata/rundata.h"

namespace homog {

int sectionExtent(int NS, const Int1& NSEC) {
  int most = 1;
  for (int s = 1; s <= NS; ++s) most = std::max(most, NSEC(s));
  return most;
}

void fitSections(Real4& D, int sections) {
  if (D.hi(1) >= sections) return;
  D.reshape({Dim{D.lo(0), D.hi(0)}, Dim{1, sections}, Dim{D.lo(2), D.hi(2)}, Dim{D.lo(3), D.hi(3)}});
}

}  // namespace homog
