// mergeBreakList: the break-list merge of the monthly drivers. The first merge classes the
// ends of the short-term inhomogeneities 2 and the detected breaks 1, merges them into the
// break list (noredin), thins and converts it (noredun) and sets the list starts (cF1 - 1,
// December); the second merge keeps the classes of the merged list, which becomes the
// existing list, classes the new short-term entries (the secondary detection's) 0 and merges
// and thins again.
//   a (in-out) run arrays: candidate list st*, detection list CNTdet, POS, SIZE, SEC, CLSdet,
//     merged list CNT, PY, PM, SIZE, SEC, CLS; cF1, cL1, PF, PL, K in
//   mp (in) shortest inhomogeneity length and simultaneity window
//   first (in) true for the first merge, false for the second
#include "temperature_monthly/tm.h"

namespace homog {

void mergeBreakList(MonthlyArrays& a, const MethodParams& mp, bool first) {
  const int NS = a.ns;
  mergeClasses(NS, first, a.stCNT, a.stCLS, a.CNTdet, a.CLSdet, a.CNT, a.CLS);
  noredin(NS, a.K, a.cF1, a.cL1, a.stCNT, a.CNTdet, a.CNT, a.stPOS, a.POS, a.stSIZE, a.SIZE, a.stSEC, a.SEC,
          a.stCLS, a.CLSdet, a.CLS, mp.shortestIH);
  noredun(NS, a.cF1, a.cL1, a.PF, a.PL, a.CNT, a.POS, a.PY, a.PM, a.SIZE, a.SEC, a.CLS, mp.simultaneityWindow);
  if (first) {
    for (int s = 1; s <= NS; ++s) {
      a.PY(s, 0) = a.cF1(s) - 1;
      a.PM(s, 0) = 12;
    }
  }
}

}  // namespace homog
