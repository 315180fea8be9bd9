// prehom3b: pre-homogenization of TALVEN3a in two passes (prehomPasses) with the
// two-component model: each sub-network estimates an annual and a seasonal adjustment per
// station and kept year from components 13 and 14 of the difference series (relatj,
// predetk, ieaiezj, relszorb, noreduy2 per component, anova1ev and anova2ev); corriga
// applies the terms, outlpl3b filters and intpt32 fills.
//   NS .. R2s  as prehomPasses
//   tab (in) seasonal shape, weights, divisor;  mp (in) method parameters
//   outlierSwitch (in) 1 = outlier filtering;  att (in) significance table
#include "temperature_monthly/tm.h"

namespace homog {

namespace {

// The monthly two-component model fills with intpt32.
class MonthlyTwoComponentModel : public TwoComponentModel {
 public:
  using TwoComponentModel::TwoComponentModel;
  void fill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
            Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2* T) const override {
    const SeasonalFillTerms seasonal{T[1], tab_.A12, tab_.B12, tab_.SB};
    intpt32(NS, K, KY, F, L, XR, XC, XO, XF, Q, IDX, R2s, T[0], &seasonal);
  }
};

}  // namespace

void prehom3b(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q, Int1& stCNT, Int2& stPOS,
              Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int2& IDX, Real2& R2s,
              const SeasonalTables& tab, const MethodParams& mp, int outlierSwitch, const SignificanceTable& att) {
  const MonthlyTwoComponentModel model(tab, mp);
  prehomPasses(model, NS, NY, K, KY, F1, L1, oF1, oL1, IQ, XP, XW, XO, XC, Q, stCNT, stPOS, stSIZE, stSEC, NSEC, SF,
               SL, MEM, IDX, R2s, mp, outlierSwitch, att);
}

}  // namespace homog
