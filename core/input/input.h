// Station input: the monthly station file reader and the significance table.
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

// Reads the monthly station file of station s into Xn(s, 1..NY, 1..12) and its flags Qn
// (9 below missingBelow, else 0); nameAsItem: the name is a free-format item, else "(A40)".
void readMonthlyStation(int s, int NY, const std::string& network, int baseYear, float missingBelow,
                        bool nameAsItem, Real3& Xn, Int3& Qn, std::vector<std::string>& names);
// Trims the data ends v..w (kept indices) of station s; false when no period remains.
bool trimStationPeriod(int s, int& v, int& w, int L, const Int1& KY, const Int3& Qn);
// Reads the NS station files "<network><ss>.txt", chooses the K kept years (KY, entry 0 = 0),
// trims each station period (F1/L1 kept indices, F1n/L1n network years; none: 1, 0, NY, 0),
// sets climatology C and anomalies on both axes (Xn network, X kept; slots 1..12) with the
// quality flags Qn/Q (0, 2, 9). names: 1..NS, 40 characters.
void elok3a(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1,
            Int1& F1n, Int1& L1n, Real3& Xn, Real3& X, Int3& Q, Int3& Qn, Real2& C,
            std::vector<std::string>& names, int minLen, int baseYear);
// Stop messages of the significance-table reader.
struct AttabMessages {
  std::string_view readError = " Error when an auxiliary file is read";
  std::string_view endOfFile = " Unexpected EOF in reading auxiliary files";
};
// Reads the 200 entries of "attab.dat" (a fatal stop on a read error, at an early end or
// when the file is missing).
SignificanceTable readAttab(const std::string& path = "attab.dat", const AttabMessages& msg = {});

}  // namespace homog
