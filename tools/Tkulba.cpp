// tkulba: correlation table of the network pre-check. For every station pair, the
// correlation r of the month-to-month changes of their transformed values over the overlap
// of their treatable periods, using only changes whose two months are valid inside the
// treatable period (status 1) in both stations. Fewer than 50 changes give 9.999; r below
// 0.4 (negative r included) gives 0. The diagonal is 9.999; the table is symmetric.
//   ns           (in)  number of stations
//   status       (in)  month status (station, network year, month); 1 = valid inside
//   first, last  (in)  treatable period per station (first = ny, last = 0 when none)
//   transformed  (in)  transformed values (station, network year, month)
//   table        (out) correlation table (1..ns, 1..ns)
#include <algorithm>
#include <vector>

#include "tools/tools.h"

namespace homog {

void tkulba(int ns, const Int3& status, const Int1& first, const Int1& last,
            const Real3& transformed, Real2& table) {
  const int ny = status.hi(1);
  const std::size_t maxPairs = static_cast<std::size_t>(12 * ny);
  std::vector<float> dx(maxPairs), dy(maxPairs), work(maxPairs);
  for (int i = 1; i <= ns; ++i) {
    table(i, i) = kNoCorrelation;
    for (int j = i + 1; j <= ns; ++j) {
      const int a = std::max(first(i), first(j));
      const int b = std::min(last(i), last(j));
      int n = 0;
      for (int y = a; y <= b; ++y) {
        for (int m = 1; m <= 12; ++m) {
          if (y == a && m == 1) continue;  // the first month has no month before it
          const int py = (m == 1) ? y - 1 : y;
          const int pm = (m == 1) ? 12 : m - 1;
          if (status(i, y, m) == 1 && status(i, py, pm) == 1 && status(j, y, m) == 1 &&
              status(j, py, pm) == 1) {
            dx[static_cast<std::size_t>(n)] = transformed(i, y, m) - transformed(i, py, pm);
            dy[static_cast<std::size_t>(n)] = transformed(j, y, m) - transformed(j, py, pm);
            ++n;
          }
        }
      }
      float r = kNoCorrelation;
      if (n >= 50) {
        korrelPluvnet(dx.data(), dy.data(), work.data(), n, r);
        if (r < 0.4f) r = 0.0f;
      }
      table(i, j) = r;
      table(j, i) = r;
    }
  }
}

}  // namespace homog
