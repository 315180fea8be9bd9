// noredup: network thinning of one season set of the precipitation programs, then the
// conversion of the surviving month positions into kept year and month.
//   NS        in      number of stations
//   cF1, cL1  in      homogenized period (kept indices)
//   PF, PL    in      coherent period
//   cntIn     in      break count of the detection (-1: not examined); not changed
//   cntOut    out     the set's count after thinning
//   pos       in-out  the set's month positions (station, 0..120), list ends included
//   py, pm    out     kept year and month of entries 0..count + 1 (position 0: year 0, month 12)
//   size      in      detection sizes (station, break); not changed (a copy is thinned)
//   secIn     in      detection sections; not changed
//   secOut    out     the set's sections
//   ncandIn   in      length of the network candidate list (0 in season mode 1)
//   ncandOut  out     the set's candidate count
//   idx       in-out  the set index list, compacted with every removal
//   w         in      simultaneity window (months)
// At each month position o = PF x 12 + w + 1 .. PL x 12 - w - 1 a station is active when
// lo + w < o < hi - w (lo = (cF1 - 1) x 12, hi = cL1 x 12). While the active stations with a
// break within o - w .. o + w number at least half the active ones less 0.1, the break of an
// active station in that window with the smallest weight size x (next entry - previous entry)
// is removed (the first on ties; only weights below 1e8 count); none: " Multiple high breaks
// at the same position (?)". The conversion stops the run with " The total number of breaks
// is too high (?)" when the set's breaks and end entries reach 4000.
// How it differs from the core's noredun: the scanned range, the weight (the span between the
// neighbouring entries times the size instead of (p - a)(b - p)/(b - a) times the size), the
// candidates (only active stations, one class), the set index list kept in step, entry 0
// converted too, and the 4000 limit.
#include "precipitation/pr.h"

namespace homog {

void noredup(int NS, const Int1& cF1, const Int1& cL1, int PF, int PL, const Int1& cntIn, Int1& cntOut, Int2& pos,
             Int2& py, Int2& pm, const Real2& size, const Int2& secIn, Int2& secOut, int ncandIn, int& ncandOut,
             Int1& idx, int w) {
  const Dim S{1, NS};
  Real2 sz({S, Dim{1, kBreakSlots}});
  ncandOut = ncandIn;
  for (int s = 1; s <= NS; ++s) {
    cntOut(s) = cntIn(s);
    for (int j = 1; j <= cntIn(s); ++j) {
      secOut(s, j) = secIn(s, j);
      sz(s, j) = size(s, j);
    }
  }
  auto active = [&](int s, int o) { return cntOut(s) >= 0 && (cF1(s) - 1) * 12 + w < o && o < cL1(s) * 12 - w; };

  for (int o = PF * 12 + w + 1; o <= PL * 12 - w - 1; ++o) {
    int t = 0, u = 0;
    for (int s = 1; s <= NS; ++s) {
      if (!active(s, o)) continue;
      ++t;
      for (int j = 1; j <= cntOut(s); ++j) {
        if (pos(s, j) >= o - w && pos(s, j) <= o + w) {
          ++u;
          break;
        }
      }
    }
    while (static_cast<float>(u) >= static_cast<float>(t) / 2.0f - 0.1f) {
      float best = 100000000.0f;
      int bs = 0, bj = 0, rank = 0, before = 0;
      for (int s = 1; s <= NS; ++s) {
        if (active(s, o)) {
          for (int j = 1; j <= cntOut(s); ++j) {
            const int p = pos(s, j);
            if (p < o - w || p > o + w) continue;
            const float weight = sz(s, j) * static_cast<float>(pos(s, j + 1) - pos(s, j - 1));
            if (weight < best) {
              best = weight;
              bs = s;
              bj = j;
              rank = before + j;
            }
          }
        }
        if (cntOut(s) > 0) before += cntOut(s);
      }
      if (bs == 0) fatal(Record() << " Multiple high breaks at the same position (?)");
      const int n = cntOut(bs);
      for (int j = bj; j <= n; ++j) pos(bs, j) = pos(bs, j + 1);
      for (int j = bj; j < n; ++j) {
        sz(bs, j) = sz(bs, j + 1);
        secOut(bs, j) = secOut(bs, j + 1);
      }
      cntOut(bs) = n - 1;
      for (int r = rank; r < ncandOut; ++r) idx(r) = idx(r + 1);
      --ncandOut;
      --u;
    }
  }

  int total = 0;
  for (int s = 1; s <= NS; ++s) {
    if (cntOut(s) < 0) continue;
    for (int e = 0; e <= cntOut(s) + 1; ++e) {
      if (e >= 1 && ++total >= kMaxCandidates) fatal(Record() << " The total number of breaks is too high (?)");
      const int p = pos(s, e);
      py(s, e) = p == 0 ? 0 : keptOfPos(p);
      pm(s, e) = p == 0 ? 12 : monthOfPos(p);
    }
  }
}

}  // namespace homog
