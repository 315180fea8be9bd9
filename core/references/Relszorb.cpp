// relszorb: sample standard deviations of the annual and seasonal components of every
// section's difference series.
//   NS        in   number of stations (or rows of a sub-network)
//   NSEC      in   number of sections
//   SF, SL    in   first and last kept index of each section
//   D         in   difference series
//   SD13      out  standard deviation of component 13 per section (atlszor)
//   SD14      out  the same of component 14; null for the one-component form (13 only)
#include <vector>

#include "core/references/references.h"
#include "core/statistics/statistics.h"

namespace homog {

void relszorb(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D,
              Real2& SD13, Real2* SD14) {
  std::vector<float> x;
  for (int s = 1; s <= NS; ++s) {
    for (int e = 1; e <= NSEC(s); ++e) {
      const int n = SL(s, e) - SF(s, e) + 1;
      x.resize(static_cast<std::size_t>(n));
      auto sdOf = [&](int c) {
        for (int k = SF(s, e); k <= SL(s, e); ++k)
          x[static_cast<std::size_t>(k - SF(s, e))] = D(s, e, k, c);
        float mean = 0.0f, sd = 0.0f;
        atlszor(x.data(), n, mean, sd);
        return sd;
      };
      SD13(s, e) = sdOf(13);
      if (SD14) (*SD14)(s, e) = sdOf(14);
    }
  }
}

}  // namespace homog
