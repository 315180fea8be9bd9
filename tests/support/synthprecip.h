// Log values of a synthetic precipitation network as the precipitation programs form them,
// for tests of the detection and ANOVA stages that should not depend on the reader and the
// reference-section routines. Every network year is kept.
#pragma once

#include "precipitation/pr.h"
#include "support/synthdiff.h"

namespace homog::test {

// (station, year, slot 1..14) of the observed totals, or of the true ones when `truth`:
// slots 1..12 the transformed monthly total minus its mean over the years, slot 13 the
// transformed total of the months of type 1, slot 14 that of type 2 (type null: every month
// in slot 13). The totals used must have no gaps.
inline Real3 synthPrecipLogValues(const SynthPrecipNetwork& net, bool truth, const Int1* type = nullptr) {
  const Real3& v = truth ? net.truth : net.observed;
  const int ns = net.setup.ns, ny = net.setup.ny;
  Real3 x = Real3::ones(ns, ny, 14);
  for (int s = 1; s <= ns; ++s) {
    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      for (int y = 1; y <= ny; ++y) sum += precipTransform(v(s, y, m));
      for (int y = 1; y <= ny; ++y) x(s, y, m) = precipTransform(v(s, y, m)) - sum / static_cast<float>(ny);
    }
    for (int y = 1; y <= ny; ++y) {
      float tot[3] = {0.0f, 0.0f, 0.0f};
      for (int m = 1; m <= 12; ++m) tot[type ? (*type)(m) : 1] += v(s, y, m);
      x(s, y, 13) = precipTransform(tot[1]);
      x(s, y, 14) = precipTransform(tot[2]);
    }
  }
  return x;
}

// Month-type table and season mode of the snowy months first..last (13, 14: none).
inline Int1 synthMonthTypes(int first, int last, int& mode) {
  Int1 type({Dim{1, 12}});
  PrecipParams mp;
  seasonSetup(first, last, type, mode, mp);
  return type;
}

}  // namespace homog::test
