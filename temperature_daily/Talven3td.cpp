// talven3td: the run of talven3td, the one-component daily temperature homogenizer. Dialogue,
// calendar tables, significance table and method parameters; preparation,
// pre-homogenization, final reference sections and coherent period; when the coherent period
// spans more than 8 kept years: main detection of the annual component, break-list merge and
// thinning, first-stage network ANOVA, secondary detection, daily gap filling, second merge
// and first-stage ANOVA, the second detection pass that places the monthly correction terms;
// on both paths the monthly terms made daily, the total daily correction, the dating of the
// breaks to the day and the daily series on the network axis; with a coherent period the
// daily short-term anomalies and the final daily gap filling; then the day-precise ANOVA
// rounds that remove insignificant breaks, the final daily correction and the result files.
#include <iostream>

#include "temperature_daily/td.h"

namespace homog {

DailyParams talven3tdParams() {
  DailyParams mp;
  mp.detectPenalty = 1.4f;
  return mp;
}

void runTalven3td(const RunSettings& rs, const SignificanceTable& att, const DailyParams& mp, DailyArrays& a) {
  const int NS = rs.ns, NY = rs.ny;
  a.ND = makeDayCounts(NY, rs.baseYear);

  prepar3ud(NS, NY, a.K, a.KY, rs.network, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xr, a.Xc, a.Dr, a.Da, a.Xn, a.Dn,
            a.NSEC, a.SF, a.SL, a.MEM, a.Q, a.DQ, a.DC, a.C, mp, a.ND, a.NDk, a.names, rs.baseYear);
  const int K = a.K;
  prehom3td(NS, NY, K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IQ, a.Xr, a.Xc, a.Xp, a.Xref, a.Dr, a.Dp, a.Da, a.Q, a.DQ,
            a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.NDk, a.IDX, a.R2s, mp, att);
  // The one-component chain goes on with the pre-homogenized days Dp and their corrections
  // in Dc: the preparation's corrected days have no reader after the pre-homogenization.
  a.Da.release();
  tkulcm3(NS, a.Q, a.F1, a.L1, a.cF1, a.cL1, a.Xref, a.R2);
  relati3u(NS, K, a.cF1, a.cL1, a.oF1, a.oL1, a.IQ, a.Xc, a.Xr, a.Xref, a.NSEC, a.SF, a.SL, a.MEM, a.D1, a.D2, a.R2,
           mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2);
  a.IQ.release();  // the data availability has no reader after the final sections
  ieaiezv(NS, K, a.oF1, a.oL1, a.cF1, a.cL1, a.PF, a.PL, a.G, mp.minPeriod);
  if (rs.item[11] == 1) anomfile('b', rs, a.KY, a.cF1, a.cL1, a.names, a.Xn, nullptr);
  if (rs.item[10] == 1) {
    Int1 first, last;
    periodYears(NS, a.KY, a.F1, a.L1, first, last);
    corrfile(rs, first, last, a.names, a.R2);
  }

  const bool coherent = a.PL - a.PF > 8;
  a.Dc = a.dailyValues();  // the corrected days: the first-stage ANOVA's, or a copy of Dp
  if (coherent) {
    if (a.G == 1) {
      notice({Record() << " Too few data in the middle of the period",
              Record() << " therefore early sections are not homogenized."});
    }
    relszoru(NS, a.NSEC, a.SF, a.SL, a.D1, a.SD13);
    a.passCode = 1;
    homogfdt(NS, a.CNTdet, a.cF1, a.cL1, a.POS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.Xr, a.Dr, a.Xp, a.Dp, a.NDk, a.Q,
             a.SIZE, a.SEC, mp.datingWidth, mp.contextMargin, mp.detectPenalty, mp.firstMinSegment, a.passCode);
    // The merge ranks the detected breaks by their squared shifts.
    for (int s = 1; s <= NS; ++s)
      for (int j = 1; j <= a.CNTdet(s); ++j) a.SIZE(s, j) = a.SIZE(s, j) * a.SIZE(s, j);
    // The cleaned months and days corrected into Xref and Dc; D2 becomes the corrected
    // difference series in the first call (pass code 1) only.
    auto firstStageAnova = [&] {
      anova1e(NS, K, a.PF, a.PL, a.F1, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.Xp, a.Xref, a.Dp, a.Dc, a.NSEC, a.SF, a.SL,
              a.D1, a.D2, a.T1, a.S1, a.NDk, a.passCode);
    };
    mergeBreakList(a, mp, true);
    firstStageAnova();
    reuseShortTermMonths(NS, K, a.Q, a.DQ, a.NDk);
    secondeu(NS, K, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.CNT, a.PY, a.PM, a.cF1, a.cL1, a.NSEC, a.SF, a.SL, a.D2,
             a.Q, mp.shortestIH, mp.secondaryHalfWidth, mp.secondaryPenalty, mp.secondaryStart1, mp.secondaryStart2,
             mp.outlierSwitch);
    monthFlagsToDays(NS, a.F1, a.L1, a.Q, a.DQ, a.NDk);
    intpt3d4u(NS, a.KY, a.cF1, a.cL1, a.IDX, a.R2s, a.Dc, a.Dp, a.Xp, a.DQ, a.NDk, a.T1);
    mergeBreakList(a, mp, false);
    a.passCode = 2;
    firstStageAnova();
    reuseShortTermDays(NS, a.cF1, a.cL1, a.DQ, a.NDk);
    // Second detection pass with the stronger penalty and longer segments, on the arguments of
    // the first pass: the filled difference series D1 of the uncorrected anomalies. Its
    // breaks only place the monthly correction terms.
    homogfdt(NS, a.spCNT, a.cF1, a.cL1, a.spPOS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.Xr, a.Dr, a.Xp, a.Dp, a.NDk, a.Q,
             a.spSIZE, a.spSEC, mp.datingWidth, mp.contextMargin, mp.detectPenalty * mp.secondPassMult,
             mp.secondMinSegment, a.passCode);
    noredut(NS, a.cF1, a.cL1, a.PF, a.PL, a.spCNT, a.spPOS, a.spBY, a.spBM, a.spSIZE, mp.secondMergeWindow);
  } else {
    for (int s = 1; s <= NS; ++s) {
      a.cF1(s) = 1;
      a.cL1(s) = 0;
      a.CNT(s) = -1;
      a.sdCNT(s) = 0;
    }
    // No first-stage terms: the corrected daily anomalies are the cleaned ones.
    a.T1.fill(0.0f);
    a.Dc = a.Dp;
  }

  a.DA = a.dailyValues();
  corcalmd(NS, K, a.PF, a.PL, a.F1, a.cF1, a.cL1, a.spCNT, a.spBY, a.spBM, a.Xc, a.Dp, a.Dc, a.NDk, a.T1, a.DA);
  daypont(NS, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.PD, a.S1, a.NSEC, a.SF, a.SL, a.Dp, a.Dc, a.NDk, a.R2,
          mp.dayDatingWidth);
  a.Du = a.dailyValues();
  a.Dh = a.dailyValues();
  corri3ue(NS, NY, K, a.KY, a.ND, a.Dp, a.Dc, a.Dn, a.Du, a.Dh, a.T1);
  a.Dn.release();  // the reader's network days have no reader after the assembly
  // The total daily correction of the first stage, first read by the short-term anomalies:
  // made here, where the reader's network days have left room for it (neither the dating nor
  // the assembly reads or changes its terms).
  a.TD1 = a.dailyValues();
  for (int s = 1; s <= NS; ++s)
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= a.NDk(k, m); ++d) a.TD1(s, k, m, d) = a.T1(s, k, m) + a.DA(s, k, m, d);
  if (coherent) {
    daily1u(NS, K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.Q, a.DQ, a.DC, a.R2, a.Dr, a.Dp, a.Dc, a.Du, a.Dh, a.sdCNT,
            a.sdDATE, a.sdSIZE, a.TD1, a.ND, a.NDk, mp.shortestIH);
    intpt3d5u(NS, NY, K, a.KY, a.L1, a.cF1, a.cL1, a.IDX, a.R2s, a.Dp, a.Dc, a.Du, a.Dh, a.DQ, a.DC, a.ND, a.NDk,
              a.TD1);
    breakDeviations(NS, a.CNT, a.PY, a.CLS, a.SEC, a.NSEC, a.SF, a.SL, a.SD13, nullptr, a.SD1, nullptr);
  }
  // The reader's kept days (last read by the short-term anomalies), the day flags and the
  // corrected days (last read by the final gap filling) are not read by the final rounds.
  a.Dr.release();
  a.DQ.release();
  a.Dc.release();
  a.passCode = 3;

