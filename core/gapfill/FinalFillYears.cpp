// finalFillYears: the walk of the final gap fillings over the station-years of the network
// axis.
//   NS, NY, K  in   number of stations, network years, kept years
//   L1         in   last kept index of each station period; a station with 0 is skipped
//   inv        in   kept index of each network year 1..NY, 0 for a dropped year
//   s, y, ky   out  the station, the network year and its kept index (0: dropped) of the
//                   call of year()
//   kt, mt     out  term position: in a kept year (ky, 1) (the filling takes the month of the
//                   filled value), in a dropped year January of the next kept year, after the
//                   last kept year December of kept year K
//   year       in   called for every station-year, network years NY down to 1
// Without kept years nothing is walked: there are no correction terms to take off.
#include "core/gapfill/gapfill.h"

namespace homog {

void finalFillYears(int NS, int NY, int K, const Int1& L1, const Int1& inv, int& s, int& y, int& ky, int& kt,
                    int& mt, const std::function<void()>& year) {
  if (K == 0) return;
  for (s = 1; s <= NS; ++s) {
    if (L1(s) == 0) continue;
    kt = K;
    mt = 12;
    for (y = NY; y >= 1; --y) {
      ky = inv(y);
      if (ky != 0) {
        kt = ky;
        mt = 1;
      }
      year();
    }
  }
}

}  // namespace homog
