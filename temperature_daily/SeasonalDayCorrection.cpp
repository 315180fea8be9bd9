// seasonalDayCorrection: seasonal correction of the days of one kept year of one station.
//   s         in   station
//   y         in   kept year
//   DCK       in   kept-year day-count table
//   AD        in   daily seasonal shape (365)
//   term      in   seasonal amplitude of day d of month m: term(m, d)
//   DV        in   daily values (station, kept year, month, day)
//   DVc       out  corrected days of kept year y: DV + AD(t) x term(m, d) - mean
//   withMean  in   mean = the sum of AD(t) x term over the days of the year, in day order,
//                  divided by their number (365 or 366); otherwise 0
// t is the day of the year without 29 February, so 29 February takes 28 February's shape.
#include "temperature_daily/td.h"

namespace homog {

void seasonalDayCorrection(int s, int y, const Int2& DCK, const Real1& AD, const std::function<float(int m, int d)>& term,
                           const Real4& DV, Real4& DVc, bool withMean) {
  float mean = 0.0f;
  if (withMean) {
    float sum = 0.0f;
    int n = 0;
    forDaysOfYear(DCK, y, [&](int m, int d, int t) {
      sum += AD(t) * term(m, d);
      ++n;
    });
    mean = sum / static_cast<float>(n);
  }
  forDaysOfYear(DCK, y, [&](int m, int d, int t) { DVc(s, y, m, d) = DV(s, y, m, d) + AD(t) * term(m, d) - mean; });
}

}  // namespace homog
