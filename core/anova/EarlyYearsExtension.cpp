// earlyYearsExtension: carries a station's monthly correction term back into the kept years
// before its homogenized period.
//   term      in-out  correction term (station, kept year, month); read over cF1..cL1,
//                     written over kept years fromYear..cF1 - 1
//   s         in      station
//   cF1, cL1  in      homogenized period of the station
//   fromYear  in      earliest kept year that receives the extension (1, or the start of
//                     the station period)
//   type, set in      optional month-type table (1..12) and set number: only the months of
//                     type set are read and written (all months without a table)
//   returns   true when the term was extended
// Q = term of January of cF1; nothing is done when |Q| < 0.1. R = the mean of the 360 terms
// of kept years cF1..cF1 + 29 (summed years outer, months inner) when cL1 - cF1 > 28, else
// 0; V and the blend entries are those of earlyYearsBlend. Kept years up to cF1 - 4 get V;
// month m of kept year y = cF1 - 3..cF1 - 1 gets entry 12 (y - cF1 + 3) + m, so December
// before cF1 gets Q.
#include <cmath>

#include "core/anova/anova.h"

namespace homog {

bool earlyYearsExtension(Real3& term, int s, int cF1, int cL1, int fromYear, const Int1* type, int set) {
  auto inSet = [&](int m) { return type == nullptr || (*type)(m) == set; };
  int firstMonth = 0, nMonths = 0;
  for (int m = 12; m >= 1; --m) {
    if (!inSet(m)) continue;
    firstMonth = m;
    ++nMonths;
  }
  if (nMonths == 0) return false;
  const float Q = term(s, cF1, firstMonth);
  if (std::fabs(Q) < 0.1f) return false;
  float R = 0.0f;
  if (cL1 - cF1 > 28) {
    float sum = 0.0f;
    for (int y = cF1; y <= cF1 + 29; ++y) {
      for (int m = 1; m <= 12; ++m)
        if (inSet(m)) sum += term(s, y, m);
    }
    R = sum / static_cast<float>(30 * nMonths);
  }
  float V = 0.0f;
  float blend[37];
  earlyYearsBlend(Q, R, V, blend);
  for (int y = fromYear; y <= cF1 - 4; ++y) {
    for (int m = 1; m <= 12; ++m)
      if (inSet(m)) term(s, y, m) = V;
  }
  for (int y = (fromYear > cF1 - 3 ? fromYear : cF1 - 3); y <= cF1 - 1; ++y) {
    for (int m = 1; m <= 12; ++m)
      if (inSet(m)) term(s, y, m) = blend[12 * (y - cF1 + 3) + m];
  }
  return true;
}

}  // namespace homog
