// Routines of the daily temperature homogenizers (TALVEN3bd, talven3td): the daily run
// arrays, the daily station reader, the daily gap fillings, the preparation and the
// pre-homogenization, the main detection and the first-stage ANOVA, the day-precise break
// dating, the daily short-term anomalies, the final ANOVA and the final daily series.
// Daily arrays are (station, year, month, day) with days 1..31, of which only the days of the
// day-count table of the year are used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/core.h"

namespace homog {

// ---- days of a year ----

// Calls f(m, d, t) for the days 1..DCK(y, m) of the months of row y of a day-count table, t
// the day of the year without 29 February.
template <class F>
void forDaysOfYear(const Int2& DCK, int y, F f) {
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= DCK(y, m); ++d) f(m, d, dayOfYear(m, d));
  }
}
// Seasonal correction of the days of kept year y of station s: DVc = DV + AD(t) x term(m, d),
// less the mean of AD(t) x term over the days of the year when withMean.
void seasonalDayCorrection(int s, int y, const Int2& DCK, const Real1& AD, const std::function<float(int m, int d)>& term,
                           const Real4& DV, Real4& DVc, bool withMean);

// Method parameters of TALVEN3bd: those of TALVEN3a (MethodParams) but the boundary search
// half-width 12, and the daily programs' own.
struct DailyParams : MethodParams {
  DailyParams() { boundaryHalfWidth = 12; }
  int outlierSwitch = 1;    // outlier filtering is always done
  int dayDatingWidth = 44;  // day-dating search width
};

// Run-wide arrays of TALVEN3bd, sized by NS and NY (kept-axis arrays use the network-year
// extent as upper limit). "kept" arrays run on the kept years 1..K, "network" arrays on the
// network years 1..NY. Monthly value arrays are (station, year, slot): slots 1..12 the
// monthly anomalies, 13 the annual and 14 the seasonal component.
// components = 2 (TALVEN3bd) or 1 (talven3td): the one-component run has no T2 and TD2 and has
// the daily adjustment DA and the second detection pass's lists.
// The daily arrays take 29.5 MB each at full size: the constructor creates those of the reader,
// the preparation and the pre-homogenization (Dr, Dn, Da, Dp, DQ, DC); the driver creates the
// others (Dc, Du, Dh, TD1, TD2, DA) with dailyValues before their first writer and releases
// each daily array after its last reader.
struct DailyArrays {
  DailyArrays(int ns, int ny, int components = 2);
  // A daily array of the run (station, year 1..NY, month, day 1..31), zero-filled.
  Real4 dailyValues() const;

  int ns;
  int ny;
  // Calendar: day-count table of the network years (main program), its kept-year form
  // (reader) and the daily seasonal shape by day of the year (main program).
  Int2 ND, NDk;
  Real1 AD;

  int K = 0;                  // number of kept years (reader)
  Int1 KY;                    // kept-year map 0..NY (reader)
  Int1 F1, L1, F1n, L1n;      // station period, kept and network indices (reader, trimmed)
  // Before ieaiezv the section span left by the pre-homogenization, from ieaiezv on the
  // homogenized period (first 1, last 0 when the detection path is skipped).
  Int1 cF1, cL1;
  Int1 oF1, oL1;              // section span of the final sections (relati3b -> ieaiezv)
  int PF = 0, PL = 0, G = 0;  // coherent period and gap flag (ieaiezv)
  std::vector<std::string> names;  // station names, 40 characters, index 1..NS (0 unused)
  Real2 C;                    // climatology (station, month): reader -> result writer
  Int3 IQ;                    // data availability (station, from, to): preparation
  Int3 Q;                     // quality flags, kept (reader, filters, detection)
  Flag4 DQ;                    // day flags, kept: quality-flag codes and the daily stages' marks
  // Daily confidence indicators, network: the reader's day codes (0, 2, 9), the preparation's
  // filter marks, then the indicators of the daily stages printed in the i file.
  Flag4 DC;

  // Monthly values. Xr: the reader's kept-axis values, completed by the preparation; the
  // candidate of the saved difference series and the restore source of the detection.
  Real3 Xr;
  // Xc: the preparation's gap-filled values, corrected and refilled in the
  // pre-homogenization; first candidate of the difference series; corrected months of the
  // annual ANOVAs.
  Real3 Xc;
  // Xp: pre-homogenized values (pre-homogenization), months restored by the detection and
  // refilled by the gap filling after the secondary detection; input of the annual ANOVAs.
  Real3 Xp;
  // Xref: reference values of the pre-homogenization: the correlation matrix and the
  // reference composite of the final sections.
  Real3 Xref;
  Real3 Xn;                   // network monthly anomalies (reader) -> b files

