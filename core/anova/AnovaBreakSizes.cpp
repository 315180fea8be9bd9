// anovaBreakSizes: break sizes from the relative segment levels of a fitted design.
//   design  in   the design (segments of each station in list order)
//   level   in   relative segment levels (anovaLevels)
//   size    out  size(s, j) = level of segment j + 1 - level of segment j of station s, for
//                the breaks j = 1..count of every station in the design
#include <cstddef>

#include "core/anova/anova.h"

namespace homog {

void anovaBreakSizes(const AnovaDesign& design, const Real1& level, Real2& size) {
  const int S = static_cast<int>(design.segments.size());
  int j = 0;
  for (int g = 1; g < S; ++g) {
    const int s = design.segments[static_cast<std::size_t>(g - 1)].station;
    if (g == 1 || design.segments[static_cast<std::size_t>(g - 2)].station != s) j = 0;
    if (design.segments[static_cast<std::size_t>(g)].station == s) size(s, ++j) = level(g + 1) - level(g);
  }
}

}  // namespace homog
