// makeSynthNetwork, writeMonthlyFiles: the seeded generator of synthetic monthly station
// networks (regional signal with persistence, station noise, seasonal cycle, inserted breaks
// with known positions and sizes, short-term shifts, outliers, gaps, late-starting stations)
// and the writer of their station files. Used by the tests and by the example-network program.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "support/synth.h"

namespace homog::test {

// Fills a true and an observed series per station from one seeded random stream, then alters only
// the observed copy. Breaks, short shifts and outliers are added first, and gaps and late starts
// overwrite months last, so no offset lands on a missing value. An added or reordered draw shifts
// the later ones and changes the network a seed gives. The writer prints the observed series, one
// file per station.
SynthNetwork makeSynthNetwork(const SynthSetup& setup) {
  SynthNetwork net;
  net.setup = setup;
  const int ns = setup.ns, ny = setup.ny;
  net.truth = Real3::ones(ns, ny, 12);
  net.observed = Real3::ones(ns, ny, 12);
  SynthNormal rnd(setup.seed);
  const SeasonalTables tab = makeSeasonalTables();

  // Common regional anomaly with some persistence, and a smooth seasonal cycle per station.
  auto signal = [&] {
    std::vector<double> series(static_cast<std::size_t>(ny) * 12);
    double prev = 0.0;
    for (auto& r : series) {
      // With unit-variance draws, sqrt(1 - 0.3^2) keeps the variance of prev near 1, so regionalSd
      // sets the spread: it is 0.91 for the first month and 0.09 * 0.91 + 0.91 = 0.99 for the
      // second.
      prev = 0.3 * prev + std::sqrt(1.0 - 0.09) * rnd();
      r = setup.regionalSd * prev;
    }
    return series;
  };
  const std::vector<double> regional = signal();
  net.names.assign(static_cast<std::size_t>(ns) + 1, "");
  for (int s = 1; s <= ns; ++s) {
    char name[64];
    std::snprintf(name, sizeof name, "Synthetic station %02d", s);
    net.names[static_cast<std::size_t>(s)] = name;
    const double base = 8.0 + 0.5 * rnd();
    const double amp = 9.0 + 0.5 * rnd();
    const bool loner = std::find(setup.loners.begin(), setup.loners.end(), s) != setup.loners.end();
    // A loner draws its series from the shared stream here, so naming one also changes its noise
    // and the stations after it.
    const std::vector<double> own = loner ? signal() : std::vector<double>();
    const std::vector<double>& common = loner ? own : regional;
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const double clim = base - amp * std::cos(6.283185307179586 * (m - 0.5) / 12.0);
        const double v = clim + common[static_cast<std::size_t>((y - 1) * 12 + m - 1)] +
                         setup.localSd * rnd();
        net.truth(s, y, m) = static_cast<float>(std::round(v * 100.0) / 100.0);
        net.observed(s, y, m) = net.truth(s, y, m);
      }
    }
  }
  for (const SynthBreak& b : setup.breaks) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        // b.month is the last month before the break: with 6 the offset starts in July, with 12 in
        // the next January.
        if (y > b.year || (y == b.year && m > b.month)) {
          net.observed(b.station, y, m) += b.annual + tab.A12(m) * b.seasonal;
        }
      }
    }
  }
  for (const SynthShortTerm& t : setup.shortTerms) {
    for (int q = monthPos(t.year, t.month); q < monthPos(t.year, t.month) + t.months && q <= 12 * ny; ++q)
      net.observed(t.station, keptOfPos(q), monthOfPos(q)) += t.size;
  }
  for (const SynthOutlier& o : setup.outliers) net.observed(o.station, o.year, o.month) += o.size;
  for (int s = 1; s <= ns; ++s) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        // A rate of 0 takes no draw; any other rate draws after the series are complete, so the
        // truth stays the same.
        if (setup.missingRate > 0.0 && rnd.uniform() < setup.missingRate) net.observed(s, y, m) = kMissing;
      }
    }
  }
  for (const auto& [s, first] : setup.lateStarts) {
    for (int y = 1; y < first && y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) net.observed(s, y, m) = kMissing;
    }
  }
  return net;
}

void writeMonthlyFiles(const SynthNetwork& net, const std::string& network, const std::string& suffix) {
  const Format rec("(I4,12F8.2)");
  for (int s = 1; s <= net.setup.ns; ++s) {
    std::ofstream f(stationFileName(network, s, suffix));
    f << net.names[static_cast<std::size_t>(s)] << '\n';
    for (int y = 1; y <= net.setup.ny; ++y) {
      // Braces make the year the first item; parentheses would take it as the vector's size.
      std::vector<FmtItem> items{net.setup.firstYear + y - 1};
      for (int m = 1; m <= 12; ++m) items.emplace_back(net.observed(s, y, m));
      f << rec.write(items) << '\n';
    }
  }
}

}  // namespace homog::test
