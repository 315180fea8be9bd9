// noreduy2: reduces the pre-detected breaks of one component for the stations of a
// pre-homogenization sub-network.
//   ns         in   number of stations of the sub-network
//   cF1, cL1   in   clipped period of each station (kept indices); cL1 = 0: excluded
//   PF, PL     in   coherent period of the sub-network
//   cntIn      in   input break count per station
//   posIn      in   input positions (station, 0..70): kept indices, list ends at 0, count + 1
//   size       in   squared shift of each break (station, 1..70), one component
//   sec        in   section of each break
//   sd         in   section standard deviations of that component (station, 1..80)
//   cntOut     out  output break count (the input count for an excluded station)
//   posOut     out  output positions (written only for stations with a clipped period)
//   threshold  in   significance threshold of the component and pass
//   att        in   significance table
// 1. Per station: while the smallest significance value tproba(l1, l2, squared shift, sd) of
//    its breaks is at or below the threshold, that break goes (the earliest on ties).
// 2. Per kept year y = PF + 2 .. PL - 3, with the active stations (cF1 + 2 <= y <= cL1 - 3):
//    while the active stations with a break at y number at least half of them less 0.1, the
//    break at y of smallest break weight goes;
// 3. then, when every active station has a break at y - 1, y or y + 1, the lightest such break
//    goes (a station's scan ends at its first break that lowers the running minimum).
// The input list is left unchanged; sizes and sections are reduced in a work copy.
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

// The three steps on the list cnt/pos with the work arrays size/sec, in place. With
// allStations the significance reduction also runs for stations without a clipped period.
void reduce(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
            Real2& size, Int2& sec, const Real2& sd, float threshold,
            const SignificanceTable& att, bool allStations) {
  // 1. Significance reduction per station.
  for (int s = 1; s <= ns; ++s) {
    if (!allStations && cL1(s) == 0) continue;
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

  auto active = [&](int s, int y) { return cF1(s) + 2 <= y && y <= cL1(s) - 3; };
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

}  // namespace

void noreduy2(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, const Int1& cntIn,
              const Int2& posIn, const Real2& size, const Int2& sec, const Real2& sd,
              Int1& cntOut, Int2& posOut, float threshold, const SignificanceTable& att) {
  // Work copies of the sizes and sections; the caller's input list stays as it is.
  Real2 workSize = size;
  Int2 workSec = sec;
  for (int s = 1; s <= ns; ++s) {
    const int n = cntIn(s);
    cntOut(s) = n;
    if (cL1(s) == 0) continue;
    for (int j = 0; j <= n + 1; ++j) posOut(s, j) = posIn(s, j);
  }
  reduce(ns, cF1, cL1, PF, PL, cntOut, posOut, workSize, workSec, sd, threshold, att, false);
}

}  // namespace homog
