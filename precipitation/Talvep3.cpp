// talvep3: the run of talvep3. Dialogue, season set-up and method parameters, significance
// table; then the stages on the run arrays: preparation, pre-homogenization, correlation
// matrix, reference sections and difference series of the main detection, the optional
// spatial-correlation file, the coherent period; when it spans more than 9 kept years the
// detection and the thinning of each season set; the significance cycles of each set, the
// final factor correction and the result files. Returns the exit status of a normal end;
// the completion notice is written when a coherent period exists.
#include <iostream>

#include "precipitation/pr.h"

namespace homog {

void runTalvep3(const RunSettings& rs, const SignificanceTable& att, const PrecipParams& mp, const Int1& type,
                int mode, PrecipArrays& a) {
  const int NS = rs.ns, NY = rs.ny;
  prepap3a(NS, NY, a.K, a.KY, rs.network, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Pn, a.P, a.X, a.Q, a.Qn, a.C, mode, type,
           mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2, a.names, rs.baseYear, rs.outlierFiltering);
  const int K = a.K;
  if (mode == 1) {
    prehop3u(NS, NY, K, a.KY, a.F1, a.L1, a.F1n, a.L1n, a.hF1, a.hL1, a.IQ, a.C, a.P, a.Pn, a.X, a.XP, a.Q, a.Qn,
             mp.contextMargin, mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2, mp.firstPassMult,
             mp.detectPenalty, mp.preSig1, att);
  } else {
    prehop3(NS, NY, K, a.KY, a.F1, a.L1, a.F1n, a.L1n, a.hF1, a.hL1, a.IQ, a.C, a.P, a.Pn, a.X, a.XP, a.Q, a.Qn,
            mp.contextMargin, mp.secondDivisor, mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2,
            mp.firstPassMult, mp.detectPenalty, mp.preSig1, mp.preSig2, type, att);
  }
  precipDetection(rs, att, mp, type, mode, rs.item[6], a);
  corrigp3(NS, NY, K, a.KY, type, a.P, a.Pn, a.Ph, a.TL);
  if (mode == 1) {
    finalup3(NS, NY, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT1, a.hF1, a.hL1, a.PY1, a.PM1, a.S1, a.Ph, a.Q, a.Qn,
             a.names);
  } else {
    mergeSeasonSets(NS, a.hL1, a.candSt, a.candPos, a.ncand, a.idx1, a.ncand1, a.idx2, a.ncand2, a.flat1, a.flat2,
                    a.CNT, a.PYm, a.PMm, a.S1, a.S2);
    finalbp3(NS, NY, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT, a.hF1, a.hL1, a.PYm, a.PMm, a.S1, a.S2, a.Ph, a.Q,
             a.Qn, a.names);
  }
}

int talvep3() {
  ListReader console(std::cin);
  const RunSettings rs = dialog(console, std::cout, precipitationDialog());
  PrecipParams mp;
  Int1 type({Dim{1, 12}});
  int mode = 1;
  seasonSetup(rs.firstSnowy, rs.lastSnowy, type, mode, mp);
  const SignificanceTable att = readAttab("attab.dat", kPrecipAttabMessages);
  PrecipArrays run(rs.ns, rs.ny);
  runTalvep3(rs, att, mp, type, mode, run);
  if (run.PL == 0) return 0;
  notice({Record() << rs.network << " homogenisation has been completed."});
  return 0;
}

}  // namespace homog
