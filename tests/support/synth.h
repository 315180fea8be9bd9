// The seeded generator of synthetic monthly station networks.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"

namespace homog::test {

// A break inserted after month `month` of network year `year`: every later month is shifted
// by annual + A12(m) * seasonal.
struct SynthBreak {
  int station = 1;
  int year = 1;
  int month = 12;
  float annual = 0.0f;
  float seasonal = 0.0f;
};
struct SynthOutlier {
  int station = 1;
  int year = 1;
  int month = 1;
  float size = 0.0f;
};
struct SynthSpec {
  int ns = 10;
  int ny = 60;
  int firstYear = 1951;
  unsigned seed = 12345;
  float regionalSd = 1.0f;   // common monthly anomaly of the region
  float localSd = 0.3f;      // station noise
  std::vector<SynthBreak> breaks;
  std::vector<SynthOutlier> outliers;
  double missingRate = 0.0;  // probability of a missing month
  std::vector<std::pair<int, int>> lateStarts;  // station, first network year with data
};
struct SynthNetwork {
  SynthSpec setup;
  Real3 truth;     // (station, year, month) homogeneous values with climatology
  Real3 observed;  // with breaks, outliers and gaps (-999.9)
  std::vector<std::string> names;  // 1..ns
};

SynthNetwork makeSynthNetwork(const SynthSpec& setup);

// Root-mean-square of the differences diff(i, m) of a series from the truth over i = 1..n and
// the calendar months, after removing the mean difference of each calendar month (a
// homogenized series may differ from the truth by the seasonal shift of its latest segment).
// diff returns NaN for a month that does not count.
template <class F>
float centredRms(int n, F diff) {
  double sumsq = 0.0;
  int total = 0;
  for (int m = 1; m <= 12; ++m) {
    double sum = 0.0, sq = 0.0;
    int count = 0;
    for (int i = 1; i <= n; ++i) {
      const double d = diff(i, m);
      if (std::isnan(d)) continue;
      sum += d;
      sq += d * d;
      ++count;
    }
    if (count == 0) continue;
    sumsq += sq - sum * sum / count;
    total += count;
  }
  return static_cast<float>(std::sqrt(sumsq / total));
}
// Generator settings of a network of ns stations and ny years from firstYear, with the seed.
inline SynthSpec synthSpec(int ns, int ny, unsigned seed, int firstYear = 1951) {
  SynthSpec setup;
  setup.ns = ns;
  setup.ny = ny;
  setup.seed = seed;
  setup.firstYear = firstYear;
  return setup;
}
// Writes the monthly station files NETWKss.txt of the network into the current directory.
void writeMonthlyFiles(const SynthNetwork& net, const std::string& network,
                       const std::string& suffix = ".txt");
}  // namespace homog::test
