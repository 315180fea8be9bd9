// finalFillScheme: the neighbour scheme of the final gap fillings (monthly temperature,
// monthly precipitation, daily temperature).
//   adm      in   common-value counts of the admission to the tiers (months or days)
//   returns  the scheme of the pre-homogenization's fillings (prehomGapScheme: windows 13, 26,
//            200, inside increments 0.7, 0.63, 0.49, outside factors 0.7, 0.74, 0.85, limits
//            7.5, 2.4, 2.4, floor 0.4) with the outside increments 0.49, 0.47, 0.42
#include "core/gapfill/gapfill.h"

namespace homog {

GapScheme finalFillScheme(const GapAdmission& adm) {
  GapScheme g = prehomGapScheme(adm);
  g.rules.tier[1].outInc = 0.49f;
  g.rules.tier[2].outInc = 0.47f;
  g.rules.tier[3].outInc = 0.42f;
  return g;
}

}  // namespace homog
