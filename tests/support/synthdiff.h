// Hand-built difference series of a synthetic network, for tests of the detection stages
// that should not depend on the reference-section routines. Every network year is kept.
#pragma once

#include <vector>

#include "core/core.h"
#include "support/synth.h"

namespace homog::test {

// Anomalies (station, year, slot 1..14) of the observed values, or of the homogeneous
// values when `homogeneous` is set: each month minus the station's mean of that calendar
// month over all years, slot 13 the mean of the 12 months, slot 14 the sum of B12(m) x(m)
// divided by SB. The values used must have no gaps.
Real3 synthAnomalies(const SynthNetwork& net, bool homogeneous = false);

// One reference section: kept years first..last of the station, references refs (equal
// weights); an empty refs list means all other stations.
struct SynthSection {
  int station = 1;
  int first = 1;
  int last = 1;
  std::vector<int> refs;
};

// Reference sections and difference series from candidate anomalies xc and reference
// anomalies xr (station, year, 1..14; homogeneous references stand for the pre-homogenized
// values that the main detection compares with): the sections of each station are numbered
// in the order given; d(s, e, k, c) = xc(s, k, c) minus the mean of xr over the references.
// nsec, sf, sl and d must be shaped by the caller (d: station, section, year, 1..14); d gets
// room for the sections when it has fewer (fitSections).
void synthDifferences(const Real3& xc, const Real3& xr, int ns,
                      const std::vector<SynthSection>& sections, Int1& nsec, Int2& sf,
                      Int2& sl, Real4& d);

// Two sections per station s of ns: kept years 1..firstLast against all other stations,
// then secondFirst..last against all but the next station (s % ns + 1).
std::vector<SynthSection> twoOverlappingSections(int ns, int firstLast, int secondFirst,
                                                 int last);

// Difference series of a synthetic network for the filters and the secondary detection:
// the given sections of the observed anomalies against the observed anomalies of their
// references (run-wide shapes), and every month flagged 2.
struct SynthDiffSeries {
  SynthDiffSeries(const SynthSetup& setup, const std::vector<SynthSection>& sections);
  // Month positions of station s whose flag is `code`, in time order.
  std::vector<int> flagged(int s, int code) const;

  int ns, ny;
  Int1 NSEC;
  Int2 SF, SL;
  Real4 D;
  Int3 Q;
};

// The month positions a..b.
std::vector<int> positionRange(int a, int b);

}  // namespace homog::test
