// Run data of the monthly temperature homogenizers: the run settings of the dialogue, the
// fixed seasonal tables and the run-wide arrays, sized by the run's own numbers (stations
// 1..NS, network and kept years 1..NY) within the fixed extents of 99 stations and 200 years.
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"

namespace homog {

// Fixed extents.
inline constexpr int kMaxStations = 100;
inline constexpr int kMaxYears = 200;
inline constexpr int kMaxSections = 80;
inline constexpr int kMaxBreaks = 119;     // breaks per station
inline constexpr int kBreakSlots = 120;    // per-break arrays 1..120, positions 0..120
inline constexpr int kMaxShortTerm = 180;  // short-term IH list entries per station
inline constexpr int kYearListSlots = 70;  // detection year list 0..70
inline constexpr float kMissing = -999.9f;

// File name of station s: the network name, the station number as two digits, then the
// suffix (".txt" for a station file, "b.txt", "s.txt" ... for result files).
inline std::string stationFileName(const std::string& network, int s, const std::string& suffix) {
  return network + static_cast<char>('0' + s / 10) + static_cast<char>('0' + s % 10) + suffix;
}

// Answers of the console dialogue.
struct RunSettings {
  std::string network = "     ";  // 5 characters
  int ns = 0;
  int firstYear = 0;
  int ny = 0;
  int baseYear = 0;
  int firstSnowy = 13;             // snowy season as answered (precipitation): months 1..12,
  int lastSnowy = 14;              //   or 13 and 14 without a snowy month
  int outlierFiltering = -1;       // 1 yes, 0 no
  // Output items 1..7 (monthly programs), 1..10 (daily precipitation) or 1..11 (daily
  // temperature); entry 0 unused.
  int item[12] = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int oneColumn = -1;
};

// Seasonal shape A12, summer-minus-winter weights B12 and their divisor SB.
struct SeasonalTables {
  Real1 A12{{Dim{1, 12}}};
  Real1 B12{{Dim{1, 12}}};
  float SB = 0.0f;
};
// Stores July to December, sets month m = 1..6 to the negative of month m + 6, SB = 3.5.
SeasonalTables makeSeasonalTables();

// Calendar of the daily programs. Days of the year are counted without 29 February
// (1 January = 1, 28 February = 59, 1 March = 60, 31 December = 365).
inline constexpr int kStandardMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Mid-month days of months 1..12 on that count, and 380 (15 January of the next year).
inline constexpr int kMidMonthDays[14] = {0, 15, 45, 75, 106, 136, 167, 197, 228, 259, 289, 320, 350, 380};
// February of calendar year `year` has 29 days: divisible by 4, except exactly 1800 and 1900.
bool leapFebruary(int year);
// Day-count table (network year 1..NY, month 1..12) of the years baseYear + 1 .. baseYear + NY.
Int2 makeDayCounts(int NY, int baseYear);
// Day of the year 1..365 of day d of month m, 29 February counting as 28 February (59).
int dayOfYear(int m, int d);
// Daily seasonal shape (day of the year 1..365): the seasonal shape A12 on the mid-month
// days and linear between them, across the turn of the year from 16 December to 15 January.
Real1 makeDailyShape(const Real1& A12);

// Method parameters of the temperature homogenizers, with the values of TALVEN3a; TALVEN3ta
// passes the same struct with its own values (talven3taParams: its detection and pre-detection
// penalty factor is 1.4; the seasonal parameters are not read), the daily programs a derived one.
struct MethodParams {
  int minPeriod = 9;            // minimum period length
  int contextMargin = 9;        // break context margin
  float neighbourR = 0.4f;      // neighbour correlation threshold
  float threeRefR2 = 0.25f;     // three-reference r2 threshold
  float fourRefR2 = 0.16f;      // four-reference r2 threshold
  int datingWidth = 24;         // dating search width
  int longestShortTerm = 24;    // longest short-term anomaly
  float detectPenalty = 1.0f;   // detection (and pre-detection) penalty factor
  float secondDivisor = 2.236068f;  // second-component divisor
  float firstPassMult = 1.4f;   // first-pass multiplier
  float preSigAnnual = 1.65f;   // pre-homogenization significance thresholds
  float preSigSeasonal = 2.0f;
  float significance = 0.566f;  // significance threshold
  int shortestIH = 5;           // shortest inhomogeneity length
  int comparisonSpan = 2;
  float shortTermThreshold = 25.0f;
  float effLengthExp = 0.8f;    // effective-length exponent
  float seasonalReduction = 0.75f;
  int seasonalMinSegment = 10;  // seasonal-fit minimum segment
  int boundaryHalfWidth = 14;   // boundary search half-width
  int secondaryHalfWidth = 30;  // secondary window half-width
  float secondaryPenalty = 2.0f;
  float secondaryStart1 = 2.0f; // secondary start thresholds
  float secondaryStart2 = 1.4f;
  int simultaneityWindow = 2;
  // TALVEN3ta only.
  int firstMinSegment = 6;      // minimum segment parameter of the first detection pass
  float secondPassMult = 1.2f;  // second-pass penalty multiplier
  int secondMinSegment = 10;    // minimum segment parameter of the second detection pass
  int secondMergeWindow = 17;   // second-pass merge window
};

// Significance table "attab.dat", entries 1..200.
using SignificanceTable = Real1;

// Run-wide arrays of the monthly temperature programs, sized by NS and NY (kept-axis arrays
// use the network-year extent as upper limit). Value arrays are (station, year, slot): slots
// 1..12 the monthly anomalies, 13 the annual component, 14 the seasonal component.
// components = 2 (TALVEN3a) or 1 (TALVEN3ta): the one-component run has no D3, T2 and SD14
// and has the monthly correction terms TM and the second-pass break list BY2, BM2.
struct MonthlyArrays {
  MonthlyArrays(int ns, int ny, int components = 2);

