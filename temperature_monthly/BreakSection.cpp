// breakSection: the final reference section whose standard deviation a break of the merged
// list takes. A class-2 break (an end of a short-term inhomogeneity handed on by the
// pre-homogenization) carries a section number of the pre-homogenization's own sections, so
// it takes the first final section whose interior holds its kept year, else the first that
// contains it; classes 0 and 1 keep their own section.
//   a (in) run arrays: CLS, SEC, PY of the merged list and the final sections NSEC, SF, SL
//   s, j (in) station and break number
// Returns 0 when no final section contains the break.
#include "temperature_monthly/tm.h"

namespace homog {

int breakSection(const MonthlyArrays& a, int s, int j) {
  return a.CLS(s, j) != 2 ? a.SEC(s, j) : sectionHolding(a.NSEC, a.SF, a.SL, s, a.PY(s, j));
}

}  // namespace homog
