// PrecipArrays: creates the run-wide arrays of a talvep3 run for NS stations and NY years.
#include "precipitation/pr.h"

namespace homog {

PrecipArrays::PrecipArrays(int ns_, int ny_) : ns(ns_), ny(ny_) {
  const Dim S{1, ns}, Y{1, ny}, M{1, 12};
  KY = Int1({Dim{0, ny}});
  for (Int1* a : {&F1, &L1, &F1n, &L1n}) *a = Int1({S});
  IQ = Int3({S, Y, Y});
  Pn = Real3({S, Y, M});
  P = Real3({S, Y, M});
  X = Real3({S, Y, Dim{1, 14}});
  Q = Int3({S, Y, M});
  Qn = Int3({S, Y, M});
  C = Real2({S, M});
  names.assign(static_cast<std::size_t>(ns) + 1, std::string(40, ' '));
}

}  // namespace homog
