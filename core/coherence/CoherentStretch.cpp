// coherentStretch: the latest stretch of kept years covered by enough stations, shared by the
// network-wide and the sub-network coherence checks.
//   ns           in   number of stations
//   K            in   number of kept years
//   first, last  in   station periods (kept indices); last = 0: none
//   L            in   minimum period length: year g is covered by a station when
//                     first + L <= g <= last
//   minCover     in   number of covering stations a year of the stretch needs
//   seekEarlier  in   go on scanning below the stretch for a second one
//   PF, PL       out  coherent period; (K, 0) when there is none
//   gap          out  1 when seekEarlier and a second stretch lies below, else 0
// Returns whether a stretch was found. The years are scanned from the latest station end
// down to the smallest station start + L - 1; PL is the first covered year met, and when
// the stretch closes at the uncovered year g, PF = g - L + 1.
#include "core/coherence/coherence.h"

namespace homog {

bool coherentStretch(int ns, int K, const Int1& first, const Int1& last, int L, int minCover,
                     bool seekEarlier, int& PF, int& PL, int& gap) {
  int pf = K;
  int pl = 0;
  gap = 0;
  for (int s = 1; s <= ns; ++s) {
    if (first(s) < pf) pf = first(s);
    if (last(s) > pl) pl = last(s);
  }
  PF = K;
  PL = 0;
  if (pl - pf < L) return false;

  enum { kNone, kOpen, kClosed } state = kNone;
  int foundFirst = pf;
  int foundLast = 0;
  for (int g = pl; g >= pf + L - 1; --g) {
    int covering = 0;
    for (int s = 1; s <= ns; ++s) {
      if (first(s) + L <= g && g <= last(s)) ++covering;
    }
    if (covering >= minCover) {
      if (state == kNone) {
        foundLast = g;
        state = kOpen;
      } else if (state == kClosed) {
        gap = 1;
        break;
      }
    } else if (state == kOpen) {
      foundFirst = g - L + 1;
      state = kClosed;
      if (!seekEarlier) break;
    }
  }
  if (state == kNone) return false;
  // A stretch still open at the end of the scan reaches down to the smallest station start
  // (the lowest year of the scan is covered by no station, so this does not occur).
  PF = foundFirst;
  PL = foundLast;
  return true;
}

}  // namespace homog
