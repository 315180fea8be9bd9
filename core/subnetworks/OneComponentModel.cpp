// OneComponentModel: the one-component model of the leave-one-out pre-homogenization (the
// class is declared in core/subnetworks/subnetworks.h).
//   predetect  annual component (13) of the difference series of position i (relatju) and
//              the pre-detection of its shifts (predetkt) with the break context margin and
//              the pass's penalty; the months 1..12 are left unwritten, since nothing reads
//              them before relati2 rebuilds them after the estimation
//   size       coherence of the sub-network (ieaiezju), section deviations of slot 13
//              (relszoru), the reduction of the annual shifts with the pass's threshold
//              (noreduy) and the yearly ANOVA of slot 13 (anova1ho) into adj[0]
//   correct    corrigu with the annual term
//   shortTermFilter  outlpl3u with the method parameters
#include "core/anova/anova.h"
#include "core/breaklists/breaklists.h"
#include "core/coherence/coherence.h"
#include "core/detection/detection.h"
#include "core/filters/filters.h"
#include "core/references/references.h"
#include "core/subnetworks/subnetworks.h"

namespace homog {

void OneComponentModel::predetect(PrehomSubnet& sub, int i, const Real3& XW, const Real3& XC, const Int3& MEM,
                                  Real4& D, const PrehomPass& pp) const {
  relatju(sub.n, i, sub.list(i), sub.list, XW, XC, sub.nsec, sub.sf, sub.sl, MEM, sub.W, D, 13);
  predetkt(sub.K, i, sub.spanF, sub.spanL, sub.cnt(i), sub.yl, sub.nsec, sub.sf, sub.sl, D, sub.dx2, sub.sec,
           mp_.contextMargin, pp.penalty);
}

void OneComponentModel::size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
                             Real2* adj) const {
  const int n = sub.n, K = sub.K;
  ieaiezju(n, K, sub.cnt, sub.yl, sub.dx2, sub.sec, sub.spanF, sub.spanL, sub.cF1, sub.cL1, sub.PF, sub.PL,
           mp_.minPeriod);
  Real2 sd13({Dim{1, n}, Dim{1, sub.sf.hi(1)}});
  relszoru(n, sub.nsec, sub.sf, sub.sl, D, sd13);
  noreduy(n, sub.cF1, sub.cL1, sub.PF, sub.PL, sub.cnt, sub.yl, sub.dx2, sub.sec, sd13, pp.threshold[0], att);
  anova1ho(n, K, sub.PF, sub.PL, sub.first0, sub.cF1, sub.cL1, sub.cnt, sub.yl, sub.Xs, adj[0], 13);
}

void OneComponentModel::correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW,
                                Real3& XK, Real3& XC, const Real2* T) const {
  corrigu(NS, K, F1, L1, XP, XW, T[0], XK, XC);
}

void OneComponentModel::shortTermFilter(int NS, int K, const Int1& F1, const Int1& L1, const Int1& NSEC,
                                        const Int2& SF, const Int2& SL, const Real4& D, Int3& Q, Int1& CNT,
                                        Int2& POS, Real2& SIZE, Int2& SEC, int outlierSwitch) const {
  outlpl3u(NS, K, F1, L1, NSEC, SF, SL, D, Q, CNT, POS, SIZE, SEC, mp_.shortestIH, mp_.longestShortTerm,
           mp_.comparisonSpan, mp_.shortTermThreshold, mp_.effLengthExp, outlierSwitch);
}

}  // namespace homog
