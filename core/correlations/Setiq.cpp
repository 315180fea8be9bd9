// setiq: data-availability table of every station.
//   NS       in   number of stations
//   F1, L1   in   station periods (kept indices; L1 = 0: no period, nothing is written)
//   Q        in   kept-axis quality flags
//   IQ       out  IQ(s, a, b) = 1 when kept years a..b of station s hold at least 12 months
//                 flagged 2, else 0; written for F1(s) <= a <= b <= L1(s)
//   minLen   in   minimum period length L: no start later than L1(s) - L gets a 1
#include "core/correlations/correlations.h"

namespace homog {

void setiq(int NS, const Int1& F1, const Int1& L1, const Int3& Q, Int3& IQ, int minLen) {
  for (int s = 1; s <= NS; ++s) {
    if (L1(s) == 0) continue;
    for (int a = F1(s); a <= L1(s); ++a) {
      for (int b = a; b <= L1(s); ++b) IQ(s, a, b) = 0;
    }
    for (int a = F1(s); a <= L1(s) - minLen; ++a) {
      int count = 0;
      int reached = 0;  // year in which the 12th flag-2 month lies
      for (int b = a; b <= L1(s) && reached == 0; ++b) {
        for (int m = 1; m <= 12; ++m) {
          if (Q(s, b, m) == 2 && ++count == 12) {
            reached = b;
            break;
          }
        }
      }
      if (reached == 0) continue;
      for (int b = reached; b <= L1(s); ++b) IQ(s, a, b) = 1;
    }
  }
}

}  // namespace homog