  // Daily values. Dr: the reader's kept-axis daily anomalies, completed by the preparation.
  Real4 Dr;
  Real4 Dn;                   // network daily anomalies after the reader's gap filling
  // Da: the preparation's gap-filled days, corrected in the pre-homogenization; corrected
  // days of the annual ANOVAs, daily input of the seasonal ones.
  Real4 Da;
  // Dp: pre-homogenized days, restored by the detection, refilled after the secondary
  // detection; daily input of the annual ANOVAs and candidate of the day dating.
  Real4 Dp;
  Real4 Dc;                   // both corrections applied (seasonal ANOVAs out)
  Real4 Du;                   // uncorrected daily series, network (first-stage assembly)
  // Homogenized daily series, network: first-stage assembly, short-term anomalies, final
  // gap filling, final correction; source of the f files and the result files.
  Real4 Dh;

  Real3 T1, T2;               // first-stage annual and seasonal terms (station, kept, month)
  // Final daily annual and seasonal terms (station, kept, month, day). In talven3td TD1 is the
  // total daily correction: T1 + DA of the first stage, then the final ANOVA's annual term.
  Real4 TD1, TD2;
  Real4 DA;                   // daily adjustment of the monthly correction terms (corcalmd)

  Real2 R2;                   // correlation matrix (tkulcm3)
  Int2 IDX;                   // neighbour ranking of the pre-homogenization: station numbers
  Real2 R2s;                  //                                          squared correlations
  Int1 NSEC;                  // reference sections: count, first and last kept year,
  Int2 SF, SL;                // membership (station, section, reference)
  Int3 MEM;
  Real4 D1, D2;               // difference series of Xc and, saved, of Xr (relati3b sizes them)
  Real2 SD13, SD14;           // section standard deviations, annual and seasonal (relszorb)

  // Break list: count, month positions, kept year, month and day of each break (0..120),
  // detection scores, sections and classes (1..120).
  Int1 CNT;
  Int2 POS, PY, PM, PD;
  Real2 SIZE;
  Int2 SEC, CLS;
  Int1 CNTdet;                // breaks of the main detection, existing breaks of noredin
  Int2 CLSdet;                // classes of the existing breaks handed to noredin

  // Short-term IH list: pre-homogenization, then the secondary detection.
  Int1 stCNT;
  Int2 stPOS, stSEC, stCLS;   // (station, 1..180)
  Real2 stSIZE;

  Real2 S1, S2;               // break sizes of the annual ANOVAs and of the seasonal one
  // Final rounds: annual (1) and seasonal (2) copies of the break list, thinned separately.
  Int1 CNT1, CNT2;
  Int2 PY1, PM1, PD1, PY2, PM2, PD2;  // (station, 0..120)
  Real2 SD1, SD2;             // break standard deviations, annual and seasonal
  Int2 KEEP;                  // keep flags and significance values of the final rounds
  Real2 V;
  Real2 R1, R2b;              // annual and seasonal sizes of the printed break list

  // Short-term daily anomalies: count, start and end year, month, day (station, 1..300,
  // 1..6) and sizes.
  Int1 sdCNT;
  Int3 sdDATE;
  Real2 sdSIZE;

  // Second detection pass of talven3td: count, month positions (0..120), sizes and sections
  // (1..120); the break list that noredut makes of them, kept years and months (0..70).
  Int1 spCNT;
  Int2 spPOS, spSEC;
  Real2 spSIZE;
  Int2 spBY, spBM;

  int passCode = 0;
};

// ---- daily gap filling ----

// Gap filling of the reader: every day flagged above 2 inside each station period (network
// years F1n..L1n) is estimated from the ranked neighbours IDX/R2s. DO = DI with the filled
// days; DCN the day-count table; FD the day codes (0, 2, 9).
void intpt3d1(int NS, int NY, const Int1& F1n, const Int1& L1n, const Int2& IDX, const Real2& R2s,
              const Real4& DI, Real4& DO, const Int2& DCN, const Flag4& FD);

// Gap filling at the end of the preparation, on the kept axis: every day flagged above 2 in
// each station period gets its estimate in DF (and in DK when flagged 9); MK and MF months of
// the station period become the means of DK and DF, MF slots 13 and 14 the components
// (B = nullptr: the one-component form, slot 13 only).
void intpt3d2(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
              const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real4& DN, Real4& DK,
              Real4& DF, Real3& MK, Real3& MF, const Flag4& FK, const Flag4& FN, const Int2& DCN, const Int2& DCK,
              const Real1* B, float SB);
