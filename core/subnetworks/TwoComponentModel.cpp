// TwoComponentModel: the two-component model of the leave-one-out pre-homogenization (the
// class is declared in core/subnetworks/subnetworks.h).
//   predetect  annual and seasonal components (13, 14) of the difference series of position
//              i (relatj) and the joint pre-detection of their shifts (predetk) with the
//              break context margin, the second-component divisor and the pass's penalty;
//              the months 1..12 are left unwritten, since nothing reads them before relati2
//              rebuilds them after the estimation
//   size       coherence of the sub-network (ieaiezj), section deviations (relszorb), the
//              reduction of each component's shifts with its pass threshold (noreduy2) and
//              the yearly ANOVAs of slots 13 and 14 (anova1ev, anova2ev) into adj[0], adj[1]
//   correct    corriga with the annual and the seasonal terms and the seasonal shape
//   shortTermFilter  outlpl3b with the method parameters
#include "core/anova/anova.h"
#include "core/breaklists/breaklists.h"
#include "core/coherence/coherence.h"
#include "core/detection/detection.h"
#include "core/filters/filters.h"
#include "core/references/references.h"
#include "core/subnetworks/subnetworks.h"

namespace homog {

void TwoComponentModel::predetect(PrehomSubnet& sub, int i, const Real3& XW, const Real3& XC, const Int3& MEM,
                                  Real4& D, const PrehomPass& pp) const {
  relatj(sub.n, i, sub.list(i), sub.list, XW, XC, sub.nsec, sub.sf, sub.sl, MEM, sub.W, D, 14, 13);
  predetk(sub.K, i, sub.spanF, sub.spanL, sub.cnt(i), sub.yl, sub.nsec, sub.sf, sub.sl, D, sub.dx2, sub.dy2,
          sub.sec, mp_.contextMargin, mp_.secondDivisor, pp.penalty);
}

void TwoComponentModel::size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
                             Real2* adj) const {
  const int n = sub.n, K = sub.K;
  const Dim R{1, n}, E{1, sub.sf.hi(1)}, YL{0, kYearListSlots};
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

void TwoComponentModel::correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW,
                                Real3& XK, Real3& XC, const Real2* T) const {
  corriga(NS, K, F1, L1, XP, XW, XK, XC, T[0], &T[1], &tab_.A12);
}

void TwoComponentModel::shortTermFilter(int NS, int K, const Int1& F1, const Int1& L1, const Int1& NSEC,
                                        const Int2& SF, const Int2& SL, const Real4& D, Int3& Q, Int1& CNT,
                                        Int2& POS, Real2& SIZE, Int2& SEC, int outlierSwitch) const {
  outlpl3b(NS, K, F1, L1, NSEC, SF, SL, D, Q, CNT, POS, SIZE, SEC, tab_.A12, tab_.B12, tab_.SB, mp_.shortestIH,
           mp_.longestShortTerm, mp_.seasonalMinSegment, mp_.comparisonSpan, mp_.boundaryHalfWidth,
           mp_.shortTermThreshold, mp_.effLengthExp, mp_.seasonalReduction, outlierSwitch);
}

}  // namespace homog
