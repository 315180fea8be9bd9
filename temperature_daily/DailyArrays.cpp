// DailyArrays: creates the run-wide arrays of a daily temperature run for NS stations and NY
// years, with two components (TALVEN3bd) or one (talven3td); dailyValues: a daily array of
// the run.
#include "temperature_daily/td.h"

namespace homog {

DailyArrays::DailyArrays(int ns_, int ny_, int components) : ns(ns_), ny(ny_) {
  const Dim S{1, ns}, Y{1, ny}, M{1, 12}, D{1, 31}, Sl{1, 14}, E{1, kMaxSections};
  const Dim P{0, kBreakSlots}, B{1, kBreakSlots}, T{1, kMaxShortTerm};
  ND = Int2({Y, M});
  NDk = Int2({Y, M});
  AD = Real1({Dim{1, 365}});
  KY = Int1({Dim{0, ny}});
  for (Int1* a : {&F1, &L1, &F1n, &L1n, &cF1, &cL1, &oF1, &oL1, &NSEC, &CNT, &CNTdet, &stCNT, &CNT1, &CNT2,
                  &sdCNT}) {
    *a = Int1({S});
  }
  names.assign(static_cast<std::size_t>(ns) + 1, std::string(40, ' '));
  C = Real2({S, M});
  IQ = Int3({S, Y, Y});
  Q = Int3({S, Y, M});
  DQ = Flag4({S, Y, M, D});
  DC = Flag4({S, Y, M, D});
  for (Real3* a : {&Xr, &Xc, &Xp, &Xref, &Xn}) *a = Real3({S, Y, Sl});
  // The daily arrays that the reader, the preparation and the pre-homogenization write; the
  // drivers create the later ones when they reach their first writer (dailyValues).
  for (Real4* a : {&Dr, &Dn, &Da, &Dp}) *a = dailyValues();
  T1 = Real3({S, Y, M});
  if (components == 2) {
    T2 = Real3({S, Y, M});
  } else {
    spCNT = Int1({S});
    spPOS = Int2({S, P});
    spSEC = Int2({S, B});
    spSIZE = Real2({S, B});
    spBY = Int2({S, Dim{0, kYearListSlots}});
    spBM = Int2({S, Dim{0, kYearListSlots}});
  }
  R2 = Real2({S, S});
  IDX = Int2({S, S});
  R2s = Real2({S, S});
  SF = Int2({S, E});
  SL = Int2({S, E});
  MEM = Int3({S, E, S});
  D1 = Real4({S, Dim{1, 0}, Y, Sl});  // sized by the stage that writes them (fitSections)
  D2 = Real4({S, Dim{1, 0}, Y, Sl});
  SD13 = Real2({S, E});
  SD14 = Real2({S, E});
  for (Int2* a : {&POS, &PY, &PM, &PD, &PY1, &PM1, &PD1, &PY2, &PM2, &PD2}) *a = Int2({S, P});
  for (Real2* a : {&SIZE, &S1, &S2, &SD1, &SD2, &V, &R1, &R2b}) *a = Real2({S, B});
  for (Int2* a : {&SEC, &CLS, &CLSdet, &KEEP}) *a = Int2({S, B});
  stPOS = Int2({S, T});
  stSEC = Int2({S, T});
  stCLS = Int2({S, T});
  stSIZE = Real2({S, T});
  sdDATE = Int3({S, Dim{1, 300}, Dim{1, 6}});
  sdSIZE = Real2({S, Dim{1, 300}});
}

Real4 DailyArrays::dailyValues() const {
  return Real4({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}, Dim{1, 31}});
}

}  // namespace homog
