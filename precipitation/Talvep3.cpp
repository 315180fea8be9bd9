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
  tkulcm3p(NS, a.Q, a.F1, a.L1, a.hF1, a.hL1, a.XP, a.P, a.R2);
  relapi32(NS, NY, a.F1, a.L1, a.sF1, a.sL1, a.IQ, a.X, a.XP, a.NSEC, a.SF, a.SL, a.MEM, a.D, a.R2, mp.minPeriod,
           mp.neighbourR, mp.threeRefR2, mp.fourRefR2, mode);
  if (rs.item[6] == 1) corrfile(rs, a.F1n, a.L1n, a.names, a.R2, Record() << " Error when attab.dat is read");
  ieaiezv(NS, K, a.sF1, a.sL1, a.hF1, a.hL1, a.PF, a.PL, a.G, mp.minPeriod);

  if (a.PL - a.PF > 8) {
    if (a.G == 1) {
      notice({Record() << " Too few data in the middle of the period",
              Record() << " therefore early sections are not homogenized."});
    }
    if (mode == 1) {
      relszoru(NS, a.NSEC, a.SF, a.SL, a.D, a.SD13);
    } else {
      relszorb(NS, a.NSEC, a.SF, a.SL, a.D, a.SD13, &a.SD14);
    }
    homogfop(NS, a.CNT, a.hF1, a.hL1, a.POS1, a.POS2, a.candSt, a.candPos, a.idx1, a.idx2, a.ncand, a.NSEC, a.SF,
             a.SL, a.D, a.SIZE, a.SEC, mode, type, mp.datingWidth, mp.contextMargin, mp.secondDivisor,
             mp.detectPenalty);
    noredup(NS, a.hF1, a.hL1, a.PF, a.PL, a.CNT, a.CNT1, a.POS1, a.PY1, a.PM1, a.SIZE, a.SEC, a.SEC1, a.ncand,
            a.ncand1, a.idx1, mp.simultaneityWindow);
    if (mode == 2) {
      noredup(NS, a.hF1, a.hL1, a.PF, a.PL, a.CNT, a.CNT2, a.POS2, a.PY2, a.PM2, a.SIZE, a.SEC, a.SEC2, a.ncand,
              a.ncand2, a.idx2, mp.simultaneityWindow);
    }
  } else {
    for (int s = 1; s <= NS; ++s) {
      a.hF1(s) = NY;
      a.hL1(s) = 0;
      a.CNT(s) = a.CNT1(s) = a.CNT2(s) = -1;
    }
    a.ncand = a.ncand1 = a.ncand2 = 0;
  }

  significanceCycles(NS, K, a.PF, a.PL, a.hF1, a.hL1, a.CNT1, a.PY1, a.PM1, a.SEC1, a.X, type, 1, a.SD13, att,
                     mp.significance, a.ncand1, a.idx1, a.KEEP, a.VAL, a.S1, a.flat1, a.TL);
  if (mode == 2) {
    significanceCycles(NS, K, a.PF, a.PL, a.hF1, a.hL1, a.CNT2, a.PY2, a.PM2, a.SEC2, a.X, type, 2, a.SD14, att,
                       mp.significance, a.ncand2, a.idx2, a.KEEP, a.VAL, a.S2, a.flat2, a.TL);
  }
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
