// oneColumnMonths: writes one station's one-column monthly file (m): the station name
// "(A40)", then per network year y = y1..y2 and month one record "(I4,I3,F7.1)": calendar
// year, month, value.
//   path (in) file name;  name (in) station name;  baseYear (in)
//   y1, y2 (in) network years of the homogenized period (y2 = 0: none, name record only)
//   value (in) value(y, m);  onError (in) message record of a write error
#include "core/results/results.h"

namespace homog {

void oneColumnMonths(const std::string& path, std::string_view name, int baseYear, int y1, int y2,
                     const std::function<float(int y, int m)>& value, const Record& onError) {
  const Format nameRec("(A40)");
  const Format oneRec("(I4,I3,F7.1)");
  OutFile f(path, onError);
  f.put(nameRec.write({name}));
  if (y2 != 0) {
    for (int y = y1; y <= y2; ++y) {
      for (int m = 1; m <= 12; ++m) f.put(oneRec.write({baseYear + y, m, value(y, m)}));
    }
  }
  f.close();
}

}  // namespace homog
