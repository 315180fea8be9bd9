// corrigud: applies the annual pre-homogenization term of talven3td to months and days
// (corrigad without the seasonal term).
//   NS, K, F1, L1, XP, XW, XK, XC, DW, DK, TA, DCK  as corrigad: XC = XW + TA (slots 1..13),
//   XK = XP + TA (months of the station period), DK = DW + TA in the station-period years
//   and a copy of DW elsewhere
#include "temperature_daily/td.h"

namespace homog {

void corrigud(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK, Real3& XC,
              const Real4& DW, Real4& DK, const Real2& TA, const Int2& DCK) {
  corrigad(NS, K, F1, L1, XP, XW, XK, XC, DW, DK, TA, nullptr, DCK, nullptr, nullptr);
}

}  // namespace homog
