// gapTiers: neighbour tiers of one station-year for the gap fillings.
//   s        in   candidate station
//   NS       in   number of stations (ranks 1..NS)
//   IDX      in   neighbour ranking, station numbers (station, rank)
//   R2s      in   neighbour ranking, squared correlations (station, rank), descending
//   windows  in   overlap windows in the order they are tried; window i gives tier i with
//                 weight windows[i].weight x r^2
//   adm      in   common-value counts for admission
//   step     in   adds the common values of step v of window R (lower year, then upper year)
//                 of neighbour n to the counts
//   tiers    out  the tier entries, in the order they joined
// Ranks are examined while r^2 >= 0.01. Each window starts its counts afresh; after every
// step a count above adm.tier1Above admits the neighbour to tier 1, and in every window but
// the first a count of at least adm.atLeast admits it to that window's tier. The first window
// admits to tier 1 only when it is complete. A neighbour joins at most one tier; the offset
// is each sum divided by the count at admission.
#include "core/gapfill/gapfill.h"

namespace homog {

void gapTiers(int s, int NS, const Int2& IDX, const Real2& R2s, const std::vector<GapWindow>& windows,
              const GapAdmission& adm, const GapStep& step, GapTiers& tiers) {
  tiers.clear();
  const int nw = static_cast<int>(windows.size());
  for (int r = 1; r <= NS; ++r) {
    const float r2 = R2s(s, r);
    if (r2 < 0.01f) break;
    const int n = IDX(s, r);
    if (n < 1 || n > NS) continue;  // no station at this rank
    auto join = [&](int window, const GapCommon& acc) {
      const float c = static_cast<float>(acc.c);
      tiers.tier[window + 1].push_back(GapEntry{n, windows[static_cast<std::size_t>(window)].weight * r2,
                                                acc.a / c, acc.b / c});
    };
    for (int i = 0; i < nw; ++i) {
      const int R = windows[static_cast<std::size_t>(i)].R;
      GapCommon acc;
      int joined = -1;
      for (int v = 1; v <= R; ++v) {
        step(n, R, v, acc);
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
        join(joined, acc);
        break;
      }
    }
  }
}

}  // namespace homog
