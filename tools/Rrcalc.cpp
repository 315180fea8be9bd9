// rrcalc: stage order of the network pre-check and its report. Reads the series and finds
// the treatable periods (elokep1), computes the correlation table (tkulba) and writes
// "r1precip.dat": per station an empty record, the header "(I3,I5,A1,I4,2X,A40)" with the
// treatable period as calendar years and the station name, and one record
// "(I3,F7.3,2X,A40)" per station of the network with the table entry and that station's name.
//   ns, ny       (in) number of stations and of network years
//   minValid     (in) valid months a treatable period needs
//   minLength    (in) last - first network year a treatable period must reach
//   minPerMonth  (in) valid values each calendar month needs in the period
//   baseYear     (in) first year - 1
#include <fstream>
#include <vector>

#include "tools/tools.h"

namespace homog {

void rrcalc(int ns, int ny, int minValid, int minLength, int minPerMonth, int baseYear) {
  Int1 first({Dim{1, ns}}), last({Dim{1, ns}});
  Real3 raw({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}}, kMissing);
  Real3 transformed({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}}, kMissing);
  Int3 status({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}}, 9);
  std::vector<std::string> names;
  Real2 table({Dim{1, ns}, Dim{1, ns}}, kNoCorrelation);

  elokep1(ns, ny, first, last, raw, transformed, status, minValid, minLength, minPerMonth,
          names, baseYear);
  tkulba(ns, status, first, last, transformed, table);

  const Format header("(I3,I5,A1,I4,2X,A40)");
  const Format entry("(I3,F7.3,2X,A40)");
  std::ofstream out("r1precip.dat", std::ios::trunc);
  const auto writeError = [](int i) {
    fatal(Record() << " I/O error in writing the correlations, series: " << i, cannotWrite("r1precip.dat"));
  };
  for (int i = 1; i <= ns; ++i) {
    out << '\n';
    out << header.write({i, baseYear + first(i), std::string_view("-"), baseYear + last(i),
                         std::string_view(names[static_cast<std::size_t>(i)])})
        << '\n';
    for (int j = 1; j <= ns; ++j) {
      out << entry.write({j, table(i, j), std::string_view(names[static_cast<std::size_t>(j)])})
          << '\n';
    }
    out.flush();
    if (!out) writeError(i);
  }
  out.close();
  if (!out) writeError(ns);
}

}  // namespace homog
