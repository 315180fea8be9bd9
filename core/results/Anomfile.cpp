// anomfile: writes the raw ("b") or homogenized ("f") anomaly series file of every station:
// the station name, then per network year of its homogenized period the year, the annual
// value and the 12 monthly anomalies, "(I4,F9.2,2X,12F7.1)".
//   letter   (in) 'b' raw anomalies (annual value: mean of the present months when more
//                 than 9 of them, else -999.9) or 'f' homogenized (annual value: sum / 12)
//   rs       (in) network name and base year
//   KY       (in) kept-year map;  cF1, cL1 (in) homogenized period
//   names    (in) station names;  X (in) raw or homogenized anomalies (station, year, month)
//   Qn       (in) network-axis flags of the raw file: a month is present when not flagged 9;
//                 null: when its value is above -98
// A write error stops the run with " Error when an auxiliary file is read".
#include "core/results/results.h"

namespace homog {

void anomfile(char letter, const RunSettings& rs, const Int1& KY, const Int1& cF1, const Int1& cL1,
              const std::vector<std::string>& names, const Real3& X, const Int3* Qn) {
  const Format nameRec("(A40)");
  const Format yearRec("(I4,F9.2,2X,12F7.1)");
  const Record onError = Record() << " Error when an auxiliary file is read";
  for (int s = 1; s <= rs.ns; ++s) {
    OutFile f(stationFileName(rs.network, s, std::string(1, letter) + ".txt"), onError);
    f.put(nameRec.write({std::string_view(names[static_cast<std::size_t>(s)])}));
    if (cL1(s) != 0) {
      for (int y = KY(cF1(s)); y <= KY(cL1(s)); ++y) {
        float annual = 0.0f;
        if (letter == 'b') {
          float sum = 0.0f;
          int n = 0;
          for (int m = 1; m <= 12; ++m) {
            if (Qn ? (*Qn)(s, y, m) != 9 : X(s, y, m) > -98.0f) {
              sum += X(s, y, m);
              ++n;
            }
          }
          annual = n > 9 ? sum / static_cast<float>(n) : kMissing;
        } else {
          float sum = 0.0f;
          for (int m = 1; m <= 12; ++m) sum += X(s, y, m);
          annual = sum / 12.0f;
        }
        std::vector<FmtItem> items{rs.baseYear + y, annual};
        for (int m = 1; m <= 12; ++m) items.emplace_back(X(s, y, m));
        f.put(yearRec.write(items));
      }
    }
    f.close();
  }
}

}  // namespace homog
