// Routines of the precipitation homogenizers (talvep3; the daily program calls them too).
//
// Array layout: monthly sums in millimetres (station, year, month 1..12), on the network
// axis as read (Pn) or on the kept axis (P); the log values X (station, kept year, slot
// 1..14) hold the log anomalies (the transform of each monthly sum less the station
// climatology) in slots 1..12 and the transformed season totals in slots 13 and 14 (13 the
// annual or ordinary-season total, 14 the snowy-season total), so that the difference series
// carry the seasons as components 13 and 14 as the core's reference routines build them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/core.h"

namespace homog {

// ---- run settings, seasons and method parameters ----

// Method parameters of talvep3; the season-dependent ones are set by seasonSetup.
struct PrecipParams {
  int minPeriod = 9;            // minimum period length
  int contextMargin = 9;        // break context margin
  float neighbourR = 0.4f;      // neighbour correlation threshold
  float threeRefR2 = 0.25f;     // three-reference r2 threshold
  float fourRefR2 = 0.16f;      // four-reference r2 threshold
  int datingWidth = 24;         // dating search width
  float detectPenalty = 1.4f;   // detection (and pre-detection) penalty factor
  float firstPassMult = 1.4f;   // first-pass multiplier
  float preSig1 = 1.65f;        // pre-homogenization significance threshold (series 1)
  float preSig2 = 0.0f;         // the same of the snowy-season series (season mode 2)
  float secondDivisor = 0.0f;   // second-component divisor (season mode 2)
  int simultaneityWindow = 2;
  float significance = 0.566f;  // significance threshold
};

// Month names of the snowy-season echo: entries 1..12 name the months; 13 and 14 together
// say that there is no snowy month.
inline constexpr std::string_view kPrecipMonthNames[14] = {"Jan. ", "Febr.", "March", "April", "May  ",
                                                           "June ", "July ", "Aug. ", "Sept.", "Oct. ",
                                                           "Nov. ", "Dec. ", "   No", "snow "};
// The dialogue of talvep3 (snowy season, six output items).
const DialogForm& precipitationDialog();
// The dialogue of talvep3d: that of talvep3 with ten output items (daily, monthly and
// confidence files, list of breaks, spatial correlations).
const DialogForm& precipitationDailyDialog();
// Stop messages of "attab.dat" in the precipitation programs.
inline constexpr AttabMessages kPrecipAttabMessages{" Error when attab.dat is read",
                                                    " Unexpected EOF in reading attab.dat"};

// Month-type table type(1..12) (1 ordinary, 2 snowy), season mode (1 annual series, 2 an
// ordinary-season and a snowy-season series) and the season-dependent parameters of mp, from
// the snowy months first..last as answered (13 and 14: none).
void seasonSetup(int first, int last, Int1& type, int& mode, PrecipParams& mp);

// ---- transform ----

// f(x) = ln x from 30 mm, else ln(0.4x + 0.01x^2 + 9).
float precipTransform(float x);
// The factor 2.71828^c of a log correction c.
float precipFactor(float c);

// ---- reader and preparation ----

// Reads the monthly station files, chooses the kept years, trims each station period and
// forms the climatology C of the transformed sums and the raw log anomalies X (slots 1..12,
// kept years of the station period). No period: F1 = NY, L1 = 0, F1n = NY, L1n = 0.
void elokep3a(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Real3& Pn, Real3& Pr, Real3& X, Int3& Q, Int3& Qn, Real2& C,
              std::vector<std::string>& names, int minLen, int baseYear);
// Log anomalies X (slots 1..12, every kept year) of the sums P, and the lower- and upper-bound
// log anomalies XL, XU (f(max(P - 30, 0)) and f(P + 30) less C, kept years of the period).
void transz3(int NS, int K, const Int1& F1, const Int1& L1, const Real2& C, int mode, const Real3& P, Real3& X,
             Real3& XL, Real3& XU);
// Log anomalies X (slots 1..12, every kept year) and the transformed season totals (slot 13,
// and 14 in season mode 2; kept years of the station period) of the sums P.
void transz31(int NS, int K, const Int1& F1, const Int1& L1, const Real2& C, int mode, const Int1& type,
              const Real3& P, Real3& X);
// Preparation of talvep3: reader, neighbour ranking, first ratio gap filling, the optional
// outlier filter with its refill, log values and the data-availability table.
void prepap3a(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Int3& IQ, Real3& Pn, Real3& P, Real3& X, Int3& Q, Int3& Qn, Real2& C, int mode,
              const Int1& type, int minLen, float neighbourR, float r2three, float r2four,
              std::vector<std::string>& names, int baseYear, int outlierSwitch);

// The outlier step of the preparations on the gap-filled sums P: data availability IQ of the
// incoming flags, log anomalies X (slots 1..12) with their bound series, correlation matrix,
// outlier difference series and flag 8 on the outlier months of Q.
void precipOutlierFilter(int NS, int NY, int K, const Int1& F1, const Int1& L1, Int3& IQ, const Real2& C, int mode,
                         const Real3& P, Real3& X, Int3& Q, int minLen, float neighbourR, float r2three,
                         float r2four);

// ---- daily reader and preparation (talvep3d) ----
// Daily arrays are (station, year, month, day 1..31) on the kept axis (Dk, flags DQk, day
// counts NDk) or on the network axis (Dn, DQn, ND); only the days of the day-count table of
// the year are used.

// Reads the daily station files "<network><ss>d.txt": the days on both axes with their flags
// (0 valid above -0.1, 9 invalid), the raw kept-axis sums Pr of the complete months (else
// -999.9), kept years, trimmed station periods (none: 1, 0, NY, 0), climatology C and the
// raw log anomalies X of the station period; Q and DQk 0 become 2 inside it.
void elokep3d(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Real3& Pr, Real4& Dk, Real4& Dn, Real3& X, Int3& Q, Flag4& DQk, Flag4& DQn, Real2& C,
              const Int2& ND, Int2& NDk, std::vector<std::string>& names, int minLen, int baseYear);
// First daily ratio gap filling: month flags onto the days, ratio estimates of every day
// flagged above 2 inside each station period, the monthly sums P from the days (Pr outside
// the period) and the rescue of incomplete months (Q 9 -> 2).
void intpt31pd(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
               const Int2& IDX, const Real2& R2s, const Real2& C, const Real3& Pr, Real3& P, Real4& Dk,
               const Real4& Dn, Int3& Q, Flag4& DQk, Flag4& DQn, const Int2& ND, const Int2& NDk);
// Preparation of talvep3d: daily reader, neighbour ranking, first daily gap filling with the
// month rescue, the optional outlier filter with its refill, log values and data availability.
void prepap3d(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Int3& IQ, Real3& P, Real4& Dk, Real4& Dn, Real3& X, Int3& Q, Flag4& DQk, Flag4& DQn,
              const Int2& ND, Int2& NDk, Real2& C, int mode, const Int1& type, int minLen, float neighbourR,
              float r2three, float r2four, std::vector<std::string>& names, int baseYear, int outlierSwitch);

// ---- correlations, reference sections and relative series ----

// Correlation matrix of the increments of the log anomalies X over the common station
// periods; months in which both sums P are below 0.01 mm form no pair.
void tkulbm3p(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Real3& X, const Real3& P, Real2& R2);
// As tkulbm3p over the common span of F1w/L1w; 99 pairs or fewer: recounted over F1/L1.
void tkulcm3p(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Int1& F1w, const Int1& L1w,
              const Real3& X, const Real3& P, Real2& R2);
// Reference sections of every station and their span oF1..oL1 (NY and 0 without sections).
void relapi31(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ, Int1& NSEC,
              Int2& SF, Int2& SL, Int3& MEM, const Real2& R2, int L, float neighbourR, float r2three,
              float r2four);
// Sections, weights (from Xref) and difference series D of the candidate log values Xcand:
// components 1..13, and 14 in season mode 2.
void relapi32(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
              const Real3& Xcand, const Real3& Xref, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D,
              const Real2& R2, int L, float neighbourR, float r2three, float r2four, int mode);
// Season components 13 and 14 (relatjpu: 13) of the difference series of member row q
// (station r) of a sub-network with the listed references.
void relatjp(int n, int q, int r, const Int1& list, const Real3& Xcand, const Real3& Xref, const Int1& NSEC,
             const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W, Real4& D);
void relatjpu(int n, int q, int r, const Int1& list, const Real3& Xcand, const Real3& Xref, const Int1& NSEC,
              const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W, Real4& D);

// ---- outlier filter ----

// Sections, weights and the three outlier difference series (12 months) of the log anomalies
// X and of the bound series XL and XU against the same composite.
void relapi0(int NS, const Int1& F1, const Int1& L1, const Int3& IQ, const Real3& X, const Real3& XL,
             const Real3& XU, Int1& NSEC, Int2& SF, Int2& SL, Real4& D1, Real4& D2, Real4& D3, const Real2& R2,
             int L, float neighbourR, float r2three, float r2four);
// Flags 8 where the lower-bound difference exceeds 4 RMS of the section or the upper-bound
// difference lies below -4 RMS; each kept year is judged in its first section only.
void outlifp(int NS, int K, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D1, const Real4& D2,
             const Real4& D3, Int3& Q);

// ---- ratio gap filling ----

// The ratio engine on the core's neighbour scheme: value(n) is neighbour n's sum in the month
// being filled, C the station climatology; store receives the estimate and the sums.
void ratioFillYear(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                   bool outsideInTiers, bool outsideStep, int& m, const std::function<bool()>& fill,
                   const std::function<GapUse(int n)>& use, const std::function<float(int n)>& value,
                   const Real2& C, const std::function<void(float e, const GapSums& g)>& store, GapTiers& tiers);
// Adds the common months of year j of neighbour n and candidate s (flags Q of both at most 2)
// to acc: the count, n's sums P to a, s's sums P to b.
void ratioCommonYear(int s, int n, int j, const Int3& Q, const Real3& P, GapCommon& acc);

// First ratio gap filling: P = Pr with every month flagged above 2 estimated; Qn at the kept
// years from Q.
void intpt31p(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n, const Int1& L1n,
              const Int2& IDX, const Real2& R2s, const Real2& C, const Real3& Pn, const Real3& Pr, Real3& P,
              const Int3& Q, Int3& Qn);
// Ratio gap filling between the pre-homogenization passes: the months flagged above 2 of the
// section span get ratio estimates from the corrected sums PC; P, PC, the log values X and
// the pre-homogenized log values XP are rewritten (season totals for every year of the
// station period). type null: the annual series with the one term T1 (intpt32pu).
void intpt32p(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
              const Real2& C, Real3& P, Real3& PC, Real3& X, Real3& XP, const Int3& Q, const Int2& IDX,
              const Real2& R2s, const Int1* type, const Real2& T1, const Real2* T2);
void intpt32pu(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
               const Real2& C, Real3& P, Real3& PC, Real3& X, Real3& XP, const Int3& Q, const Int2& IDX,
               const Real2& R2s, const Real2& T);
// Final ratio gap filling on the network axis with the confidence indicators Conf (codes 3
// to 8 for the filled months). type null: the annual series with the one term T1 (intpt33pu).
void intpt33p(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P,
              Real3& PC, Real3& Pn, const Real3& PCn, Real3& X, Real3& XP, const Int3& Q, Int3& Conf,
              const Int2& IDX, const Real2& R2s, const Int1* type, const Real2& T1, const Real2* T2);
void intpt33pu(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P,
               Real3& PC, Real3& Pn, const Real3& PCn, Real3& X, Real3& XP, const Int3& Q, Int3& Conf,
               const Int2& IDX, const Real2& R2s, const Real2& T);

// ---- pre-homogenization ----

// ANOVA of one series (slot of Xs) of a leave-one-out sub-network, members 1..n: the yearly
// model of anova1ho on the clipped periods cF1..cL1 with the reduced lists cnt/yl; the early
// extension reaches back to kept year 1.
void anovapy(int n, int K, int PF, int PL, const Int1& cF1, const Int1& cL1, const Int1& cnt, const Int2& yl,
             const Real3& Xs, int slot, Real2& term);
// Applies the pre-homogenization terms as factors: PC = P x 2.71828^t (t of the month's series;
// type null: the one term T1, corrip3u), XP slots 1..12 = f(PC) - C, on every kept year;
// the dropped network years before a kept year take its term (a value of -0.1 or below
// becomes -999.9); years after the last kept year are copied.
void corrip3(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Real2& C, Real3& XP,
             const Real3& P, Real3& PC, const Real3& Pn, Real3& PCn, const Real2& T1, const Real2* T2,
             const Int1* type);
void corrip3u(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Real2& C, Real3& XP,
              const Real3& P, Real3& PC, const Real3& Pn, Real3& PCn, const Real2& T);
// Pre-homogenization in two leave-one-out passes (prehop3: season mode 2, series 1 and 2 with
// the thresholds thr1, thr2; prehop3u: season mode 1): writes the section span oF1/oL1 of
// the last pass, the pre-homogenized log values XP, refills P, Pn, X and writes the
// confidence indicators Qn by the final ratio gap filling.
void prehop3(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n,
             const Int1& L1n, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real3& Pn, Real3& X,
             Real3& XP, const Int3& Q, Int3& Qn, int margin, float divisor, int minLen, float neighbourR,
             float r2three, float r2four, float mult, float penalty, float thr1, float thr2, const Int1& type,
             const SignificanceTable& att);
// The data steps of the pre-homogenization: apply the terms of a pass (the pre-homogenized
// log anomalies XP of every kept year, the corrected values of the gap fillings), the gap
// filling between the passes and the final one with the confidence indicators, each with
// the neighbour ranking of the applied terms. T2 is null with one series.
struct PrecipPrehomSteps {
  std::function<void(const Real2& T1, const Real2* T2)> apply;
  std::function<void(const Int2& IDX, const Real2& R2s, const Real2& T1, const Real2* T2)> between;
  std::function<void(const Int2& IDX, const Real2& R2s, const Real2& T1, const Real2* T2)> final;
};
// Shared body of the pre-homogenizations (type given: season mode 2; type null: one series,
// thr2 and divisor unused): the two leave-one-out passes on the log values X and XP, the
// correlation matrices from the kept-axis sums P, with the data steps of the program.
void prehomPrecip(int NS, int NY, int K, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
                  const Real3& P, const Real3& X, Real3& XP, const Int3& Q, int margin, float divisor, int minLen,
                  float neighbourR, float r2three, float r2four, float mult, float penalty, float thr1, float thr2,
                  const Int1* type, const SignificanceTable& att, const PrecipPrehomSteps& steps);
// The data steps of talvep3 on the monthly sums: corrip3, intpt32p and intpt33p with the
// corrected sums PC and PCn (created here; type null: the one-series forms).
PrecipPrehomSteps monthlyPrehomSteps(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1,
                                     const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P, Real3& Pn,
                                     Real3& X, Real3& XP, const Int3& Q, Int3& Qn, const Int1* type, Real3& PC,
                                     Real3& PCn);
void prehop3u(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n,
              const Int1& L1n, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real3& Pn,
              Real3& X, Real3& XP, const Int3& Q, Int3& Qn, int margin, int minLen, float neighbourR,
              float r2three, float r2four, float mult, float penalty, float thr, const SignificanceTable& att);

// ---- detection, thinning, network ANOVA ----

// Network candidate list of season mode 2 and the set index lists (1..kMaxCandidates - 1).
inline constexpr int kMaxCandidates = 4000;

// One-series detection of station st over cf1..cl1 (the annual series, component 13): the
// window search with mestremt at the minimum segment parameter 6 (shortest segment 3, at
// most n/3 segments); size = squared shift.
void maindetu(int st, const Int1& cf1, const Int1& cl1, int& count, Int2& yl, const Int1& nsec, const Int2& sf,
              const Int2& sl, const Real4& d, Real2& size, Int2& sec, int margin, float penalty);
// Splits the dated breaks (month positions pos, 0..count + 1) into the season sets: the set
// of the month's type takes the position, the other set the nearest earlier month of its type.
void separp(int NS, const Int1& cnt, const Int2& pos, Int2& pos1, Int2& pos2, const Int1& type);
// Main detection: per station maindetu (mode 1) or maindetb (mode 2), dating by hopontu,
// month-position lists of the sets; in mode 2 the network candidate list and both set index
// lists (reaching kMaxCandidates entries is fatal).
void homogfop(int NS, Int1& cnt, const Int1& cF1, const Int1& cL1, Int2& pos1, Int2& pos2, Int1& candSt,
              Int1& candPos, Int1& idx1, Int1& idx2, int& ncand, const Int1& NSEC, const Int2& SF,
              const Int2& SL, const Real4& D, Real2& size, Int2& sec, int mode, const Int1& type, int width,
              int margin, float divisor, float penalty);
// Network thinning of one season set and the conversion of its month positions into kept
// year and month (see Noredup.cpp for how it differs from noredun).
void noredup(int NS, const Int1& cF1, const Int1& cL1, int PF, int PL, const Int1& cntIn, Int1& cntOut, Int2& pos,
             Int2& py, Int2& pm, const Real2& size, const Int2& secIn, Int2& secOut, int ncandIn, int& ncandOut,
             Int1& idx, int w);
// Network ANOVA of season set `set` (months of that type) on the log anomalies X (slots
// 1..12): writes those months of the log correction TL (station, kept year, month) and the
// break sizes.
void anovap(int NS, int K, int PF, int PL, const Int1& cnt, const Int1& cF1, const Int1& cL1, const Int2& PY,
            const Int2& PM, const Real3& X, const Int1& type, int set, Real3& TL, Real2& size);
// Removes the insignificant breaks of a season set (kivesz's rule), compacting the sections
// and the set index list along.
void kiveszp(int NS, Int1& cnt, Int2& PY, Int2& PM, Int2& sec, int& ncand, Int1& idx, Int2& keep,
             const Real2& val);
// Significance cycles of season set `set`: anovap, the test of every break against the
// threshold, kiveszp, until every break is significant; flat receives the sizes in station
// and list order.
void significanceCycles(int NS, int K, int PF, int PL, const Int1& cF1, const Int1& cL1, Int1& cnt, Int2& PY,
                        Int2& PM, Int2& sec, const Real3& X, const Int1& type, int set, const Real2& SD,
                        const SignificanceTable& att, float threshold, int& ncand, Int1& idx, Int2& keep,
                        Real2& val, Real2& size, Real1& flat, Real3& TL);
// Homogenized monthly sums on the network axis by the factors of the log correction.
void corrigp3(int NS, int NY, int K, const Int1& KY, const Int1& type, const Real3& P, const Real3& Pn, Real3& Ph,
              const Real3& TL);

// ---- result files ----

// Merged break list of season mode 2 from the candidate list and both surviving sets:
// count (-1 without homogenized period), kept year and month, and the two sizes.
void mergeSeasonSets(int NS, const Int1& cL1, const Int1& candSt, const Int1& candPos, int ncand, const Int1& idx1,
                     int n1, const Int1& idx2, int n2, const Real1& flat1, const Real1& flat2, Int1& cnt, Int2& PY,
                     Int2& PM, Real2& size1, Real2& size2);
// Result files s, t, h, j, m and the list of breaks of talvep3 (finalbp3: two factors per
// break; finalup3: one). Ph gets -999.9 outside the homogenized period where filled, Qn the
// printed confidence indicators.
void finalbp3(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cnt, const Int1& cF1, const Int1& cL1, const Int2& PY,
              const Int2& PM, const Real2& size1, const Real2& size2, Real3& Ph, const Int3& Q, Int3& Qn,
              const std::vector<std::string>& names);
void finalup3(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cnt, const Int1& cF1, const Int1& cL1, const Int2& PY,
              const Int2& PM, const Real2& size1, Real3& Ph, const Int3& Q, Int3& Qn,
              const std::vector<std::string>& names);

// As ratioFillYear for the days d = 1..days() of every month m of one station-year; the weak
// case's climatology factor is 2.71828^(C(s, m) / days()).
void ratioFillDays(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                   bool outsideInTiers, bool outsideStep, int& m, int& d, const std::function<int()>& days,
                   const std::function<bool()>& fill, const std::function<GapUse(int n)>& use,
                   const std::function<float(int n)>& value, const Real2& C,
                   const std::function<void(float e, const GapSums& g)>& store, GapTiers& tiers);

// ---- daily corrections and gap fillings (talvep3d) ----

// Applies the pre-homogenization terms as factors to the days: DCk = Dk x 2.71828^t (t of the
// month's series; type null: the one term T1, corripdu), XP slots 1..12 = f(month total of
// DCk) - C, every kept year; the dropped network years before a kept year take its term (a
// day of -0.1 or below becomes -999.9); years after the last kept year are copied.
void corripd(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Real2& C, Real3& XP,
             const Real4& Dk, Real4& DCk, const Real4& Dn, Real4& DCn, const Int2& ND, const Real2& T1,
             const Real2* T2, const Int1* type);
void corripdu(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Real2& C, Real3& XP,
              const Real4& Dk, Real4& DCk, const Real4& Dn, Real4& DCn, const Int2& ND, const Real2& T);
// Daily ratio gap filling between the pre-homogenization passes: the days flagged above 2 of
// the section span get ratio estimates from the corrected days DCk; P, X and XP of every
// month and the season totals of every year of the station period are rebuilt from the days.
// type null: the annual series with the one term T1 (intpt32pdu).
void intpt32pd(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
               const Int2& IDX, const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real3& X,
               Real3& XP, const Flag4& DQ, const Int2& NDk, const Int1* type, const Real2& T1, const Real2* T2);
void intpt32pdu(int NS, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& oF1, const Int1& oL1,
                const Int2& IDX, const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real3& X,
                Real3& XP, const Flag4& DQ, const Int2& NDk, const Real2& T);
// Final daily ratio gap filling on the network axis with the daily confidence indicators
// Conf (codes 3 to 8 for the filled days); P, X and XP of every kept year rebuilt from the
// days. type null: the annual series with the one term T1 (intpt33pdu).
void intpt33pd(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Int2& IDX,
               const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real4& Dn, const Real4& DCn,
               Real3& X, Real3& XP, const Flag4& DQ, Flag4& Conf, const Int2& ND, const Int1* type, const Real2& T1,
               const Real2* T2);
void intpt33pdu(int NS, int NY, int K, const Int1& KY, const Int1& oF1, const Int1& oL1, const Int2& IDX,
                const Real2& R2s, const Real2& C, Real3& P, Real4& Dk, Real4& DCk, Real4& Dn, const Real4& DCn,
                Real3& X, Real3& XP, const Flag4& DQ, Flag4& Conf, const Int2& ND, const Real2& T);
// Homogenized daily values Dh on the network axis by the factors of the log correction TL.
void corrigpd(int NS, int NY, int K, const Int1& KY, const Int1& type, const Real4& Dk, const Real4& Dn, Real4& Dh,
              const Int2& ND, const Real3& TL);

// ---- result files (talvep3d; the break list block is shared with talvep3) ----

// Outlier records of station s: (year, month) of its months flagged 8 over its station
// period; more than 300 stop the run.
std::vector<std::pair<int, int>> precipOutlierList(int s, const Int1& KY, const Int1& F1, const Int1& L1,
                                                   const Int3& Q, int baseYear);
// Block of station s in the list of breaks: header, break records with the factors
// 2.71828^size (size2 null: one factor), outlier records with outlier filtering, empty record.
void precipBreakBlock(OutFile& brk, const RunSettings& rs, int s, std::string_view name, const Int1& KY,
                      const Int1& L1, const Int1& F1n, const Int1& L1n, const Int1& cF1, const Int1& cL1,
                      const Int1& cnt, const Int2& PY, const Int2& PM, const Real2& size1, const Real2* size2,
                      const std::vector<std::pair<int, int>>& outliers);
// Result files u, v, g, s, t, h, i, j, m, n and the list of breaks of talvep3d (finalbpd: two
// factors per break; finalupd: one). Dh gets -999.9 where filled outside the homogenized
// period, DC the printed daily codes.
void finalbpd(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cF1, const Int1& cL1, const Int1& cnt, const Int2& PY,
              const Int2& PM, const Real2& size1, const Real2& size2, Real4& Dh, const Int3& Q, Flag4& DC,
              const Int2& ND, const std::vector<std::string>& names);
void finalupd(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cF1, const Int1& cL1, const Int1& cnt, const Int2& PY,
              const Int2& PM, const Real2& size1, Real4& Dh, const Int3& Q, Flag4& DC, const Int2& ND,
              const std::vector<std::string>& names);

// ---- the run ----

// Run-wide arrays of talvep3 (kept-axis arrays use the network-year extent as upper limit).
struct PrecipArrays {
  PrecipArrays(int ns, int ny);

