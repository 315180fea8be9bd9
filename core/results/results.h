// Result files that several homogenizers write alike: the anomaly series files of the
// temperature programs, the spatial-correlation file, the homogenized series files s, t, h
// with the confidence table j, the one-column file m, and the header record of a station's
// block in the list of breaks.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Raw ('b') or homogenized ('f') anomaly series files of every station. The annual value of
// the raw file counts the months whose flag Qn is not 9, or, without flags (Qn = null), the
// months above -98.
void anomfile(char letter, const RunSettings& rs, const Int1& KY, const Int1& cF1, const Int1& cL1,
              const std::vector<std::string>& names, const Real3& X, const Int3* Qn);

// Spatial-correlation file (network name + "r1.dat") of every homogenizer: per station its
// period and the correlations sqrt(R2) with every station. A write error stops the run with
// onError (the temperature programs' " Error when an auxiliary file is read" by default).
void corrfile(const RunSettings& rs, const Int1& F1n, const Int1& L1n, const std::vector<std::string>& names,
              const Real2& R2, const Record& onError = Record() << " Error when an auxiliary file is read");

// The requested files s, t, h and j of station s, in that order: the name record "(A40)",
// then per network year 1..NY "(I4,2X,12F7.1)" with the year and the 12 values of sSeries
// (year, month), of t(s, year, month) and of hSeries, and "(13I4)" with the 12 codes
// Qn(s, year, month). items gives the output-item numbers of s, t, h and j (the monthly
// programs' 1, 2, 3, 4 by default). A write error stops the run with onError.
inline constexpr int kMonthlySeriesItems[4] = {1, 2, 3, 4};
void writeSeriesFiles(const RunSettings& rs, int s, std::string_view name, int NY, const Real2& sSeries,
                      const Real3& t, const Real2& hSeries, const Int3& Qn, const Record& onError,
                      const int (&items)[4] = kMonthlySeriesItems);

// One-column m file of station s: the name record, then per network year y1..y2 and month
// "(I4,I3,F7.1)" with the year, the month and value(y, m); the name record only when y2 is 0
// (no homogenized period). A write error stops the run with onError.
void oneColumnMonths(const std::string& path, std::string_view name, int baseYear, int y1, int y2,
                     const std::function<float(int y, int m)>& value, const Record& onError);

// Header record of station s in the list of breaks: "(I3,2(I6,A1,I4),I4,I3,2X,A40)" with the
// station period a1-a2, the homogenized period b1-b2, the break count and the number of
// outlier records when outlier filtering was on, "(I3,2(I6,A1,I4),I4,2X,A40)" without that
// number otherwise.
// withRecords: whether the number of records is printed (the daily programs always print
// the number of short-term daily anomalies).
std::string breakListHeader(bool withRecords, int s, int a1, int a2, int b1, int b2, int count, int records,
                            std::string_view name);
inline std::string breakListHeader(const RunSettings& rs, int s, int a1, int a2, int b1, int b2, int count,
                                   int outliers, std::string_view name) {
  return breakListHeader(rs.outlierFiltering == 1, s, a1, a2, b1, b2, count, outliers, name);
}

}  // namespace homog
