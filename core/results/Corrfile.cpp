// corrfile: writes the spatial-correlation file (network name + "r1.dat"): per station an
// empty record, a header "(I2,I5,A1,I4,2X,A40)" with its station period in calendar years
// (0 and 0 unless the last exceeds the first) and its name, then for every station j the
// correlation of the month-to-month increments, sqrt(R2(i, j)), "(I2,F7.3,2X,A40)".
//   rs (in) network name, NS, base year;  F1n, L1n (in) station periods (network years)
//   names (in) station names;  R2 (in) correlation matrix
//   onError (in) the stop record of a write error (the temperature programs: " Error when an
//   auxiliary file is read"; the precipitation programs: " Error when attab.dat is read")
#include <cmath>

#include "core/results/results.h"

namespace homog {

void corrfile(const RunSettings& rs, const Int1& F1n, const Int1& L1n, const std::vector<std::string>& names,
              const Real2& R2, const Record& onError) {
  const Format header("(I2,I5,A1,I4,2X,A40)");
  const Format line("(I2,F7.3,2X,A40)");
  OutFile f(rs.network + "r1.dat", onError);
  for (int i = 1; i <= rs.ns; ++i) {
    f.put(Record().str());
    int first = rs.baseYear + F1n(i), last = rs.baseYear + L1n(i);
    if (!(last > first)) first = last = 0;
    f.put(header.write({i, first, std::string_view("-"), last, std::string_view(names[static_cast<std::size_t>(i)])}));
    for (int j = 1; j <= rs.ns; ++j) {
      f.put(line.write({j, std::sqrt(R2(i, j)), std::string_view(names[static_cast<std::size_t>(j)])}));
    }
  }
  f.close();
}

}  // namespace homog
