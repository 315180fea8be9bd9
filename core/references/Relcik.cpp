// relcik: chooses the reference stations of one window of kept years of a candidate.
//   NS        in   number of stations
//   cand      in   candidate station
//   F1, L1    in   station periods (kept indices)
//   IQ        in   data-availability table
//   r2col     in   r2col(j) = R2(j, cand), j = 1..NS
//   y         in   window start; the window is y..y + L
//   L         in   minimum period length
//   minR2     in   minimum r^2 of a reference
//   r2three   in   r^2 level of which 3 references suffice
//   r2four    in   r^2 level of which 4 references suffice
//   sum       out  sum of the references' r^2 (members removed later included); 0 = rejected
//   c1, c2    out  common period of the candidate and the remaining references
//   memb      out  memb(j) = 1 for each reference, else 0
#include <algorithm>

#include "core/references/references.h"

namespace homog {

void relcik(int NS, int cand, const Int1& F1, const Int1& L1, const Int3& IQ, const Real1& r2col,
            int y, int L, float minR2, float r2three, float r2four, float& sum, int& c1, int& c2,
            Int1& memb) {
  sum = 0.0f;
  int countAll = 0, countFour = 0, countThree = 0;
  for (int i = 1; i <= NS; ++i) {
    memb(i) = 0;
    if (F1(i) <= y && L1(i) >= y + L && r2col(i) >= minR2) {
      memb(i) = 1;
      sum += r2col(i);
      ++countAll;
      if (r2col(i) >= r2four) {
        ++countFour;
        if (r2col(i) >= r2three) ++countThree;
      }
    }
  }
  while (countAll > 4 || countFour > 3 || countThree > 2) {
    c1 = F1(cand);
    c2 = L1(cand);
    for (int i = 1; i <= NS; ++i) {
      if (memb(i) == 1) {
        c1 = std::max(c1, F1(i));
        c2 = std::min(c2, L1(i));
      }
    }
    bool removed = false;
    for (int i = 1; i <= NS; ++i) {
      if (memb(i) == 1 && IQ(i, c1, c2) == 0) {
        memb(i) = 0;
        removed = true;
        --countAll;
        if (r2col(i) >= r2four) {
          --countFour;
          if (r2col(i) >= r2three) --countThree;
        }
      }
    }
    if (!removed) return;
  }
  sum = 0.0f;
}

}  // namespace homog
