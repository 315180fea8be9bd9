// Calendar tables of the daily programs.
//   leapFebruary(year)        February of the calendar year has 29 days
//   makeDayCounts(NY, base)   day-count table ND(y, m) of network years y = 1..NY
//                             (calendar year base + y)
//   dayOfYear(m, d)           day of the year without 29 February
//   makeDailyShape(A12)       daily seasonal shape AD(1..365) from the seasonal shape
#include "core/rundata/rundata.h"

namespace homog {

bool leapFebruary(int year) { return year % 4 == 0 && year != 1800 && year != 1900; }

Int2 makeDayCounts(int NY, int baseYear) {
  Int2 ND({Dim{1, NY}, Dim{1, 12}});
  for (int y = 1; y <= NY; ++y) {
    for (int m = 1; m <= 12; ++m) ND(y, m) = kStandardMonthDays[m];
    if (leapFebruary(baseYear + y)) ND(y, 2) = 29;
  }
  return ND;
}

int dayOfYear(int m, int d) {
  int doy = 0;
  for (int c = 1; c < m; ++c) doy += kStandardMonthDays[c];
  return doy + (m == 2 && d > 28 ? 28 : d);
}

Real1 makeDailyShape(const Real1& A12) {
  Real1 AD({Dim{1, 365}});
  for (int d = 1; d <= 365; ++d) {
    const int t = d <= 14 ? d + 365 : d;  // 1..14 January follow 31 December
    int q = 1;
    while (q < 12 && kMidMonthDays[q + 1] <= t) ++q;
    const float w = static_cast<float>(t - kMidMonthDays[q]) /
                    static_cast<float>(kMidMonthDays[q + 1] - kMidMonthDays[q]);
    const int q1 = q == 12 ? 1 : q + 1;
    AD(d) = A12(q1) * w + (1.0f - w) * A12(q);
  }
  return AD;
}

}  // namespace homog
