// makeSynthAnovaSystem: the normal equations of a yearly network ANOVA on a random network
// layout (station periods, breaks), the shape of the systems that the ANOVA routines hand to
// the linear solver: mostly zeros, small integer counts in the matrix and sums of
// observations on the right-hand sides.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "support/synth.h"

namespace homog::test {

SynthAnovaSystem makeSynthAnovaSystem(int ns, int years, int nrhs, unsigned seed) {
  SynthNormal rnd(seed);
  auto pick = [&](int lo, int hi) {
    return lo + std::min(hi - lo, static_cast<int>(rnd.uniform() * (hi - lo + 1)));
  };
  // Station periods (the first two cover every year, so that every year has a count) and the
  // segments between 0 to 3 breaks, at least 5 years apart.
  struct Segment {
    int station, first, last;
  };
  std::vector<int> first(static_cast<std::size_t>(ns) + 1), last(first);
  std::vector<Segment> segments;
  for (int s = 1; s <= ns; ++s) {
    const int f = s <= 2 ? 1 : pick(1, years / 3);
    const int l = s <= 2 ? years : pick(2 * years / 3, years);
    first[static_cast<std::size_t>(s)] = f;
    last[static_cast<std::size_t>(s)] = l;
    int start = f;
    for (int k = pick(0, 3); k > 0 && l - start > 10; --k) {
      const int end = pick(start + 4, std::min(l - 5, start + (l - start) / 2 + 4));
      segments.push_back({s, start, end});
      start = end + 1;
    }
    segments.push_back({s, start, l});
  }

  SynthAnovaSystem sys;
  sys.C = years;
  sys.n = years + static_cast<int>(segments.size());
  sys.nrhs = nrhs;
  const std::size_t n = static_cast<std::size_t>(sys.n);
  sys.A.assign(n * n, 0.0f);
  sys.b.assign(n * static_cast<std::size_t>(nrhs), 0.0f);
  auto a = [&](int i, int j) -> float& {
    return sys.A[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * n];
  };
  // Observations: a level per segment and right-hand side plus noise, in hundredths.
  for (std::size_t g = 1; g <= segments.size(); ++g) {
    const Segment& sg = segments[g - 1];
    const int row = years + static_cast<int>(g);
    for (int r = 0; r < nrhs; ++r) {
      const double level = rnd();
      for (int y = sg.first; y <= sg.last; ++y) {
        const float v = static_cast<float>(std::round((level + rnd()) * 100.0) / 100.0);
        float* rhs = sys.b.data() + static_cast<std::size_t>(r) * n;
        rhs[static_cast<std::size_t>(y - 1)] += v;
        rhs[static_cast<std::size_t>(row - 1)] += v;
      }
    }
    for (int y = sg.first; y <= sg.last; ++y) {
      a(y, y) += 1.0f;
      a(y, row) += 1.0f;
      a(row, y) += 1.0f;
      a(row, row) += 1.0f;
    }
  }
  return sys;
}

}  // namespace homog::test
