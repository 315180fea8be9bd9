// homogf3: main detection pass. Detects the breaks of every station that has a
// homogenized period (maindetb), gives outlier months that only mark a break's true month
// their observed values back (hocomp) and dates every break to the month (hopont).
//   ns       in      number of stations
//   cnt      out     break counts (station); -1 for a station without homogenized period
//   cf1      in      first kept year of the homogenized period (station)
//   cl1      in      last kept year of the homogenized period (station); 0 = none
//   pos      out     month positions (station, 0..120): entries 1..cnt (last month before
//                    each break); entries 0 and cnt + 1 are not written
//   nsec     in      number of reference sections (station)
//   sf, sl   in      first and last kept year of each section (station, section)
//   d        in-out  difference series (station, section, kept year, component)
//   ds       in      saved difference series (before the outlier replacements)
//   xs       in      saved monthly values (station, kept year, slot)
//   x        in-out  monthly values
//   q        in-out  quality flags (station, kept year, month)
//   size     out     (station, break): dx^2 + dy^2, in the order of the month positions
//   sec      out     (station, break): section in which each break was found
//   shape    in      seasonal shape (1..12)
//   width    in      dating search width (24)
//   margin   in      break context margin (9)
//   divisor  in      second-component divisor (2.236068)
//   penalty  in      detection penalty factor (1.0)
//   days     in      daily values restored with their months (hocomp); null: none
#include "core/detection/detection.h"

namespace homog {

void homogf3(int ns, Int1& cnt, const Int1& cf1, const Int1& cl1, Int2& pos, const Int1& nsec,
             const Int2& sf, const Int2& sl, Real4& d, const Real4& ds, const Real3& xs,
             Real3& x, Int3& q, Real2& size, Int2& sec, const Real1& shape, int width,
             int margin, float divisor, float penalty, const DayRestore* days) {
  // Detection year list of the pass; lives for this call only.
  Int2 yl({Dim{1, ns}, Dim{0, kYearListSlots}});
  for (int st = 1; st <= ns; ++st) {
    if (cl1(st) != 0) {
      int count = 0;
      maindetb(st, cf1, cl1, count, yl, nsec, sf, sl, d, size, sec, margin, divisor, penalty);
      cnt(st) = count;
    } else {
      cnt(st) = -1;
    }
  }
  hocomp(ns, cnt, yl, nsec, sf, sl, d, ds, xs, x, q, days);
  hopont(ns, cnt, yl, pos, nsec, sf, sl, d, shape, width);
}

}  // namespace homog
