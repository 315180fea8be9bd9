// MonthlyArrays: creates the run-wide arrays of a monthly run for NS stations and NY years;
// makeSeasonalTables: the seasonal shape, the summer-minus-winter weights and their divisor.
#include <cmath>

#include "core/rundata/rundata.h"

namespace homog {

SeasonalTables makeSeasonalTables() {
  SeasonalTables t;
  const float a[6] = {0.5021f, 0.3226f, 0.0567f, -0.2244f, -0.4454f, -0.5471f};
  const float b[6] = {1.0f, 0.5f, 0.0f, 0.0f, -1.0f, -1.0f};
  for (int m = 7; m <= 12; ++m) {
    t.A12(m) = a[m - 7];
    t.B12(m) = b[m - 7];
  }
  for (int m = 1; m <= 6; ++m) {
    t.A12(m) = -t.A12(m + 6);
    t.B12(m) = -t.B12(m + 6);
  }
  t.SB = 0.0f;
  for (int m = 1; m <= 6; ++m) t.SB += std::fabs(t.B12(m));
  return t;
}

MonthlyArrays::MonthlyArrays(int ns_, int ny_, int components) : ns(ns_), ny(ny_) {
  const Dim S{1, ns}, Y{1, ny}, M{1, 12}, Sl{1, 14}, E{1, kMaxSections};
  const Dim P{0, kBreakSlots}, B{1, kBreakSlots}, T{1, kMaxShortTerm};
  KY = Int1({Dim{0, ny}});
  for (Int1* a : {&F1, &L1, &F1n, &L1n, &oF1, &oL1, &oF1p, &oL1p, &cF1, &cL1, &NSEC, &CNT,
                  &CNTdet, &stCNT, &CNT1, &CNT2}) {
    *a = Int1({S});
  }
  names.assign(static_cast<std::size_t>(ns) + 1, std::string(40, ' '));
  for (Real3* a : {&Xn, &X1, &X2, &X3, &X4, &Xh}) *a = Real3({S, Y, Sl});
  Q = Int3({S, Y, M});
  Qn = Int3({S, Y, M});
  C = Real2({S, M});
  IQ = Int3({S, Y, Y});
  R2 = Real2({S, S});
  R2s = Real2({S, S});
  IDX = Int2({S, S});
  SF = Int2({S, E});
  SL = Int2({S, E});
  MEM = Int3({S, E, S});
  // The difference series are created without sections: the stages that write them size
  // them by the run's largest section count (fitSections).
  D1 = Real4({S, Dim{1, 0}, Y, Sl});
  D2 = Real4({S, Dim{1, 0}, Y, Sl});
  SD13 = Real2({S, E});
  T1 = Real3({S, Y, M});
  if (components == 2) {
    D3 = Real4({S, Dim{1, 0}, Y, Sl});
    SD14 = Real2({S, E});
    T2 = Real3({S, Y, M});
  } else {
    TM = Real3({S, Y, M});
    BY2 = Int2({S, Dim{0, kYearListSlots}});
    BM2 = Int2({S, Dim{0, kYearListSlots}});
  }
  for (Int2* a : {&POS, &PY, &PM, &PY1, &PM1, &PY2, &PM2}) *a = Int2({S, P});
  SIZE = Real2({S, B});
  SEC = Int2({S, B});
  CLS = Int2({S, B});
  CLSdet = Int2({S, B});
  stPOS = Int2({S, T});
  stSEC = Int2({S, T});
  stCLS = Int2({S, T});
  stSIZE = Real2({S, T});
  for (Real2* a : {&S1, &S2, &SD1, &SD2, &V, &R1, &R2b}) *a = Real2({S, B});
  KEEP = Int2({S, B});
}

}  // namespace homog
