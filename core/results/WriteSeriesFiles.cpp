// writeSeriesFiles: the homogenized series files s, t, h and the confidence table j of one
// station, each when its output item is requested.
//   rs       in   network name, base year, output items
//   s        in   station; name in: its name (40 characters)
//   NY       in   number of network years
//   sSeries  in   (network year, month): the series without gap filling (s file)
//   t        in   (station, network year, month): the series with gap filling in the
//                 homogenized period (t file)
//   hSeries  in   (network year, month): the completed series (h file)
//   Qn       in   (station, network year, month): the confidence indicators (j file)
//   onError  in   stop record of a write error
//   items    in   output-item numbers of the s, t, h and j files
#include "core/results/results.h"

namespace homog {

void writeSeriesFiles(const RunSettings& rs, int s, std::string_view name, int NY, const Real2& sSeries,
                      const Real3& t, const Real2& hSeries, const Int3& Qn, const Record& onError,
                      const int (&items)[4]) {
  const Format nameRec("(A40)");
  const Format seriesRec("(I4,2X,12F7.1)");
  const Format codeRec("(13I4)");
  const char letters[5] = {0, 's', 't', 'h', 'j'};
  for (int item = 1; item <= 4; ++item) {
    if (rs.item[items[item - 1]] != 1) continue;
    OutFile f(stationFileName(rs.network, s, std::string(1, letters[item]) + ".txt"), onError);
    f.put(nameRec.write({name}));
    for (int y = 1; y <= NY; ++y) {
      std::vector<FmtItem> r{rs.baseYear + y};
      for (int m = 1; m <= 12; ++m) {
        if (item == 4) {
          r.emplace_back(Qn(s, y, m));
        } else {
          r.emplace_back(item == 1 ? sSeries(y, m) : item == 2 ? t(s, y, m) : hSeries(y, m));
        }
      }
      f.put((item == 4 ? codeRec : seriesRec).write(r));
    }
    f.close();
  }
}

}  // namespace homog
