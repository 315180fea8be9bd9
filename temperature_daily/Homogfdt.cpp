// homogfdt: main detection pass of talven3td: homogf3t whose outlier reconciliation runs in
// the first pass (pass code 1) and also gives the restored months' daily values back.
//   NS        in      number of stations
//   count     out     detection counts; -1 for a station without homogenized period
//   cF1, cL1  in      homogenized periods (cL1 = 0: none)
//   pos       out     month positions (station, 0..120), entries 1..count
//   NSEC, SF, SL  in  reference sections
//   D         in-out  filled difference series;  Ds in  raw (saved) difference series
//   Xs        in      raw monthly anomalies (saved);  DVs in  raw daily anomalies (saved)
//   X         in-out  cleaned monthly anomalies;  DV in-out  cleaned daily anomalies
//   DCK       in      kept-year day-count table
//   Q         in-out  quality flags
//   size      out     signed annual shift per break;  sec out  section of each break
//   width, margin, penalty, minSeg  in  dating search width (24), break context margin (9),
//             detection penalty (1.4 first pass, 1.68 second), minimum segment parameter
//             (6 first pass, 10 second)
//   passCode  in      1 in the first pass (reconciles), 2 in the second (does not)
#include "temperature_daily/td.h"

namespace homog {

void homogfdt(int NS, Int1& count, const Int1& cF1, const Int1& cL1, Int2& pos, const Int1& NSEC, const Int2& SF,
              const Int2& SL, Real4& D, const Real4& Ds, const Real3& Xs, const Real4& DVs, Real3& X, Real4& DV,
              const Int2& DCK, Int3& Q, Real2& size, Int2& sec, int width, int margin, float penalty, int minSeg,
              int passCode) {
  const DayRestore days{&DVs, &DV, &DCK};
  homogf3t(NS, count, cF1, cL1, pos, NSEC, SF, SL, D, Ds, Xs, X, size, sec, width, margin, penalty, minSeg,
           passCode, Q, &days, 1);
}

}  // namespace homog
