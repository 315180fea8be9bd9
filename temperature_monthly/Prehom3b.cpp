// prehom3b: pre-homogenization of TALVEN3a in two passes (prehomPasses) with the
// two-component model: each sub-network estimates an annual and a seasonal adjustment per
// station and kept year from 14-component difference series (relatj, predetk, ieaiezj,
// relszorb, noreduy2 per component, anova1ev and anova2ev); corriga applies the terms,
// outlpl3b filters and intpt32 fills.
//   NS .. R2s  as prehomPasses
//   tab (in) seasonal shape, weights, divisor;  mp (in) method parameters
//   outlierSwitch (in) 1 = outlier filtering;  att (in) significance table
#include "temperature_monthly/tm.h"

namespace homog {

namespace {

class TwoComponentModel : public PrehomModel {
 public:
  TwoComponentModel(const SeasonalTables& tab, const MethodParams& mp) : tab_(tab), mp_(mp) {}
  int components() const override { return 2; }

  void predetect(PrehomSubnet& sub, int i, const Real3& XW, const Real3& XC, const Int3& MEM, Real4& D,
                 const PrehomPass& pp) const override {
    relatj(sub.n, i, sub.list(i), sub.list, XW, XC, sub.nsec, sub.sf, sub.sl, MEM, sub.W, D, 14);
    predetk(sub.K, i, sub.spanF, sub.spanL, sub.cnt(i), sub.yl, sub.nsec, sub.sf,
            sub.sl, D, sub.dx2, sub.dy2, sub.sec, mp_.contextMargin, mp_.secondDivisor, pp.penalty);
  }

  void size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
            Real2* adj) const override {
    const int n = sub.n, K = sub.K;
    const Dim R{1, n}, E{1, kMaxSections}, YL{0, kYearListSlots};
    ieaiezj(n, K, sub.cnt, sub.yl, sub.dx2, sub.dy2, sub.sec, sub.spanF, sub.spanL, sub.cF1, sub.cL1, sub.PF,
            sub.PL, mp_.minPeriod);
    Real2 sd13({R, E}), sd14({R, E});
    relszorb(n, sub.nsec, sub.sf, sub.sl, D, sd13, &sd14);
    Int1 cntA({R}), cntS({R});
    Int2 ylA({R, YL}), ylS({R, YL});
    noreduy2(n, sub.cF1, sub.cL1, sub.PF, sub.PL, sub.cnt, sub.yl, sub.dx2, sub.sec, sd13, cntA, ylA,
             pp.threshold[0], att);
    noreduy2(n, sub.cF1, sub.cL1, sub.PF, sub.PL, sub.cnt, sub.yl, sub.dy2, sub.sec, sd14, cntS, ylS,
             pp.threshold[1], att);
    anova1ev(n, K, sub.PF, sub.PL, sub.first0, sub.cF1, sub.cL1, cntA, ylA, sub.Xs, adj[0]);
    anova2ev(n, K, sub.PF, sub.PL, sub.first0, sub.cF1, sub.cL1, cntS, ylS, sub.Xs, adj[1]);
  }

  void correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
               Real3& XC, const Real2* T) const override {
    corriga(NS, K, F1, L1, XP, XW, XK, XC, T[0], &T[1], &tab_.A12);
  }

  void shortTermFilter(int NS, int K, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
                       const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE, Int2& SEC,
                       int outlierSwitch) const override {
    outlpl3b(NS, K, F1, L1, NSEC, SF, SL, D, Q, CNT, POS, SIZE, SEC, tab_.A12, tab_.B12, tab_.SB, mp_.shortestIH,
             mp_.longestShortTerm, mp_.seasonalMinSegment, mp_.comparisonSpan, mp_.boundaryHalfWidth,
             mp_.shortTermThreshold, mp_.effLengthExp, mp_.seasonalReduction, outlierSwitch);
  }

  void fill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
            Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2* T) const override {
    const SeasonalFillTerms seasonal{T[1], tab_.A12, tab_.B12, tab_.SB};
    intpt32(NS, K, KY, F, L, XR, XC, XO, XF, Q, IDX, R2s, T[0], &seasonal);
  }

 private:
  const SeasonalTables& tab_;
  const MethodParams& mp_;
};

}  // namespace

void prehom3b(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q, Int1& stCNT, Int2& stPOS,
              Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int2& IDX, Real2& R2s,
              const SeasonalTables& tab, const MethodParams& mp, int outlierSwitch, const SignificanceTable& att) {
  const TwoComponentModel model(tab, mp);
  prehomPasses(model, NS, NY, K, KY, F1, L1, oF1, oL1, IQ, XP, XW, XO, XC, Q, stCNT, stPOS, stSIZE, stSEC, NSEC, SF,
               SL, MEM, IDX, R2s, mp, outlierSwitch, att);
}

}  // namespace homog
