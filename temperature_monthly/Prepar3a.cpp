// prepar3a: preparation stage of TALVEN3a. Reads the station files, fixes the kept years and
// station periods, builds the data-availability table, the neighbour ranking, the reference
// sections and difference series, runs the outlier and short-term filters on them and
// delivers two gap-filled kept-axis copies of the data: X1 filled before the filters, X2
// filled after them (also the months the filters flagged).
//   NS, NY (in); K, KY (out) kept years; rs (in) network name, base year, outlier switch
//   F1, L1, F1n, L1n (out) station periods; IQ (out) data availability on the filtered flags
//   Xn (out) raw anomalies (network axis); X1, X2 (out) gap-filled kept-axis values
//   NSEC, SF, SL, MEM (out) reference sections; Q, Qn (out) quality flags; C (out) climatology
//   tab (in) seasonal shape, weights and divisor; nullptr is the one-component form (prepar3ua):
//       first gap filling without slot 14 (intpt31u) and the one-component short-term filter
//       (outlpl3u)
//   mp (in) method parameters
//   names (out) station names
#include "temperature_monthly/tm.h"

namespace homog {

void prepar3a(int NS, int NY, int& K, Int1& KY, const RunSettings& rs, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Int3& IQ, Real3& Xn, Real3& X1, Real3& X2, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
              Int3& Q, Int3& Qn, Real2& C, const SeasonalTables* tab, const MethodParams& mp,
              std::vector<std::string>& names) {
  const Dim S{1, NS}, Y{1, NY};
  Real3 Xw({S, Y, Dim{1, 14}});
  Real4 Dw({S, Dim{1, 0}, Y, Dim{1, 14}});  // sized by relati1
  Real2 R2w({S, S});
  Int2 IDXw({S, S});
  Real2 R2sw({S, S});
  Int1 WF({S}), WL({S});
  Int1 cnt({S});
  Int2 pos({S, Dim{1, kMaxShortTerm}}), sec({S, Dim{1, kMaxShortTerm}});
  Real2 size({S, Dim{1, kMaxShortTerm}});
  const float minR2 = mp.neighbourR * mp.neighbourR;

  elok3a(NS, NY, K, KY, rs.network, F1, L1, F1n, L1n, Xn, Xw, Q, Qn, C, names, mp.minPeriod, rs.baseYear);
  for (int s = 1; s <= NS; ++s) {
    WF(s) = F1(s);
    WL(s) = L1(s);
  }
  setiq(NS, F1, L1, Q, IQ, mp.minPeriod);
  spatr3(NS, F1, L1, Xw, Q, mp.neighbourR, IDXw, R2sw);
  const Real1* B = tab ? &tab->B12 : nullptr;
  const float SB = tab ? tab->SB : 0.0f;
  intpt31(NS, K, KY, F1, L1, F1n, L1n, WF, WL, IDXw, R2sw, Xn, Xw, X1, Q, Qn, B, SB);
  tkulbm3(NS, Q, F1, L1, Xw, R2w);
  relati1(NS, NY, F1, L1, WF, WL, IQ, X1, NSEC, SF, SL, MEM, Dw, R2w, mp.minPeriod, minR2, mp.threeRefR2,
          mp.fourRefR2);
  if (rs.outlierFiltering == 1) outlif3(NS, K, NSEC, SF, SL, Dw, Q);
  // The list of the short-term filter is not used here; only its flags remain.
  if (tab) {
    outlpl3b(NS, K, F1, L1, NSEC, SF, SL, Dw, Q, cnt, pos, size, sec, tab->A12, tab->B12, tab->SB, mp.shortestIH,
             mp.longestShortTerm, mp.seasonalMinSegment, mp.comparisonSpan, mp.boundaryHalfWidth,
             mp.shortTermThreshold, mp.effLengthExp, mp.seasonalReduction, rs.outlierFiltering);
  } else {
    outlpl3u(NS, K, F1, L1, NSEC, SF, SL, Dw, Q, cnt, pos, size, sec, mp.shortestIH, mp.longestShortTerm,
             mp.comparisonSpan, mp.shortTermThreshold, mp.effLengthExp, rs.outlierFiltering);
  }
  setiq(NS, F1, L1, Q, IQ, mp.minPeriod);
  intpt31(NS, K, KY, F1, L1, F1n, L1n, WF, WL, IDXw, R2sw, Xn, Xw, X2, Q, Qn, B, SB);
}

}  // namespace homog
