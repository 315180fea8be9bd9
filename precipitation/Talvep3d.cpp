// talvep3d: the run of talvep3d. Dialogue, season set-up and method parameters, significance
// table; then the stages on the run arrays: the daily preparation (monthly sums built from
// the days), the pre-homogenization correcting the days, the monthly-level chain of talvep3
// (correlations, detection, thinning, significance cycles), the final correction of every
// day and the daily and monthly result files. Returns the exit status of a normal end; the
// completion notice is written when a coherent period exists.
#include <iostream>

#include "precipitation/pr.h"

namespace homog {

void runTalvep3d(const RunSettings& rs, const SignificanceTable& att, const PrecipParams& mp, const Int1& type,
                 int mode, PrecipDailyArrays& d) {
  const int NS = rs.ns, NY = rs.ny;
  PrecipArrays& a = d.m;
  prepap3d(NS, NY, a.K, a.KY, rs.network, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.P, d.Dk, d.Dn, a.X, a.Q, d.DQ, d.DC,
           d.ND, d.NDk, a.C, mode, type, mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2, a.names,
           rs.baseYear, rs.outlierFiltering);
  const int K = a.K;
  if (mode == 1) {
    prehop3ud(NS, NY, K, a.KY, a.F1, a.L1, a.F1n, a.L1n, a.hF1, a.hL1, a.IQ, a.C, a.P, d.Dk, d.Dn, a.X, a.XP, a.Q,
              d.DQ, d.DC, d.ND, d.NDk, mp.contextMargin, mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2,
              mp.firstPassMult, mp.detectPenalty, mp.preSig1, att);
  } else {
    prehop3bd(NS, NY, K, a.KY, a.F1, a.L1, a.F1n, a.L1n, a.hF1, a.hL1, a.IQ, a.C, a.P, d.Dk, d.Dn, a.X, a.XP, a.Q,
              d.DQ, d.DC, d.ND, d.NDk, mp.contextMargin, mp.secondDivisor, mp.minPeriod, mp.neighbourR,
              mp.threeRefR2, mp.fourRefR2, mp.firstPassMult, mp.detectPenalty, mp.preSig1, mp.preSig2, type, att);
  }
  d.DQ.release();  // the day flags have no reader after the pre-homogenization
  precipDetection(rs, att, mp, type, mode, rs.item[10], a);
  d.Dh = Real4({Dim{1, NS}, Dim{1, NY}, Dim{1, 12}, Dim{1, 31}});
  corrigpd(NS, NY, K, a.KY, type, d.Dk, d.Dn, d.Dh, d.ND, a.TL);
  if (mode == 1) {
    finalupd(NS, NY, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.hF1, a.hL1, a.CNT1, a.PY1, a.PM1, a.S1, d.Dh, a.Q, d.DC,
             d.ND, a.names);
  } else {
    mergeSeasonSets(NS, a.hL1, a.candSt, a.candPos, a.ncand, a.idx1, a.ncand1, a.idx2, a.ncand2, a.flat1, a.flat2,
                    a.CNT, a.PYm, a.PMm, a.S1, a.S2);
    finalbpd(NS, NY, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.hF1, a.hL1, a.CNT, a.PYm, a.PMm, a.S1, a.S2, d.Dh, a.Q,
             d.DC, d.ND, a.names);
  }
}

int talvep3d() {
  ListReader console(std::cin);
  const RunSettings rs = dialog(console, std::cout, precipitationDailyDialog());
  PrecipParams mp;
  Int1 type({Dim{1, 12}});
  int mode = 1;
  seasonSetup(rs.firstSnowy, rs.lastSnowy, type, mode, mp);
  const SignificanceTable att = readAttab("attab.dat", kPrecipAttabMessages);
  PrecipDailyArrays run(rs.ns, rs.ny, rs.baseYear);
  runTalvep3d(rs, att, mp, type, mode, run);
  if (run.m.PL == 0) return 0;
  notice({Record() << rs.network << " homogenisation has been completed."});
  return 0;
}

}  // namespace homog
