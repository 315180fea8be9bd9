// outlifp: single outliers of the monthly precipitation sums.
//   NS, K       in      number of stations and of kept years
//   NSEC        in      number of reference sections per station (0: not examined)
//   SF, SL      in      first and last kept index of each section
//   D1, D2, D3  in      outlier difference series of the log anomalies, the lower-bound and
//                       the upper-bound log anomalies (relapi0)
//   Q           in-out  quality flags: 8 where D2 > T or D3 < -T
// T is 4 x the root-mean-square about zero of D1 over the section's kept years and months.
// A kept year is judged in the first section (in section order) that covers it, whatever the
// current flag of its months; years outside every section are not judged.
#include <cmath>
#include <vector>

#include "precipitation/pr.h"

namespace homog {

void outlifp(int NS, int K, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D1, const Real4& D2,
             const Real4& D3, Int3& Q) {
  std::vector<char> judged(static_cast<std::size_t>(K) + 1);
  for (int s = 1; s <= NS; ++s) {
    if (NSEC(s) <= 0) continue;
    std::fill(judged.begin(), judged.end(), 0);
    for (int e = 1; e <= NSEC(s); ++e) {
      const int a = SF(s, e), b = SL(s, e);
      float sq = 0.0f;
      for (int y = a; y <= b; ++y) {
        for (int m = 1; m <= 12; ++m) sq += D1(s, e, y, m) * D1(s, e, y, m);
      }
      const float T = 4.0f * std::sqrt(sq / static_cast<float>(12 * (b - a + 1)));
      for (int y = a; y <= b; ++y) {
        if (judged[static_cast<std::size_t>(y)]) continue;
        judged[static_cast<std::size_t>(y)] = 1;
        for (int m = 1; m <= 12; ++m) {
          if (D2(s, e, y, m) > T || D3(s, e, y, m) < -T) Q(s, y, m) = 8;
        }
      }
    }
  }
}

}  // namespace homog
