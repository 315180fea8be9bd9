// anova1du: final network ANOVA of talven3td: the day-precise annual model of anova1d with
// its significance tests, writing only the total daily correction (the annual component of
// finalAnova without corrected copies, td.h).
//   NS, K      in      number of stations, number of kept years
//   PF, PL     in      coherent period (kept indices)
//   FP, LP     in      homogenized periods (kept indices)
//   count      in      break counts (-1: not examined)
//   PY, PM, PD in      kept year, month and day of each break (station, 0..120), the list
//                      ends at entries 0 and count + 1
//   DCK        in      kept-year day-count table
//   DV         in      cleaned daily anomalies (station, kept year, month, day)
//   TD         out     total daily correction: 0 for every station and kept year 1..K, then
//                      the segment terms and, with every break significant, the early-years
//                      extension back to kept year 1
//   size       out     break sizes; keep out (entries 1..count + 1); sig out
//   sd         in      break section deviations; att in; threshold in (0.566)
//   pass       in-out  3 or 4 on entry; raised by 2 (3 to 5, 4 to 6) by an insignificant break
#include "temperature_daily/td.h"

namespace homog {

void anova1du(int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
              const Int2& PM, const Int2& PD, const Int2& DCK, const Real4& DV, Real4& TD, Real2& size, Int2& keep,
              Real2& sig, const Real2& sd, const SignificanceTable& att, float threshold, int& pass) {
  finalAnova(AnovaComponent::Annual, NS, K, PF, PL, FP, LP, count, PY, PM, PD, DCK, nullptr, nullptr, DV, nullptr,
             TD, size, keep, sig, sd, att, threshold, pass, nullptr, nullptr, 0.0f, true);
}

}  // namespace homog
