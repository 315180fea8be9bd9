// refwe: reference weights of every section of the listed stations, with only listed
// stations as references.
//   nlist    in   number of listed stations
//   list     in   station numbers of the sub-network, list(1..nlist)
//   NSEC     in   number of sections per station
//   SF, SL   in   first and last kept index of each section
//   MEM      in   MEM(s, e, j) = 1 when station j is a reference of section e of station s
//   X        in   kept-axis monthly values (slots 1..12, gap-filled)
//   R2       in   correlation matrix
//   W        out  W(s, e, j) for the listed references j of each section (non-negative,
//                 summing to 1); other entries are not written
//   cov      in   optional covariances of X from refcov (the same values, computed once)
// Raw weights: 1/v for v <= 2 references, r^2 for up to 5, least squares on the covariances
// of the monthly values for more. No weight may exceed 40% of the sum: the weights below it
// are raised by 1% of the largest until that holds.
#include <algorithm>
#include <vector>

#include "core/references/references.h"
#include "core/statistics/statistics.h"

namespace homog {

namespace {

// Raw weights by least squares: the covariances of the references' monthly values (kept
// years outer, months inner) against each other and against the candidate, taken from the
// precomputed section covariances when they are given.
void leastSquares(int s, int e, const std::vector<int>& refs, const Int2& SF, const Int2& SL,
                  const Real3& X, const SectionCovariance* pre, std::vector<float>& raw) {
  const int v = static_cast<int>(refs.size());
  std::vector<int> series;
  std::vector<float> all;
  std::vector<int> at;  // position of each reference, then the candidate, in the covariances
  if (pre) {
    const int full = static_cast<int>(pre->members.size());
    for (int j : refs) {
      const auto p = std::find(pre->members.begin(), pre->members.end(), j);
      // A reference the precomputed entry does not hold: compute the covariances here.
      if (p == pre->members.end()) {
        pre = nullptr;
        at.clear();
        break;
      }
      at.push_back(static_cast<int>(p - pre->members.begin()));
    }
    if (pre) at.push_back(full);
  }
  if (!pre) {
    series = refs;
    series.push_back(s);
    sectionCovariances(series, SF(s, e), SL(s, e), X, all);
    for (int h = 0; h <= v; ++h) at.push_back(h);
  }
  const std::vector<float>& C = pre ? pre->C : all;
  const std::size_t stride = pre ? pre->members.size() + 1 : static_cast<std::size_t>(v) + 1;
  auto cov = [&](int h, int k) {
    return C[static_cast<std::size_t>(at[static_cast<std::size_t>(h)]) +
             static_cast<std::size_t>(at[static_cast<std::size_t>(k)]) * stride];
  };
  std::vector<float> A(static_cast<std::size_t>(v) * static_cast<std::size_t>(v));
  std::vector<float> b(static_cast<std::size_t>(v));
  for (int h = 0; h < v; ++h) {
    for (int k = 0; k < v; ++k) A[static_cast<std::size_t>(h + k * v)] = cov(h, k);
    b[static_cast<std::size_t>(h)] = cov(h, v);
  }
  linsys(raw.data(), A.data(), b.data(), v);
}

}  // namespace

void refwe(int nlist, const Int1& list, const Int1& NSEC, const Int2& SF, const Int2& SL,
           const Int3& MEM, const Real3& X, const Real2& R2, Real3& W, const SectionCovariances* cov) {
  for (int i = 1; i <= nlist; ++i) {
    const int s = list(i);
    for (int e = 1; e <= NSEC(s); ++e) {
      std::vector<int> refs;
      for (int l = 1; l <= nlist; ++l) {
        if (MEM(s, e, list(l)) == 1) refs.push_back(list(l));
      }
      const int v = static_cast<int>(refs.size());
      if (v == 0) continue;
      if (v <= 2) {
        for (int j : refs) W(s, e, j) = 1.0f / static_cast<float>(v);
        continue;
      }
      std::vector<float> raw(static_cast<std::size_t>(v));
      if (v <= 5) {
        for (int h = 0; h < v; ++h) raw[static_cast<std::size_t>(h)] = R2(s, refs[static_cast<std::size_t>(h)]);
      } else {
        leastSquares(s, e, refs, SF, SL, X, cov ? cov->find(s, e) : nullptr, raw);
      }

      // The 40% cap.
      std::vector<float> p(static_cast<std::size_t>(v));
      float S = 0.0f;
      for (;;) {
        S = 0.0f;
        float M = 0.0f;
        for (int h = 0; h < v; ++h) {
          p[static_cast<std::size_t>(h)] = std::max(raw[static_cast<std::size_t>(h)], 0.0f);
          S += p[static_cast<std::size_t>(h)];
          M = std::max(M, p[static_cast<std::size_t>(h)]);
        }
        if (M <= 0.4f * S) break;
        const float limit = 0.4f * S;
        const float step = 0.01f * M;
        bool changed = false;
        for (int h = 0; h < v; ++h) {
          float& r = raw[static_cast<std::size_t>(h)];
          if (r < limit) {
            const float before = r;
            r += step;
            if (r != before) changed = true;
          }
        }
        // A step too small to change any weight would never end the loop.
        if (!changed) break;
      }

      if (S > 0.0f) {
        for (int h = 0; h < v; ++h) W(s, e, refs[static_cast<std::size_t>(h)]) = p[static_cast<std::size_t>(h)] / S;
      } else {
        // No positive weight: equal weights.
        for (int j : refs) W(s, e, j) = 1.0f / static_cast<float>(v);
      }
    }
  }
}

}  // namespace homog