  int ns;
  int ny;
  int K = 0;                  // number of kept years
  Int1 KY;                    // kept-year map, 0..NY
  Int1 F1, L1, F1n, L1n;      // station period
  Int3 IQ;                    // data availability (station, from, to)
  Real3 Pn;                   // monthly sums, network axis, as read (mm)
  Real3 P;                    // monthly sums, kept axis, gap-filled (mm)
  Real3 X;                    // log values: log anomalies 1..12, season totals 13, 14
  Int3 Q;                     // quality flags (kept axis)
  Int3 Qn;                    // network-axis flags, later the confidence indicators
  Real2 C;                    // station climatology (station, month)
  std::vector<std::string> names;  // station names, 40 characters, index 1..NS (0 unused)

  Real3 XP;                   // pre-homogenized log values (slots as X)
  Int1 hF1, hL1;              // homogenized period: the pre-homogenization's section span,
                              //   then the coherent clipping of the main sections' span
  Int1 sF1, sL1;              // section span of the main reference sections
  Real2 R2;                   // correlation matrix of the main detection
  Int1 NSEC;                  // main reference sections
  Int2 SF, SL;
  Int3 MEM;
  Real4 D;                    // difference series of the main detection (relapi32 sizes its sections)
  Real2 SD13, SD14;           // section standard deviations of components 13 and 14
  int PF = 0, PL = 0, G = 0;  // coherent period and coherence gap flag

