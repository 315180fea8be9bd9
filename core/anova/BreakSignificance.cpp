// breakSignificance: significance value of one break of a break list.
//   s, j    in   station and break (1..count)
//   PY, PM  in   break year and month lists (station, 0..120), list ends included
//   PD      in   break day list (station, 0..120) of a day-precise list; null for a
//                month-precise one
//   size    in   break sizes (station, 1..120)
//   sd      in   break standard deviations (station, 1..120)
//   att     in   significance table
//   returns the tproba value of the break
// The lengths in years of the segments before and after the break are the differences of
// the list entries around it: years + months / 12 (+ days / 365.25 with a day list), summed
// left to right in single precision.
#include <cmath>

#include "core/anova/anova.h"
#include "core/statistics/statistics.h"

namespace homog {

float breakSignificance(int s, int j, const Int2& PY, const Int2& PM, const Int2* PD, const Real2& size,
                        const Real2& sd, const SignificanceTable& att) {
  auto years = [&](int a, int b) {
    float v = static_cast<float>(PY(s, b) - PY(s, a)) + static_cast<float>(PM(s, b) - PM(s, a)) / 12.0f;
    if (PD != nullptr) v = v + static_cast<float>((*PD)(s, b) - (*PD)(s, a)) / 365.25f;
    return v;
  };
  float val = 0.0f;
  tproba(years(j - 1, j), years(j, j + 1), std::fabs(size(s, j)), sd(s, j), att, val);
  return val;
}

}  // namespace homog
