// corcalmd: monthly correction terms of talven3td, made daily.
//   NS, K   in   number of stations and of kept years
//   PF, PL  in   coherent period (kept indices)
//   F1      in   first kept year of each station period: start of the early years
//   cF1     in   first kept year of each homogenized period
//   cL1     in   last kept year of each homogenized period (0: none)
//   cnt     in   second-pass break counts
//   BY, BM  in   second-pass break kept years and months (station, 0..70), list ends included
//   X       in   filled monthly values (station, kept year, slot), months 1..12
//   DCL     in   cleaned daily values (station, kept year, month, day)
//   DC      out  corrected daily values: DCL + T1 + DA, at stations with a homogenized period
//   NDk     in   kept-year day-count table
//   T1      in   annual correction term (station, kept year, month)
//   DA      out  daily adjustment (station, kept year, month, day)
// corcalm estimates the monthly terms with the month-shifted break years (a break after June
// of kept year k lies after year k for January..June and after k - 1 for July..December)
// and early years from the station-period start; vincday makes each station's terms daily.
#include "temperature_daily/td.h"

namespace homog {

void corcalmd(int NS, int K, int PF, int PL, const Int1& F1, const Int1& cF1, const Int1& cL1,
              const Int1& cnt, const Int2& BY, const Int2& BM, const Real3& X, const Real4& DCL,
              Real4& DC, const Int2& NDk, const Real3& T1, Real4& DA) {
  for (int s = 1; s <= NS; ++s)
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= NDk(k, m); ++d) DA(s, k, m, d) = 0.0f;
  if (PL - PF <= 8) return;

  const Dim Y{1, K};
  Real3 TM({Dim{1, NS}, Y, Dim{1, 12}});
  corcalm(NS, K, PF, PL, F1, cF1, cL1, cnt, BY, BM, X, TM,
          MonthlyTermRule{.monthShiftedYears = true, .extendFromPeriodStart = true});
  Real2 MV({Y, Dim{1, 12}});
  Real3 DV({Y, Dim{1, 12}, Dim{1, 31}});
  for (int s = 1; s <= NS; ++s) {
    if (cL1(s) == 0) continue;
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m) MV(k, m) = TM(s, k, m);
    vincday(K, NDk, MV, DV);
    for (int k = 1; k <= K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= NDk(k, m); ++d) {
          DA(s, k, m, d) = DV(k, m, d);
          DC(s, k, m, d) = DCL(s, k, m, d) + T1(s, k, m) + DV(k, m, d);
        }
      }
    }
  }
}

}  // namespace homog
