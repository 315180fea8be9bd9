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
  int outlierFiltering = -1;       // 1 yes, 0 no
  int item[8] = {0, -1, -1, -1, -1, -1, -1, -1};  // output items 1..7 (entry 0 unused)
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

// Significance table "attab.dat", entries 1..200.
using SignificanceTable = Real1;

// Run-wide arrays of TALVEN3a (kept-axis arrays use the network-year extent as upper limit).
struct MonthlyArrays {
  MonthlyArrays(int ns, int ny);

  int ns;
  int ny;
  int K = 0;                  // number of kept years
  Int1 KY;                    // kept-year map, 0..NY
  Int1 F1, L1, F1n, L1n;      // station period
  Int1 oF1, oL1;              // section span of the final sections
  Int1 oF1p, oL1p;            // section span of the pre-homogenization
  Int1 cF1, cL1;              // homogenized period
  int PF = 0, PL = 0, G = 0;  // coherent period and coherence gap flag
  std::vector<std::string> names;  // station names, 40 characters, index 1..NS (0 unused)

  Real3 Xn, X1, X2, X3, X4, Xh;  // monthly value arrays (station, year, slot 1..14)
  Int3 Q, Qn;                    // quality flags (station, year, month)
  Real2 C;                       // climatology (station, month)
  Int3 IQ;                       // data availability (station, from, to)
  Real2 R2;                      // correlation matrix
  Real2 R2s;                     // neighbour ranking: squared correlations
  Int2 IDX;                      //                    station numbers
  Int1 NSEC;                     // reference sections
  Int2 SF, SL;
  Int3 MEM;
  Real4 D1, D2, D3;              // difference series (station, section, kept year, component)
  Real2 SD13, SD14;              // section standard deviations
  Real3 T1, T2;                  // annual and seasonal correction terms (station, kept year, month)

  // Break list (merged) and the main detection's month-position list (POS is shared).
  Int1 CNT, CNTdet;
  Int2 POS, PY, PM;              // (station, 0..120)
  Real2 SIZE;                    // (station, 1..120)
  Int2 SEC, CLS, CLSdet;

  // Short-term IH list (candidate list).
  Int1 stCNT;
  Int2 stPOS, stSEC, stCLS;      // (station, 1..180)
  Real2 stSIZE;

  // Final ANOVA rounds.
  Int1 CNT1, CNT2;
  Int2 PY1, PM1, PY2, PM2;       // (station, 0..120)
  Real2 S1, S2, SD1, SD2, V, R1, R2b;  // (station, 1..120)
  Int2 KEEP;

  int passCode = 0;
};

}  // namespace homog
