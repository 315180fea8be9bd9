// homogfop: main break detection of the precipitation programs.
//   NS       in   number of stations
//   cnt      out  break count per station (-1 without homogenized period)
//   cF1, cL1 in   homogenized period (kept indices; cL1 = 0: not examined)
//   pos1     out  month positions of set 1 (station, 0..120), entries 0..count + 1
//   pos2     out  month positions of set 2 (season mode 2)
//   candSt, candPos  out  network candidate list of season mode 2: station and month position
//                 of every break, stations in order, breaks in list order
//   idx1, idx2 out set index lists of season mode 2: entry r = r
//   ncand    out  length of the candidate list (0 in season mode 1)
//   NSEC, SF, SL  in  reference sections
//   D        in   difference series: 13 (and 14 in mode 2) for detection, 1..12 for dating
//   size     out  (station, break): squared shift (mode 1) or joint score (mode 2)
//   sec      out  (station, break): section of each break
//   mode     in   season mode; type in month-type table
//   width    in   dating search width (24); margin in break context margin (9)
//   divisor  in   second-component divisor (mode 2); penalty in detection penalty factor
// Month positions: (kept index - 1) x 12 + month of the last month before each break; the
// list ends are (cF1 - 1) x 12 and cL1 x 12. A candidate list reaching 4000 entries stops
// the run with " The total number of breaks is too high (?)", as the thinning does.
#include "precipitation/pr.h"

namespace homog {

void homogfop(int NS, Int1& cnt, const Int1& cF1, const Int1& cL1, Int2& pos1, Int2& pos2, Int1& candSt,
              Int1& candPos, Int1& idx1, Int1& idx2, int& ncand, const Int1& NSEC, const Int2& SF,
              const Int2& SL, const Real4& D, Real2& size, Int2& sec, int mode, const Int1& type, int width,
              int margin, float divisor, float penalty) {
  const Dim S{1, NS};
  Int2 yl({S, Dim{0, kYearListSlots}});
  Int2 pos({S, Dim{0, kBreakSlots}});
  for (int s = 1; s <= NS; ++s) {
    if (cL1(s) == 0) {
      cnt(s) = -1;
      continue;
    }
    int n = 0;
    if (mode == 1) {
      maindetu(s, cF1, cL1, n, yl, NSEC, SF, SL, D, size, sec, margin, penalty);
    } else {
      maindetb(s, cF1, cL1, n, yl, NSEC, SF, SL, D, size, sec, margin, divisor, penalty);
    }
    cnt(s) = n;
  }
  hopontu(NS, cnt, yl, pos, NSEC, SF, SL, D, width);
  for (int s = 1; s <= NS; ++s) {
    if (cnt(s) < 0) continue;
    pos(s, 0) = cF1(s) * 12 - 12;
    pos(s, cnt(s) + 1) = cL1(s) * 12;
  }
  ncand = 0;
  for (int s = 1; s <= NS; ++s) {
    if (cnt(s) < 0) continue;
    if (mode == 1) {
      for (int p = 0; p <= cnt(s) + 1; ++p) pos1(s, p) = pos(s, p);
      continue;
    }
    for (int p = 1; p <= cnt(s); ++p) {
      if (ncand + 1 >= kMaxCandidates) fatal(Record() << " The total number of breaks is too high (?)");
      ++ncand;
      candSt(ncand) = s;
      candPos(ncand) = pos(s, p);
      idx1(ncand) = ncand;
      idx2(ncand) = ncand;
    }
  }
  if (mode == 2) separp(NS, cnt, pos, pos1, pos2, type);
}

}  // namespace homog
