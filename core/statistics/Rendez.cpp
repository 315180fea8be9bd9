// rendez: descending selection sort of reals that also returns the input positions.
//   x         in-out  the values (destroyed: every taken element is set to -2e9)
//   sorted    out     the values in descending order
//   position  out     1-based input position of each sorted value; among equal values the
//                     lowest position comes first
//   n         in      number of values
// Values of -1e9 or below are never taken; should a rank find nothing to take, it gets the
// value -1e9 and position 0 and nothing is overwritten.
#include "core/statistics/statistics.h"

namespace homog {

void rendez(float* x, float* sorted, int* position, int n) {
  for (int i = 0; i < n; ++i) {
    float best = -1e9f;
    int taken = 0;
    for (int j = 1; j <= n; ++j) {
      if (x[j - 1] > best) {
        best = x[j - 1];
        taken = j;
      }
    }
    sorted[i] = best;
    position[i] = taken;
    if (taken > 0) x[taken - 1] = -2e9f;
  }
}

}  // namespace homog
