// prehom3bd: daily pre-homogenization of TALVEN3bd: the two passes of prehomPasses with the
// two-component model, whose terms are applied to the days as to the months (corrigad),
// whose flag reset also resets the days and marks months with more than 7 missing days, and
// whose gap filling first carries the month flags down to the days of the section spans and
// then fills the days (intpt3d3). Pass 1 uses the stricter settings (times the first-pass
// multiplier); outlier filtering is always done.
//   NS, NY, K (in); KY (in) kept-year map; F1, L1 (in) station periods
//   oF1, oL1 (out) section spans: the station periods on entry, then those of each pass
//   IQ (in-out) data availability
//   Xr (in-out) reader monthly values; Xc (in-out) corrected monthly values (the preparation's
//   gap-filled months); Xp (out) pre-homogenized monthly values; Xref (out) reference monthly
//   values: Xc on entry, then the corrected values of each pass
//   Dr (in-out) reader daily anomalies; Dp (out) pre-homogenized daily anomalies;
//   Da (in-out) annual-corrected daily anomalies (the preparation's gap-filled days)
//   Q (in-out) quality flags; DQ (in-out) day flags
//   stCNT, stPOS, stSIZE, stSEC (out) short-term IH list of the last pass's filter
//   NSEC, SF, SL, MEM (in-out) reference sections
//   DCK (in) kept-year day-count table
//   IDX, R2s (out) neighbour ranking of the last pass
//   tab (in) seasonal shape, weights, divisor; DS (in) daily seasonal shape
//   mp (in) method parameters; att (in) significance table
// Work areas per call: those of prehomPasses and the corrected days of a pass (the daily
// output of corrigad, the corrected days that intpt3d3 fills).
#include "temperature_daily/td.h"

namespace homog {

namespace {

class DailyTwoComponentModel : public TwoComponentModel {
 public:
  DailyTwoComponentModel(const SeasonalTables& tab, const MethodParams& mp, Real4& Dr, Real4& Dp, Real4& Da,
                         Real4& DK, Flag4& DQ, const Int2& DCK, const Real1& DS)
      : TwoComponentModel(tab, mp), Dr_(Dr), Dp_(Dp), Da_(Da), DK_(DK), DQ_(DQ), DCK_(DCK), DS_(DS) {}

  void correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
               Real3& XC, const Real2* T) const override {
    corrigad(NS, K, F1, L1, XP, XW, XK, XC, Da_, DK_, T[0], &T[1], DCK_, &tab_.A12, &DS_);
  }

  void resetFlags(int NS, const Int1& F1, const Int1& L1, Int3& Q) const override {
    resetDayFlags(NS, F1, L1, Q, DQ_, DCK_);
  }

  void fill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
            Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2* T) const override {
    monthFlagsToDays(NS, F, L, Q, DQ_, DCK_);
    const SeasonalDayTerms seasonal{T[1], DS_, tab_.B12, tab_.SB};
    intpt3d3(NS, K, KY, F, L, IDX, R2s, Dr_, DK_, Dp_, Da_, XR, XC, XO, XF, DQ_, DCK_, T[0], &seasonal);
  }

 private:
  Real4& Dr_;
  Real4& Dp_;
  Real4& Da_;
  Real4& DK_;
  Flag4& DQ_;
  const Int2& DCK_;
  const Real1& DS_;
};

}  // namespace

void prehom3bd(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
               Int3& IQ, Real3& Xr, Real3& Xc, Real3& Xp, Real3& Xref, Real4& Dr, Real4& Dp, Real4& Da, Int3& Q,
               Flag4& DQ, Int1& stCNT, Int2& stPOS, Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL,
               Int3& MEM, const Int2& DCK, Int2& IDX, Real2& R2s, const SeasonalTables& tab, const Real1& DS,
               const DailyParams& mp, const SignificanceTable& att) {
  Real4 DK({Dim{1, NS}, Dim{1, K > 0 ? K : 1}, Dim{1, 12}, Dim{1, 31}});
  const DailyTwoComponentModel model(tab, mp, Dr, Dp, Da, DK, DQ, DCK, DS);
  prehomPasses(model, NS, NY, K, KY, F1, L1, oF1, oL1, IQ, Xr, Xc, Xp, Xref, Q, stCNT, stPOS, stSIZE, stSEC, NSEC, SF,
               SL, MEM, IDX, R2s, mp, mp.outlierSwitch, att);
}

}  // namespace homog
