// subnetworkSections: the reference sections of the stations of a sub-network, by row.
//   n          in   number of listed stations
//   list       in   station of each row, list(1..n)
//   NSEC, SF, SL  in  sections of the whole network (by station)
//   nsec, sf, sl  out sections of row i = those of station list(i)
#include "core/subnetworks/subnetworks.h"

namespace homog {

void subnetworkSections(int n, const Int1& list, const Int1& NSEC, const Int2& SF, const Int2& SL, Int1& nsec,
                        Int2& sf, Int2& sl) {
  for (int i = 1; i <= n; ++i) {
    const int s = list(i);
    nsec(i) = NSEC(s);
    for (int e = 1; e <= NSEC(s); ++e) {
      sf(i, e) = SF(s, e);
      sl(i, e) = SL(s, e);
    }
  }
}

}  // namespace homog
