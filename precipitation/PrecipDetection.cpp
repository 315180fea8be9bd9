// precipDetection: the monthly-level chain of the precipitation programs after the
// pre-homogenization: the correlation matrix and the reference sections with the difference
// series of the main detection, the optional spatial-correlation file, the coherent period;
// when it spans more than 9 kept years the detection and the thinning of each season set
// (else every station without homogenized period); then the significance cycles of each set,
// which leave the log correction TL and the final break sets.
//   rs        in      run settings (station count, network name, base year)
//   att       in      significance table
//   mp        in      method parameters
//   type      in      month-type table; mode in: season mode
//   corrItem  in      the output-item switch of the spatial-correlation file
//   a         in-out  run arrays: from the preparation and the pre-homogenization in, the
//                     detection, break sets and log correction out
#include "precipitation/pr.h"

namespace homog {

void precipDetection(const RunSettings& rs, const SignificanceTable& att, const PrecipParams& mp, const Int1& type,
                     int mode, int corrItem, PrecipArrays& a) {
  const int NS = rs.ns, NY = rs.ny, K = a.K;
  tkulcm3p(NS, a.Q, a.F1, a.L1, a.hF1, a.hL1, a.XP, a.P, a.R2);
  relapi32(NS, NY, a.F1, a.L1, a.sF1, a.sL1, a.IQ, a.X, a.XP, a.NSEC, a.SF, a.SL, a.MEM, a.D, a.R2, mp.minPeriod,
           mp.neighbourR, mp.threeRefR2, mp.fourRefR2, mode);
  if (corrItem == 1) corrfile(rs, a.F1n, a.L1n, a.names, a.R2, Record() << " Error when attab.dat is read");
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
}

}  // namespace homog
