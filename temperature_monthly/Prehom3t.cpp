// prehom3t: pre-homogenization of TALVEN3ta in two passes (prehomPasses) with the
// one-component model: each sub-network estimates an annual adjustment per station and kept
// year from component 13 of the difference series (relatju, predetkt, ieaiezju, relszoru,
// noreduy, anova1ho on slot 13); corrigu applies the annual term, outlpl3u filters and
// intpt32u fills.
// Pass 1 pre-detects with the penalty 1.4 x 1.4 and reduces with 1.4 x 1.65; pass 2 with 1.4
// and 1.65 (first-pass multiplier, detection penalty and annual significance threshold of mp).
//   NS .. R2s  as prehomPasses (slot 14 of the value arrays is not used)
//   mp (in) method parameters;  outlierSwitch (in) 1 = outlier filtering
//   att (in) significance table
#include "temperature_monthly/tm.h"

namespace homog {

namespace {

// The one-component model with the monthly gap filling of the pre-homogenization.
class MonthlyOneComponentModel : public OneComponentModel {
 public:
  using OneComponentModel::OneComponentModel;
  void fill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
            Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2* T) const override {
    intpt32u(NS, K, KY, F, L, XR, XC, XO, XF, Q, IDX, R2s, T[0]);
  }
};

}  // namespace

void prehom3t(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q, Int1& stCNT, Int2& stPOS,
              Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int2& IDX, Real2& R2s,
              const MethodParams& mp, int outlierSwitch, const SignificanceTable& att) {
  const MonthlyOneComponentModel model(mp);
  prehomPasses(model, NS, NY, K, KY, F1, L1, oF1, oL1, IQ, XP, XW, XO, XC, Q, stCNT, stPOS, stSIZE, stSEC, NSEC, SF,
               SL, MEM, IDX, R2s, mp, outlierSwitch, att);
}

}  // namespace homog