// One-component form of talven3td: intpt3d2 without the seasonal component.
void intpt3d2u(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
               const Int1& WF, const Int1& WL, const Int2& IDX, const Real2& R2s, const Real4& DN, Real4& DK,
               Real4& DF, Real3& MK, Real3& MF, const Flag4& FK, const Flag4& FN, const Int2& DCN, const Int2& DCK);

// The day loop of the middle-stage gap fillings (intpt3d3, intpt3d4): every day of kept
// years F..L flagged above `limit` is estimated on the pre-homogenization scheme with day
// counts (common days flagged at most `limit`; a neighbour's day usable when flagged 2, or
// up to `limit` when `usable`) into DC and handed to store with its day of the year; year is
// called after each year of F..L.
void middleDayFill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, const Int2& IDX, const Real2& R2s,
                   Real4& DC, const Flag4& FK, const Int2& DCK, int limit, bool usable,
                   const std::function<void(int s, int k, int m, int d, int t, float e)>& store,
                   const std::function<void(int s, int k)>& year);
// The seasonal part of the pre-homogenization terms of TALVEN3bd's daily gap filling: the
// pass's seasonal term TS (station, kept year), the daily seasonal shape DS (365) and the
// summer-minus-winter weights B with their divisor SB for slot 14.
struct SeasonalDayTerms {
  const Real2& TS;
  const Real1& DS;
  const Real1& B;
  float SB;
};
// Gap filling at the end of each pre-homogenization pass: days flagged above 2 in the section
// spans F..L from the neighbours' corrected days DC; DA gets e - TA - DS(t) TS, DO (a copy of
// DR) that value above flag 6, DR at flag 9; months of the span years from the days (MR, MC,
// MO, MA), slots 13 and 14 of MC and MA recomputed. seasonal = nullptr is the one-component
// form (intpt3d3u): DA gets e - TA, slot 13 only, and MO's months outside the spans copy MA.
void intpt3d3(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, const Int2& IDX, const Real2& R2s,
              Real4& DR, Real4& DC, Real4& DO, Real4& DA, Real3& MR, Real3& MC, Real3& MO, Real3& MA,
              const Flag4& FK, const Int2& DCK, const Real2& TA, const SeasonalDayTerms* seasonal);
// One-component form of talven3td: intpt3d3 without the seasonal term, the cleaned months
// outside the spans taken from the filled months.
void intpt3d3u(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, const Int2& IDX, const Real2& R2s,
               Real4& DR, Real4& DC, Real4& DO, Real4& DA, Real3& MR, Real3& MC, Real3& MO, Real3& MA,
               const Flag4& FK, const Int2& DCK, const Real2& TA);
// Gap filling after the secondary detection: days flagged above 6 in the homogenized periods
// from the neighbours' corrected days (flags up to 6 usable); DP gets e - TA - DS(t) TS of
// the month, MP months of the homogenized years the means of DP. TS = nullptr (DS unused) is
// the one-component form intpt3d4u: DP gets e - TA.
void intpt3d4(int NS, const Int1& KY, const Int1& cF1, const Int1& cL1, const Int2& IDX, const Real2& R2s, Real4& DC,
              Real4& DP, Real3& MP, const Flag4& FK, const Int2& DCK, const Real3& TA, const Real3* TS,
              const Real1* DS);
// One-component form of talven3td: intpt3d4 with the annual term only (DP gets e - TA).
void intpt3d4u(int NS, const Int1& KY, const Int1& cF1, const Int1& cL1, const Int2& IDX, const Real2& R2s,
               Real4& DC, Real4& DP, Real3& MP, const Flag4& FK, const Int2& DCK, const Real3& TA);
// Final daily gap filling on the network axis: the day flags FK of every kept year are copied
// into DCI, then every day coded 5 or more of every station with a station period (L1 != 0)
// is estimated from the neighbours' homogenized days DH (coded 3 or 4) in the tiers of
// windows 13, 26 and 200 (common days of DC while both day flags are below 5); value(s, kt,
// tm, m, d, e) of the estimate e goes to DU and, in a kept year, to DP, and the day gets code
// 5 or 6 (enough support inside or outside the homogenized period), 7, or 8 (no
// contributor). (kt, tm): the kept year and the day's month; in a dropped year January of the
// next kept year, after the last kept year December of kept year K.
void finalDailyFill(int NS, int NY, int K, const Int1& KY, const Int1& L1, const Int1& cF1, const Int1& cL1,
                    const Int2& IDX, const Real2& R2s, Real4& DP, const Real4& DC, Real4& DU, const Real4& DH,
                    const Flag4& FK, Flag4& DCI, const Int2& DCN, const Int2& DCK,
                    const std::function<float(int s, int kt, int tm, int m, int d, float e)>& value);
