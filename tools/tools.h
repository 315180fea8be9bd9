// Input-preparation programs: the network pre-check `pluvnet` (treatable periods and the
// station-by-station correlation table of up to 800 monthly precipitation series) and the
// daily converter `seriesconv` (combined daily files into per-variable daily station files).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// ---- pluvnet ----
inline constexpr int kPluvnetMaxStations = 800;
inline constexpr float kNoCorrelation = 9.999f;  // diagonal and pairs with too few data

// Program body: dialogue (stations, first year, number of years), then rrcalc.
int pluvnet();

// Stage order and report "r1precip.dat".
void rrcalc(int ns, int ny, int minValid, int minLength, int minPerMonth, int baseYear);

// Reader of "names.dat" and the series files; treatable period of every station.
// raw, transformed, status are (station 1..ns, network year 1..ny, month 1..12);
// names is indexed 1..ns (entry 0 unused), 40 characters each.
void elokep1(int ns, int ny, Int1& first, Int1& last, Real3& raw, Real3& transformed,
             Int3& status, int minValid, int minLength, int minPerMonth,
             std::vector<std::string>& names, int baseYear);

// Correlation table of the month-to-month changes of the transformed values, (1..ns, 1..ns).
void tkulba(int ns, const Int3& status, const Int1& first, const Int1& last,
            const Real3& transformed, Real2& table);

// pluvnet's own correlation helpers. Unlike the core's korrel and atlszor1 they apply no
// variance floor: r = 0 when either deviation is below 0.00001. Vectors point to their
// first element.
void korrelPluvnet(const float* x, const float* y, float* work, int n, float& r);
void atlszor1Pluvnet(const float* x, int n, float& mean, float& sd);

// ---- seriesconv ----
inline constexpr int kCalendarFirst = 1701;
inline constexpr int kCalendarLast = 2030;

// Program body: "paramf.txt", then every station in turn.
int seriesconv();

// Days of each month, (year 1701..2030, month 1..12).
Int2 dayCountTable();

// Converts the combined daily file of station s into its three daily station files.
// code: the 3-character network code; PR written for years p1..p2, Tx and Tn for t1..t2.
void convertStation(const std::string& code, int s, int p1, int p2, int t1, int t2,
                    const Int2& days);

}  // namespace homog
