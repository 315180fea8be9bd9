// keepsReferences: whether the sub-network without station c keeps every reference of
// station s, that is whether c is a reference of no section of s.
//   c, s  in  left-out station and member station
//   NSEC  in  number of reference sections of each station
//   MEM   in  reference membership (station, section, reference)
#include "core/subnetworks/subnetworks.h"

namespace homog {

bool keepsReferences(int c, int s, const Int1& NSEC, const Int3& MEM) {
  for (int e = 1; e <= NSEC(s); ++e)
    if (MEM(s, e, c) == 1) return false;
  return true;
}

}  // namespace homog
