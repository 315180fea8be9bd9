// prehomGapScheme: the neighbour scheme of the gap fillings inside the pre-homogenization.
//   adm      in   common-value counts for admission (months or days)
//   returns       windows 13, 26, 200 years with weights 1, 0.9, 0.7 x r^2; support
//                 increments 0.7, 0.63, 0.49 for inside neighbours and limits 7.5, 2.4, 2.4;
//                 outside neighbours weighted 0.7, 0.74, 0.85 without increments; floor 0.4
#include "core/gapfill/gapfill.h"

namespace homog {

GapScheme prehomGapScheme(const GapAdmission& adm) {
  GapScheme g;
  g.windows = {{13, 1.0f}, {26, 0.9f}, {200, 0.7f}};
  g.adm = adm;
  g.rules.nTiers = 3;
  g.rules.tier[1] = {0.7f, 0.7f, 0.0f, 7.5f};
  g.rules.tier[2] = {0.63f, 0.74f, 0.0f, 2.4f};
  g.rules.tier[3] = {0.49f, 0.85f, 0.0f, 2.4f};
  g.rules.floor = 0.4f;
  return g;
}

}  // namespace homog
