// make_network: writes a synthetic monthly temperature network into the current directory:
// the station files NAMEss.txt, and in the folder "truth" the true homogeneous series
// NAMEsstrue.txt in the same layout and "inserted.txt" listing the inserted breaks and
// outliers.
//   make_network                      the example network EXMPL (10 stations, 1921-2000)
//   make_network NAME NS NY FIRST SEED a network of NS stations and NY years with random
//                                     breaks, outliers and gaps (for benchmarks)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/synth.h"

using homog::test::SynthBreak;
using homog::test::SynthOutlier;
using homog::test::SynthSpec;

int main(int argc, char** argv) {
  std::string name = "EXMPL";
  SynthSpec setup;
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
        setup.breaks.push_back({s, pick(5, setup.ny - 5), pick(1, 12), 0.1f * static_cast<float>(pick(-12, 12)),
                               0.1f * static_cast<float>(pick(-8, 8))});
      }
      for (int o = 0; o < 2; ++o) setup.outliers.push_back({s, pick(1, setup.ny), pick(1, 12), 4.0f});
    }
    setup.missingRate = 0.01;
  } else if (argc == 1) {
    setup.ns = 10;
    setup.ny = 80;
    setup.firstYear = 1921;
    setup.seed = 2026;
    setup.breaks = {{2, 30, 6, 1.2f, 0.0f},  {4, 55, 12, 0.0f, 1.6f}, {5, 20, 3, -1.0f, 0.8f},
                   {7, 48, 9, 0.9f, -0.9f}, {9, 65, 12, -1.4f, 0.0f}};
    setup.outliers = {{1, 12, 7, 4.5f}, {3, 40, 1, -5.0f}, {8, 70, 10, 4.0f}};
    setup.missingRate = 0.005;
    setup.lateStarts = {{6, 25}};
  } else {
    std::fprintf(stderr, "usage: make_network [NAME NS NY FIRST SEED]\n");
    return 2;
  }
  if (name.size() != 5) {
    std::fprintf(stderr, "the network name has five characters\n");
    return 2;
  }
  const auto net = homog::test::makeSynthNetwork(setup);
  homog::test::writeMonthlyFiles(net, name);
  std::filesystem::create_directories("truth");
  std::filesystem::current_path("truth");
  auto truth = net;
  truth.observed = net.truth;
  for (int s = 1; s <= setup.ns; ++s) truth.names[static_cast<std::size_t>(s)] += " (true series)";
  homog::test::writeMonthlyFiles(truth, name, "true.txt");
  std::ofstream list("inserted.txt");
  list << "station year month annual seasonal (break after the month)\n";
  for (const SynthBreak& b : setup.breaks)
    list << b.station << ' ' << setup.firstYear - 1 + b.year << ' ' << b.month << ' ' << b.annual << ' '
         << b.seasonal << '\n';
  list << "station year month size (outlier)\n";
  for (const SynthOutlier& o : setup.outliers)
    list << o.station << ' ' << setup.firstYear - 1 + o.year << ' ' << o.month << ' ' << o.size << '\n';
  return 0;
}
