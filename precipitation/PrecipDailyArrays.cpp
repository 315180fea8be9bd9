// PrecipDailyArrays: creates the run-wide arrays of a talvep3d run for NS stations and NY
// years from baseYear + 1, with the day-count table of those years.
#include "precipitation/pr.h"

namespace homog {

PrecipDailyArrays::PrecipDailyArrays(int ns, int ny, int baseYear) : m(ns, ny) {
  const Dim S{1, ns}, Y{1, ny}, M{1, 12}, D{1, 31};
  ND = makeDayCounts(ny, baseYear);
  NDk = Int2({Y, M});
  // The homogenized days are created by the driver at the final correction, which writes
  // them first.
  for (Real4* a : {&Dk, &Dn}) *a = Real4({S, Y, M, D});
  for (Flag4* a : {&DQ, &DC}) *a = Flag4({S, Y, M, D});
}

}  // namespace homog
