// dailyMonthlyMeans: monthly means of a daily series on the network axis.
//   NS, NY   in   number of stations and of network years
//   ND       in   day-count table (network year, month)
//   Dh       in   daily values (station, network year, month, day)
//   returns       (station, network year, month): the mean of days 1..ND(y, m)
#include "temperature_daily/td.h"

namespace homog {

Real3 dailyMonthlyMeans(int NS, int NY, const Int2& ND, const Real4& Dh) {
  Real3 X({Dim{1, NS}, Dim{1, NY}, Dim{1, 12}});
  for (int s = 1; s <= NS; ++s)
    for (int y = 1; y <= NY; ++y)
      for (int m = 1; m <= 12; ++m) {
        float sum = 0.0f;
        for (int d = 1; d <= ND(y, m); ++d) sum += Dh(s, y, m, d);
        X(s, y, m) = sum / static_cast<float>(ND(y, m));
      }
  return X;
}

}  // namespace homog
