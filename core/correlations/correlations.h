// Correlation tables: data availability, neighbour ranking and the correlation matrix.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Data availability IQ(s, a, b) = 1 when kept years a..b hold at least 12 months flagged 2.
void setiq(int NS, const Int1& F1, const Int1& L1, const Int3& Q, Int3& IQ, int minLen);
// Neighbour ranking: per station the squared correlations of the monthly values (0 below the
// threshold or with fewer than 50 pairs), sorted descending into R2s with stations in IDX.
void spatr3(int NS, const Int1& F1, const Int1& L1, const Real3& X, const Int3& Q, float threshold,
            Int2& IDX, Real2& R2s);
// Correlation matrix R2: squared correlations of month-to-month increments over the common
// station periods (0 for a negative correlation or fewer than 50 pairs; diagonal 0).
void tkulbm3(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Real3& X, Real2& R2);
// As tkulbm3, first over the common span of F1w/L1w (used when it gives more than 99 pairs),
// else over the common span of the fallback periods F1/L1. dry (precipitation sums): months in
// which both stations are below 0.01 mm form no pair.
void tkulcm3(int NS, const Int3& Q, const Int1& F1, const Int1& L1, const Int1& F1w,
             const Int1& L1w, const Real3& X, Real2& R2, const Real3* dry = nullptr);

}  // namespace homog
