// combine: the leave-one-out combination of the estimates that each station receives from
// the sub-networks containing it. Per station and kept year the result is 0 unless all
// estimates have one strict sign (a 0 or a sign disagreement gives 0), otherwise the
// estimate of smallest magnitude (the earliest sub-network on ties).
//   NS (in) number of stations;  K (in) number of kept years
//   est (in) estimate (s, c, y) from the sub-network that leaves out c (c != s)
//   T (out) combined value (s, y), y = 1..K
//   built (in, optional) built(c) != 0 marks the left-out stations whose sub-network was
//         built; without it every c != s takes part
// The left-out stations are walked in increasing order: T starts from the first estimate
// and takes each further one through combineStep.
#include "core/subnetworks/subnetworks.h"

namespace homog {

void combine(int NS, int K, const Real3& est, Real2& T, const Int1* built) {
  for (int s = 1; s <= NS; ++s) {
    for (int y = 1; y <= K; ++y) {
      float t = 0.0f;
      bool first = true;
      for (int c = 1; c <= NS; ++c) {
        if (c == s || (built != nullptr && (*built)(c) == 0)) continue;
        const float e = est(s, c, y);
        if (first) {
          t = e;
          first = false;
          continue;
        }
        t = combineStep(t, e);
      }
      T(s, y) = t;
    }
  }
}

}  // namespace homog
