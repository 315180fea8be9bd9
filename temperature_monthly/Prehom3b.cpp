// prehom3b: pre-homogenization of TALVEN3a in two passes. In each pass every station is left
// out in turn; on the remaining stations breaks are pre-detected, reduced by significance and
// sized by the yearly network ANOVA, giving each station NS - 1 estimates of its annual and
// seasonal adjustment per kept year. Their leave-one-out combination gives the terms that
// corriga applies; then the correlation matrix, the reference sections and difference series
// are rebuilt, the filters run again and the gaps are filled anew. Pass 1 uses the stricter
// parameters (times the first-pass multiplier); pass 2 starts again from the working values
// with the references corrected by pass 1.
//   NS, NY, K (in); KY (in) kept-year map; F1, L1 (in) station periods
//   oF1, oL1 (out) section spans;  IQ (in-out) data availability
//   XP (in-out) prepared values (X1); XW (in-out) working values (X2)
//   XO (out) filled values (X3);  XC (out) corrected values (X4)
//   Q (in-out) quality flags
//   stCNT, stPOS, stSIZE, stSEC (out) short-term IH list of the second pass's filter
//   NSEC, SF, SL, MEM (in-out) reference sections
//   IDX, R2s (out) neighbour ranking for the final gap filling
//   tab (in) seasonal shape, weights, divisor;  mp (in) method parameters
//   outlierSwitch (in) 1 = outlier filtering;  att (in) significance table
#include "temperature_monthly/tm.h"

