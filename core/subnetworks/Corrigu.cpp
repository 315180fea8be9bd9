// corrigu: applies the annual pre-homogenization terms of the one-component program (corriga
// without seasonal terms). Slots 1..13 of kept years 1..K of the corrected values are copied
// from the working values; inside the station period the months and slot 13 get the term.
//   NS, K (in); F1, L1 (in) station periods
//   XP (in) prepared values;  XW (in) working values
//   TA (in) annual terms (station, kept year)
//   XK (out) candidate values: prepared values plus the term, months 1..12 of each period
//   XC (out) corrected values: slots 1..13 of kept years 1..K; slot 14 is not touched
#include "core/subnetworks/subnetworks.h"

namespace homog {

void corrigu(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, const Real2& TA,
             Real3& XK, Real3& XC) {
  corriga(NS, K, F1, L1, XP, XW, XK, XC, TA, nullptr, nullptr);
}

}  // namespace homog