  int ns;
  int ny;
  int K = 0;                  // number of kept years (reader)
  Int1 KY;                    // kept-year map 0..NY: network year of each kept year (reader)
  Int1 F1, L1, F1n, L1n;      // station period, kept and network indices (reader, trimmed)
  Int1 oF1, oL1;              // span of the final reference sections (final relati3b -> coherence)
  Int1 oF1p, oL1p;            // span of the pre-homogenization's sections (prehom3b -> final tables)
  Int1 cF1, cL1;              // homogenized period: station period clipped to the coherent one
  int PF = 0, PL = 0, G = 0;  // coherent period and coherence gap flag (ieaiezv)
  std::vector<std::string> names;  // station names, 40 characters, index 1..NS (0 unused)

  // Raw anomalies on the network axis (reader): read by the b file, both corrections on the
  // network axis, the final gap filling and the result files.
  Real3 Xn;
  // Kept axis. Preparation: gap-filled before the filters. Pre-homogenization: its prepared
  // values, pre-corrected on the raw scale. Main detection: candidate of D2 and the source
  // that restores outlier months next to breaks. Final rounds: the annual-corrected values
  // (annual ANOVA out, seasonal ANOVA in).
  Real3 X1;
  // Kept axis. Preparation: gap-filled after the filters (months they flagged included).
  // Pre-homogenization: its working values. Main detection: candidate of D1. First network
  // ANOVA: the annual-corrected values (annual ANOVA out, seasonal ANOVA in).
  Real3 X2;
  // Kept axis. Filled values of the pre-homogenization, with outlier months next to breaks
  // restored by the main detection: the input of every network ANOVA, completed by the final
  // gap filling.
  Real3 X3;
  // Kept axis. Pre-corrected values of the pre-homogenization: the references of the final
  // correlation matrix, sections and difference series. Then the values corrected by both
  // components (seasonal ANOVA out), input of the network-axis correction and the final gap
  // filling.
  Real3 X4;
  // Homogenized anomalies on the network axis (network-axis correction), gap-filled by the
  // final gap filling; absolute values after the result files.
  Real3 Xh;
  Int3 Q;                        // quality flags, kept axis (reader, filters, detection, fillings)
  Int3 Qn;                       // quality flags on the network axis (reader); confidence
                                 // indicators after the final gap filling and the result files
  Real2 C;                       // climatology (station, month), added back by the result files
  Int3 IQ;                       // data availability (station, from, to)
  Real2 R2;                      // correlation matrix of the final sections
  Real2 R2s;                     // neighbour ranking of the final gap filling: squared correlations
  Int2 IDX;                      //                                            station numbers
  Int1 NSEC;                     // reference sections: count, first and last kept year,
  Int2 SF, SL;                   // membership (station, section, reference)
  Int3 MEM;
  // Difference series (station, section, kept year, component) of the final sections: D1 of
  // X2 and D2 of X1 against the references of X4 (final relati3b). Each network ANOVA round
  // corrects D1 by the annual terms into D3 and D3 by the seasonal terms into D2, which the
  // secondary detection reads. Created without sections: the stages that write them size them
  // by the run's largest section count (fitSections).
  Real4 D1, D2, D3;
  Real2 SD13, SD14;              // section standard deviations of components 13 and 14
  Real3 T1, T2;                  // annual and seasonal correction terms (station, kept year, month)
  Real3 TM;                      // monthly correction terms (one component; station, kept year, month)

  // Break list (merged) and the main detection's month-position list (POS is shared).
  Int1 CNT, CNTdet;
  Int2 POS, PY, PM;              // (station, 0..120)
  Real2 SIZE;                    // (station, 1..120)
  Int2 SEC, CLS, CLSdet;

  // Short-term IH list (candidate list).
  Int1 stCNT;
  Int2 stPOS, stSEC, stCLS;      // (station, 1..180)
  Real2 stSIZE;

  // Final ANOVA rounds: the annual (1) and seasonal (2) lists, sizes, deviations, tests and
  // keep flags; R1, R2b the result sizes of the merged list.
  Int1 CNT1, CNT2;
  Int2 PY1, PM1, PY2, PM2;       // (station, 0..120)
  Real2 S1, S2, SD1, SD2, V, R1, R2b;  // (station, 1..120)
  Int2 KEEP;

  // Second-pass break list of the one-component run: break years and months (station,
  // 0..70); its counts are held in CNTdet.
  Int2 BY2, BM2;

  int passCode = 0;
};

// Largest number of sections of stations 1..NS (at least 1).
int sectionExtent(int NS, const Int1& NSEC);
// Reshapes D (station, section, ...) to sections 1..sections, zero-filled, when its section
// extent is smaller; otherwise leaves it, contents included.
void fitSections(Real4& D, int sections);

}  // namespace homog
