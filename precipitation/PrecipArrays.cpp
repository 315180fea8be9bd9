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

  const Dim E{1, kMaxSections}, L{0, kBreakSlots}, B{1, kBreakSlots}, N{1, kMaxCandidates};
  XP = Real3({S, Y, Dim{1, 14}});
  for (Int1* a : {&hF1, &hL1, &sF1, &sL1, &NSEC, &CNT, &CNT1, &CNT2}) *a = Int1({S});
  R2 = Real2({S, S});
  SF = Int2({S, E});
  SL = Int2({S, E});
  MEM = Int3({S, E, S});
  // Created without sections: relapi32 sizes the difference series by the run's largest
  // section count (fitSections).
  D = Real4({S, Dim{1, 0}, Y, Dim{1, 14}});
  SD13 = Real2({S, E});
  SD14 = Real2({S, E});
  for (Real2* a : {&SIZE, &S1, &S2, &VAL}) *a = Real2({S, B});
  for (Int2* a : {&SEC, &SEC1, &SEC2, &KEEP}) *a = Int2({S, B});
  for (Int2* a : {&POS1, &POS2, &PY1, &PM1, &PY2, &PM2, &PYm, &PMm}) *a = Int2({S, L});
  for (Int1* a : {&candSt, &candPos, &idx1, &idx2}) *a = Int1({N});
  flat1 = Real1({N});
  flat2 = Real1({N});
  TL = Real3({S, Y, M});
  Ph = Real3({S, Y, M});
}

}  // namespace homog
