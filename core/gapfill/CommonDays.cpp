// commonDays: the common days of a candidate and a list of neighbours in one year of a daily
// overlap window, walked once for all of them.
//   acc     in-out  per neighbour n, acc[n]: c += its common days; with form Difference
//                   a += V(n) - V(s) over them, with form TwoSums a += V(n) and b += V(s)
//   nbrs    in      the neighbours (station numbers, in 1..kMaxStations)
//   take    in      whether the year counts for neighbour n (false: acc[n] is left as it is)
//   s       in      candidate station
//   V, j    in      daily values (station, year, month, day) and the year's index into them
//   F, z    in      day flags and the year's index into them (the flags may lie on the other
//                   axis)
//   ND, row in      day counts (year, month) and the year's row in them
//   limit   in      a day is usable while the flags of both stations are at most limit
//   form    in      which sums the days add to
// In every month the days are walked from day 1; a neighbour's month ends at its first day
// that is unusable for it or for the candidate.
//
// The stations are the fastest index of V and F, so the values of all neighbours on one day
// lie side by side: the days are walked once, and each neighbour is a lane with its own count
// and sums and a mask that closes at its month's end. A lane adds the same values in the same
// order as a walk of that pair alone, (a + V(n)) - V(s) day by day, and a closed lane keeps
// its sums bit for bit, so the sums are the same whether one neighbour or many are walked.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "core/gapfill/gapfill.h"

namespace homog {

namespace {

// x where the mask is all ones, y where it is zero: a select on the bits, which the compiler
// turns into vector blends (a conditional assignment would become a branch).
inline float pick(std::int32_t mask, float x, float y) {
  return std::bit_cast<float>((std::bit_cast<std::int32_t>(x) & mask) | (std::bit_cast<std::int32_t>(y) & ~mask));
}

// The lanes lo..lo + w - 1 of one year; on[i] = 1 when lane i takes part. W = 1 compiles the
// walk of a single neighbour (the steps past the first) without the lane loop.
template <GapCommonForm form, int W>
void walkLanes(int width, std::int32_t* __restrict c, float* __restrict a, float* __restrict b,
               const std::int32_t* __restrict on, int lo, int s, const Real4& V, int j, const Flag4& F, int z,
               const Int2& ND, int row, int limit) {
  const int w = W > 0 ? W : width;
  std::int32_t open[kMaxStations];
  for (int mm = 1; mm <= 12; ++mm) {
    for (int i = 0; i < w; ++i) open[i] = -on[i];
    const int nd = ND(row, mm);
    for (int dd = 1; dd <= nd; ++dd) {
      if (F(s, z, mm, dd) > limit) break;
      const float vs = V(s, j, mm, dd);
      const Code8* __restrict fl = &F(lo, z, mm, dd);
      const float* __restrict vl = &V(lo, j, mm, dd);
      std::int32_t anyOpen = 0;
      for (int i = 0; i < w; ++i) {
        const std::int32_t ok = open[i] & -static_cast<std::int32_t>(fl[i] <= limit);  // all ones or zero
        open[i] = ok;
        anyOpen |= ok;
        c[i] -= ok;
        if constexpr (form == GapCommonForm::Difference) {
          a[i] = pick(ok, (a[i] + vl[i]) - vs, a[i]);
        } else {
          a[i] = pick(ok, a[i] + vl[i], a[i]);
          b[i] = pick(ok, b[i] + vs, b[i]);
        }
      }
      if (anyOpen == 0) break;  // every lane's month has ended
    }
  }
}

}  // namespace

void commonDays(std::vector<GapCommon>& acc, std::span<const int> nbrs, const std::function<bool(int n)>& take,
                int s, const Real4& V, int j, const Flag4& F, int z, const Int2& ND, int row, int limit,
                GapCommonForm form) {
  if (nbrs.empty()) return;
  const auto [lo, hi] = std::minmax_element(nbrs.begin(), nbrs.end());
  const int first = *lo, w = *hi - *lo + 1;
  if (first < 1 || w > kMaxStations || *hi > F.hi(0) || *hi > V.hi(0) ||
      static_cast<std::size_t>(*hi) >= acc.size()) {
    throw std::logic_error("commonDays: neighbour outside the station arrays");
  }

  std::int32_t c[kMaxStations], on[kMaxStations];
  float a[kMaxStations], b[kMaxStations];
  std::fill_n(c, w, 0);
  std::fill_n(on, w, 0);
  std::fill_n(a, w, 0.0f);
  std::fill_n(b, w, 0.0f);
  bool any = false;
  for (const int n : nbrs) {
    if (!take(n)) continue;
    const int i = n - first;
    const GapCommon& e = acc[static_cast<std::size_t>(n)];
    c[i] = e.c;
    a[i] = e.a;
    b[i] = e.b;
    on[i] = 1;
    any = true;
  }
  if (!any) return;
  using Walk = void (*)(int, std::int32_t*, float*, float*, const std::int32_t*, int, int, const Real4&, int,
                        const Flag4&, int, const Int2&, int, int);
  const Walk walk = form == GapCommonForm::Difference ? (w == 1 ? walkLanes<GapCommonForm::Difference, 1>
                                                                : walkLanes<GapCommonForm::Difference, 0>)
                                                      : (w == 1 ? walkLanes<GapCommonForm::TwoSums, 1>
                                                                : walkLanes<GapCommonForm::TwoSums, 0>);
  walk(w, c, a, b, on, first, s, V, j, F, z, ND, row, limit);
  for (int i = 0; i < w; ++i) {
    if (on[i]) acc[static_cast<std::size_t>(first + i)] = GapCommon{c[i], a[i], b[i]};
  }
}

}  // namespace homog
