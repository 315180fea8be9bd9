// talven3bd: the run of TALVEN3bd. Dialogue, calendar tables, significance table and method
// parameters; preparation, pre-homogenization, final reference sections and coherent
// period; when the coherent period spans more than 9 kept years: main detection, break-list
// merge and thinning, first-stage network ANOVA and correction, secondary detection, daily
// gap filling, second merge and first-stage ANOVA, dating of the breaks to the day, the
// daily series on the network axis, daily short-term anomalies and the final daily gap
// filling; then the day-precise ANOVA rounds that remove insignificant breaks, the final
// daily correction, the merge of the sizes and the result files. Returns the exit status of
// a normal end.
#include <iostream>

#include "temperature_daily/td.h"

namespace homog {

void runTalven3bd(const RunSettings& rs, const SignificanceTable& att, const DailyParams& mp, DailyArrays& a) {
  const SeasonalTables tab = makeSeasonalTables();
  const int NS = rs.ns, NY = rs.ny;
  a.ND = makeDayCounts(NY, rs.baseYear);
  a.AD = makeDailyShape(tab.A12);

  prepar3bd(NS, NY, a.K, a.KY, rs.network, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xr, a.Xc, a.Dr, a.Da, a.Xn, a.Dn,
            a.NSEC, a.SF, a.SL, a.MEM, a.Q, a.DQ, a.DC, a.C, &tab, mp, a.ND, a.NDk, a.names, rs.baseYear);
  const int K = a.K;
  prehom3bd(NS, NY, K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IQ, a.Xr, a.Xc, a.Xp, a.Xref, a.Dr, a.Dp, a.Da, a.Q, a.DQ,
            a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.NDk, a.IDX, a.R2s, tab, a.AD, mp, att);
  tkulcm3(NS, a.Q, a.F1, a.L1, a.cF1, a.cL1, a.Xref, a.R2);
  relati3b(NS, K, a.cF1, a.cL1, a.oF1, a.oL1, a.IQ, a.Xc, a.Xr, a.Xref, a.NSEC, a.SF, a.SL, a.MEM, a.D1, a.D2, a.R2,
           mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2);
  a.IQ.release();  // the data availability has no reader after the final sections
  ieaiezv(NS, K, a.oF1, a.oL1, a.cF1, a.cL1, a.PF, a.PL, a.G, mp.minPeriod);
  if (rs.item[11] == 1) anomfile('b', rs, a.KY, a.cF1, a.cL1, a.names, a.Xn, nullptr);
  if (rs.item[10] == 1) {
    Int1 first, last;
    periodYears(NS, a.KY, a.F1, a.L1, first, last);
    corrfile(rs, first, last, a.names, a.R2);
  }

  // The days corrected by both first-stage components (the seasonal ANOVA writes them), which
  // the first-stage assembly reads on either path. The assembly creates the uncorrected and
  // homogenized daily series; the reader's network days have no reader after it.
  a.Dc = a.dailyValues();
  auto assemble = [&] {
    a.Du = a.dailyValues();
    a.Dh = a.dailyValues();
    corri3be(NS, NY, K, a.KY, a.ND, a.Dp, a.Dc, a.Dn, a.Du, a.Dh, a.T1, &a.T2, &a.AD);
    a.Dn.release();
  };
  if (a.PL - a.PF > 8) {
    if (a.G == 1) {
      notice({Record() << " Too few data in the middle of the period",
              Record() << " therefore early sections are not homogenized."});
    }
    relszorb(NS, a.NSEC, a.SF, a.SL, a.D1, a.SD13, &a.SD14);
    a.passCode = 1;
    homogfdb(NS, a.CNTdet, a.cF1, a.cL1, a.POS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.Xr, a.Dr, a.Xp, a.Dp, a.NDk, a.Q,
             a.SIZE, a.SEC, tab.A12, mp.datingWidth, mp.contextMargin, mp.secondDivisor, mp.detectPenalty);
    auto firstStageAnova = [&] {
      anova1e(NS, K, a.PF, a.PL, a.F1, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.Xp, a.Xc, a.Dp, a.Da, a.NSEC, a.SF, a.SL,
              a.D1, a.D2, a.T1, a.S1, a.NDk, a.passCode);
      anova2e(NS, K, a.PF, a.PL, a.F1, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.Xc, a.Da, a.Dc, a.NSEC, a.SF, a.SL, a.D2,
              a.D1, a.T2, a.NDk, tab.A12, a.AD, tab.B12, tab.SB, a.passCode);
    };
    mergeBreakList(a, mp, true);
    firstStageAnova();
    reuseShortTermMonths(NS, K, a.Q, a.DQ, a.NDk);
    seconde(NS, K, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.CNT, a.PY, a.PM, a.cF1, a.cL1, a.NSEC, a.SF, a.SL, a.D1,
            a.Q, tab.A12, mp.shortestIH, mp.seasonalMinSegment, mp.secondaryHalfWidth, mp.secondaryPenalty,
            mp.secondaryStart1, mp.secondaryStart2, mp.outlierSwitch);
    monthFlagsToDays(NS, a.F1, a.L1, a.Q, a.DQ, a.NDk);
    intpt3d4(NS, a.KY, a.cF1, a.cL1, a.IDX, a.R2s, a.Dc, a.Dp, a.Xp, a.DQ, a.NDk, a.T1, &a.T2, &a.AD);
    mergeBreakList(a, mp, false);
    a.passCode = 2;
    firstStageAnova();
    reuseShortTermDays(NS, a.cF1, a.cL1, a.DQ, a.NDk);
    daypont(NS, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.PD, a.S1, a.NSEC, a.SF, a.SL, a.Dp, a.Dc, a.NDk, a.R2,
            mp.dayDatingWidth);
    assemble();
    daily1b(NS, K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.Q, a.DQ, a.DC, a.R2, a.Dr, a.Dp, a.Dc, a.Du, a.Dh, a.sdCNT,
            a.sdDATE, a.sdSIZE, a.T1, a.T2, a.ND, a.NDk, mp.shortestIH, a.AD);
    intpt3d5(NS, NY, K, a.KY, a.L1, a.cF1, a.cL1, a.IDX, a.R2s, a.Dp, a.Dc, a.Du, a.Dh, a.DQ, a.DC, a.ND, a.NDk,
             a.T1, a.T2, a.AD);
    roundLists(NS, a.CNT, a.PY, a.PM, &a.PD, a.CNT1, a.PY1, a.PM1, &a.PD1, a.CNT2, a.PY2, a.PM2, &a.PD2);
    breakDeviations(NS, a.CNT, a.PY, a.CLS, a.SEC, a.NSEC, a.SF, a.SL, a.SD13, &a.SD14, a.SD1, &a.SD2);
    a.passCode = 3;
  } else {
    for (int s = 1; s <= NS; ++s) {
      a.cF1(s) = 1;
      a.cL1(s) = 0;
      a.CNT(s) = a.CNT1(s) = a.CNT2(s) = -1;
      a.sdCNT(s) = 0;
    }
    // The uncorrected daily series, which the final correction takes for the dropped years
    // and the years after the last kept year, as the first-stage assembly leaves it without
    // terms.
    a.T1.fill(0.0f);
    a.T2.fill(0.0f);
    assemble();
    a.passCode = 3;
  }
  // The reader's kept days (last read by the short-term anomalies) and the day flags (last
  // read by the final gap filling) make room for the final daily terms.
  a.Dr.release();
  a.DQ.release();
  a.TD1 = a.dailyValues();
  a.TD2 = a.dailyValues();

  for (;;) {
    anova1d(NS, K, a.PF, a.PL, a.cF1, a.cL1, a.CNT1, a.PY1, a.PM1, a.PD1, a.NDk, a.Xp, a.Xc, a.Dp, a.Da, a.TD1, a.S1,
            a.KEEP, a.V, a.SD1, att, mp.significance, a.passCode);
    if (a.passCode <= 4) break;
    kivesz(NS, a.CNT1, a.PY1, a.PM1, a.PD1, a.S1, a.SD1, a.KEEP, a.V);
    a.passCode = 4;
  }
  for (;;) {
    anova2d(NS, K, a.PF, a.PL, a.cF1, a.cL1, a.CNT2, a.PY2, a.PM2, a.PD2, a.NDk, a.Xc, a.Da, a.Dc, a.TD2, a.S2,
            a.KEEP, a.V, a.SD2, mp.significance, a.passCode, att, a.AD, tab.B12, tab.SB);
    if (a.passCode <= 4) break;
    kivesz(NS, a.CNT2, a.PY2, a.PM2, a.PD2, a.S2, a.SD2, a.KEEP, a.V);
    a.passCode = 4;
  }
  corri3bd(NS, NY, K, a.KY, a.ND, a.Dc, a.Du, a.Dh, a.TD1, a.TD2, a.AD);
  resultSizes(NS, a.CNT, a.PY, a.PM, &a.PD, a.CNT1, a.PY1, a.PM1, a.S1, a.CNT2, a.PY2, a.PM2, a.S2, a.R1, a.R2b);
  if (rs.item[11] == 1) anomfile('f', rs, a.KY, a.cF1, a.cL1, a.names, dailyMonthlyMeans(NS, NY, a.ND, a.Dh), nullptr);
  final3bd(NS, NY, a.KY, rs, a.F1n, a.L1n, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.PD, a.R1, &a.R2b, a.C, a.Dh, a.DC,
           a.sdCNT, a.sdDATE, a.sdSIZE, a.ND, a.names);
}

int talven3bd() {
  ListReader console(std::cin);
  const RunSettings rs = dialog(console, std::cout, dailyTemperatureDialog());
  DailyArrays run(rs.ns, rs.ny);
  const SignificanceTable att = readAttab();
  const DailyParams mp;
  runTalven3bd(rs, att, mp, run);
  if (run.PL == 0) return 0;
  notice({Record() << rs.network << " homogenisation has been completed."});
  return 0;
}

}  // namespace homog