// Final daily gap filling of TALVEN3bd: finalDailyFill with the value e - TA - DS(t) TS of
// the first-stage terms at (kt, tm).
void intpt3d5(int NS, int NY, int K, const Int1& KY, const Int1& L1, const Int1& cF1, const Int1& cL1,
              const Int2& IDX, const Real2& R2s, Real4& DP, const Real4& DC, Real4& DU, const Real4& DH,
              const Flag4& FK, Flag4& DCI, const Int2& DCN, const Int2& DCK, const Real3& TA, const Real3& TS,
              const Real1& DS);
// One-component form of talven3td: intpt3d5 with the total daily correction TD (station,
// kept year, month, day) in place of the first-stage terms; a dropped year takes TD of the
// same day number in January of the next kept year, a year after the last kept year that of
// December of kept year K.
void intpt3d5u(int NS, int NY, int K, const Int1& KY, const Int1& L1, const Int1& cF1, const Int1& cL1,
               const Int2& IDX, const Real2& R2s, Real4& DP, const Real4& DC, Real4& DU, const Real4& DH,
               const Flag4& FK, Flag4& DCI, const Int2& DCN, const Int2& DCK, const Real4& TD);

// ---- input and preparation ----

// Reads the daily station files "<network><ss>d.txt": monthly means, kept years (K, KY, the
// kept-year day counts NDk), trimmed station periods, climatology C, anomalies and day codes
// on both axes, and the first daily gap filling (network days Dn). Kept axis: monthly values
// X, days Dk, flags Q and DQk; network axis: monthly anomalies Xn, day codes DQn.
void elok3d(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
            Int1& L1n, Real3& X, Real4& Dk, Real3& Xn, Real4& Dn, Int3& Q, Flag4& DQk, Flag4& DQn, Real2& C,
            int minLen, float neighbourR, const Int2& ND, Int2& NDk, std::vector<std::string>& names,
            int baseYear);

// Preparation stage of TALVEN3bd: reader, data availability, reference sections and
// difference series of the reader values, outlier and short-term filters, the filtered
// quality flags copied to the days (DQ kept, DC network), the data availability on the
// filtered flags and the gap-filled months Xc and days Da (Xr and Dr completed). tab =
// nullptr is the one-component form (prepar3ud): outlpl3u and intpt3d2u.
void prepar3bd(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
               Int1& L1n, Int3& IQ, Real3& Xr, Real3& Xc, Real4& Dr, Real4& Da, Real3& Xn, Real4& Dn,
               Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int3& Q, Flag4& DQ, Flag4& DC, Real2& C,
               const SeasonalTables* tab, const DailyParams& mp, const Int2& ND, Int2& NDk,
               std::vector<std::string>& names, int baseYear);
// Preparation stage of talven3td: prepar3bd in its one-component form.
void prepar3ud(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
               Int1& L1n, Int3& IQ, Real3& Xr, Real3& Xc, Real4& Dr, Real4& Da, Real3& Xn, Real4& Dn,
               Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int3& Q, Flag4& DQ, Flag4& DC, Real2& C,
               const DailyParams& mp, const Int2& ND, Int2& NDk, std::vector<std::string>& names,
               int baseYear);

// ---- monthly correction terms made daily (talven3td) ----

// Mid-month values x(1..N) of a chain of N >= 2 monthly values v(1..N): the solution of
// 0.125 x(n - 1) + 0.75 x(n) + 0.125 x(n + 1) = v(n), with 0.875 on the first and last rows,
// bit for bit as linsys gives it for the dense matrix, in O(N).
void midMonthValues(int N, const Real1& v, Real1& x);
// Daily values DV(k, m, d) of kept years 1..K whose monthly means follow the monthly values
// MV(k, m): the mid-month values of the chained months interpolated linearly between the
// mid-month days (16, 15 in February); days 1..NDk(k, m) are written.
void vincday(int K, const Int2& NDk, const Real2& MV, Real3& DV);
// Monthly correction terms of talven3td: corcalm on the filled months X with the
// month-shifted second-pass break years and early years from the station-period starts F1,
// each station's terms made daily by vincday. DA = the daily terms (0 everywhere first, and
// at stations without a homogenized period); DC = DCL + T1 + DA at the stations with one.
// Nothing but the clearing of DA when PL - PF <= 8.
void corcalmd(int NS, int K, int PF, int PL, const Int1& F1, const Int1& cF1, const Int1& cL1,
              const Int1& cnt, const Int2& BY, const Int2& BM, const Real3& X, const Real4& DCL,
              Real4& DC, const Int2& NDk, const Real3& T1, Real4& DA);

// ---- daily series assembly (talven3td) ----

