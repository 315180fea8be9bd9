// gapStepEach: the window step of a gap filling that walks one neighbour at a time.
//   pair     in   adds step v of window R (lower year, then upper year) of neighbour n to acc
//   returns       the step over a list of neighbours: pair(n, R, v, acc[n]) for each n of
//                 the list, in its order
#include "core/gapfill/gapfill.h"

#include <utility>

namespace homog {

GapStep gapStepEach(std::function<void(int n, int R, int v, GapCommon& acc)> pair) {
  return [pair = std::move(pair)](std::span<const int> nbrs, int R, int v, std::vector<GapCommon>& acc) {
    for (const int n : nbrs) pair(n, R, v, acc[static_cast<std::size_t>(n)]);
  };
}

}  // namespace homog
