// talven3ta: the run of TALVEN3ta, the one-component monthly program. Dialogue, significance
// table and method parameters; preparation, pre-homogenization, final reference sections and
// coherent period; when the coherent period spans more than 9 kept years: detection of the
// annual shifts, break-list merge and thinning, first network ANOVA and correction, secondary
// detection, second merge, final gap filling; then the ANOVA rounds that remove insignificant
// breaks, the second detection pass with its break merge, the monthly correction terms, the
// final correction and the result files. Returns the exit status of a normal end.
#include <iostream>

#include "temperature_monthly/tm.h"

namespace homog {

MethodParams talven3taParams() {
  MethodParams mp;
  mp.detectPenalty = 1.4f;
  return mp;
}

void runTalven3ta(const RunSettings& rs, const SignificanceTable& att, const MethodParams& mp, MonthlyArrays& a) {
  const int NS = rs.ns, NY = rs.ny;

  prepar3ua(NS, NY, a.K, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xn, a.X1, a.X2, a.NSEC, a.SF, a.SL, a.MEM,
            a.Q, a.Qn, a.C, mp, a.names);
  const int K = a.K;
  prehom3t(NS, NY, K, a.KY, a.F1, a.L1, a.oF1p, a.oL1p, a.IQ, a.X1, a.X2, a.X3, a.X4, a.Q, a.stCNT, a.stPOS,
           a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.IDX, a.R2s, mp, rs.outlierFiltering, att);
  tkulcm3(NS, a.Q, a.F1, a.L1, a.oF1p, a.oL1p, a.X4, a.R2);
  relati3u(NS, K, a.oF1p, a.oL1p, a.oF1, a.oL1, a.IQ, a.X2, a.X1, a.X4, a.NSEC, a.SF, a.SL, a.MEM, a.D1, a.D2,
           a.R2, mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2);
  ieaiezv(NS, K, a.oF1, a.oL1, a.cF1, a.cL1, a.PF, a.PL, a.G, mp.minPeriod);
  if (rs.item[7] == 1) anomfile('b', rs, a.KY, a.cF1, a.cL1, a.names, a.Xn, &a.Qn);
  if (rs.item[6] == 1) corrfile(rs, a.F1n, a.L1n, a.names, a.R2);

  const bool detection = a.PL - a.PF > 8;
  if (detection) {
    if (a.G == 1) {
      notice({Record() << " Too few data in the middle of the period",
              Record() << " therefore early sections are not homogenized."});
    }
    a.passCode = 2;
    relszoru(NS, a.NSEC, a.SF, a.SL, a.D1, a.SD13);
    homogf3t(NS, a.CNTdet, a.cF1, a.cL1, a.POS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.X1, a.X3, a.SIZE, a.SEC,
             mp.datingWidth, mp.contextMargin, mp.detectPenalty, mp.firstMinSegment, a.passCode, a.Q);
    // The merge weighs a detected break by its squared shift.
    for (int s = 1; s <= NS; ++s)
      for (int j = 1; j <= a.CNTdet(s); ++j) a.SIZE(s, j) = a.SIZE(s, j) * a.SIZE(s, j);
    mergeBreakList(a, mp, true);
    anovau(NS, K, a.PF, a.PL, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.X3, a.X4, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.V,
           a.KEEP, a.T1, a.S1, a.SD1, att, mp.significance, a.passCode);
    for (int s = 1; s <= NS; ++s)
      for (int k = 1; k <= K; ++k)
        for (int m = 1; m <= 12; ++m) {
          if (a.Q(s, k, m) == 6) a.Q(s, k, m) = 2;
          a.TM(s, k, m) = 0.0f;
        }
    corrig3t(NS, NY, K, a.KY, a.X3, a.Xn, a.Xh, a.T1, a.TM);
    secondeu(NS, K, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.CNT, a.PY, a.PM, a.cF1, a.cL1, a.NSEC, a.SF, a.SL,
             a.D2, a.Q, mp.shortestIH, mp.secondaryHalfWidth, mp.secondaryPenalty, mp.secondaryStart1,
             mp.secondaryStart2, rs.outlierFiltering);
    a.passCode = 3;
    mergeBreakList(a, mp, false);
    intpt33u(NS, NY, K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IDX, a.R2s, a.X3, a.X2, a.X4, a.Xn, a.Xh, a.Q, a.Qn,
             a.T1);
    breakDeviations(NS, a.CNT, a.PY, a.CLS, a.SEC, a.NSEC, a.SF, a.SL, a.SD13, nullptr, a.SD1, nullptr);
  } else {
    for (int s = 1; s <= NS; ++s) {
      a.cF1(s) = NY;
      a.cL1(s) = 0;
      a.CNT(s) = -1;
    }
    a.passCode = 3;
  }

  // Final rounds on the merged list: an insignificant break sets the pass code to 5.
  for (;;) {
    anovau(NS, K, a.PF, a.PL, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.X3, a.X4, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.V,
           a.KEEP, a.T1, a.S1, a.SD1, att, mp.significance, a.passCode);
    if (a.passCode != 5) break;
    kivesz(NS, a.CNT, a.PY, a.PM, a.S1, a.SD1, a.KEEP, a.V);
    a.passCode = 4;
  }

  // Second detection pass, with the stronger penalty and longer segments; its breaks only
  // place the monthly correction terms. It overwrites POS, SIZE and SEC of the merged list,
  // of which only CNT, PY, PM and S1 are read from here on.
  if (detection) {
    const float secondPenalty = mp.detectPenalty * mp.secondPassMult;
    homogf3t(NS, a.CNTdet, a.cF1, a.cL1, a.POS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.X1, a.X3, a.SIZE, a.SEC,
             mp.datingWidth, mp.contextMargin, secondPenalty, mp.secondMinSegment, a.passCode, a.Q);
    noredut(NS, a.cF1, a.cL1, a.PF, a.PL, a.CNTdet, a.POS, a.BY2, a.BM2, a.SIZE, mp.secondMergeWindow);
  }
  corcalm(NS, K, a.PF, a.PL, a.F1, a.cF1, a.cL1, a.CNTdet, a.BY2, a.BM2, a.X2, a.TM);
  corrig3t(NS, NY, K, a.KY, a.X3, a.Xn, a.Xh, a.T1, a.TM);
  if (rs.item[7] == 1) anomfile('f', rs, a.KY, a.cF1, a.cL1, a.names, a.Xh, nullptr);
  final3u(NS, NY, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.S1, a.Xh, a.Q, a.Qn, a.C,
          a.names);
}

int talven3ta() {
  ListReader console(std::cin);
  const RunSettings rs = dialog(console, std::cout);
  const SignificanceTable att = readAttab();
  const MethodParams mp = talven3taParams();
  MonthlyArrays run(rs.ns, rs.ny, 1);
  runTalven3ta(rs, att, mp, run);
  if (run.PL == 0) return 0;
  notice({Record() << rs.network << " homogenisation has been completed."});
  return 0;
}

}  // namespace homog
