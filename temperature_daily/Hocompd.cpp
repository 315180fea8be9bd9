// hocompd: outlier reconciliation at breaks that also gives the daily values back (hocomp
// with the day copy).
//   NS, count, yl, NSEC, SF, SL  in   as hocomp (detection year list (station, 0..70))
//   D    in-out  difference series;  Ds in  saved difference series
//   Xs   in      saved monthly values;  X in-out monthly values
//   DVs  in      saved daily values;  DV in-out daily values
//   DCK  in      kept-year day-count table: days 1..DCK(y, m) of a restored month are copied
//   Q    in-out  quality flags
#include "temperature_daily/td.h"

namespace homog {

void hocompd(int NS, const Int1& count, const Int2& yl, const Int1& NSEC, const Int2& SF, const Int2& SL,
             Real4& D, const Real4& Ds, const Real3& Xs, Real3& X, const Real4& DVs, Real4& DV, const Int2& DCK,
             Int3& Q) {
  const DayRestore days{&DVs, &DV, &DCK};
  hocomp(NS, count, yl, NSEC, SF, SL, D, Ds, Xs, X, Q, &days);
}

}  // namespace homog
