// intpt33: final gap filling and confidence indicators of the two-component program: every
// month whose indicator is above 6 is filled (finalGapFill) and stored less the station's
// annual term and the seasonal shape of its month times the seasonal term.
//   NS, NY, K, KY, F1, L1, cF1, cL1, IDX, R2s, XK, XC, XN, XH, Q, C, TA  as finalGapFill
//   TS  in  seasonal correction terms (station, kept year, month)
//   A   in  seasonal shape
#include "temperature_monthly/tm.h"

namespace homog {

void intpt33(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
             const Int1& cL1, const Int2& IDX, const Real2& R2s, Real3& XK, const Real3& XC, Real3& XN,
             const Real3& XH, const Int3& Q, Int3& C, const Real3& TA, const Real3& TS, const Real1& A) {
  FinalFillForm form;
  form.fillUnlessObserved = false;
  form.TS = &TS;
  form.A = &A;
  finalGapFill(NS, NY, K, KY, F1, L1, cF1, cL1, IDX, R2s, XK, XC, XN, XH, Q, C, TA, form);
}

}  // namespace homog