  for (;;) {
    anova1du(NS, K, a.PF, a.PL, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.PD, a.NDk, a.Dp, a.TD1, a.S1, a.KEEP, a.V, a.SD1,
             att, mp.significance, a.passCode);
    if (a.passCode <= 4) break;
    kivesz(NS, a.CNT, a.PY, a.PM, a.PD, a.S1, a.SD1, a.KEEP, a.V);
    a.passCode = 4;
  }
  corri3ud(NS, NY, K, a.KY, a.ND, a.Dp, a.Du, a.Dh, a.TD1, a.DA);
  if (rs.item[11] == 1) anomfile('f', rs, a.KY, a.cF1, a.cL1, a.names, dailyMonthlyMeans(NS, NY, a.ND, a.Dh), nullptr);
  final3ud(NS, NY, a.KY, rs, a.F1n, a.L1n, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.PD, a.S1, a.C, a.Dh, a.DC, a.sdCNT,
           a.sdDATE, a.sdSIZE, a.ND, a.names);
}

int talven3td() {
  ListReader console(std::cin);
  const RunSettings rs = dialog(console, std::cout, dailyOneComponentDialog());
  DailyArrays run(rs.ns, rs.ny, 1);
  const SignificanceTable att = readAttab();
  runTalven3td(rs, att, talven3tdParams(), run);
  if (run.PL == 0) return 0;
  notice({Record() << rs.network << " homogenisation has been completed."});
  return 0;
}

}  // namespace homog
