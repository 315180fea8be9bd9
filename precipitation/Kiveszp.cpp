// kiveszp: removes the insignificant breaks of one season set.
//   NS     in      number of stations
//   cnt    in-out  the set's break count per station (-1: untouched)
//   PY, PM in-out  kept year and month lists (station, 0..120), list end included
//   sec    in-out  sections of the breaks (station, 1..120)
//   ncand  in-out  the set's candidate count: one less per removal
//   idx    in-out  set index list: the entry at the removed break's rank among the set's
//                  remaining breaks (stations in order, breaks in list order) goes
//   keep   in-out  keep flags: 1 keep, 0 insignificant; entry count + 1 must hold 1
//   val    in      significance values
// The rule of kivesz: of a run of two or more adjacent insignificant breaks only the one of
// smallest significance value goes; a lone insignificant break goes.
#include "precipitation/pr.h"

namespace homog {

void kiveszp(int NS, Int1& cnt, Int2& PY, Int2& PM, Int2& sec, int& ncand, Int1& idx, Int2& keep,
             const Real2& val) {
  int before = 0;  // breaks of the stations before the current one, already compacted
  int station = 0;
  removeInsignificantBreaks(
      NS, cnt, PY, PM, keep, val, [&](int s, int i) { sec(s, i) = sec(s, i + 1); },
      [&](int s, int j) {
        for (; station < s; ++station)
          if (station >= 1 && cnt(station) > 0) before += cnt(station);
        const int rank = before + j;
        for (int r = rank; r < ncand; ++r) idx(r) = idx(r + 1);
        --ncand;
      });
}

}  // namespace homog
