// Station input: the monthly station file reader and the significance table.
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

// Reads the monthly station file of station s into Xn(s, 1..NY, 1..12) and its flags Qn
// (9 below missingBelow, else 0); nameAsItem: the name is a free-format item, else "(A40)".
void readMonthlyStation(int s, int NY, const std::string& network, int baseYear, float missingBelow,
                        bool nameAsItem, Real3& Xn, Int3& Qn, std::vector<std::string>& names);
// Reads the daily station file "<network><ss>d.txt" of station s into R(s, y, m, 1..ND(y, m))
// and names(s), calling month(y, m) after each record; a missing file reads as empty (it is
// never created). The stops of the daily readers.
void readDailyStation(int s, int NY, const std::string& network, int baseYear, const Int2& ND, Real4& R,
                      std::vector<std::string>& names, const std::function<void(int y, int m)>& month);
// Trims the data ends v..w (kept indices) of station s; false when no period remains.
bool trimStationPeriod(int s, int& v, int& w, int L, const Int1& KY, const Int3& Qn);
// The read after the last record of station file `file` (station s) must meet its end; a
// value stops the run with " Longer file than expected, series :", a read error with
// " Error when the input file is read" (year index NY + 1).
void stationFileEnd(ListReader& rd, const std::string& file, int s, int NY);
// Kept years of the station readers: the network years in which more than 2 stations have
// more than 8 months for which present(s, y, m) holds. K and the map KY (KY(0) = 0, KY(1) =
// NY when no year is kept).
void keptYears(int NS, int NY, int& K, Int1& KY, const std::function<bool(int s, int y, int m)>& present);
// Station period of station s: data ends (first and last kept year with a month that
// hasData(k, m)), trimmed by trimStationPeriod on the network-axis month flags Qn (0 present)
// with the minimum period length minLen. F1/L1 kept indices, F1n/L1n network years (none:
// 1, 0, NY, 0); false when the station has no period.
bool stationPeriod(int s, int NY, int K, const Int1& KY, const Int3& Qn, int minLen,
                   const std::function<bool(int k, int m)>& hasData, Int1& F1, Int1& L1, Int1& F1n, Int1& L1n);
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
// Reads the 200 entries of "attab.dat" (a fatal stop on a read error, on an entry of 0 or
// below, at an early end or when the file is missing).
SignificanceTable readAttab(const std::string& path = "attab.dat", const AttabMessages& msg = {});

}  // namespace homog