// The walk from the kept axis to the network axis: kept(s, k, KY(k), m, d) for every day of
// every kept year, dropped(s, j, k, m, d) for the network years j between the previous kept
// year and KY(k), after(s, y, m, d) for the network years after KY(K); days 1..ND.
void dailyToNetworkAxis(int NS, int NY, int K, const Int1& KY, const Int2& ND,
                        const std::function<void(int s, int k, int y, int m, int d)>& kept,
                        const std::function<void(int s, int j, int k, int m, int d)>& dropped,
                        const std::function<void(int s, int y, int m, int d)>& after);
// First network-axis series of talven3td: corri3be without the seasonal term (Du = DCL and
// Dh = DC in the kept years; a dropped year before kept year k: Du = DN, Dh = DN +
// T1(k, January) where DN is above -98; the years after the last kept year DN in both).
void corri3ue(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DCL, const Real4& DC,
              const Real4& DN, Real4& Du, Real4& Dh, const Real3& T1);
// Final homogenized series of talven3td: Dh = DCL + TD + DA in the kept years; a dropped
// year before kept year k: Du + TD(k, January, 1) + DA(k, m, d) where Du is above -98 (28
// February's adjustment for the 29th when k has none); Du after the last kept year.
void corri3ud(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DCL, const Real4& Du,
              Real4& Dh, const Real4& TD, const Real4& DA);

// ---- pre-homogenization ----

// Applies the pre-homogenization terms to the months (corriga: XC = XW + terms, XK = XP +
// terms) and to the days: DK = DW + TA + DS(t) TS in the station-period years, else DW.
// TS = nullptr (A and DS unused) is the one-component form corrigud: DK = DW + TA.
void corrigad(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK, Real3& XC,
              const Real4& DW, Real4& DK, const Real2& TA, const Real2* TS, const Int2& DCK, const Real1* A,
              const Real1* DS);
// One-component form of talven3td: corrigad with the annual term only.
void corrigud(int NS, int K, const Int1& F1, const Int1& L1, const Real3& XP, const Real3& XW, Real3& XK, Real3& XC,
              const Real4& DW, Real4& DK, const Real2& TA, const Int2& DCK);
// Flag reset of a daily pre-homogenization pass: inside each station period months and days
// flagged 8 or less become 2; a month with more than 7 days flagged above 8 becomes 9.
void resetDayFlags(int NS, const Int1& F1, const Int1& L1, Int3& Q, Flag4& DQ, const Int2& DCK);
// The month flags (8 or less) to the days of kept years F..L whose flags are 8 or less.
void monthFlagsToDays(int NS, const Int1& F, const Int1& L, const Int3& Q, Flag4& DQ, const Int2& DCK);
// After the first-stage ANOVA: months flagged 6 (short-term inhomogeneities) and their days
// flagged 6 become 2.
void reuseShortTermMonths(int NS, int K, Int3& Q, Flag4& DQ, const Int2& DCK);
// After the second first-stage ANOVA: days flagged 6 in the homogenized periods become 2.
void reuseShortTermDays(int NS, const Int1& cF1, const Int1& cL1, Flag4& DQ, const Int2& DCK);
// Daily pre-homogenization of talven3td: the two passes of prehomPasses with the
// one-component model on months and days (corrigud, the day flags, intpt3d3u). Xr, Xf, Xcl,
// Xpc: raw, filled, cleaned and pre-corrected monthly anomalies; Dr, Dcl, Df: raw, cleaned and
// filled daily anomalies.
void prehom3td(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
               Int3& IQ, Real3& Xr, Real3& Xf, Real3& Xcl, Real3& Xpc, Real4& Dr, Real4& Dcl, Real4& Df, Int3& Q,
               Flag4& DQ, Int1& stCNT, Int2& stPOS, Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL,
               Int3& MEM, const Int2& DCK, Int2& IDX, Real2& R2s, const DailyParams& mp,
               const SignificanceTable& att);
// Daily pre-homogenization: the two passes of prehomPasses with the two-component model on
// months and days (corrigad, the day flags, intpt3d3).
void prehom3bd(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
               Int3& IQ, Real3& Xr, Real3& Xc, Real3& Xp, Real3& Xref, Real4& Dr, Real4& Dp, Real4& Da, Int3& Q,
               Flag4& DQ, Int1& stCNT, Int2& stPOS, Real2& stSIZE, Int2& stSEC, Int1& NSEC, Int2& SF, Int2& SL,
               Int3& MEM, const Int2& DCK, Int2& IDX, Real2& R2s, const SeasonalTables& tab, const Real1& DS,
               const DailyParams& mp, const SignificanceTable& att);

// ---- main detection pass ----

