// Result files that every homogenizer writes alike: the spatial-correlation file, the
// homogenized series files s, t, h with the confidence table j, and the header record of a
// station's block in the list of breaks.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Spatial-correlation file (network name + "r1.dat") of every homogenizer: per station its
// period and the correlations sqrt(R2) with every station. A write error stops the run with
// onError (the temperature programs' " Error when an auxiliary file is read" by default).
void corrfile(const RunSettings& rs, const Int1& F1n, const Int1& L1n, const std::vector<std::string>& names,
              const Real2& R2, const Record& onError = Record() << " Error when an auxiliary file is read");

// The requested files s, t, h and j of station s, in that order: the name record "(A40)",
// then per network year 1..NY "(I4,2X,12F7.1)" with the year and the 12 values of sSeries
// (year, month), of t(s, year, month) and of hSeries, and "(13I4)" with the 12 codes
// Qn(s, year, month). A write error stops the run with onError.
void writeSeriesFiles(const RunSettings& rs, int s, std::string_view name, int NY, const Real2& sSeries,
                      const Real3& t, const Real2& hSeries, const Int3& Qn, const Record& onError);

// Header record of station s in the list of breaks: "(I3,2(I6,A1,I4),I4,I3,2X,A40)" with the
// station period a1-a2, the homogenized period b1-b2, the break count and the number of
// outlier records when outlier filtering was on, "(I3,2(I6,A1,I4),I4,2X,A40)" without that
// number otherwise.
std::string breakListHeader(const RunSettings& rs, int s, int a1, int a2, int b1, int b2, int count,
                            int outliers, std::string_view name);

}  // namespace homog
