// tproba: significance value of a shift between two segments.
//   na, nb  in   lengths of the two segments
//   d       in   the shift between the segment means (its sign is ignored)
//   s       in   noise standard deviation
//   att     in   significance table, entries 1..200
//   val     out  att(index) sqrt(na nb (m - 2)) / m |d| / s with m = na + nb and
//                index = int(m - 1.5); 0 when index < 1 or s < 0.00001
// An index beyond the table (never produced by callers, whose segments lie within 200
// years) uses the table's last entry instead of reading past it.
#include <cmath>

#include "core/statistics/statistics.h"

namespace homog {

void tproba(float na, float nb, float d, float s, const SignificanceTable& att, float& val) {
  const float m = na + nb;
  int index = static_cast<int>(m - 1.5f);
  if (index < 1 || s < 0.00001f) {
    val = 0.0f;
    return;
  }
  if (index > att.hi(0)) index = att.hi(0);
  const float root = std::sqrt(na * nb * (m - 2.0f));
  val = att(index) * root * std::fabs(d) / s / m;
}

}  // namespace homog