// Outlier reconciliation at breaks with the daily values: hocomp, and every restored month
// (kept year y, month m) also gets days 1..DCK(y, m) of DV back from the saved DVs.
void hocompd(int NS, const Int1& count, const Int2& yl, const Int1& NSEC, const Int2& SF, const Int2& SL,
             Real4& D, const Real4& Ds, const Real3& Xs, Real3& X, const Real4& DVs, Real4& DV, const Int2& DCK,
             Int3& Q);
// Main detection pass of talven3td: homogf3t (annual component, signed shifts) whose outlier
// reconciliation, with the daily values, runs only in the first pass (pass code 1).
void homogfdt(int NS, Int1& count, const Int1& cF1, const Int1& cL1, Int2& pos, const Int1& NSEC, const Int2& SF,
              const Int2& SL, Real4& D, const Real4& Ds, const Real3& Xs, const Real4& DVs, Real3& X, Real4& DV,
              const Int2& DCK, Int3& Q, Real2& size, Int2& sec, int width, int margin, float penalty, int minSeg,
              int passCode);
// Main detection pass of TALVEN3bd: homogf3 with the outlier reconciliation of hocompd.
void homogfdb(int NS, Int1& count, const Int1& cF1, const Int1& cL1, Int2& pos, const Int1& NSEC, const Int2& SF,
              const Int2& SL, Real4& D, const Real4& Ds, const Real3& Xs, const Real4& DVs, Real3& X, Real4& DV,
              const Int2& DCK, Int3& Q, Real2& size, Int2& sec, const Real1& A, int width, int margin,
              float divisor, float penalty);

// ---- first-stage network ANOVA ----

// The first-stage ANOVA of either component; anova1e and anova2e call it with their
// component. Xc and size are written by the annual component only, A, AD and B read by the
// seasonal one only (null where unused).
void firstStageAnova(AnovaComponent component, int NS, int K, int PF, int PL, const Int1& F0,
                     const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
                     const Int2& PM, const Real3& X, Real3* Xc, const Real4& DV, Real4& DVc,
                     const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc,
                     Real3& T, Real2* size, const Int2& DCK, const Real1* A, const Real1* AD,
                     const Real1* B, float SB, int pass);

// Month-precise network ANOVA of the annual shifts: annual correction term T1 (station, kept
// year, month) and break sizes from the monthly values X over the homogenized periods
// FP..LP; Xc = X + T1 and DVc = DV + T1 in the homogenized years and, by the early-years
// extension, from the station-period start F0 on; Dc = D + T1 unless the pass code is 2.
void anova1e(int NS, int K, int PF, int PL, const Int1& F0, const Int1& FP, const Int1& LP, const Int1& count,
             const Int2& PY, const Int2& PM, const Real3& X, Real3& Xc, const Real4& DV, Real4& DVc,
             const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T1, Real2& size,
             const Int2& DCK, int pass);
// The same model on the centred seasonal index of X: seasonal correction term T2, applied to
// the days through the daily seasonal shape AD and to the difference series through the
// seasonal shape A, both without changing the yearly mean; no sizes, no monthly output.
void anova2e(int NS, int K, int PF, int PL, const Int1& F0, const Int1& FP, const Int1& LP, const Int1& count,
             const Int2& PY, const Int2& PM, const Real3& X, const Real4& DV, Real4& DVc, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Real4& D, Real4& Dc, Real3& T2, const Int2& DCK,
             const Real1& A, const Real1& AD, const Real1& B, float SB, int pass);
// Kept-axis daily values to the network axis: Du from DU, Dh from DC in the kept years; the
// dropped years before kept year k from the raw DN plus the January terms of k where DN is
// above -98 (Dh; Du raw); the years after the last kept year raw in both. T2 = nullptr (AD
// unused) is the one-component form corri3ue: the annual term only.
void corri3be(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DU, const Real4& DC,
              const Real4& DN, Real4& Du, Real4& Dh, const Real3& T1, const Real3* T2, const Real1* AD);

// ---- day-precise break dating ----

// Daily difference series of station st over the month positions first..last (kept axis):
// candidate day minus the mean of the reference days of the same date weighted by CM(r, st),
// the references being the stations with CM(r, st) >= 0.01 whose homogenized period cF1..cL1
// covers every month of the window. series out (1..n); n out: number of days; nref out:
// number of references (0: no series is built).
void relatjd(int NS, int st, const Int1& cF1, const Int1& cL1, const Real2& CM, const Real4& cand,
             const Real4& ref, Real1& series, int first, int last, const Int2& DCk, int& n, int& nref);
// Dates every break of the lists BY/BM to the day (BD, preset to the last day of the month;
// entry 0 = 31). A break whose size BS stands out of the scatter of a daily difference series
// around it is moved to the day of the best single mean shift within width/2 days of the
// middle of a 4-month core; BY and BM follow the day. Stations with NB = -1 are skipped.
void daypont(int NS, const Int1& cF1, const Int1& cL1, const Int1& NB, Int2& BY, Int2& BM, Int2& BD,
             const Real2& BS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& cand,
             const Real4& ref, const Int2& DCk, const Real2& CM, int width);

