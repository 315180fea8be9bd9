// Coherence check: the coherent period and the homogenized periods.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Coherent period of a network: the latest stretch of kept years in which at least
// `minCover` stations have data and at least L kept years of data behind them.
// Returns false when there is none (PF = K, PL = 0 then). With seekEarlier the scan goes on
// below the stretch and gap = 1 when a second stretch exists; otherwise gap = 0.
bool coherentStretch(int ns, int K, const Int1& first, const Int1& last, int L, int minCover,
                     bool seekEarlier, int& PF, int& PL, int& gap);

// Network-wide check (4 covering stations): coherent period, gap flag and homogenized
// periods; with no coherent period a notice is written and every station is excluded.
void ieaiezv(int ns, int K, const Int1& first, const Int1& last, Int1& cF1, Int1& cL1,
             int& PF, int& PL, int& gap, int L);

// Sub-network check (3 covering stations): clips the spans, excludes short stations (count -1)
// and keeps the breaks of clipped stations only at clipped first + 2 .. clipped last - 3.
void ieaiezj(int ns, int K, Int1& cnt, Int2& pos, Real2& size1, Real2& size2, Int2& sec,
             const Int1& first, const Int1& last, Int1& cF1, Int1& cL1, int& PF, int& PL,
             int L);
// The same check on a list with one shift array (the one-component pre-homogenization); a
// station with an empty span or count -1 keeps its list and gets the clipped period
// (first, 0).
void ieaiezju(int ns, int K, Int1& cnt, Int2& pos, Real2& size, Int2& sec, const Int1& first,
              const Int1& last, Int1& cF1, Int1& cL1, int& PF, int& PL, int L);
// Shared body of both: size2 null for one shift array; idleFirst: an empty span or count -1
// gets the clipped first `first` (true) or 1.
void subnetworkCoherence(int ns, int K, Int1& cnt, Int2& pos, Real2& size1, Real2* size2,
                         Int2& sec, const Int1& first, const Int1& last, Int1& cF1, Int1& cL1,
                         int& PF, int& PL, int L, bool idleFirst);

}  // namespace homog
