// prehom3t: pre-homogenization of TALVEN3ta in two passes (prehomPasses) with the
// one-component model: each sub-network estimates an annual adjustment per station and kept
// year from 13-component difference series (relatju, predetkt, ieaiezju, relszoru, noreduy,
// anova1ho on slot 13); corrigu applies the annual term, outlpl3u filters and intpt32u fills.
// Pass 1 pre-detects with the penalty 1.4 x 1.4 and reduces with 1.4 x 1.65; pass 2 with 1.4
// and 1.65 (first-pass multiplier, detection penalty and annual significance threshold of mp).
//   NS .. R2s  as prehomPasses (slot 14 of the value arrays is not used)
//   mp (in) method parameters;  outlierSwitch (in) 1 = outlier filtering
//   att (in) significance table
#include "temperature_monthly/tm.h"

namespace homog {

namespace {

class OneComponentModel : public PrehomModel {
 public:
  explicit OneComponentModel(const MethodParams& mp) : mp_(mp) {}
  int components() const override { return 1; }

  void predetect(PrehomSubnet& sub, int i, const Real3& XW, const Real3& XC, const Int3& MEM, Real4& D,
                 const PrehomPass& pp) const override {
    relatju(sub.n, i, sub.list(i), sub.list, XW, XC, sub.nsec, sub.sf, sub.sl, MEM, sub.W, D);
    predetkt(sub.K, i, sub.spanF, sub.spanL, sub.cnt(i), sub.yl, sub.nsec, sub.sf, sub.sl, D, sub.dx2, sub.sec,
             mp_.contextMargin, pp.penalty);
  }

  void size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
            Real2* adj) const override {
    const int n = sub.n, K = sub.K;
    ieaiezju(n, K, sub.cnt, sub.yl, sub.dx2, sub.sec, sub.spanF, sub.spanL, sub.cF1, sub.cL1, sub.PF, sub.PL,
             mp_.minPeriod);
    Real2 sd13({Dim{1, n}, Dim{1, sub.sf.hi(1)}});
    relszoru(n, sub.nsec, sub.sf, sub.sl, D, sd13);
    noreduy(n, sub.cF1, sub.cL1, sub.PF, sub.PL, sub.cnt, sub.yl, sub.dx2, sub.sec, sd13, pp.threshold[0], att);
    anova1ho(n, K, sub.PF, sub.PL, sub.first0, sub.cF1, sub.cL1, sub.cnt, sub.yl, sub.Xs, adj[0], 13);
  }

  void correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
               Real3& XC, const Real2* T) const override {
    corrigu(NS, K, F1, L1, XP, XW, T[0], XK, XC);
  }

  void shortTermFilter(int NS, int K, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
                       const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE, Int2& SEC,
                       int outlierSwitch) const override {
    outlpl3u(NS, K, F1, L1, NSEC, SF, SL, D, Q, CNT, POS, SIZE, SEC, mp_.shortestIH, mp_.longestShortTerm,
             mp_.comparisonSpan, mp_.shortTermThreshold, mp_.effLengthExp, outlierSwitch);
  }

  void fill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
            Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2* T) const override {
    intpt32u(NS, K, KY, F, L, XR, XC, XO, XF, Q, IDX, R2s, T[0]);
  }

 private:
  const MethodParams& mp_;
};

}  // namespace

void prehom3t(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q, Int1& stCNT, Int2& stPOS,
              Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int2& IDX, Real2& R2s,
              const MethodParams& mp, int outlierSwitch, const SignificanceTable& att) {
  const OneComponentModel model(mp);
  prehomPasses(model, NS, NY, K, KY, F1, L1, oF1, oL1, IQ, XP, XW, XO, XC, Q, stCNT, stPOS, stSIZE, stSEC, NSEC, SF,
               SL, MEM, IDX, R2s, mp, outlierSwitch, att);
}

}  // namespace homog
