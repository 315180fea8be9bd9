// korrelPluvnet: correlation of two series as the network pre-check computes it, from
// population moments without a variance floor; r = 0 when either series has a standard
// deviation below 0.00001 (the core's korrel floors each variance at 1e-6 instead).
//   x, y  (in)  the two series, n values each
//   work  (out) n values, receives x(k) * y(k)
//   n     (in)  number of values (at least 1)
//   r     (out) correlation
#include "tools/tools.h"

namespace homog {

void korrelPluvnet(const float* x, const float* y, float* work, int n, float& r) {
  for (int k = 0; k < n; ++k) work[k] = x[k] * y[k];
  float mx = 0.0f, sx = 0.0f, my = 0.0f, sy = 0.0f, mw = 0.0f, sw = 0.0f;
  atlszor1Pluvnet(x, n, mx, sx);
  atlszor1Pluvnet(y, n, my, sy);
  atlszor1Pluvnet(work, n, mw, sw);
  if (sx < 0.00001f || sy < 0.00001f) {
    r = 0.0f;
    return;
  }
  r = (mw - mx * my) / sx / sy;
}

}  // namespace homog
