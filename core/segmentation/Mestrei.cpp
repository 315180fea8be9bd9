// mestrei: re-placement of the start and end of a short-term anomaly in a monthly window.
//   x      in   window values x(1..n), n <= 110
//   n      in   window length
//   r      in   provisional first month of the anomaly (1: it begins at the window start)
//   s      in   provisional last month of the anomaly (n: it runs to the window end)
//   m0     in   calendar month of x(1) minus 1 (0..11)
//   shape  in   seasonal shape, shape(1..12)
//   nbrk   out  1 or 2
//   pos    out  pos(1) first break, pos(2) second break (n with one break), pos(3) = n with
//               two breaks; 3 entries
//   tl     in   seasonal-fit minimum segment
//   w      in   boundary search half-width
// The first break lies in max(1, r - w) .. r - 1 (the anomaly may start up to w - 1 months
// earlier, never later), the second in s .. s + w - 1 (it may end up to w - 1 months later),
// on hawksz costs of every segment length. One break is searched when r = 1 or s = n; with
// two breaks the last segment keeps at least 3 values. When r = 1 and s = n together, or
// when no admissible position exists, the provisional bounds are returned: breaks r - 1 and
// s (one break: s when r = 1 and s < n, else r - 1).
#include <algorithm>
#include <vector>

#include "core/segmentation/segmentation.h"

namespace homog {

void mestrei(const Real1& x, int n, int r, int s, int m0, const Real1& shape, int& nbrk,
             Int1& pos, int tl, int w) {
  const bool oneBreak = r == 1 || s == n;
  auto provisional = [&]() {
    if (oneBreak) {
      // From the window start the anomaly ends at s; otherwise it begins after r - 1.
      nbrk = 1;
      pos(1) = r == 1 && s < n ? s : r - 1;
      pos(2) = n;
    } else {
      nbrk = 2;
      pos(1) = r - 1;
      pos(2) = s;
      pos(3) = n;
    }
  };

  const int firstLo = std::max(1, r - w);
  const int firstHi = r - 1;
  const int secondLo = s;
  const int secondHi = std::min(s + w - 1, n - 1);

  if (r == 1 && s == n) {
    provisional();
    return;
  }

  Real2 cost({Dim{1, n}, Dim{1, n}});
  hawksz(x, n, 1, cost, m0, shape, tl);

  // Best single break p for the stretch 1..i among the admissible positions below i.
  auto bestSplit = [&](int i, bool withSecondRange, float& e, int& q) {
    e = 10000000.0f;
    q = 0;
    auto consider = [&](int p) {
      if (p < 1 || p >= i) return;
      if (q == 0) q = p;
      const float v = cost(1, p) + cost(p + 1, i);
      if (v < e) {
        e = v;
        q = p;
      }
    };
    for (int p = firstLo; p <= firstHi; ++p) consider(p);
    if (withSecondRange)
      for (int p = secondLo; p <= secondHi; ++p) consider(p);
  };

  if (oneBreak) {
    float e;
    int q;
    bestSplit(n, true, e, q);
    if (q == 0) {
      provisional();
      return;
    }
    nbrk = 1;
    pos(1) = q;
    pos(2) = n;
    return;
  }

  // Two breaks: the end t of the anomaly with the smallest E(t) + cost(t + 1, n).
  const int tHi = std::min(s + w - 1, n - 3);
  float bestSum = 10000000.0f;
  int bestT = 0;
  int bestQ = 0;
  for (int t = secondLo; t <= tHi; ++t) {
    float e;
    int q;
    bestSplit(t, false, e, q);
    if (q == 0) continue;
    if (bestT == 0) {
      bestT = t;
      bestQ = q;
    }
    const float v = e + cost(t + 1, n);
    if (v < bestSum) {
      bestSum = v;
      bestT = t;
      bestQ = q;
    }
  }
  if (bestT == 0) {
    provisional();
    return;
  }
  nbrk = 2;
  pos(1) = bestQ;
  pos(2) = bestT;
  pos(3) = n;
}

}  // namespace homog