// ---- daily short-term anomalies ----

// Daily difference series of station st over the usable months of the window a..b (kept year
// in cF1..cL1, flag not 9, flag 7 or 8 only inside the run X..Y): U(kept year, month, day)
// minus the mean of the references' Dc weighted by CM(r, st); references have CM >= 0.01 and,
// in every usable month, a homogenized period covering it and a flag of at most 6. series out
// (1..n); f0, l0 out: days of the first day of X and the last of Y; sd out: sample standard
// deviation of the series; ok in-out: set to 0 with fewer than 3 references (nothing else is
// written).
void relatid(int NS, int st, const Int1& cF1, const Int1& cL1, const Int3& Q, const Real2& CM, const Real3& U,
             const Real4& Dc, Real1& series, int a, int b, int X, int Y, const Int2& DCk, int& n, int& f0, int& l0,
             float& sd, int& ok);
// Short-term daily anomaly list (cnt, dates (station, entry, 1..6): start kept year, month,
// day, end kept year, month, day; sizes, -999.9 when not estimated) from the runs of months
// flagged 7 or 8 inside each homogenized period; short runs with good months around them are
// dated to the day (relatid, mestreud) on the expected values expected(s, y, m, d) and
// corrected when homogeneous enough (day flags 3, Dp, Dc, Du and Dh rewritten over the
// window). The dating walk flags the window's days outside the anomaly 4, when
// walkEndsAtAnomaly only those up to the anomaly's last day; when the anomaly is not
// corrected, the days of its run months flagged 4 get their observations back in Dp, Dc, Du
// and Dh, and its days keep their flags. Day code 2 becomes 4 in DQ and DCI. More than 300
// entries in a station stop the run.
void shortTermDaily(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
                    const Int1& cL1, const Int3& Q, Flag4& DQ, Flag4& DCI, const Real2& CM, const Real4& Dr,
                    Real4& Dp, Real4& Dc, Real4& Du, Real4& Dh, Int1& cnt, Int3& dates, Real2& sizes,
                    const std::function<float(int s, int y, int m, int d)>& expected, const Int2& DCn,
                    const Int2& DCk, int shortest, bool walkEndsAtAnomaly);
// Short-term daily anomalies of TALVEN3bd: shortTermDaily with the expected values
// Dr + T1 + AD(t) T2 (t the day of the year) and the dating walk over the whole window.
void daily1b(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1, const Int1& cL1,
             const Int3& Q, Flag4& DQ, Flag4& DCI, const Real2& CM, const Real4& Dr, Real4& Dp, Real4& Dc, Real4& Du,
             Real4& Dh, Int1& cnt, Int3& dates, Real2& sizes, const Real3& T1, const Real3& T2, const Int2& DCn,
             const Int2& DCk, int shortest, const Real1& AD);
// One-component form of talven3td: daily1b with the expected values Dr + TD (the total
// daily correction of the first stage, station, kept year, month, day); the dating walk ends
// at the anomaly's last day.
void daily1u(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1, const Int1& cL1,
             const Int3& Q, Flag4& DQ, Flag4& DCI, const Real2& CM, const Real4& Dr, Real4& Dp, Real4& Dc, Real4& Du,
             Real4& Dh, Int1& cnt, Int3& dates, Real2& sizes, const Real4& TD, const Int2& DCn, const Int2& DCk,
             int shortest);

// ---- day-precise network ANOVA and final daily correction ----

// The final ANOVA of either component; anova1d, anova2d and anova1du call it with their
// component. Xc is written by the annual component only; X is read for the seasonal index and
// Xc; DVc null (and Xc null) makes no corrected copies; AD, B and SB are read by the seasonal
// one only. rampWeightFirst: the early-years ramp takes Q (i / 36) in place of (Q i) / 36.
void finalAnova(AnovaComponent component, int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP,
                const Int1& count, const Int2& PY, const Int2& PM, const Int2& PD, const Int2& DCK, const Real3* X,
                Real3* Xc, const Real4& DV, Real4* DVc, Real4& TD, Real2& size, Int2& keep, Real2& sig,
                const Real2& sd, const SignificanceTable& att, float threshold, int& pass, const Real1* AD,
                const Real1* B, float SB, bool rampWeightFirst);
