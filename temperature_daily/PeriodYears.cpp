// periodYears: network years of the ends of each station period, for the spatial-correlation
// file.
//   NS       in   number of stations
//   KY       in   kept-year map (0..)
//   F1, L1   in   station period (kept indices)
//   first    out  KY(F1(s)), station 1..NS
//   last     out  KY(L1(s))
#include "temperature_daily/td.h"

namespace homog {

void periodYears(int NS, const Int1& KY, const Int1& F1, const Int1& L1, Int1& first, Int1& last) {
  first = Int1({Dim{1, NS}});
  last = Int1({Dim{1, NS}});
  for (int s = 1; s <= NS; ++s) {
    first(s) = KY(F1(s));
    last(s) = KY(L1(s));
  }
}

}  // namespace homog
