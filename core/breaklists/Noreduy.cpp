// noreduy: reduces the pre-detected breaks of one component of a pre-homogenization
// sub-network in place.
//   ns          in      number of stations of the sub-network
//   cF1, cL1    in      clipped period of each station (kept indices); cL1 = 0: excluded
//   PF, PL      in      coherent period of the sub-network
//   cnt         in-out  break count per station (-1: not examined, left untouched)
//   pos         in-out  positions (station, 0..70): kept indices, list ends at 0, count + 1
//   size        in-out  squared shift of each break (station, 1..70); work: reduced along
//   sec         in-out  section of each break; work: reduced along
//   sd          in      section standard deviations of the component (station, 1..80)
//   threshold   in      significance threshold of the component and pass
//   att         in      significance table
//   everyStation in     the significance reduction runs for every station (true) or only
//                       for stations with a clipped period (the form of noreduy2)
// 1. Per station: while the smallest significance value tproba(l1, l2, squared shift, sd) of
//    its breaks is at or below the threshold, that break goes (the earliest on ties); l1 and
//    l2 are the years since the previous and to the next list entry.
// 2. Per kept year y = PF + 2 .. PL - 3, with the active stations (count >= 0 and
//    cF1 + 2 <= y <= cL1 - 3): while the active stations with a break at y number at least
//    half of them less 0.1, the break at y of smallest break weight goes (lowest station on
//    ties);
// 3. then, when every active station has a break at y - 1, y or y + 1, the lightest such break
//    goes (a station's scan ends at its first break that lowers the running minimum).
// Removing a break moves the positions above it (upper list end included), the sizes and the
// sections down one place.
#include "core/breaklists/breaklists.h"
#include "core/statistics/statistics.h"

namespace homog {

namespace {

constexpr float kNoWeight = 100000000.0f;

// Break weight ((p - a)(b - p) div (b - a)) x size of entry j of a station's list.
float breakWeight(const Int2& pos, const Real2& size, int s, int j) {
  const int p = pos(s, j);
  const int a = pos(s, j - 1);
  const int b = pos(s, j + 1);
  return static_cast<float>((p - a) * (b - p) / (b - a)) * size(s, j);
}

// Removes entry j of station s: the positions above it (upper list end included), sizes and
// sections move down one place.
void removeEntry(Int1& cnt, Int2& pos, Real2& size, Int2& sec, int s, int j) {
  const int n = cnt(s);
  for (int i = j; i <= n; ++i) pos(s, i) = pos(s, i + 1);
  for (int i = j; i < n; ++i) {
    size(s, i) = size(s, i + 1);
    sec(s, i) = sec(s, i + 1);
  }
  cnt(s) = n - 1;
}

}  // namespace

void noreduy(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Real2& size, Int2& sec, const Real2& sd, float threshold,
             const SignificanceTable& att, bool everyStation) {
  // 1. Significance reduction per station.
  for (int s = 1; s <= ns; ++s) {
    if (!everyStation && cL1(s) == 0) continue;
    while (cnt(s) > 0) {
      float smallest = 0.0f;
      int at = 0;
      for (int p = 1; p <= cnt(s); ++p) {
        const float l1 = static_cast<float>(pos(s, p) - pos(s, p - 1));
        const float l2 = static_cast<float>(pos(s, p + 1) - pos(s, p));
        float val = 0.0f;
        tproba(l1, l2, size(s, p), sd(s, sec(s, p)), att, val);
        if (at == 0 || val < smallest) {
          smallest = val;
          at = p;
        }
      }
      if (smallest > threshold) break;
      removeEntry(cnt, pos, size, sec, s, at);
    }
  }

  auto active = [&](int s, int y) { return cnt(s) >= 0 && cF1(s) + 2 <= y && y <= cL1(s) - 3; };
  auto breakAt = [&](int s, int y) {
    for (int j = 1; j <= cnt(s); ++j) {
      if (pos(s, j) == y) return j;
    }
    return 0;
  };

  for (int y = PF + 2; y <= PL - 3; ++y) {
    // 2. Breaks shared exactly at y.
    int nActive = 0;
    int shared = 0;
    for (int s = 1; s <= ns; ++s) {
      if (!active(s, y)) continue;
      ++nActive;
      if (breakAt(s, y) > 0) ++shared;
    }
    const float half = static_cast<float>(nActive) / 2.0f - 0.1f;
    while (static_cast<float>(shared) >= half) {
      float best = kNoWeight;
      int bestSt = 0;
      int bestJ = 0;
      for (int s = 1; s <= ns; ++s) {
        if (!active(s, y)) continue;
        const int j = breakAt(s, y);
        if (j == 0) continue;
        const float weight = breakWeight(pos, size, s, j);
        if (weight < best) {
          best = weight;
          bestSt = s;
          bestJ = j;
        }
      }
      // Nothing left to remove ends the loop even where the count condition still holds.
      if (bestSt == 0) break;
      removeEntry(cnt, pos, size, sec, bestSt, bestJ);
      --shared;
    }

    // 3. A break near y at every active station: the lightest one goes.
    int near = 0;
    for (int s = 1; s <= ns; ++s) {
      if (!active(s, y)) continue;
      for (int j = 1; j <= cnt(s); ++j) {
        if (pos(s, j) >= y - 1 && pos(s, j) <= y + 1) {
          ++near;
          break;
        }
      }
    }
    if (nActive > 0 && near >= nActive) {
      float best = kNoWeight;
      int bestSt = 0;
      int bestJ = 0;
      for (int s = 1; s <= ns; ++s) {
        if (!active(s, y)) continue;
        bool lowered = false;
        for (int j = 1; j <= cnt(s) && !lowered; ++j) {
          for (int yy = y - 1; yy <= y + 1; ++yy) {
            if (pos(s, j) != yy) continue;
            const float weight = breakWeight(pos, size, s, j);
            if (weight < best) {
              best = weight;
              bestSt = s;
              bestJ = j;
              lowered = true;
              break;
            }
          }
        }
      }
      if (bestSt != 0) removeEntry(cnt, pos, size, sec, bestSt, bestJ);
    }
  }
}

}  // namespace homog
