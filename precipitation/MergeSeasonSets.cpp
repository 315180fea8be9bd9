// mergeSeasonSets: the merged break list of season mode 2 that the result files print.
//   NS        in   number of stations
//   cL1       in   last kept index of the homogenized period (0: none, count stays -1)
//   candSt, candPos, ncand  in  network candidate list: station and month position
//   idx1, n1  in   set index list of the ordinary-season set and its length
//   idx2, n2  in   the same of the snowy-season set
//   flat1, flat2 in  the sizes of each set's surviving breaks in station and list order
//   cnt       out  merged break count per station (-1 without homogenized period)
//   PY, PM    out  kept year (p - 1) / 12 + 1 and month p mod 12 (0 read as 12) of each
//                  merged break, entries 1..count
//   size1, size2 out  the break's size in each set, 0 when the set does not keep it
// The candidates are walked in order; one kept by either set becomes a break of its
// station, each set's sizes being used up in candidate order.
#include <vector>

#include "precipitation/pr.h"

namespace homog {

void mergeSeasonSets(int NS, const Int1& cL1, const Int1& candSt, const Int1& candPos, int ncand, const Int1& idx1,
                     int n1, const Int1& idx2, int n2, const Real1& flat1, const Real1& flat2, Int1& cnt, Int2& PY,
                     Int2& PM, Real2& size1, Real2& size2) {
  std::vector<char> in1(static_cast<std::size_t>(ncand) + 1, 0), in2(static_cast<std::size_t>(ncand) + 1, 0);
  for (int r = 1; r <= n1; ++r) in1[static_cast<std::size_t>(idx1(r))] = 1;
  for (int r = 1; r <= n2; ++r) in2[static_cast<std::size_t>(idx2(r))] = 1;
  for (int s = 1; s <= NS; ++s) cnt(s) = cL1(s) > 0 ? 0 : -1;
  int next1 = 0, next2 = 0;
  for (int c = 1; c <= ncand; ++c) {
    const bool a = in1[static_cast<std::size_t>(c)] != 0, b = in2[static_cast<std::size_t>(c)] != 0;
    if (!a && !b) continue;
    const int s = candSt(c);
    const int k = ++cnt(s);
    PY(s, k) = keptOfPos(candPos(c));
    PM(s, k) = monthOfPos(candPos(c));
    size1(s, k) = a ? flat1(++next1) : 0.0f;
    size2(s, k) = b ? flat2(++next2) : 0.0f;
  }
}

}  // namespace homog
