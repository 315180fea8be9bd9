// make_precip_network: writes a synthetic monthly precipitation network into the current
// directory: the station files NAMEss.txt, and in the folder "truth" the true homogeneous
// series NAMEsstrue.txt in the same layout and "inserted.txt" listing the inserted breaks
// and outliers.
//   make_precip_network                      the example network PRECP (10 stations,
//                                            1921-2000, snowy season November to March)
//   make_precip_network NAME NS NY FIRST SEED a network of NS stations and NY years with a
//                                            snowy season November to March and random
//                                            multiplicative breaks, outliers and gaps
//                                            (for benchmarks)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/synth.h"

using homog::test::SynthPrecipBreak;
using homog::test::SynthPrecipOutlier;
using homog::test::SynthPrecipSpec;

int main(int argc, char** argv) {
  std::string name = "PRECP";
  SynthPrecipSpec setup;
  setup.firstSnowy = 11;
  setup.lastSnowy = 3;
  if (argc == 6) {
    name = argv[1];
    setup.ns = std::atoi(argv[2]);
    setup.ny = std::atoi(argv[3]);
    setup.firstYear = std::atoi(argv[4]);
    setup.seed = static_cast<unsigned>(std::atoi(argv[5]));
    std::mt19937 gen(setup.seed + 1);
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(gen() % static_cast<unsigned>(hi - lo + 1)); };
    for (int s = 1; s <= setup.ns; ++s) {
      const int nb = pick(0, 3);
      for (int b = 0; b < nb; ++b) {
        const float f = 1.0f + 0.05f * static_cast<float>(pick(-6, 8));
        setup.breaks.push_back({s, pick(5, setup.ny - 5), pick(1, 12), f, pick(0, 3) == 0});
      }
      for (int o = 0; o < 2; ++o) setup.outliers.push_back({s, pick(1, setup.ny), pick(1, 12), 4.0f});
    }
    setup.missingRate = 0.01;
  } else if (argc == 1) {
    setup.ns = 10;
    setup.ny = 80;
    setup.firstYear = 1921;
    setup.seed = 2027;
    setup.breaks = {{2, 30, 6, 1.35f, false}, {4, 55, 12, 0.72f, false}, {5, 20, 3, 1.3f, false},
                    {7, 48, 9, 1.5f, true},   {9, 65, 12, 0.7f, false}};
    setup.outliers = {{1, 12, 7, 4.0f}, {3, 40, 5, 3.5f}, {8, 70, 10, 4.0f}};
    setup.missingRate = 0.005;
    setup.lateStarts = {{6, 25}};
  } else {
    std::fprintf(stderr, "usage: make_precip_network [NAME NS NY FIRST SEED]\n");
    return 2;
  }
  if (name.size() != 5) {
    std::fprintf(stderr, "the network name has five characters\n");
    return 2;
  }
  const auto net = homog::test::makeSynthPrecipNetwork(setup);
  homog::test::writePrecipFiles(net, name);
  std::filesystem::create_directories("truth");
  std::filesystem::current_path("truth");
  auto truth = net;
  truth.observed = net.truth;
  for (int s = 1; s <= setup.ns; ++s) truth.names[static_cast<std::size_t>(s)] += "_true";
  homog::test::writePrecipFiles(truth, name);
  for (int s = 1; s <= setup.ns; ++s) {
    const std::string from = homog::stationFileName(name, s, ".txt");
    std::filesystem::rename(from, homog::stationFileName(name, s, "true.txt"));
  }
  std::ofstream list("inserted.txt");
  list << "station year month factor snowy-months-only (break after the month)\n";
  for (const SynthPrecipBreak& b : setup.breaks)
    list << b.station << ' ' << setup.firstYear - 1 + b.year << ' ' << b.month << ' ' << b.factor << ' '
         << (b.snowyOnly ? 1 : 0) << '\n';
  list << "station year month factor (outlier)\n";
  for (const SynthPrecipOutlier& o : setup.outliers)
    list << o.station << ' ' << setup.firstYear - 1 + o.year << ' ' << o.month << ' ' << o.factor << '\n';
  return 0;
}
