// noredun: thins the breaks that many stations show at nearly the same month, then turns the
// month positions into break years and months.
//   ns        in      number of stations
//   cF1, cL1  in      homogenized period (kept indices); cL1 = 0: none
//   PF, PL    in      coherent period (kept indices)
//   cnt       in-out  break count per station (-1: no homogenized period)
//   pos       in-out  month positions (station, 0..120), list ends at 0 and count + 1
//   py        out     kept index of entries 1..count + 1 (entry 0 is not written)
//   pm        out     month 1..12 of entries 1..count + 1 (entry 0 is not written)
//   size      in-out  break sizes (station, 1..120)
//   sec       in-out  break sections
//   cls       in-out  break classes: 2 goes first, then 1, then 0
//             (a second form takes neither sections nor classes: every break one class)
//   w         in      simultaneity window (months)
// At every month position o of the coherent period, while the stations with a break within
// o - w .. o + w number at least half of the active stations less 0.1, the break of the
// lowest-priority class with the smallest break weight ((p - a)(b - p) div (b - a)) x size is
// removed (a, b the neighbouring list entries). No removable break, or 7200 list entries in
// the network, is fatal.
#include "core/breaklists/breaklists.h"

namespace homog {

namespace {

// The thinning and the conversion on a list whose sections and classes may be absent
// (null): without classes every break belongs to one class.
void thinAndConvert(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt,
                    Int2& pos, Int2& py, Int2& pm, Real2& size, Int2* sec, Int2* cls, int w) {
  auto lo = [&](int s) { return (cF1(s) - 1) * 12; };
  auto hi = [&](int s) { return cL1(s) * 12; };

  // Class search order; a list without classes is searched once, whatever its entries hold.
  const int byClass[3] = {2, 1, 0};
  const int nClassPasses = cls ? 3 : 1;

  for (int o = 12 * PF + w - 11; o <= 12 * PL - w - 1; ++o) {
    int active = 0;
    int simult = 0;
    for (int s = 1; s <= ns; ++s) {
      if (!(lo(s) + w < o && o < hi(s) - w)) continue;
      ++active;
      for (int j = 1; j <= cnt(s); ++j) {
        if (pos(s, j) >= o - w && pos(s, j) <= o + w) {
          ++simult;
          break;
        }
      }
    }
    const float threshold = static_cast<float>(active) / 2.0f - 0.1f;
    // Without an active station there is nothing shared to thin.
    while (simult > 0 && static_cast<float>(simult) >= threshold) {
      int bestSt = 0;
      int bestJ = 0;
      for (int c = 0; c < nClassPasses && bestSt == 0; ++c) {
        float best = 100000000.0f;
        for (int s = 1; s <= ns; ++s) {
          if (!(lo(s) < o && o < hi(s))) continue;
          for (int j = 1; j <= cnt(s); ++j) {
            const int p = pos(s, j);
            if (p < o - w || p > o + w) continue;
            if (cls && (*cls)(s, j) != byClass[c]) continue;
            const int a = pos(s, j - 1);
            const int b = pos(s, j + 1);
            const float weight = static_cast<float>((p - a) * (b - p) / (b - a)) * size(s, j);
            if (weight < best) {
              best = weight;
              bestSt = s;
              bestJ = j;
            }
          }
        }
      }
      if (bestSt == 0) fatal(Record() << " Multiple high breaks at the same position (?)");
      const int n = cnt(bestSt);
      for (int j = bestJ; j <= n; ++j) pos(bestSt, j) = pos(bestSt, j + 1);
      for (int j = bestJ; j < n; ++j) {
        size(bestSt, j) = size(bestSt, j + 1);
        if (sec) (*sec)(bestSt, j) = (*sec)(bestSt, j + 1);
        if (cls) (*cls)(bestSt, j) = (*cls)(bestSt, j + 1);
      }
      cnt(bestSt) = n - 1;
      --simult;
    }
  }

  int total = 0;
  for (int s = 1; s <= ns; ++s) {
    for (int t = 1; t <= cnt(s) + 1; ++t) {
      py(s, t) = keptOfPos(pos(s, t));
      pm(s, t) = monthOfPos(pos(s, t));
      ++total;
      if (total >= 7200) fatal(Record() << " The total number of breaks is too high (?)");
    }
  }
}

}  // namespace

void noredun(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& size, Int2& sec, Int2& cls, int w) {
  thinAndConvert(ns, cF1, cL1, PF, PL, cnt, pos, py, pm, size, &sec, &cls, w);
}

void noredun(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& size, int w) {
  thinAndConvert(ns, cF1, cL1, PF, PL, cnt, pos, py, pm, size, nullptr, nullptr, w);
}

}  // namespace homog
