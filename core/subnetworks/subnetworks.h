// Leave-one-out sub-networks and the combination of their estimates.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Station list of the sub-network without station c: list(1..NS - 1), increasing.
void subnetwork(int NS, int c, Int1& list);
// Leave-one-out combination: T(s, y) = 0 unless the estimates est(s, c, y), c != s, all have
// one strict sign; then the one of smallest magnitude. With `built`, only the left-out
// stations c with built(c) != 0 are combined (T = 0 when there is none besides s).
void combine(int NS, int K, const Real3& est, Real2& T, const Int1* built = nullptr);

}  // namespace homog
