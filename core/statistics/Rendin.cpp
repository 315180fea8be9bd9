// rendin: ascending selection sort of integers that also returns the input positions.
//   x         in-out  the values (destroyed: every taken element is set to 2,000,000,000)
//   sorted    out     the values in ascending order
//   position  out     1-based input position of each sorted value; among equal values the
//                     lowest position comes first
//   n         in      number of values
// Values are compared as single-precision reals (inputs are month positions, exact in
// single precision); values of 1e9 or above are never taken: such a rank gets 1,000,000,000
// and position 0 and nothing is overwritten.
#include "core/statistics/statistics.h"

namespace homog {

void rendin(int* x, int* sorted, int* position, int n) {
  for (int i = 0; i < n; ++i) {
    float best = 1e9f;
    int taken = 0;
    for (int j = 1; j <= n; ++j) {
      const float v = static_cast<float>(x[j - 1]);
      if (v < best) {
        best = v;
        taken = j;
      }
    }
    sorted[i] = static_cast<int>(best);
    position[i] = taken;
    if (taken > 0) x[taken - 1] = 2000000000;
  }
}

}  // namespace homog
