// intpt33u: final gap filling and confidence indicators of the one-component program
// (finalGapFill). Every month whose indicator is not 2 is filled: besides 7, 8 and 9 also an
// observed value outside the station period (0) and a short-term inhomogeneity month (6).
// The estimate is stored less the station's annual term.
//   NS, NY, K, KY, F1, L1, cF1, cL1, IDX, R2s  as finalGapFill
//   XO  in-out  kept-axis anomalies of the final correction: a filled month of a kept year
//               gets the raw-scale value only when its flag is above 6
//   XK  in-out  kept-axis anomalies: every filled month of a kept year gets the raw-scale
//               value; source of the first copy into XN
//   XC, XN, XH, Q, C, TA  as finalGapFill
#include "temperature_monthly/tm.h"

namespace homog {

void intpt33u(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
              const Int1& cL1, const Int2& IDX, const Real2& R2s, Real3& XO, Real3& XK, const Real3& XC,
              Real3& XN, const Real3& XH, const Int3& Q, Int3& C, const Real3& TA) {
  FinalFillForm form;
  form.fillUnlessObserved = true;
  form.XO = &XO;
  finalGapFill(NS, NY, K, KY, F1, L1, cF1, cL1, IDX, R2s, XK, XC, XN, XH, Q, C, TA, form);
}

}  // namespace homog
