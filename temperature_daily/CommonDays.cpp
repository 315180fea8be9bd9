// commonDays: the common days of two stations in one year of a daily overlap window.
//   acc    in-out  c += number of common days, a += sum of V(n) - V(s) over them
//   V      in      daily values (station, year, month, day) of the window's axis
//   F      in      day flags on the same axis
//   n, s   in      neighbour and candidate station
//   z      in      year index into V and F
//   ND     in      day counts (year, month) of that axis; row = the year's row in it
//   limit  in      a day is usable while the flags of both stations are at most limit
// In every month the days are walked from day 1; the month ends at its first unusable day.
#include "temperature_daily/td.h"

namespace homog {

void commonDays(GapCommon& acc, const Real4& V, const Flag4& F, int n, int s, int z, const Int2& ND, int row,
                int limit) {
  for (int mm = 1; mm <= 12; ++mm) {
    const int nd = ND(row, mm);
    for (int dd = 1; dd <= nd; ++dd) {
      if (F(n, z, mm, dd) > limit || F(s, z, mm, dd) > limit) break;
      acc.c = acc.c + 1;
      acc.a = acc.a + V(n, z, mm, dd) - V(s, z, mm, dd);
    }
  }
}

}  // namespace homog
