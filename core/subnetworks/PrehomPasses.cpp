// prehomPasses: the pre-homogenization in two passes, shared by both models. In each pass
// every station is left out in turn; on the remaining stations the model pre-detects breaks,
// reduces them by significance and sizes them, giving each station NS - 1 estimates of its
// adjustment per kept year and component. Their leave-one-out combination gives the terms
// that the model applies; then the correlation matrix, the reference sections and difference
// series are rebuilt, the filters run again and the gaps are filled anew. Pass 1 uses the
// stricter parameters (times the first-pass multiplier); pass 2 starts again from the
// working values with the references corrected by pass 1. Without kept years (K = 0) both
// passes run on empty kept axes: no sections, no terms, nothing filled.
//   model (in) the model's routines and its number of components
//   NS, NY, K (in); KY (in) kept-year map; F1, L1 (in) station periods
//   oF1, oL1 (out) section spans;  IQ (in-out) data availability
//   XP (in-out) prepared values (X1); XW (in-out) working values (X2)
//   XO (out) filled values (X3);  XC (out) corrected values (X4)
//   Q (in-out) quality flags
//   stCNT, stPOS, stSIZE, stSEC (out) short-term IH list of the second pass's filter
//   NSEC, SF, SL, MEM (in-out) reference sections
//   IDX, R2s (out) neighbour ranking for the final gap filling
//   mp (in) method parameters;  outlierSwitch (in) 1 = outlier filtering
//   att (in) significance table
// Slots 1..12 and one slot per component (13 annual, 14 seasonal) are carried.
#include "core/correlations/correlations.h"
#include "core/filters/filters.h"
#include "core/references/references.h"
#include "core/subnetworks/subnetworks.h"

