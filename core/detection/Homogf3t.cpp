// homogf3t: detection pass of the one-component programs, run in the first and in the second
// detection pass. Detects the breaks of the annual component of every station that has a
// homogenized period (maindett), in the reconciling pass gives outlier months that only mark
// a break's true month their observed values back (hocomp; with `days`, their days too), and
// dates every break to the month (hopontu).
//   ns        in      number of stations
//   cnt       out     break counts (station); -1 for a station without homogenized period
//   cf1       in      first kept year of the homogenized period (station)
//   cl1       in      last kept year of the homogenized period (station); 0 = none
//   pos       out     month positions (station, 0..120): entries 1..cnt (last month before
//                     each break); entries 0 and cnt + 1 are not written
//   nsec      in      number of reference sections (station)
//   sf, sl    in      first and last kept year of each section (station, section)
//   d         in-out  difference series (station, section, kept year, component): slot 13
//                     read, months restored by hocomp
//   ds        in      saved difference series (before the outlier replacements)
//   xs        in      saved monthly values (station, kept year, slot)
//   x         in-out  monthly values
//   shift     out     (station, break): signed annual shift (mean after minus mean before)
//   sec       out     (station, break): section in which each break was found
//   width     in      dating search width (24)
//   margin    in      break context margin (9)
//   penalty   in      detection penalty factor (1.4 first pass, 1.68 second pass)
//   minSeg    in      minimum segment parameter (6 first pass, 10 second pass)
//   passCode  in      hocomp runs only when it equals reconcilePass
//   q         in-out  quality flags (station, kept year, month), handed to hocomp
//   days      in      daily values restored with their months; null: none (TALVEN3ta)
//   reconcilePass  in  the pass code of the reconciling pass: 2 in TALVEN3ta (the estimation
//                  pass), 1 in talven3td (the first pass)
#include "core/detection/detection.h"

namespace homog {

void homogf3t(int ns, Int1& cnt, const Int1& cf1, const Int1& cl1, Int2& pos, const Int1& nsec,
              const Int2& sf, const Int2& sl, Real4& d, const Real4& ds, const Real3& xs,
              Real3& x, Real2& shift, Int2& sec, int width, int margin, float penalty, int minSeg,
              int passCode, Int3& q, const DayRestore* days, int reconcilePass) {
  // Detection year list of the pass; lives for this call only.
  Int2 yl({Dim{1, ns}, Dim{0, kYearListSlots}});
  for (int st = 1; st <= ns; ++st) {
    if (cl1(st) != 0) {
      int count = 0;
      maindett(st, cf1, cl1, count, yl, nsec, sf, sl, d, shift, sec, margin, penalty, minSeg);
      cnt(st) = count;
    } else {
      cnt(st) = -1;
    }
  }
  if (passCode == reconcilePass) hocomp(ns, cnt, yl, nsec, sf, sl, d, ds, xs, x, q, days);
  hopontu(ns, cnt, yl, pos, nsec, sf, sl, d, width);
}

}  // namespace homog
