// corriga: applies the pre-homogenization terms. Outside the station period the corrected
// values equal the working values; inside it month m of kept year y gets the annual term plus
// A(m) times the seasonal term, slot 13 the annual term and slot 14 the seasonal term.
//   NS, K (in); F1, L1 (in) station periods
//   XP (in) prepared values;  XW (in) working values
//   XK (out) candidate values: prepared values plus the terms, months 1..12 of each period
//   XC (out) corrected values: working values plus the terms, slots 1..14 of kept years 1..K
//   TA (in) annual terms (station, kept year)
//   TS, A (in) seasonal terms (station, kept year) and seasonal shape; TS = nullptr is the
//          one-component form (corrigu): slots 1..13 only, slot 14 of XC is not touched
#include "core/subnetworks/subnetworks.h"

namespace homog {

void corriga(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
             Real3& XC, const Real2& TA, const Real2* TS, const Real1* A) {
  const int slots = TS ? 14 : 13;
  for (int s = 1; s <= NS; ++s) {
    for (int y = 1; y <= K; ++y)
      for (int c = 1; c <= slots; ++c) XC(s, y, c) = XW(s, y, c);
    for (int y = F1(s); y <= L1(s); ++y) {
      for (int m = 1; m <= 12; ++m) {
        XC(s, y, m) = XW(s, y, m) + TA(s, y);
        XK(s, y, m) = XP(s, y, m) + TA(s, y);
        if (TS) {
          XC(s, y, m) = XC(s, y, m) + (*A)(m) * (*TS)(s, y);
          XK(s, y, m) = XK(s, y, m) + (*A)(m) * (*TS)(s, y);
        }
      }
      XC(s, y, 13) = XW(s, y, 13) + TA(s, y);
      if (TS) XC(s, y, 14) = XW(s, y, 14) + (*TS)(s, y);
    }
  }
}

}  // namespace homog
