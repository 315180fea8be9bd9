// Leave-one-out sub-networks and the combination of their estimates.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Station list of the sub-network without station c: list(1..NS - 1), increasing.
void subnetwork(int NS, int c, Int1& list);
// Reference sections of the listed stations by row: nsec(i), sf(i, e), sl(i, e) of station
// list(i), i = 1..n.
void subnetworkSections(int n, const Int1& list, const Int1& NSEC, const Int2& SF, const Int2& SL, Int1& nsec,
                        Int2& sf, Int2& sl);
// Leave-one-out combination: T(s, y) = 0 unless the estimates est(s, c, y), c != s, all have
// one strict sign; then the one of smallest magnitude. With `built`, only the left-out
// stations c with built(c) != 0 are combined (T = 0 when there is none besides s).
void combine(int NS, int K, const Real3& est, Real2& T, const Int1* built = nullptr);
// One further estimate e of the combination t: 0 on a strict sign disagreement, then e when
// |t| > |e|.
float combineStep(float t, float e);

// Applies the pre-homogenization terms: XC = XW + terms (slots 1..13, and 14 with seasonal
// terms, of kept years 1..K), XK = XP + terms (months of each station period). TS = nullptr
// (and A unused) is the one-component form corrigu: slot 14 of XC is not touched.
void corriga(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
             Real3& XC, const Real2& TA, const Real2* TS, const Real1* A);
// One-component form: annual terms only.
void corrigu(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, const Real2& TA,
             Real3& XK, Real3& XC);

// Work areas of one leave-one-out sub-network, created for one estimation and released after
// it. Position i = 1..n (n = NS - 1) holds station list(i); a station without reference
// sections is excluded at its position (detected period K..0, break count -1).
struct PrehomSubnet {
  PrehomSubnet(int NS, int K, int components, int sections);  // sections: largest count
  int n, K;                // positions, kept years
  Int1 list;               // station of each position
  Real3 W;                 // reference weights (station, section, reference), listed stations only
  Int1 nsec, first0;       // section count and first station-period year of each position
  Int2 sf, sl;             // section bounds
  Int1 spanF, spanL, cnt;  // detected period and break count of the pre-detection
  Int2 yl, sec;            // detection year list (0..70) and section of each break
  Real2 dx2, dy2;          // squared annual and seasonal shifts (dy2: two components only)
  Real3 Xs;                // sub-network values: the working values of the listed stations
  Int1 cF1, cL1;           // clipped periods of the coherence check
  int PF = 0, PL = 0;      // coherent period of the sub-network
};
// Pre-detection penalty and reduction thresholds (annual, seasonal) of one pass.
struct PrehomPass {
  float penalty;
  float threshold[2];
};
// What the two-component and the one-component pre-homogenizations do differently: the
// difference series and detection routines of the leave-one-out estimation, the application
// of the terms, the short-term filter and the gap filling. Terms and adjustments come as one
// array per component (1: annual; 2: seasonal).
class PrehomModel {
 public:
  virtual ~PrehomModel() = default;
  virtual int components() const = 0;
  // Difference series of position i against its listed references (candidate values XW,
  // reference values XC, into rows i of D) and the pre-detection of its breaks.
  virtual void predetect(PrehomSubnet& sub, int i, const Real3& XW, const Real3& XC, const Int3& MEM, Real4& D,
                         const PrehomPass& pp) const = 0;
  // Coherent period, section deviations, reduction and sizing: adj[c](i, y), y = 1..K.
  virtual void size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
                    Real2* adj) const = 0;
  // XC = XW + terms, XK = XP + terms.
  virtual void correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
                       Real3& XC, const Real2* T) const = 0;
  // Clears the filter marks of the earlier pass before the filters run again: inside each
  // station period a flag of 8 or less becomes 2; 9 stays.
  virtual void resetFlags(int NS, const Int1& F1, const Int1& L1, Int3& Q) const;
  virtual void shortTermFilter(int NS, int K, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
                               const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE,
                               Int2& SEC, int outlierSwitch) const = 0;
  virtual void fill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
                    Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2* T) const = 0;
};
// The two-component model, shared by the monthly and the daily program: components 13 and
// 14 of the difference series (relatj, predetk), coherence, section deviations, reduction
// of the annual and the seasonal shifts (noreduy2) and their yearly ANOVAs (anova1ev,
// anova2ev); corriga applies both terms, outlpl3b filters. The gap filling is the program's.
class TwoComponentModel : public PrehomModel {
 public:
  TwoComponentModel(const SeasonalTables& tab, const MethodParams& mp) : tab_(tab), mp_(mp) {}
  int components() const override { return 2; }
  void predetect(PrehomSubnet& sub, int i, const Real3& XW, const Real3& XC, const Int3& MEM, Real4& D,
                 const PrehomPass& pp) const override;
  void size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
            Real2* adj) const override;
  void correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
               Real3& XC, const Real2* T) const override;
  void shortTermFilter(int NS, int K, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
                       const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE, Int2& SEC,
                       int outlierSwitch) const override;

 protected:
  const SeasonalTables& tab_;
  const MethodParams& mp_;
};
// The one-component model, shared by the monthly and the daily program: component 13 of
// the difference series (relatju, predetkt), coherence (ieaiezju), section deviations
// (relszoru), reduction of the annual shifts (noreduy) and the yearly ANOVA of slot 13
// (anova1ho) into adj[0]; corrigu applies the term, outlpl3u filters. The gap filling is the
// program's.
class OneComponentModel : public PrehomModel {
 public:
  explicit OneComponentModel(const MethodParams& mp) : mp_(mp) {}
  int components() const override { return 1; }
  void predetect(PrehomSubnet& sub, int i, const Real3& XW, const Real3& XC, const Int3& MEM, Real4& D,
                 const PrehomPass& pp) const override;
  void size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
            Real2* adj) const override;
  void correct(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK,
               Real3& XC, const Real2* T) const override;
  void shortTermFilter(int NS, int K, const Int1& F1, const Int1& L1, const Int1& NSEC, const Int2& SF,
                       const Int2& SL, const Real4& D, Int3& Q, Int1& CNT, Int2& POS, Real2& SIZE, Int2& SEC,
                       int outlierSwitch) const override;

 protected:
  const MethodParams& mp_;
};
// The pre-homogenization of every model: two passes over leave-one-out sub-networks (pass 1
// with the penalty and thresholds times the first-pass multiplier), the combination of the
// estimates, the correction, the rebuilt sections and difference series, the filters and the
// gap filling. Arguments as prehom3b.
void prehomPasses(const PrehomModel& model, int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1,
                  Int1& oF1, Int1& oL1, Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q,
                  Int1& stCNT, Int2& stPOS, Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
                  Int2& IDX, Real2& R2s, const MethodParams& mp, int outlierSwitch, const SignificanceTable& att);
}  // namespace homog
