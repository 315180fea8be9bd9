// breakListHeader: the header record of a station's block in the list of breaks.
//   withRecords  in  whether the number of records is printed (the monthly programs: outlier
//                  filtering on)
//   s         in   station number
//   a1, a2    in   first and last year of the station period (0 and 0 without one)
//   b1, b2    in   first and last year of the homogenized period (0 and 0 without one)
//   count     in   break count (-1 printed as it is)
//   records   in   number of outlier records (daily programs: short-term daily anomalies)
//   name      in   station name
#include "core/results/results.h"

namespace homog {

std::string breakListHeader(bool withRecords, int s, int a1, int a2, int b1, int b2, int count, int records,
                            std::string_view name) {
  static const Format headerWith("(I3,2(I6,A1,I4),I4,I3,2X,A40)");
  static const Format headerWithout("(I3,2(I6,A1,I4),I4,2X,A40)");
  std::vector<FmtItem> h{s, a1, std::string_view("-"), a2, b1, std::string_view("-"), b2, count};
  if (withRecords) h.emplace_back(records);
  h.emplace_back(name);
  return (withRecords ? headerWith : headerWithout).write(h);
}

}  // namespace homog
