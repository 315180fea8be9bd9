// noredin: merges each station's candidate breaks into its break list.
//   ns         in      number of stations
//   K          in      number of kept years (not read)
//   cF1, cL1   in      homogenized period (kept indices); cL1 = 0: none
//   candCnt    in      candidate count per station (negative counts as 0)
//   cntBefore  in      break count before the merge (negative counts as 0)
//   cntAfter   out     break count after the merge; -1 for a station without homogenized period
//   candPos    in      candidate month positions (station, 1..180)
//   pos        in-out  break-list month positions (station, 0..120); list ends written
//   candSize   in      candidate sizes
//   size       in-out  break-list sizes (station, 1..120)
//   candSec    in      candidate sections
//   sec        in-out  break-list sections
//   candCls    in      candidate classes
//   clsBefore  in      break-list classes before the merge
//   clsAfter   out     break-list classes after the merge
//   m          in      shortest inhomogeneity length (months)
// Candidates closer than m months to a list end are dropped; the merged list is sorted by
// position (an accepted candidate precedes a break at the same month); of two neighbours
// closer than m months the higher class goes, on equal classes the smaller size, on equal
// sizes the later one. More than 119 breaks left is fatal.
#include <vector>

#include "core/breaklists/breaklists.h"
#include "core/statistics/statistics.h"

namespace homog {

namespace {

// Room for every candidate (180) and every break (119) of one station.
constexpr int kMergeArea = kMaxShortTerm + kMaxBreaks;

struct Entry {
  int pos;
  float size;
  int sec;
  int cls;
};

}  // namespace

void noredin(int ns, int /*K*/, const Int1& cF1, const Int1& cL1, const Int1& candCnt,
             const Int1& cntBefore, Int1& cntAfter, const Int2& candPos, Int2& pos,
             const Real2& candSize, Real2& size, const Int2& candSec, Int2& sec,
             const Int2& candCls, const Int2& clsBefore, Int2& clsAfter, int m) {
  std::vector<Entry> area, byPos;
  area.reserve(kMergeArea);
  byPos.reserve(kMergeArea);
  std::vector<int> keys(kMergeArea), sorted(kMergeArea), order(kMergeArea);
  for (int st = 1; st <= ns; ++st) {
    if (cL1(st) == 0) {
      cntAfter(st) = -1;
      continue;
    }
    const int lo = (cF1(st) - 1) * 12;
    const int hi = cL1(st) * 12;
    const int nCand = candCnt(st) < 0 ? 0 : candCnt(st);
    const int nOld = cntBefore(st) < 0 ? 0 : cntBefore(st);

    area.clear();
    for (int i = 1; i <= nCand; ++i) {
      const int p = candPos(st, i);
      if (p >= lo + m && p <= hi - m) {
        area.push_back({p, candSize(st, i), candSec(st, i), candCls(st, i)});
      }
    }
    for (int j = 1; j <= nOld; ++j) {
      area.push_back({pos(st, j), size(st, j), sec(st, j), clsBefore(st, j)});
    }

    // Stable ascending sort by position.
    int n = static_cast<int>(area.size());
    if (n > 0) {
      for (int i = 0; i < n; ++i) keys[i] = area[i].pos;
      rendin(keys.data(), sorted.data(), order.data(), n);
      byPos.clear();
      for (int i = 0; i < n; ++i) byPos.push_back(area[order[i] - 1]);
      area.swap(byPos);
    }

    // Thinning of close neighbours, from the top of the list down.
    for (int a = n - 1; a >= 1; --a) {
      const Entry& e1 = area[a - 1];
      const Entry& e2 = area[a];
      if (e2.pos - e1.pos >= m) continue;
      int drop;  // 1-based place of the entry that goes
      if (e1.cls != e2.cls) {
        drop = e1.cls > e2.cls ? a : a + 1;
      } else if (e1.size != e2.size) {
        drop = e1.size < e2.size ? a : a + 1;
      } else {
        drop = a + 1;
      }
      area.erase(area.begin() + (drop - 1));
      --n;
    }

    if (n > kMaxBreaks) fatal(Record() << " Too many IHs(?) in series: " << st);

    for (int j = 1; j <= n; ++j) {
      const Entry& e = area[j - 1];
      pos(st, j) = e.pos;
      size(st, j) = e.size;
      sec(st, j) = e.sec;
      clsAfter(st, j) = e.cls;
    }
    cntAfter(st) = n;
    pos(st, 0) = lo;
    pos(st, n + 1) = hi;
  }
}

}  // namespace homog
