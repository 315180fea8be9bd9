// prehom3td: daily pre-homogenization of talven3td: the two passes of prehomPasses with the
// one-component model, whose annual term is applied to the days as to the months (corrigud),
// whose flag reset also resets the days and marks months with more than 7 missing days, and
// whose gap filling first carries the month flags down to the days of the section spans and
// then fills the days (intpt3d3u). Pass 1 uses the stricter settings (times the first-pass
// multiplier); outlier filtering is always done.
//   NS, NY, K (in); KY (in) kept-year map; F1, L1 (in) station periods
//   oF1, oL1 (out) section spans: the station periods on entry, then those of each pass
//   IQ (in-out) data availability
//   Xr (in-out) raw monthly anomalies; Xf (in-out) filled monthly anomalies; Xcl (out) cleaned
//   monthly anomalies; Xpc (out) pre-corrected monthly anomalies: Xf on entry, then the
//   corrected values of each pass
//   Dr (in-out) raw daily anomalies; Dcl (out) cleaned daily anomalies; Df (in-out) filled
//   daily anomalies
//   Q (in-out) quality flags; DQ (in-out) day flags
//   stCNT, stPOS, stSIZE, stSEC (out) short-term IH list of the last pass's filter
//   NSEC, SF, SL, MEM (in-out) reference sections
//   DCK (in) kept-year day-count table
//   IDX, R2s (out) neighbour ranking of the last pass
//   mp (in) method parameters (talven3td: pre-detection penalty factor 1.4); att (in)
//   significance table
// Work areas per call: those of prehomPasses and the pre-corrected days of a pass (the daily
// output of corrigud, the corrected days that intpt3d3u fills).
#include "temperature_daily/td.h"

namespace homog {

namespace {

class DailyOneComponentModel : public OneComponentModel {
 public:
  DailyOneComponentModel(const MethodParams& mp, Real4& Dr, Real4& Dcl, Real4& Df, Real4& DK, Flag4& DQ,
                         const Int2& DCK)
      : OneComponentModel(mp), Dr_(Dr), Dcl_(Dcl), Df_(Df), DK_(DK), DQ_(DQ), DCK_(DCK) {}

  void correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
               Real3& XC, const Real2* T) const override {
    corrigud(NS, K, F1, L1, XP, XW, XK, XC, Df_, DK_, T[0], DCK_);
  }

  void resetFlags(int NS, const Int1& F1, const Int1& L1, Int3& Q) const override {
    resetDayFlags(NS, F1, L1, Q, DQ_, DCK_);
  }

  void fill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
            Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2* T) const override {
    monthFlagsToDays(NS, F, L, Q, DQ_, DCK_);
    intpt3d3u(NS, K, KY, F, L, IDX, R2s, Dr_, DK_, Dcl_, Df_, XR, XC, XO, XF, DQ_, DCK_, T[0]);
  }

 private:
  Real4& Dr_;
  Real4& Dcl_;
  Real4& Df_;
  Real4& DK_;
  Flag4& DQ_;
  const Int2& DCK_;
};

}  // namespace

void prehom3td(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
               Int3& IQ, Real3& Xr, Real3& Xf, Real3& Xcl, Real3& Xpc, Real4& Dr, Real4& Dcl, Real4& Df, Int3& Q,
               Flag4& DQ, Int1& stCNT, Int2& stPOS, Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL,
               Int3& MEM, const Int2& DCK, Int2& IDX, Real2& R2s, const DailyParams& mp,
               const SignificanceTable& att) {
  Real4 DK({Dim{1, NS}, Dim{1, K > 0 ? K : 1}, Dim{1, 12}, Dim{1, 31}});
  const DailyOneComponentModel model(mp, Dr, Dcl, Df, DK, DQ, DCK);
  prehomPasses(model, NS, NY, K, KY, F1, L1, oF1, oL1, IQ, Xr, Xf, Xcl, Xpc, Q, stCNT, stPOS, stSIZE, stSEC, NSEC,
               SF, SL, MEM, IDX, R2s, mp, mp.outlierSwitch, att);
}

}  // namespace homog