// Day-precise network ANOVA of the annual shifts: daily annual correction term TD, break sizes,
// keep flags and significance values of every break of the day-precise lists PY/PM/PD; with
// every break significant DVc = DV + TD and Xc = X + the month's mean term over FP..LP and, by
// the early-years extension, back to kept year 1; an insignificant break raises a pass code
// of at most 4 by 2 and leaves the copies.
void anova1d(int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
             const Int2& PM, const Int2& PD, const Int2& DCK, const Real3& X, Real3& Xc, const Real4& DV,
             Real4& DVc, Real4& TD, Real2& size, Int2& keep, Real2& sig, const Real2& sd,
             const SignificanceTable& att, float threshold, int& pass);
// The same on the centred seasonal index of X: daily seasonal term TD (the amplitude of the
// daily seasonal shape AD), seasonal break sizes, tests when the pass code is above 2 (5 on a
// failure); DVc = DV + AD TD less its yearly mean.
void anova2d(int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
             const Int2& PM, const Int2& PD, const Int2& DCK, const Real3& X, const Real4& DV, Real4& DVc,
             Real4& TD, Real2& size, Int2& keep, Real2& sig, const Real2& sd, float threshold, int& pass,
             const SignificanceTable& att, const Real1& AD, const Real1& B, float SB);
// Final ANOVA of talven3td: the annual model of anova1d on the daily values DV that writes
// only the total daily correction TD (0 first for every station and kept year; the segment
// terms and, with every break significant, the early-years extension), the break sizes, keep
// flags and significance values; no corrected copies.
void anova1du(int NS, int K, int PF, int PL, const Int1& FP, const Int1& LP, const Int1& count, const Int2& PY,
              const Int2& PM, const Int2& PD, const Int2& DCK, const Real4& DV, Real4& TD, Real2& size, Int2& keep,
              Real2& sig, const Real2& sd, const SignificanceTable& att, float threshold, int& pass);
// Final homogenized daily series on the network axis: kept years from DF; dropped years from
// Du plus the daily terms of 1 January of the next kept year; the years after the last kept
// year from Du.
void corri3bd(int NS, int NY, int K, const Int1& KY, const Int2& ND, const Real4& DF, const Real4& Du, Real4& Dh,
              const Real4& TD1, const Real4& TD2, const Real1& AD);

// ---- result files ----

// Result files of the daily program: per station the daily series u (observed days only),
// v (filled inside the homogenized period), g (complete), the monthly means s, t, h of the
// same three kinds, the daily and monthly confidence tables i and j, the one-column files m
// and n, and the list of breaks with the day of every break, its annual and seasonal size
// (R2b null: the one size R1) and the short-term daily anomalies. Dh becomes absolute values,
// DC the printed daily codes, the years of the short-term anomalies printed calendar years.
void final3bd(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1n, const Int1& L1n,
              const Int1& cF1, const Int1& cL1, const Int1& CNT, const Int2& PY, const Int2& PM, const Int2& PD,
              const Real2& R1, const Real2* R2b, const Real2& C, Real4& Dh, Flag4& DC, const Int1& sdCNT,
              Int3& sdDATE, const Real2& sdSIZE, const Int2& ND, const std::vector<std::string>& names);
// Result files of talven3td: final3bd with one size per break, S.
void final3ud(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1n, const Int1& L1n,
              const Int1& cF1, const Int1& cL1, const Int1& CNT, const Int2& PY, const Int2& PM, const Int2& PD,
              const Real2& S, const Real2& C, Real4& Dh, Flag4& DC, const Int1& sdCNT, Int3& sdDATE,
              const Real2& sdSIZE, const Int2& ND, const std::vector<std::string>& names);

// ---- the programs ----

// Homogenized monthly anomalies of the f files: the mean of every day of the month of Dh
// (station, network year, month, day) over days 1..ND(y, m).
Real3 dailyMonthlyMeans(int NS, int NY, const Int2& ND, const Real4& Dh);
// Network years of the first and last kept year of each station period (kept indices F1, L1),
// for the spatial-correlation file.
void periodYears(int NS, const Int1& KY, const Int1& F1, const Int1& L1, Int1& first, Int1& last);

// The stages of a TALVEN3bd run on the run arrays, from the station files to the result files.
void runTalven3bd(const RunSettings& rs, const SignificanceTable& att, const DailyParams& mp, DailyArrays& a);
// TALVEN3bd from the dialogue to the completion line; returns the exit status.
int talven3bd();

// Method parameters of talven3td: the daily ones with the detection (and pre-detection)
// penalty factor 1.4.
DailyParams talven3tdParams();
// The stages of a talven3td run on the run arrays, from the station files to the result files.
void runTalven3td(const RunSettings& rs, const SignificanceTable& att, const DailyParams& mp, DailyArrays& a);
// talven3td from the dialogue to the completion line; returns the exit status.
int talven3td();

}  // namespace homog
