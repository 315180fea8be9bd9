// talven3a: the run of TALVEN3a. Dialogue, fixed tables and method parameters, significance
// table; preparation, pre-homogenization, final reference sections and coherent period; when
// the coherent period spans more than 9 kept years: main detection, break-list merge and
// thinning, first network ANOVA and correction, secondary detection, second merge, final gap
// filling; then the ANOVA rounds that remove insignificant breaks, the final correction and
// the result files. Returns the exit status of a normal end.
#include <iostream>

#include "temperature_monthly/tm.h"

namespace homog {

// Each stage leaves its results in the shared arrays of a for the later ones, so the calls cannot
// be reordered. passCode tells the ANOVA steps where they stand: 2 before the final rounds, 3 on
// entering them, 4 after a removal.
void runTalven3a(const RunSettings& rs, const SignificanceTable& att, const MethodParams& mp, MonthlyArrays& a) {
  const SeasonalTables tab = makeSeasonalTables();
  const int NS = rs.ns, NY = rs.ny;

  prepar3a(NS, NY, a.K, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xn, a.X1, a.X2, a.NSEC, a.SF, a.SL, a.MEM,
           a.Q, a.Qn, a.C, &tab, mp, a.names);
  // K is an output of prepar3a, so this copy can only be taken after that call.
  const int K = a.K;
  prehom3b(NS, NY, K, a.KY, a.F1, a.L1, a.oF1p, a.oL1p, a.IQ, a.X1, a.X2, a.X3, a.X4, a.Q, a.stCNT, a.stPOS,
           a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.IDX, a.R2s, tab, mp, rs.outlierFiltering, att);
  tkulcm3(NS, a.Q, a.F1, a.L1, a.oF1p, a.oL1p, a.X4, a.R2);
  relati3b(NS, NY, a.oF1p, a.oL1p, a.oF1, a.oL1, a.IQ, a.X2, a.X1, a.X4, a.NSEC, a.SF, a.SL, a.MEM, a.D1, a.D2,
           a.R2, mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2);
  ieaiezv(NS, K, a.oF1, a.oL1, a.cF1, a.cL1, a.PF, a.PL, a.G, mp.minPeriod);
  if (rs.item[7] == 1) anomfile('b', rs, a.KY, a.cF1, a.cL1, a.names, a.Xn, &a.Qn);
  if (rs.item[6] == 1) corrfile(rs, a.F1n, a.L1n, a.names, a.R2);

  // Ten kept years are the least that pass: PF = 1 and PL = 10 give 9 > 8, while PL = 9 gives 8
  // and takes the else branch.
  if (a.PL - a.PF > 8) {
    if (a.G == 1) {
      notice({Record() << " Too few data in the middle of the period",
              Record() << " therefore early sections are not homogenized."});
    }
    relszorb(NS, a.NSEC, a.SF, a.SL, a.D1, a.SD13, &a.SD14);
    a.passCode = 2;
    homogf3(NS, a.CNTdet, a.cF1, a.cL1, a.POS, a.NSEC, a.SF, a.SL, a.D1, a.D2, a.X1, a.X3, a.Q, a.SIZE, a.SEC,
            tab.A12, mp.datingWidth, mp.contextMargin, mp.secondDivisor, mp.detectPenalty);
    mergeBreakList(a, mp, true);
    anova1b(NS, K, a.PF, a.PL, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.X3, a.X2, a.NSEC, a.SF, a.SL, a.D1, a.D3, a.T1,
            a.S1, a.KEEP, a.V, a.SD1, att, mp.significance, a.passCode);
    anova2a(NS, K, a.PF, a.PL, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.X2, a.X4, a.NSEC, a.SF, a.SL, a.D3, a.D2, a.T2,
            a.S2, a.KEEP, a.V, a.SD1, mp.significance, a.passCode, att, tab.A12, tab.B12, tab.SB);
    // Clearing the short-term marks turns these months back into usable values (2) before seconde
    // and intpt33 read the flags.
    for (int s = 1; s <= NS; ++s)
      for (int k = 1; k <= K; ++k)
        for (int m = 1; m <= 12; ++m)
          if (a.Q(s, k, m) == 6) a.Q(s, k, m) = 2;
    corrig3b(NS, NY, K, a.KY, a.X4, a.Xn, a.Xh, a.T1, a.T2, tab.A12);
    seconde(NS, K, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.CNT, a.PY, a.PM, a.cF1, a.cL1, a.NSEC, a.SF, a.SL, a.D2,
            a.Q, tab.A12, mp.shortestIH, mp.seasonalMinSegment, mp.secondaryHalfWidth, mp.secondaryPenalty,
            mp.secondaryStart1, mp.secondaryStart2, rs.outlierFiltering);
    // seconde has been given the st* arrays again, so this merge combines its entries with the
    // list left by the first merge.
    mergeBreakList(a, mp, false);
    // This has to run while T1 and T2 still hold the terms of the first ANOVA, because the filled
    // values are stored less those terms and the final rounds receive the same arrays again.
    intpt33(NS, NY, K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IDX, a.R2s, a.X3, a.X4, a.Xn, a.Xh, a.Q, a.Qn, a.T1, a.T2,
            tab.A12);
    // The annual and seasonal rounds each thin their own copy, so a break can be dropped from one
    // and stay in the other; CNT, PY and PM keep the merged list for the result files.
    roundLists(NS, a.CNT, a.PY, a.PM, nullptr, a.CNT1, a.PY1, a.PM1, nullptr, a.CNT2, a.PY2, a.PM2, nullptr);
    breakDeviations(NS, a.CNT, a.PY, a.CLS, a.SEC, a.NSEC, a.SF, a.SL, a.SD13, &a.SD14, a.SD1, &a.SD2);
    a.passCode = 3;
  } else {
    // First year NY with last year 0 makes the coherent period empty, and a count of -1 keeps even
    // a loop starting at the list start, index 0, from running.
    for (int s = 1; s <= NS; ++s) {
      a.cF1(s) = NY;
      a.cL1(s) = 0;
      a.CNT1(s) = a.CNT2(s) = a.CNT(s) = -1;
    }
    a.passCode = 3;
  }

  // A pass code above 4 asks for another round: kivesz thins the list and the code drops to 4, so
  // the loop ends once a round leaves it there.
  for (;;) {
    anova1b(NS, K, a.PF, a.PL, a.CNT1, a.cF1, a.cL1, a.PY1, a.PM1, a.X3, a.X1, a.NSEC, a.SF, a.SL, a.D1, a.D3,
            a.T1, a.S1, a.KEEP, a.V, a.SD1, att, mp.significance, a.passCode);
    if (a.passCode <= 4) break;
    kivesz(NS, a.CNT1, a.PY1, a.PM1, a.S1, a.SD1, a.KEEP, a.V);
    a.passCode = 4;
  }
  // passCode is not reset here, so the seasonal rounds start with the value the annual rounds
  // ended on.
  for (;;) {
    anova2a(NS, K, a.PF, a.PL, a.CNT2, a.cF1, a.cL1, a.PY2, a.PM2, a.X1, a.X4, a.NSEC, a.SF, a.SL, a.D3, a.D2,
            a.T2, a.S2, a.KEEP, a.V, a.SD2, mp.significance, a.passCode, att, tab.A12, tab.B12, tab.SB);
    if (a.passCode <= 4) break;
    kivesz(NS, a.CNT2, a.PY2, a.PM2, a.S2, a.SD2, a.KEEP, a.V);
    a.passCode = 4;
  }
  // Repeated because the terms may have changed since the first correction; the output steps below
  // read this Xh.
  corrig3b(NS, NY, K, a.KY, a.X4, a.Xn, a.Xh, a.T1, a.T2, tab.A12);
  resultSizes(NS, a.CNT, a.PY, a.PM, nullptr, a.CNT1, a.PY1, a.PM1, a.S1, a.CNT2, a.PY2, a.PM2, a.S2, a.R1, a.R2b);
  if (rs.item[7] == 1) anomfile('f', rs, a.KY, a.cF1, a.cL1, a.names, a.Xh, nullptr);
  finalout3(NS, NY, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.R1, a.R2b, a.Xh, a.Q,
            a.Qn, a.C, a.names);
}

int talven3a() {
  ListReader console(std::cin);
  const RunSettings rs = dialog(console, std::cout);
  const MethodParams mp;
  const SignificanceTable att = readAttab();
  MonthlyArrays run(rs.ns, rs.ny);
  runTalven3a(rs, att, mp, run);
  // Without a coherent period the run still ends with status 0, only the completion notice is left
  // out.
  if (run.PL == 0) return 0;
  notice({Record() << rs.network << " homogenisation has been completed."});
  return 0;
}

}  // namespace homog
