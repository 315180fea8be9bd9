// mestreud: three-segment cut of a daily window around a suspected short-term anomaly; the
// middle segment is the anomaly.
//   x     in   window series x(1..n), n <= 366
//   n     in   number of days
//   f0    in   first day of the suspected run in x
//   l0    in   last day of the suspected run in x
//   s0    out  first day of the anomaly
//   e0    out  last day of the anomaly
//   corr  out  corr(1..n): 0 outside s0..e0, on its days the mean of the days outside minus
//              the mean of the anomaly's days
//   sdIn  out  sample standard deviation of x(s0..e0) (atlszor)
// Segments of at least 10 days on hawkdd costs, exactly three segments. With h =
// max(11, f0 - 10) the first segment ends in max(10, h - 10) .. l0 + 20 and the middle one in
// h .. l0 + 20, so the anomaly begins at most 19 days before f0 and ends at most 20 days after
// l0. A window too short for three segments (n < 30) leaves the run itself as the anomaly.
#include <algorithm>
#include <vector>

#include "core/segmentation/segmentation.h"
#include "core/statistics/statistics.h"

namespace homog {

void mestreud(const Real1& x, int n, int f0, int l0, int& s0, int& e0, Real1& corr, float& sdIn) {
  constexpr int lmin = 10;
  Real2 cost({Dim{1, n}, Dim{1, n}});
  hawkdd(x, n, lmin, cost);

  const int h = std::max(11, f0 - 10);
  BreakWindow window{Int1({Dim{2, 3}}), Int1({Dim{2, 3}})};
  window.lo(2) = std::max(lmin, h - 10);
  window.hi(2) = l0 + 20;
  window.lo(3) = h;
  window.hi(3) = l0 + 20;
  int nbrk = 0;
  Int1 ends;
  optimalSegmentation(cost, n, lmin, 3, criterionOf([](int k, const Int1&) { return k == 3 ? -1.0f : 0.0f; }),
                      nbrk, ends, &window);
  if (nbrk == 2) {
    s0 = ends(1) + 1;
    e0 = ends(2);
  } else {
    s0 = f0;
    e0 = l0;
  }

  float outside = 0.0f;
  for (int t = 1; t < s0; ++t) outside = outside + x(t);
  for (int t = e0 + 1; t <= n; ++t) outside = outside + x(t);
  const int nOut = n - (e0 - s0 + 1);
  if (nOut > 0) outside = outside / static_cast<float>(nOut);
  std::vector<float> in(static_cast<std::size_t>(e0 - s0 + 1));
  for (int t = s0; t <= e0; ++t) in[static_cast<std::size_t>(t - s0)] = x(t);
  float inMean = 0.0f;
  atlszor(in.data(), e0 - s0 + 1, inMean, sdIn);
  const float shift = outside - inMean;
  for (int t = 1; t <= n; ++t) corr(t) = t >= s0 && t <= e0 ? shift : 0.0f;
}

}  // namespace homog
