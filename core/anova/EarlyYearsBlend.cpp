// earlyYearsBlend: the values of the early-years extension of a correction term.
//   Q        in   term in January (on its first day) of the first homogenized year
//   R        in   30-year mean of the term (0 when the homogenized period holds fewer than 30
//                 kept years)
//   V        out  constant of the years up to 4 before the homogenized period
//   blend    out  blend[1..36]: the months of the three years before it
//   weightFirst in false: the ramp's first product is (Q i) / 36; true: Q (i / 36), the
//                 weight of Q formed first
//   returns  false, with nothing written, when |Q| < 0.1 (no extension)
// R counts as 0 when its sign differs from that of Q (the sign of 0 counts as positive).
// V = sign(R) min(|Q|, |R|). Entry i is Q when |Q| <= |V|, else (Q i) / 36 + V (1 - i / 36),
// so the 36th month before the period gets Q.
#include <cmath>

#include "core/anova/anova.h"

namespace homog {

bool earlyYearsBlend(float Q, float R, float& V, float blend[37], bool weightFirst) {
  if (std::fabs(Q) < 0.1f) return false;
  if ((R >= 0.0f) != (Q >= 0.0f)) R = 0.0f;
  V = R == 0.0f ? 0.0f : std::copysign(std::fmin(std::fabs(Q), std::fabs(R)), R);
  for (int i = 1; i <= 36; ++i) {
    const float fi = static_cast<float>(i);
    const float ramp = weightFirst ? Q * (fi / 36.0f) : Q * fi / 36.0f;
    blend[i] = std::fabs(Q) <= std::fabs(V) ? Q : ramp + V * (1.0f - fi / 36.0f);
  }
  return true;
}

}  // namespace homog
