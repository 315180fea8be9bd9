// sectionHolding: the final reference section that holds a break carried over from the
// pre-homogenization: the first section of station s whose interior holds kept year y, else
// the first that contains it.
//   nsec, sf, sl  in  reference sections: count, first and last kept year (station, section)
//   s, y          in  station and kept year of the break
// Returns 0 when no section contains y.
#include "core/breaklists/breaklists.h"

namespace homog {

int sectionHolding(const Int1& nsec, const Int2& sf, const Int2& sl, int s, int y) {
  for (int e = 1; e <= nsec(s); ++e)
    if (sf(s, e) < y && y < sl(s, e)) return e;
  for (int e = 1; e <= nsec(s); ++e)
    if (sf(s, e) <= y && y <= sl(s, e)) return e;
  return 0;
}

}  // namespace homog
