// homogfdb: main detection pass of TALVEN3bd: homogf3 whose outlier reconciliation also gives
// the restored months' daily values back (hocompd).
//   NS        in      number of stations
//   count     out     break counts; -1 for a station without homogenized period
//   cF1, cL1  in      homogenized periods (cL1 = 0: none)
//   pos       out     month positions (station, 0..120), entries 1..count
//   NSEC, SF, SL in   reference sections
//   D         in-out  difference series;  Ds in  saved difference series
//   Xs        in      saved monthly values;  DVs in  saved daily values
//   X         in-out  monthly values;  DV in-out  daily values
//   DCK       in      kept-year day-count table
//   Q         in-out  quality flags
//   size      out     dx^2 + dy^2 per break;  sec out  section of each break
//   A         in      seasonal shape
//   width, margin, divisor, penalty  in  dating search width (24), break context margin
//             (9), second-component divisor (2.236068), detection penalty factor (1.0)
#include "temperature_daily/td.h"

namespace homog {

void homogfdb(int NS, Int1& count, const Int1& cF1, const Int1& cL1, Int2& pos, const Int1& NSEC, const Int2& SF,
              const Int2& SL, Real4& D, const Real4& Ds, const Real3& Xs, const Real4& DVs, Real3& X, Real4& DV,
              const Int2& DCK, Int3& Q, Real2& size, Int2& sec, const Real1& A, int width, int margin,
              float divisor, float penalty) {
  const DayRestore days{&DVs, &DV, &DCK};
  homogf3(NS, count, cF1, cL1, pos, NSEC, SF, SL, D, Ds, Xs, X, Q, size, sec, A, width, margin, divisor, penalty,
          &days);
}

}  // namespace homog
