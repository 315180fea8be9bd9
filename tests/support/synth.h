// The seeded generator of synthetic monthly station networks.
#pragma once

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
