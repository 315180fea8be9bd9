// relszoru: one-component form of relszorb: sample standard deviation (atlszor) of
// component 13 of every section's difference series.
//   NS      in   number of stations (or rows of a sub-network)
//   NSEC    in   number of sections
//   SF, SL  in   first and last kept index of each section
//   D       in   difference series
//   SD13    out  standard deviation of component 13 per section
#include "core/references/references.h"

namespace homog {

void relszoru(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D,
              Real2& SD13) {
  relszorb(NS, NSEC, SF, SL, D, SD13, nullptr);
}

}  // namespace homog
