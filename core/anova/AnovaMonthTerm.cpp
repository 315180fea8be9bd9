// anovaMonthTerm: correction term of one segment of a month design.
//   design  in   month design on the coherent period from kept year PF
//   level   in   relative segment levels (anovaLevels)
//   g       in   segment
//   PF      in   first kept year of the coherent period
//   T       out  T(s, y, m) = -level(g) in every month of segment g (station s)
#include <cstddef>

#include "core/anova/anova.h"

namespace homog {

void anovaMonthTerm(const AnovaDesign& design, const Real1& level, int g, int PF, Real3& T) {
  const AnovaSegment& sg = design.segments[static_cast<std::size_t>(g - 1)];
  for (int u = sg.first; u <= sg.last; ++u) {
    T(sg.station, PF + (u - 1) / 12, (u - 1) % 12 + 1) = -level(g);
  }
}

}  // namespace homog
