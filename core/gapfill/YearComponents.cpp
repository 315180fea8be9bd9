// yearComponents: annual and seasonal components of one station-year of a monthly value array.
//   X         in-out  monthly values (station, year, slot); slots 1..12 in, slot 13 out (their
//                     mean), slot 14 out when seasonal (B-weighted sum over SB)
//   s, k      in      station and year index into X
//   B, SB     in      summer-minus-winter weights and their divisor; B = nullptr (one-component
//                     form): slot 14 is left as it is
#include "core/gapfill/gapfill.h"

namespace homog {

void yearComponents(Real3& X, int s, int k, const Real1* B, float SB) {
  float sum = 0.0f;
  for (int c = 1; c <= 12; ++c) sum = sum + X(s, k, c);
  X(s, k, 13) = sum / 12.0f;
  if (!B) return;
  float sw = 0.0f;
  for (int c = 1; c <= 12; ++c) sw = sw + (*B)(c) * X(s, k, c);
  X(s, k, 14) = sw / SB;
}

}  // namespace homog
