// anova1e: first-stage network ANOVA of the annual shifts with month-precise breaks (the
// annual component of firstStageAnova, td.h). No significance test; the pass code is read only.
//   NS, K, PF, PL      in   stations, kept years, coherent period
//   F0                 in   first kept year of each station period (extension limit)
//   FP, LP             in   homogenized periods
//   count, PY, PM      in   break counts, break year and month lists (list ends included)
//   X in, Xc out       monthly values (pre-homogenized) and their corrected copy
//   DV in, DVc out     daily values (pre-homogenized) and their annual-corrected copy
//   NSEC, SF, SL       in   reference sections
//   D in, Dc out       difference series and their corrected copy (not written with pass 2)
//   T1 out             annual correction term (station, kept year, month)
//   size out           break sizes (station, 1..count)
//   DCK in             kept-year day-count table
//   pass in            pass code: 1 corrects the difference series, 2 does not
#include "temperature_daily/td.h"

namespace homog {

void anova1e(int NS, int K, int PF, int PL, const Int1& F0, const Int1& FP, const Int1& LP, const Int1& count,
             const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Real4& DV, Real4& DVc,
             const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T1, Real2& size,
             const Int2& DCK, int pass) {
  firstStageAnova(AnovaComponent::Annual, NS, K, PF, PL, F0, FP, LP, count, PY, PM, X, &Xc, DV, DVc, NSEC, SF,
                  SL, D, Dc, T1, &size, DCK, nullptr, nullptr, nullptr, 0.0f, pass);
}

}  // namespace homog
