// mergeClasses: the classes of the breaks that a merge of the break lists (noredin) takes.
//   ns      in      number of stations
//   first   in      true for the first merge after the main detection, false for the second
//                   merge after the secondary detection
//   stCnt   in      short-term IH list counts (the candidates)
//   stCls   out     candidate classes (station, 1..180): 2 in the first merge (ends of the
//                   short-term inhomogeneities of the pre-homogenization), 0 in the second
//                   (new candidates of the secondary detection)
//   cntDet  in-out  count of the existing breaks: the main detection's (first merge), the
//                   merged list's count (second merge)
//   clsDet  out     classes of the existing breaks: 1 (first merge), the merged list's (second)
//   cnt, cls in     the merged list and its classes (read in the second merge only)
#include "core/breaklists/breaklists.h"

namespace homog {

void mergeClasses(int ns, bool first, const Int1& stCnt, Int2& stCls, Int1& cntDet, Int2& clsDet, const Int1& cnt,
                  const Int2& cls) {
  for (int s = 1; s <= ns; ++s) {
    if (!first) cntDet(s) = cnt(s);
    for (int j = 1; j <= stCnt(s); ++j) stCls(s, j) = first ? 2 : 0;
    for (int j = 1; j <= cntDet(s); ++j) clsDet(s, j) = first ? 1 : cls(s, j);
  }
}

}  // namespace homog