  Int1 CNT;                   // detection count; in season mode 2 the merged count
  Real2 SIZE;                 // detection sizes
  Int2 SEC;                   // detection sections
  Int2 POS1, POS2;            // month positions of sets 1 and 2 (station, 0..120)
  Int1 candSt, candPos;       // network candidate list (1..3999)
  int ncand = 0;
  Int1 idx1, idx2;            // set index lists
  int ncand1 = 0, ncand2 = 0;
  Int1 CNT1, CNT2;            // season set lists: count, kept year and month, section, size
  Int2 PY1, PM1, PY2, PM2;
  Int2 SEC1, SEC2;
  Real2 S1, S2;
  Int2 KEEP;                  // keep flags and significance values of the cycles
  Real2 VAL;
  Real1 flat1, flat2;         // flat size lists of the sets
  Real3 TL;                   // log correction (station, kept year, month)
  Real3 Ph;                   // homogenized monthly sums, network axis
  Int2 PYm, PMm;              // merged break list of season mode 2
};

// The stages of a talvep3 run on the run arrays, from the preparation to the result files.
void runTalvep3(const RunSettings& rs, const SignificanceTable& att, const PrecipParams& mp, const Int1& type,
                int mode, PrecipArrays& a);
// talvep3 from the dialogue on; returns the exit status.
int talvep3();
// The monthly-level chain after the pre-homogenization, shared by talvep3 and talvep3d:
// correlation matrix, reference sections and difference series, the spatial-correlation file
// (when corrItem is 1), the coherent period, detection and thinning of the season sets and
// their significance cycles (the log correction TL).
void precipDetection(const RunSettings& rs, const SignificanceTable& att, const PrecipParams& mp, const Int1& type,
                     int mode, int corrItem, PrecipArrays& a);

// ---- talvep3d ----

// Pre-homogenization of talvep3d: the passes of talvep3 on the monthly sums P built from the
// days, the terms applied to the days (corripd), the daily gap fillings intpt32pd between
// the passes and intpt33pd at the end (daily confidence indicators DC). prehop3bd: season
// mode 2; prehop3ud: season mode 1.
void prehop3bd(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n,
               const Int1& L1n, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real4& Dk, Real4& Dn,
               Real3& X, Real3& XP, const Int3& Q, const Flag4& DQ, Flag4& DC, const Int2& ND, const Int2& NDk,
               int margin, float divisor, int minLen, float neighbourR, float r2three, float r2four, float mult,
               float penalty, float thr1, float thr2, const Int1& type, const SignificanceTable& att);
void prehop3ud(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& F1n,
               const Int1& L1n, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real4& Dk, Real4& Dn,
               Real3& X, Real3& XP, const Int3& Q, const Flag4& DQ, Flag4& DC, const Int2& ND, const Int2& NDk,
               int margin, int minLen, float neighbourR, float r2three, float r2four, float mult, float penalty,
               float thr, const SignificanceTable& att);
// The data steps of talvep3d on the days: corripd, intpt32pd and intpt33pd with the corrected
// days DCk and DCn (created here; type null: the one-series forms).
PrecipPrehomSteps dailyPrehomSteps(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1,
                                   const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P, Real4& Dk, Real4& Dn,
                                   Real3& X, Real3& XP, const Flag4& DQ, Flag4& DC, const Int2& ND, const Int2& NDk,
                                   const Int1* type, Real4& DCk, Real4& DCn);

// Run-wide arrays of talvep3d: the monthly-level arrays of talvep3 (P the monthly sums built
// from the days) and the daily ones.
struct PrecipDailyArrays {
  PrecipDailyArrays(int ns, int ny, int baseYear);

  PrecipArrays m;
  Int2 ND, NDk;   // day-count tables of the network years and of the kept years
  Real4 Dk;       // daily values, kept axis: gap-filled, uncorrected
  Real4 Dn;       // daily values, network axis: as read, filled days of the final filling
  Flag4 DQ;       // day flags, kept axis; released after the pre-homogenization
  Flag4 DC;       // network-axis day flags, then the daily confidence indicators
  Real4 Dh;       // homogenized daily values, network axis: created by the driver for the
                  // final correction
};
// The stages of a talvep3d run on the run arrays, from the preparation to the result files.
void runTalvep3d(const RunSettings& rs, const SignificanceTable& att, const PrecipParams& mp, const Int1& type,
                 int mode, PrecipDailyArrays& a);
// talvep3d from the dialogue on; returns the exit status.
int talvep3d();

}  // namespace homog
