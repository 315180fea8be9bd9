// ratioCommonDays: common days of one window year for the daily ratio gap fillings.
//   s      in      candidate station
//   n      in      neighbour station
//   j      in      year index into V (kept or network axis)
//   z      in      year index into F (the flags may lie on the other axis)
//   F      in      day flags or codes: days where both are at most 2 count
//   V      in      daily values
//   ND     in      day counts (year, month); row = the year's row in it
//   acc    in-out  count c, neighbour sum a, candidate sum b
// In every month the days are walked from day 1; the month ends at its first day on which
// either station's flag is above 2.
#include "precipitation/pr.h"

namespace homog {

void ratioCommonDays(int s, int n, int j, int z, const Flag4& F, const Real4& V, const Int2& ND, int row,
                     GapCommon& acc) {
  for (int mm = 1; mm <= 12; ++mm) {
    const int nd = ND(row, mm);
    for (int dd = 1; dd <= nd; ++dd) {
      if (F(n, z, mm, dd) > 2 || F(s, z, mm, dd) > 2) break;
      acc.c = acc.c + 1;
      acc.a = acc.a + V(n, j, mm, dd);
      acc.b = acc.b + V(s, j, mm, dd);
    }
  }
}

}  // namespace homog
