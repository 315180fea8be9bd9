// Routines of the monthly temperature homogenizers.
#pragma once

#include <functional>
#include <iosfwd>

#include "core/core.h"

namespace homog {

// TALVEN3ta's method parameters: TALVEN3a's with the detection and pre-detection penalty
// factor 1.4.
MethodParams talven3taParams();

// ---- preparation and pre-homogenization ----

// Preparation stage: station files, kept years, periods, tables, sections, filters and the
// gap-filled copies X1 (before the filters) and X2 (after them). tab = nullptr is the
// one-component form (prepar3ua): gap filling without slot 14, one-component short-term filter.
void prepar3a(int NS, int NY, int& K, Int1& KY, const RunSettings& rs, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Int3& IQ, Real3& Xn, Real3& X1, Real3& X2, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
              Int3& Q, Int3& Qn, Real2& C, const SeasonalTables* tab, const MethodParams& mp,
              std::vector<std::string>& names);
// Preparation stage of the one-component program.
void prepar3ua(int NS, int NY, int& K, Int1& KY, const RunSettings& rs, Int1& F1, Int1& L1, Int1& F1n,
               Int1& L1n, Int3& IQ, Real3& Xn, Real3& X1, Real3& X2, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
               Int3& Q, Int3& Qn, Real2& C, const MethodParams& mp, std::vector<std::string>& names);
// Pre-homogenization in two passes over leave-one-out sub-networks.
void prehom3b(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q, Int1& stCNT, Int2& stPOS,
              Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int2& IDX, Real2& R2s,
              const SeasonalTables& tab, const MethodParams& mp, int outlierSwitch, const SignificanceTable& att);
// One-component pre-homogenization: annual terms only (slot 14 is not used).
void prehom3t(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              Int3& IQ, Real3& XP, Real3& XW, Real3& XO, Real3& XC, Int3& Q, Int1& stCNT, Int2& stPOS,
              Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int2& IDX, Real2& R2s,
              const MethodParams& mp, int outlierSwitch, const SignificanceTable& att);

// ---- result files ----

// Result files s, t, h, j, m and the list of breaks; Xh becomes absolute values, Qn the
// printed confidence indicators. Each break record carries sizeCount sizes: 2 the annual R1
// and the seasonal R2b, 1 the annual R1 only (R2b is not read).
void finalout3(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
               const Int1& F1n, const Int1& L1n, const Int1& CNT, const Int1& cF1, const Int1& cL1,
               const Int2& PY, const Int2& PM, const Real2& R1, const Real2& R2b, Real3& Xh, const Int3& Q,
               Int3& Qn, const Real2& C, const std::vector<std::string>& names, int sizeCount = 2);
// Result files of TALVEN3ta: finalout3 with one size per break, the annual shift S1.
void final3u(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
             const Int1& F1n, const Int1& L1n, const Int1& CNT, const Int1& cF1, const Int1& cL1,
             const Int2& PY, const Int2& PM, const Real2& S1, Real3& Xh, const Int3& Q, Int3& Qn,
             const Real2& C, const std::vector<std::string>& names);


// The stages of a TALVEN3a run on the run arrays, from the station files to the result files.
void runTalven3a(const RunSettings& rs, const SignificanceTable& att, const MethodParams& mp, MonthlyArrays& a);
// TALVEN3a from the dialogue to the completion line; returns the exit status.
int talven3a();
// The stages of a TALVEN3ta run on the run arrays (created with one component), from the
// station files to the result files.
void runTalven3ta(const RunSettings& rs, const SignificanceTable& att, const MethodParams& mp, MonthlyArrays& a);
// TALVEN3ta from the dialogue to the completion line; returns the exit status.
int talven3ta();

// ---- gap filling ----

// First gap filling (before and after the filters of the preparation), slot 14 from the
// summer-minus-winter weights B and their divisor SB.
void intpt31(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
             const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real3& Xn, Real3& X,
             Real3& XF, const Int3& Q, Int3& Qn, const Real1* B, float SB);
// One-component form: intpt31 without weights; slot 14 of XF stays -999.9.
void intpt31u(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
              const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real3& Xn, Real3& X,
              Real3& XF, const Int3& Q, Int3& Qn);

// Seasonal part of the pre-homogenization gap filling: the seasonal terms TS (station, kept
// year) times the shape A come off the raw-scale value, and slot 14 is recomputed from the
// weights B over SB.
struct SeasonalFillTerms {
  const Real2& TS;
  const Real1& A;
  const Real1& B;
  float SB;
};
// Gap filling inside the pre-homogenization; seasonal = nullptr is the one-component form.
void intpt32(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
             Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2& TA,
             const SeasonalFillTerms* seasonal);
// One-component form: raw-scale value e - TA, only slot 13 recomputed.
void intpt32u(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, Real3& XR, Real3& XC, Real3& XO,
              Real3& XF, const Int3& Q, const Int2& IDX, const Real2& R2s, const Real2& TA);

// Final gap filling with confidence indicators, shared by the two-component and the
// one-component programs.
struct FinalFillForm {
  bool fillUnlessObserved = false;  // fill every month whose indicator is not 2 (else: above 6)
  const Real3* TS = nullptr;        // seasonal terms and shape; none in the one-component form
  const Real1* A = nullptr;
  Real3* XO = nullptr;              // kept-axis array that gets a filled month only when Q > 6
};
void finalGapFill(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
                  const Int1& cL1, const Int2& IDX, const Real2& R2s, Real3& XK, const Real3& XC, Real3& XN,
                  const Real3& XH, const Int3& Q, Int3& C, const Real3& TA, const FinalFillForm& form);
// Two-component final gap filling.
void intpt33(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
             const Int1& cL1, const Int2& IDX, const Real2& R2s, Real3& XK, const Real3& XC, Real3& XN,
             const Real3& XH, const Int3& Q, Int3& C, const Real3& TA, const Real3& TS, const Real1& A);
// One-component final gap filling: every month whose indicator is not 2 is filled, XO gets a
// filled month of a kept year only when its flag is above 6, XK every filled month.
void intpt33u(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
              const Int1& cL1, const Int2& IDX, const Real2& R2s, Real3& XO, Real3& XK, const Real3& XC,
              Real3& XN, const Real3& XH, const Int3& Q, Int3& C, const Real3& TA);

// ---- network ANOVA ----
// What the first insignificant break of an annual test round does to the pass code: raise
// a code of at most 4 by 2 (TALVEN3a), or set it to 5 (the one-component program).
enum class PassRaise { ByTwo, ToFive };
// The monthly network ANOVA of both components; anova1b and anova2a call it with their
// component. Arguments in the order of anova1b; A, B and divisor are read by the seasonal
// component only (may be null for the annual one).
void anovaMonthly(AnovaComponent component, PassRaise raise, int NS, int K, int PF, int PL,
                  const Int1& count, const Int1& cF1, const Int1& cL1, const Int2& PY,
                  const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC, const Int2& SF,
                  const Int2& SL, const Real4& D, Real4& Dc, Real3& T, Real2& size, Int2& keep,
                  Real2& sig, const Real2& sd, const SignificanceTable& att, float threshold,
                  int& pass, const Real1* A, const Real1* B, float divisor);
// Annual network ANOVA: annual correction term T1, break sizes, tests with pass codes 3/4
// (an insignificant break raises a code of at most 4 by 2), difference series corrected
// with pass code 2, corrected monthly values with the early-years extension.
void anova1b(int NS, int K, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
             const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T1, Real2& S1,
             Int2& keep, Real2& sig, const Real2& sd, const SignificanceTable& att,
             float threshold, int& pass);
// Annual network ANOVA of the one-component program: anova1b with arguments 17 to 20 in the
// order significance values, keep flags, annual correction term, break sizes, and an
// insignificant break of a test round setting the pass code to 5.
void anovau(int NS, int K, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
            const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC,
            const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real2& sig, Int2& keep,
            Real3& T1, Real2& S1, const Real2& sd, const SignificanceTable& att,
            float threshold, int& pass);
// Seasonal network ANOVA on the centred seasonal index: seasonal correction term T2, break
// sizes, tests with pass codes above 2 (an insignificant break sets 5), difference series
// corrected with pass code 1 or 2; the correction keeps every homogenized year's mean.
void anova2a(int NS, int K, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
             const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T2, Real2& S2,
             Int2& keep, Real2& sig, const Real2& sd, float threshold, int& pass,
             const SignificanceTable& att, const Real1& A, const Real1& B, float divisor);
// Homogenized anomalies on the network axis: kept years from the corrected kept-axis values,
// dropped years from the raw values plus the January terms of the next kept year, years
// after the last kept year raw.
void corrig3b(int NS, int NY, int K, const Int1& KY, const Real3& Xc, const Real3& Xn, Real3& Xh,
              const Real3& T1, const Real3& T2, const Real1& A);
// The same for the one-component program from the uncorrected kept-axis values X: a value
// above -98 of kept year k gets T1(k, m) + TM(k, m), a raw value above -98 of a dropped year
// T1(k, January) + TM(k, m) of the kept year k that follows it; years after the last kept
// year stay raw.
void corrig3t(int NS, int NY, int K, const Int1& KY, const Real3& X, const Real3& Xn, Real3& Xh,
              const Real3& T1, const Real3& TM);
// The walk of corrig3b and corrig3t: Xh(s, KY(k), m) = kept(s, k, m) for every kept year k;
// Xh(s, j, m) = dropped(s, j, k, m) for the network years j between the previous kept year
// and KY(k); Xh = Xn after the last kept year.
void toNetworkAxis(int NS, int NY, int K, const Int1& KY, const Real3& Xn, Real3& Xh,
                   const std::function<float(int s, int k, int m)>& kept,
                   const std::function<float(int s, int j, int k, int m)>& dropped);

}  // namespace homog
