// makeSynthPrecipNetwork, writePrecipFiles: precipitation networks of the seeded generator:
// skewed (log-normal) monthly totals of a common regional field with station noise, a
// seasonal cycle, regional dry months, a snowy season, multiplicative breaks (annual or of
// the snowy months only), outliers, gaps and late starters; and the writer of their station
// files.
#include <cmath>
#include <cstdio>
#include <fstream>

#include "support/synth.h"

namespace homog::test {

bool synthSnowyMonth(const SynthPrecipSetup& setup, int m) {
  const int f = setup.firstSnowy, l = setup.lastSnowy;
  if (f > 12) return false;
  return f <= l ? (m >= f && m <= l) : (m >= f || m <= l);
}

SynthPrecipNetwork makeSynthPrecipNetwork(const SynthPrecipSetup& setup) {
  SynthPrecipNetwork net;
  net.setup = setup;
  const int ns = setup.ns, ny = setup.ny;
  net.truth = Real3::ones(ns, ny, 12);
  net.observed = Real3::ones(ns, ny, 12);
  SynthNormal rnd(setup.seed);

  std::vector<double> regional(static_cast<std::size_t>(ny) * 12);
  for (auto& r : regional) r = setup.regionalSd * rnd();
  // Dry months are regional: the whole network gets a small fraction of its usual total
  // (about 5 %), and about half of the stations record nothing. They have a stream of their
  // own, so that the dry rate changes no other value of the network.
  std::vector<double> dryness(static_cast<std::size_t>(ny) * 12, 0.0);
  SynthNormal dryDraw(setup.seed ^ 0x5eedd27u);
  for (std::size_t i = 0; i < dryness.size(); ++i) {
    const int m = static_cast<int>(i % 12) + 1;
    const bool dry = dryDraw.uniform() < setup.dryRate * (m == 8 ? 3.0 : 1.0);
    const double factor = std::exp(-3.0 + 0.4 * dryDraw());
    if (dry) dryness[i] = factor;
  }
  net.names.assign(static_cast<std::size_t>(ns) + 1, "");
  for (int s = 1; s <= ns; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "Precip_%02d", s);
    net.names[static_cast<std::size_t>(s)] = name;
    const double level = setup.meanMm * std::exp(0.2 * rnd());
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const bool snowy = synthSnowyMonth(setup, m);
        const double cycle = 1.0 + setup.seasonalAmp * std::cos(6.283185307179586 * (m - 7) / 12.0);
        const double noise = setup.localSd * (snowy ? 1.5 : 1.0) * rnd();
        const std::size_t i = static_cast<std::size_t>((y - 1) * 12 + m - 1);
        const double usual = level * cycle * (snowy ? 0.7 : 1.0);
        double v = usual * std::exp(regional[i] + noise);
        const bool nothing = rnd.uniform() < 0.5;
        if (dryness[i] > 0.0) v = nothing ? 0.0 : usual * dryness[i] * std::exp(noise);
        net.truth(s, y, m) = static_cast<float>(std::round(v * 10.0) / 10.0);
        net.observed(s, y, m) = net.truth(s, y, m);
      }
    }
  }
  for (const SynthPrecipBreak& b : setup.breaks) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const bool later = y > b.year || (y == b.year && m > b.month);
        if (later && (!b.snowyOnly || synthSnowyMonth(setup, m))) {
          float& v = net.observed(b.station, y, m);
          v = std::round(v * b.factor * 10.0f) / 10.0f;
        }
      }
    }
  }
  for (const SynthPrecipOutlier& o : setup.outliers) {
    float& v = net.observed(o.station, o.year, o.month);
    v = std::round(v * o.factor * 10.0f) / 10.0f;
  }
  for (int s = 1; s <= ns; ++s) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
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

void writePrecipFiles(const SynthPrecipNetwork& net, const std::string& network, const std::string& suffix) {
  const Format rec("(I4,12F8.1)");
  for (int s = 1; s <= net.setup.ns; ++s) {
    std::ofstream f(stationFileName(network, s, suffix));
    f << net.names[static_cast<std::size_t>(s)] << '\n';
    for (int y = 1; y <= net.setup.ny; ++y) {
      std::vector<FmtItem> items{net.setup.firstYear + y - 1};
      for (int m = 1; m <= 12; ++m) items.emplace_back(net.observed(s, y, m));
      f << rec.write(items) << '\n';
    }
  }
}

}  // namespace homog::test