namespace homog {

namespace {

// Memory kept for the section covariances shared by the sub-networks of a pass.
constexpr std::size_t kCovarianceBudget = std::size_t{32} << 20;

// Estimates of every station's adjustments from the sub-network that leaves out station c.
// The sub-network's work areas live for this call only; D is the call's difference-series
// area, rows 1..NS - 1 written by the model before they are read.
void estimateWithout(const PrehomModel& model, int c, int NS, int K, const Int1& F1, const Real3& XW,
                     const Real3& XC, const Real2& R2, const Int1& NSEC, const Int2& SF, const Int2& SL,
                     const Int3& MEM, Real4& D, const PrehomPass& pp, const SignificanceTable& att,
                     const SectionCovariances& cov, std::vector<Real3>& est) {
  const int ncomp = model.components();
  const int slots = 12 + ncomp;
  PrehomSubnet sub(NS, K, ncomp, sectionExtent(NS, NSEC));
  subnetwork(NS, c, sub.list);
  refwe(sub.n, sub.list, NSEC, SF, SL, MEM, XC, R2, sub.W, &cov);
  subnetworkSections(sub.n, sub.list, NSEC, SF, SL, sub.nsec, sub.sf, sub.sl);
  for (int i = 1; i <= sub.n; ++i) {
    const int s = sub.list(i);
    sub.first0(i) = F1(s);
    if (NSEC(s) == 0) {
      sub.spanF(i) = K;
      sub.spanL(i) = 0;
      sub.cnt(i) = -1;
      continue;
    }
    for (int y = 1; y <= K; ++y)
      for (int k = 1; k <= slots; ++k) sub.Xs(i, y, k) = XW(s, y, k);
    model.predetect(sub, i, XW, XC, MEM, D, pp);
  }
  std::vector<Real2> adj(static_cast<std::size_t>(ncomp), Real2({Dim{1, sub.n}, Dim{1, K}}));
  model.size(sub, D, pp, att, adj.data());
  for (int k = 0; k < ncomp; ++k) {
    const std::size_t kk = static_cast<std::size_t>(k);
    for (int i = 1; i <= sub.n; ++i)
      for (int y = 1; y <= K; ++y) est[kk](sub.list(i), c, y) = adj[kk](i, y);
  }
}

}  // namespace

void PrehomModel::resetFlags(int NS, const Int1& F1, const Int1& L1, Int3& Q) const {
  for (int s = 1; s <= NS; ++s)
    for (int k = F1(s); k <= L1(s); ++k)
      for (int m = 1; m <= 12; ++m)
        if (Q(s, k, m) <= 8) Q(s, k, m) = 2;
}

PrehomSubnet::PrehomSubnet(int NS, int K, int components, int sections)
    : n(NS - 1),
      K(K),
      list({Dim{1, NS}}),
      W({Dim{1, NS}, Dim{1, sections}, Dim{1, NS}}),
      nsec({Dim{1, n}}),
      first0({Dim{1, n}}),
      sf({Dim{1, n}, Dim{1, sections}}),
      sl({Dim{1, n}, Dim{1, sections}}),
      spanF({Dim{1, n}}),
      spanL({Dim{1, n}}),
      cnt({Dim{1, n}}),
      yl({Dim{1, n}, Dim{0, kYearListSlots}}),
      sec({Dim{1, n}, Dim{1, kYearListSlots}}),
      dx2({Dim{1, n}, Dim{1, kYearListSlots}}),
      Xs({Dim{1, n}, Dim{1, K}, Dim{1, 14}}),
      cF1({Dim{1, n}}),
      cL1({Dim{1, n}}) {
  if (components == 2) dy2 = Real2({Dim{1, n}, Dim{1, kYearListSlots}});
}

void prehomPasses(const PrehomModel& model, int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1,
                  Int1& oF1, Int1& oL1, Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q,
                  Int1& stCNT, Int2& stPOS, Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
                  Int2& IDX, Real2& R2s, const MethodParams& mp, int outlierSwitch, const SignificanceTable& att) {
  const int ncomp = model.components();
  const int slots = 12 + ncomp;
  for (int s = 1; s <= NS; ++s) {
    oF1(s) = F1(s);
    oL1(s) = L1(s);
    for (int y = 1; y <= K; ++y)
      for (int c = 1; c <= slots; ++c) XC(s, y, c) = XW(s, y, c);
  }
  const Dim S{1, NS}, Y{1, K};
  PrehomPass pp{mp.firstPassMult * mp.detectPenalty,
                {mp.firstPassMult * mp.preSigAnnual, mp.firstPassMult * mp.preSigSeasonal}};
  const float minR2 = mp.neighbourR * mp.neighbourR;
  Real2 R2({S, S});
  tkulbm3(NS, Q, F1, L1, XW, R2);

  // Sized by the sections of the preparation; relati2 makes room for more when it finds them.
  Real4 D({S, Dim{1, sectionExtent(NS, NSEC)}, Dim{1, NY}, Dim{1, 14}});
  std::vector<Real3> est(static_cast<std::size_t>(ncomp), Real3({S, S, Y}));
  std::vector<Real2> T(static_cast<std::size_t>(ncomp), Real2({S, Y}));
  Real3 XK({S, Dim{1, NY}, Dim{1, 14}});
  SectionCovariances cov;
  for (int pass = 1; pass <= 2; ++pass) {
    // The weights of every sub-network come from the same corrected values: their
    // covariances are computed once per pass.
    refcov(NS, NSEC, SF, SL, MEM, XC, kCovarianceBudget, cov);
    for (int c = 1; c <= NS; ++c) estimateWithout(model, c, NS, K, F1, XW, XC, R2, NSEC, SF, SL, MEM, D, pp, att, cov, est);
    cov.entries.clear();
    for (std::size_t k = 0; k < est.size(); ++k) combine(NS, K, est[k], T[k]);
    model.correct(NS, K, F1, L1, XP, XW, XK, XC, T.data());
    tkulcm3(NS, Q, F1, L1, oF1, oL1, XC, R2);
    relati2(NS, NY, F1, L1, oF1, oL1, IQ, XK, XC, NSEC, SF, SL, MEM, D, R2, mp.minPeriod, minR2, mp.threeRefR2,
            mp.fourRefR2);
    model.resetFlags(NS, F1, L1, Q);
    if (outlierSwitch == 1) outlif3(NS, K, NSEC, SF, SL, D, Q);
    model.shortTermFilter(NS, K, F1, L1, NSEC, SF, SL, D, Q, stCNT, stPOS, stSIZE, stSEC, outlierSwitch);
    setiq(NS, F1, L1, Q, IQ, mp.minPeriod);
    spatr3(NS, F1, L1, XC, Q, mp.neighbourR, IDX, R2s);
    model.fill(NS, K, KY, oF1, oL1, XP, XC, XO, XW, Q, IDX, R2s, T.data());
    if (pass == 1) {
      pp = PrehomPass{mp.detectPenalty, {mp.preSigAnnual, mp.preSigSeasonal}};
      tkulcm3(NS, Q, F1, L1, oF1, oL1, XC, R2);
    }
  }
}

}  // namespace homog
