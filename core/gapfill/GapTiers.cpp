// gapTiers: neighbour tiers of one station-year for the gap fillings.
//   s        in      candidate station
//   NS       in      number of stations (ranks 1..NS)
//   IDX      in      neighbour ranking, station numbers (station, rank)
//   R2s      in      neighbour ranking, squared correlations (station, rank), descending
//   windows  in      overlap windows in the order they are tried; window i gives tier i with
//                    weight windows[i].weight x r^2
//   adm      in      common-value counts for admission
//   step     in      adds the common values of step v of window R (lower year, then upper
//                    year) of a list of neighbours to their counts
//   tiers    in-out  out: the tier entries, in the order they joined; the rest is work area
// Ranks are examined while r^2 >= 0.01. Each window starts its counts afresh; after every
// step a count above adm.tier1Above admits the neighbour to tier 1, and in every window but
// the first a count of at least adm.atLeast admits it to that window's tier. The first window
// admits to tier 1 only when it is complete. A neighbour joins at most one tier; the offset
// is each sum divided by the count at admission.
// Every examined neighbour needs the first step of the first window, and most are admitted
// after it; that step is taken for all of them in one call, before the ranks are examined
// (each neighbour's counts start afresh, so the order of the neighbours does not matter).
#include "core/gapfill/gapfill.h"

namespace homog {

void gapTiers(int s, int NS, const Int2& IDX, const Real2& R2s, const std::vector<GapWindow>& windows,
              const GapAdmission& adm, const GapStep& step, GapTiers& tiers) {
  tiers.clear();
  auto& nbrs = tiers.nbrs;
  nbrs.clear();
  int ranks = 0;  // ranks examined: 1..ranks
  for (int r = 1; r <= NS; ++r) {
    if (R2s(s, r) < 0.01f) break;
    ranks = r;
    const int n = IDX(s, r);
    if (n >= 1 && n <= NS) nbrs.push_back(n);  // else no station at this rank
  }
  if (nbrs.empty() || windows.empty()) return;

  const std::size_t slots = static_cast<std::size_t>(NS) + 1;
  tiers.first.assign(slots, GapCommon{});
  tiers.walk.assign(slots, GapCommon{});
  step(nbrs, windows.front().R, 1, tiers.first);

  const int nw = static_cast<int>(windows.size());
  for (int r = 1; r <= ranks; ++r) {
    const float r2 = R2s(s, r);
    const int n = IDX(s, r);
    if (n < 1 || n > NS) continue;
    const std::span<const int> one(&n, 1);
    GapCommon& acc = tiers.walk[static_cast<std::size_t>(n)];
    for (int i = 0; i < nw; ++i) {
      const int R = windows[static_cast<std::size_t>(i)].R;
      acc = GapCommon{};
      int joined = -1;
      for (int v = 1; v <= R; ++v) {
        if (i == 0 && v == 1) {
          acc = tiers.first[static_cast<std::size_t>(n)];
        } else {
          step(one, R, v, tiers.walk);
        }
        if (acc.c > adm.tier1Above) {
          joined = 0;
          break;
        }
        if (i > 0 && acc.c >= adm.atLeast) {
          joined = i;
          break;
        }
      }
      if (joined < 0 && i == 0 && acc.c >= adm.atLeast) joined = 0;
      if (joined >= 0) {
        const float c = static_cast<float>(acc.c);
        tiers.tier[joined + 1].push_back(
            GapEntry{n, windows[static_cast<std::size_t>(joined)].weight * r2, acc.a / c, acc.b / c});
        break;
      }
    }
  }
}

}  // namespace homog
