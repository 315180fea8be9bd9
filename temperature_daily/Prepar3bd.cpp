// prepar3bd: preparation stage of TALVEN3bd. Reads the daily station files, fixes the kept
// years and station periods, builds the data availability, the correlations, the reference
// sections and difference series of the reader's monthly values, runs the outlier and
// short-term filters on them (always), copies the filtered quality flags to the days and
// fills the flagged days and months once.
//   NS, NY (in); K, KY (out) kept years; network (in) prefix of the station files
//   F1, L1, F1n, L1n (out) station periods; IQ (out) data availability on the filtered flags
//   Xr (out) reader monthly values, months of the station period rebuilt from the completed
//     days; Xc (out) the gap-filled monthly values
//   Dr (out) reader daily anomalies, missing days of the station period filled; Da (out) the
//     gap-filled days (flagged days included)
//   Xn, Dn (out) network monthly and daily anomalies of the reader
//   NSEC, SF, SL, MEM (out) reference sections; Q (out) quality flags with the filter marks
//   DQ, DC (out) day flags (kept axis) and daily confidence indicators (network axis)
//   C (out) climatology; tab (in) seasonal shape, weights and divisor, nullptr for the
//     one-component form (prepar3ud: outlpl3u and intpt3d2u); mp (in) method
//   parameters; ND (in) day-count table; NDk (out) kept-year day-count table; names (out)
//   baseYear (in) first year - 1
#include "temperature_daily/td.h"

namespace homog {

void prepar3bd(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
               Int1& L1n, Int3& IQ, Real3& Xr, Real3& Xc, Real4& Dr, Real4& Da, Real3& Xn, Real4& Dn,
               Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int3& Q, Flag4& DQ, Flag4& DC, Real2& C,
               const SeasonalTables* tab, const DailyParams& mp, const Int2& ND, Int2& NDk,
               std::vector<std::string>& names, int baseYear) {
  const Dim S{1, NS}, Y{1, NY};
  Real2 R2w({S, S});
  Real4 Dw({S, Dim{1, 0}, Y, Dim{1, 14}});  // sized by relati1
  Int1 cnt({S});
  Int2 pos({S, Dim{1, kMaxShortTerm}}), sec({S, Dim{1, kMaxShortTerm}});
  Real2 size({S, Dim{1, kMaxShortTerm}});
  Int1 WF({S}), WL({S});
  Int2 IDXw({S, S});
  Real2 R2sw({S, S});
  const float minR2 = mp.neighbourR * mp.neighbourR;

  elok3d(NS, NY, K, KY, network, F1, L1, F1n, L1n, Xr, Dr, Xn, Dn, Q, DQ, DC, C, mp.minPeriod, mp.neighbourR, ND,
         NDk, names, baseYear);
  for (int s = 1; s <= NS; ++s) {
    WF(s) = F1(s);
    WL(s) = L1(s);
  }
  setiq(NS, F1, L1, Q, IQ, mp.minPeriod);
  tkulbm3(NS, Q, F1, L1, Xr, R2w);
  relati1(NS, NY, F1, L1, WF, WL, IQ, Xr, NSEC, SF, SL, MEM, Dw, R2w, mp.minPeriod, minR2, mp.threeRefR2,
          mp.fourRefR2);
  outlif3(NS, K, NSEC, SF, SL, Dw, Q);
  if (tab) {
    outlpl3b(NS, K, F1, L1, NSEC, SF, SL, Dw, Q, cnt, pos, size, sec, tab->A12, tab->B12, tab->SB, mp.shortestIH,
             mp.longestShortTerm, mp.seasonalMinSegment, mp.comparisonSpan, mp.boundaryHalfWidth,
             mp.shortTermThreshold, mp.effLengthExp, mp.seasonalReduction, 1);
  } else {
    outlpl3u(NS, K, F1, L1, NSEC, SF, SL, Dw, Q, cnt, pos, size, sec, mp.shortestIH, mp.longestShortTerm,
             mp.comparisonSpan, mp.shortTermThreshold, mp.effLengthExp, 1);
  }

  // The months' flags (up to 8) to their days inside the section span; missing days stay 9.
  for (int s = 1; s <= NS; ++s) {
    for (int k = WF(s); k <= WL(s); ++k) {
      const int y = KY(k);
      for (int m = 1; m <= 12; ++m) {
        const int q = Q(s, k, m);
        if (q > 8) continue;
        for (int d = 1; d <= NDk(k, m); ++d) {
          if (DQ(s, k, m, d) <= 8) DQ(s, k, m, d) = q;
        }
        for (int d = 1; d <= ND(y, m); ++d) {
          if (DC(s, y, m, d) <= 8) DC(s, y, m, d) = q;
        }
      }
    }
  }

  setiq(NS, F1, L1, Q, IQ, mp.minPeriod);
  spatr3(NS, F1, L1, Xr, Q, mp.neighbourR, IDXw, R2sw);
  intpt3d2(NS, K, KY, F1, L1, F1n, L1n, WF, WL, IDXw, R2sw, Dn, Dr, Da, Xr, Xc, DQ, DC, ND, NDk,
           tab ? &tab->B12 : nullptr, tab ? tab->SB : 0.0f);
}

}  // namespace homog
