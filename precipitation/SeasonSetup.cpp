// seasonSetup: month-type table, season mode and season-dependent method parameters from the
// snowy season of the dialogue.
//   first, last  in      first and last snowy month as answered (1..12; 13, 14: none)
//   type         out     type(m) = 1 ordinary month, 2 month of the snowy season
//   mode         out     1 one annual series, 2 an ordinary-season and a snowy-season series
//   mp           in-out  detection penalty factor (1.4 in mode 1, 1.0 in mode 2); in mode 2
//                        also the second-component divisor (12 - n)/n, n the snowy months,
//                        and the second pre-homogenization threshold 1.65
// A season over December wraps; one of more than 9 months is no season (mode 1); one of one
// or two months is widened by a month on each side.
#include "precipitation/pr.h"

namespace homog {

void seasonSetup(int first, int last, Int1& type, int& mode, PrecipParams& mp) {
  for (int m = 1; m <= 12; ++m) type(m) = 1;
  mode = 1;
  mp.detectPenalty = 1.4f;
  if (first > 12) return;
  int F = first, L = last;
  if (L < F) L = L + 12;
  int n = L - F + 1;
  if (n > 9) return;
  if (n <= 2) {
    F = F - 1;
    L = L + 1;
    n = n + 2;
  }
  if (F == 0) {
    F = 12;
    L = L + 12;
  }
  mode = 2;
  for (int j = F; j <= L; ++j) type(j > 12 ? j - 12 : j) = 2;
  mp.detectPenalty = 1.0f;
  mp.preSig2 = 1.65f;
  mp.secondDivisor = static_cast<float>(12 - n) / static_cast<float>(n);
}

}  // namespace homog