namespace homog {

namespace {

// Memory kept for the section covariances shared by the sub-networks of a pass.
constexpr std::size_t kCovarianceBudget = std::size_t{32} << 20;

struct PassParams {
  float penalty;
  float annualThreshold;
  float seasonalThreshold;
};

// Estimates of every station's adjustments from the sub-network that leaves out station c.
// The sub-network's work areas live for this call only; D is the call's difference-series
// area, rows 1..NS - 1 written here before they are read.
void estimateWithout(int c, int NS, int K, const Int1& F1, const Real3& XW, const Real3& XC, const Real2& R2,
                     const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, Real4& D,
                     const MethodParams& mp, const PassParams& pp, const SignificanceTable& att,
                     const SectionCovariances& cov, Real3& estA, Real3& estS) {
  const int n = NS - 1;
  const Dim R{1, n}, E{1, kMaxSections}, YL{0, kYearListSlots}, B{1, kYearListSlots};
  Int1 list({Dim{1, NS}});
  subnetwork(NS, c, list);
  Real3 W({Dim{1, NS}, E, Dim{1, NS}});
  refwe(n, list, NSEC, SF, SL, MEM, XC, R2, W, &cov);

  Int1 nsec({R}), first0({R}), spanF({R}), spanL({R}), cnt({R}), cF1({R}), cL1({R});
  Int2 sf({R, E}), sl({R, E}), yl({R, YL}), sec({R, B});
  Real2 dx2({R, B}), dy2({R, B});
  Real3 Xs({R, Dim{1, K}, Dim{1, 14}});
  for (int i = 1; i <= n; ++i) {
    const int s = list(i);
    nsec(i) = NSEC(s);
    for (int e = 1; e <= NSEC(s); ++e) {
      sf(i, e) = SF(s, e);
      sl(i, e) = SL(s, e);
    }
    first0(i) = F1(s);
    if (NSEC(s) == 0) {
      spanF(i) = K;
      spanL(i) = 0;
      cnt(i) = -1;
      continue;
    }
    for (int y = 1; y <= K; ++y)
      for (int k = 1; k <= 14; ++k) Xs(i, y, k) = XW(s, y, k);
    relatj(n, i, s, list, XW, XC, nsec, sf, sl, MEM, W, D, 14);
    predetk(K, i, spanF, spanL, cnt(i), yl, nsec, sf, sl, D, dx2, dy2, sec, mp.contextMargin, mp.secondDivisor,
            pp.penalty);
  }
  int PF = 0, PL = 0;
  ieaiezj(n, K, cnt, yl, dx2, dy2, sec, spanF, spanL, cF1, cL1, PF, PL, mp.minPeriod);
  Real2 sd13({R, E}), sd14({R, E});
  relszorb(n, nsec, sf, sl, D, sd13, &sd14);
  Int1 cntA({R}), cntS({R});
  Int2 ylA({R, YL}), ylS({R, YL});
  noreduy2(n, cF1, cL1, PF, PL, cnt, yl, dx2, sec, sd13, cntA, ylA, pp.annualThreshold, att);
  noreduy2(n, cF1, cL1, PF, PL, cnt, yl, dy2, sec, sd14, cntS, ylS, pp.seasonalThreshold, att);
  Real2 adjA({R, Dim{1, K}}), adjS({R, Dim{1, K}});
  anova1ev(n, K, PF, PL, first0, cF1, cL1, cntA, ylA, Xs, adjA);
  anova2ev(n, K, PF, PL, first0, cF1, cL1, cntS, ylS, Xs, adjS);
  for (int i = 1; i <= n; ++i) {
    for (int y = 1; y <= K; ++y) {
      estA(list(i), c, y) = adjA(i, y);
      estS(list(i), c, y) = adjS(i, y);
    }
  }
}

}  // namespace

void prehom3b(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q, Int1& stCNT, Int2& stPOS,
              Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int2& IDX, Real2& R2s,
              const SeasonalTables& tab, const MethodParams& mp, int outlierSwitch, const SignificanceTable& att) {
  for (int s = 1; s <= NS; ++s) {
    oF1(s) = F1(s);
    oL1(s) = L1(s);
    for (int y = 1; y <= K; ++y)
      for (int c = 1; c <= 14; ++c) XC(s, y, c) = XW(s, y, c);
  }
  // Without kept years no station has a period: the spans stay the (empty) station periods.
  if (K < 1) return;
  const Dim S{1, NS}, Y{1, K};
  PassParams pp{mp.firstPassMult * mp.detectPenalty, mp.firstPassMult * mp.preSigAnnual,
                mp.firstPassMult * mp.preSigSeasonal};
  const float minR2 = mp.neighbourR * mp.neighbourR;
  Real2 R2({S, S});
  tkulbm3(NS, Q, F1, L1, XW, R2);

  Real4 D({S, Dim{1, kMaxSections}, Dim{1, NY}, Dim{1, 14}});
  Real3 estA({S, S, Y}), estS({S, S, Y});
  Real2 TA({S, Y}), TS({S, Y});
  Real3 XK({S, Dim{1, NY}, Dim{1, 14}});
  SectionCovariances cov;
  for (int pass = 1; pass <= 2; ++pass) {
    // The weights of every sub-network come from the same corrected values: their
    // covariances are computed once per pass.
    refcov(NS, NSEC, SF, SL, MEM, XC, kCovarianceBudget, cov);
    for (int c = 1; c <= NS; ++c) {
      estimateWithout(c, NS, K, F1, XW, XC, R2, NSEC, SF, SL, MEM, D, mp, pp, att, cov, estA, estS);
    }
    cov.entries.clear();
    combine(NS, K, estA, TA);
    combine(NS, K, estS, TS);
    corriga(NS, K, F1, L1, XP, XW, XK, XC, TA, &TS, &tab.A12);
    tkulcm3(NS, Q, F1, L1, oF1, oL1, XC, R2);
    relati2(NS, NY, F1, L1, oF1, oL1, IQ, XK, XC, NSEC, SF, SL, MEM, D, R2, mp.minPeriod, minR2, mp.threeRefR2,
            mp.fourRefR2);
    // Filter marks of the earlier passes are cleared inside the station period; 9 stays.
    for (int s = 1; s <= NS; ++s)
      for (int k = F1(s); k <= L1(s); ++k)
        for (int m = 1; m <= 12; ++m)
          if (Q(s, k, m) <= 8) Q(s, k, m) = 2;
    if (outlierSwitch == 1) outlif3(NS, K, NSEC, SF, SL, D, Q);
    outlpl3b(NS, K, F1, L1, NSEC, SF, SL, D, Q, stCNT, stPOS, stSIZE, stSEC, tab.A12, tab.B12, tab.SB,
             mp.shortestIH, mp.longestShortTerm, mp.seasonalMinSegment, mp.comparisonSpan, mp.boundaryHalfWidth,
             mp.shortTermThreshold, mp.effLengthExp, mp.seasonalReduction, outlierSwitch);
    setiq(NS, F1, L1, Q, IQ, mp.minPeriod);
    spatr3(NS, F1, L1, XC, Q, mp.neighbourR, IDX, R2s);
    const SeasonalFillTerms seasonal{TS, tab.A12, tab.B12, tab.SB};
    intpt32(NS, K, KY, oF1, oL1, XP, XC, XO, XW, Q, IDX, R2s, TA, &seasonal);
    if (pass == 1) {
      pp = PassParams{mp.detectPenalty, mp.preSigAnnual, mp.preSigSeasonal};
      tkulcm3(NS, Q, F1, L1, oF1, oL1, XC, R2);
    }
  }
}

}  // namespace homog
