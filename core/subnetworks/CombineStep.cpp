// combineStep: one further estimate in the leave-one-out combination.
//   t  in  the combination of the earlier estimates
//   e  in  the next estimate
// Returns 0 when t and e have strictly opposite signs, otherwise the one of smaller
// magnitude (t on ties).
#include <cmath>

#include "core/subnetworks/subnetworks.h"

namespace homog {

float combineStep(float t, float e) {
  if (e < 0.0f && t > 0.0f) t = 0.0f;
  if (t < 0.0f && e > 0.0f) t = 0.0f;
  if (std::fabs(t) > std::fabs(e)) t = e;
  return t;
}

}  // namespace homog
