// subnetwork: the station list of the leave-one-out sub-network without station c: the
// stations 1..NS other than c in increasing order, list(1..NS - 1).
//   NS (in) number of stations;  c (in) the left-out station;  list (out)
#include "core/subnetworks/subnetworks.h"

namespace homog {

void subnetwork(int NS, int c, Int1& list) {
  int n = 0;
  for (int s = 1; s <= NS; ++s) {
    if (s != c) list(++n) = s;
  }
}

}  // namespace homog
