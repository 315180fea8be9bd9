// precipOutlierList: the outlier records of one station of the precipitation result files:
// the months flagged 8 over the kept years of its station period, in time order.
//   s         in   station
//   KY        in   kept-year map
//   F1, L1    in   station period, kept indices
//   Q         in   kept-axis quality flags
//   baseYear  in   first year - 1
//   returns        (year, month) of each outlier month
// More than 300 stops the run with " More than 300 outliers(?) in series: " and s.
#include "precipitation/pr.h"

namespace homog {

std::vector<std::pair<int, int>> precipOutlierList(int s, const Int1& KY, const Int1& F1, const Int1& L1,
                                                   const Int3& Q, int baseYear) {
  std::vector<std::pair<int, int>> outliers;
  for (int k = F1(s); k <= L1(s); ++k) {
    for (int m = 1; m <= 12; ++m) {
      if (Q(s, k, m) != 8) continue;
      if (static_cast<int>(outliers.size()) == 300) fatal(Record() << " More than 300 outliers(?) in series: " << s);
      outliers.emplace_back(baseYear + KY(k), m);
    }
  }
  return outliers;
}

}  // namespace homog
