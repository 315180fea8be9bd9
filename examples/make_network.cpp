// make_network: writes a synthetic network into the current directory: the station files
// (monthly NAMEss.txt, daily NAMEssd.txt), and in the folder "truth" the true homogeneous
// series (NAMEsstrue.txt, NAMEssdtrue.txt) in the same layout and "inserted.txt" listing the
// inserted breaks, outliers and short-term inhomogeneities.
//   make_network                      the example temperature network EXMPL (10 stations,
//                                     1921-2000)
//   make_network NAME NS NY FIRST SEED [SHORT]
//                                     a temperature network of NS stations and NY years with
//                                     random breaks, outliers, gaps and late starters (every
//                                     tenth station) (for benchmarks and pinned results); with
//                                     SHORT also that many short-term inhomogeneities at random
//                                     stations: 3 to 12 months shifted by 0.6 to 1.2 degrees
//                                     either way
//   make_network precipitation [NAME NS NY FIRST SEED]
//                                     the same for precipitation, with the snowy season
//                                     November to March and multiplicative breaks (some of
//                                     the snowy months only): the example network PRECP
//                                     (10 stations, 1921-2000) or a random one
//   make_network precipitation-daily [NAME NS NY FIRST SEED]
//                                     daily precipitation files NAMEssd.txt with dry days,
//                                     the snowy season November to March and multiplicative
//                                     breaks: the example network PRCPD (8 stations,
//                                     1961-2000) or a random one; the true daily series in
//                                     "truth" as NAMEssd.txt
//   make_network daily [NAME NS NY FIRST SEED [SHORT]]
//                                     daily temperature with breaks from a day on: the
//                                     example network EXDAY (8 stations, 1981-2010) or a
//                                     random one; with SHORT also that many short-term
//                                     inhomogeneities (20 to 150 days from a day on shifted by
//                                     1.5 to 3.0 degrees either way) and that many spikes
//                                     (single days 45 to 65 degrees off either way, gross
//                                     errors that make their month an outlier) at random
//                                     stations
//   make_network combined [CODE NS NY FIRST SEED]
//                                     combined daily files CODEss.txt of seriesconv (per day
//                                     year, month, day, PR, Tx, Tn; CODE 3 characters): the
//                                     example CMB (5 stations, 1991-2000, station 5 from
//                                     1993) or a random one
// SHORT draws its inserts from a random stream of their own: without it a network is the same
// as before, with it the other inserts stay where they are (the spikes are listed with the
// outliers).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "support/synth.h"

using homog::test::SynthBreak;
using homog::test::SynthDailyBreak;
using homog::test::SynthDailyOutlier;
using homog::test::SynthDailySetup;
using homog::test::SynthDailyShortTerm;
using homog::test::SynthOutlier;
using homog::test::SynthPrecipBreak;
using homog::test::SynthPrecipDailySetup;
using homog::test::SynthPrecipOutlier;
using homog::test::SynthPrecipSetup;
using homog::test::SynthSetup;
using homog::test::SynthShortTerm;

namespace {

// A network of the generator: the settings, how its files are written, the list of what
// was inserted.
template <class Settings>
struct Generated {
  std::string name;
  Settings setup;
  std::ostringstream inserted;
};

// Size, first year and seed of a random network from NAME NS NY FIRST SEED [SHORT]; a random
// pick in lo..hi drawn from the seed, the short-term inserts' picks from a stream of their own.
template <class Settings>
bool fromArguments(int argc, char** argv, Generated<Settings>& s) {
  if (argc < 5) return false;
  s.name = argv[0];
  s.setup.ns = std::atoi(argv[1]);
  s.setup.ny = std::atoi(argv[2]);
  s.setup.firstYear = std::atoi(argv[3]);
  s.setup.seed = static_cast<unsigned>(std::atoi(argv[4]));
  return true;
}
int shortCount(int argc, char** argv) { return argc == 6 ? std::atoi(argv[5]) : 0; }
struct Pick {
  explicit Pick(unsigned seed) : gen(seed + 1) {}
  int operator()(int lo, int hi) { return lo + static_cast<int>(gen() % static_cast<unsigned>(hi - lo + 1)); }
  // A size of lo..hi tenths, either sign (the sign drawn first).
  float tenths(int lo, int hi) {
    const int sign = (*this)(0, 1) == 0 ? -1 : 1;
    return 0.1f * static_cast<float>(sign * (*this)(lo, hi));
  }
  std::mt19937 gen;
};
constexpr unsigned kShortTermStream = 0x5bd1e995u;  // seed ^ this: the short-term inserts' stream

// Late starters of a random network: every tenth station starts in a year drawn from the 10th
// to the 10th + a third of the period; its file still holds every year, -999.9 before.
void lateStarters(Pick& pick, int ns, int ny, std::vector<std::pair<int, int>>& lateStarts) {
  for (int st = 10; st <= ns; st += 10) lateStarts.push_back({st, pick(10, 10 + ny / 3)});
}

// Writes the station files, then in "truth" the true series and the list.
template <class Net, class Writer>
int writeNetwork(const std::string& name, const Net& net, const std::string& inserted, const std::string& trueTag,
                 Writer write) {
  write(net, name, ".txt");
  std::filesystem::create_directories("truth");
  std::filesystem::current_path("truth");
  auto truth = net;
  truth.observed = net.truth;
  for (int s = 1; s <= net.setup.ns; ++s) truth.names[static_cast<std::size_t>(s)] += trueTag;
  write(truth, name, "true.txt");
  std::ofstream("inserted.txt") << inserted;
  return 0;
}

int temperature(int argc, char** argv) {
  Generated<SynthSetup> s{"EXMPL", {}, {}};
  SynthSetup& setup = s.setup;
  if (fromArguments(argc, argv, s)) {
    Pick pick(setup.seed);
    for (int st = 1; st <= setup.ns; ++st) {
      const int nb = pick(0, 3);
      for (int b = 0; b < nb; ++b) {
        setup.breaks.push_back({st, pick(5, setup.ny - 5), pick(1, 12), 0.1f * static_cast<float>(pick(-12, 12)),
                               0.1f * static_cast<float>(pick(-8, 8))});
      }
      for (int o = 0; o < 2; ++o) setup.outliers.push_back({st, pick(1, setup.ny), pick(1, 12), 4.0f});
    }
    lateStarters(pick, setup.ns, setup.ny, setup.lateStarts);
    setup.missingRate = 0.01;
    Pick shortPick(setup.seed ^ kShortTermStream);
    for (int k = 0; k < shortCount(argc, argv); ++k) {
      const int st = shortPick(1, setup.ns), year = shortPick(5, setup.ny - 5), month = shortPick(1, 12),
                months = shortPick(3, 12);
      setup.shortTerms.push_back({st, year, month, months, shortPick.tenths(6, 12)});
    }
  } else {
    setup.ns = 10;
    setup.ny = 80;
    setup.firstYear = 1921;
    setup.seed = 2026;
    setup.breaks = {{2, 30, 6, 1.2f, 0.0f},  {4, 55, 12, 0.0f, 1.6f}, {5, 20, 3, -1.0f, 0.8f},
                   {7, 48, 9, 0.9f, -0.9f}, {9, 65, 12, -1.4f, 0.0f}};
    setup.outliers = {{1, 12, 7, 4.5f}, {3, 40, 1, -5.0f}, {8, 70, 10, 4.0f}};
    setup.missingRate = 0.005;
    setup.lateStarts = {{6, 25}};
  }
  std::ostringstream& list = s.inserted;
  list << "station year month annual seasonal (break after the month)\n";
  for (const SynthBreak& b : setup.breaks)
    list << b.station << ' ' << setup.firstYear - 1 + b.year << ' ' << b.month << ' ' << b.annual << ' '
         << b.seasonal << '\n';
  list << "station year month size (outlier)\n";
  for (const SynthOutlier& o : setup.outliers)
    list << o.station << ' ' << setup.firstYear - 1 + o.year << ' ' << o.month << ' ' << o.size << '\n';
  if (!setup.shortTerms.empty()) list << "station year month months size (short-term shift from the month on)\n";
  for (const SynthShortTerm& t : setup.shortTerms)
    list << t.station << ' ' << setup.firstYear - 1 + t.year << ' ' << t.month << ' ' << t.months << ' ' << t.size
         << '\n';
  if (s.name.size() != 5) return 3;
  return writeNetwork(s.name, homog::test::makeSynthNetwork(setup), list.str(), " (true series)",
                      homog::test::writeMonthlyFiles);
}

int precipitation(int argc, char** argv) {
  Generated<SynthPrecipSetup> s{"PRECP", {}, {}};
  SynthPrecipSetup& setup = s.setup;
  setup.firstSnowy = 11;
  setup.lastSnowy = 3;
  if (fromArguments(argc, argv, s)) {
    Pick pick(setup.seed);
    for (int st = 1; st <= setup.ns; ++st) {
      const int nb = pick(0, 3);
      for (int b = 0; b < nb; ++b) {
        const float f = 1.0f + 0.05f * static_cast<float>(pick(-6, 8));
        setup.breaks.push_back({st, pick(5, setup.ny - 5), pick(1, 12), f, pick(0, 3) == 0});
      }
      for (int o = 0; o < 2; ++o) setup.outliers.push_back({st, pick(1, setup.ny), pick(1, 12), 4.0f});
    }
    lateStarters(pick, setup.ns, setup.ny, setup.lateStarts);
    setup.missingRate = 0.01;
  } else {
    setup.ns = 10;
    setup.ny = 80;
    setup.firstYear = 1921;
    setup.seed = 2027;
    setup.breaks = {{2, 30, 6, 1.35f, false}, {4, 55, 12, 0.72f, false}, {5, 20, 3, 1.3f, false},
                    {7, 48, 9, 1.5f, true},   {9, 65, 12, 0.7f, false}};
    setup.outliers = {{1, 12, 7, 4.0f}, {3, 40, 5, 3.5f}, {8, 70, 10, 4.0f}};
    setup.missingRate = 0.005;
    setup.lateStarts = {{6, 25}};
  }
  std::ostringstream& list = s.inserted;
  list << "station year month factor snowy-months-only (break after the month)\n";
  for (const SynthPrecipBreak& b : setup.breaks)
    list << b.station << ' ' << setup.firstYear - 1 + b.year << ' ' << b.month << ' ' << b.factor << ' '
         << (b.snowyOnly ? 1 : 0) << '\n';
  list << "station year month factor (outlier)\n";
  for (const SynthPrecipOutlier& o : setup.outliers)
    list << o.station << ' ' << setup.firstYear - 1 + o.year << ' ' << o.month << ' ' << o.factor << '\n';
  if (s.name.size() != 5) return 3;
  return writeNetwork(s.name, homog::test::makeSynthPrecipNetwork(setup), list.str(), "_true",
                      homog::test::writePrecipFiles);
}

int precipitationDaily(int argc, char** argv) {
  Generated<SynthPrecipDailySetup> s{"PRCPD", {}, {}};
  SynthPrecipDailySetup& setup = s.setup;
  setup.firstSnowy = 11;
  setup.lastSnowy = 3;
  if (fromArguments(argc, argv, s)) {
    Pick pick(setup.seed);
    for (int st = 1; st <= setup.ns; ++st) {
      const int nb = pick(0, 2);
      for (int b = 0; b < nb; ++b) {
        const float f = 1.0f + 0.05f * static_cast<float>(pick(-6, 8));
        setup.breaks.push_back({st, pick(5, setup.ny - 5), pick(1, 12), f, false});
      }
      // One station in five has an outlying day: 150 to 300 mm added.
      if (st % 5 == 2)
        setup.outliers.push_back({st, pick(1, setup.ny), pick(1, 12), pick(1, 28), 50.0f * static_cast<float>(pick(3, 6))});
    }
    lateStarters(pick, setup.ns, setup.ny, setup.lateStarts);
    setup.missingDayRate = 0.003;
    setup.missingMonthRate = 0.003;
  } else {
    setup.ns = 8;
    setup.ny = 40;
    setup.firstYear = 1961;
    setup.seed = 2028;
    setup.breaks = {{2, 15, 6, 1.35f, false}, {4, 25, 12, 0.72f, false}, {6, 10, 3, 1.3f, false},
                    {7, 30, 9, 0.75f, false}};
    setup.outliers = {{1, 12, 7, 14, 250.0f}, {3, 22, 5, 9, 200.0f}, {8, 34, 10, 3, 300.0f}};
    setup.missingDayRate = 0.003;
    setup.missingMonthRate = 0.003;
    setup.lateStarts = {{5, 8}};
  }
  std::ostringstream& list = s.inserted;
  list << "station year month factor (break after the month)\n";
  for (const SynthPrecipBreak& b : setup.breaks)
    list << b.station << ' ' << setup.firstYear - 1 + b.year << ' ' << b.month << ' ' << b.factor << '\n';
  if (!setup.outliers.empty()) list << "station year month day mm-added (outlier)\n";
  for (const SynthDailyOutlier& o : setup.outliers)
    list << o.station << ' ' << setup.firstYear - 1 + o.year << ' ' << o.month << ' ' << o.day << ' ' << o.size
         << '\n';
  if (s.name.size() != 5) return 3;
  const auto net = homog::test::makeSynthPrecipDailyNetwork(setup);
  homog::test::writeDailyFiles(net.days, s.name, 10);
  std::filesystem::create_directories("truth");
  std::filesystem::current_path("truth");
  auto truth = net.days;
  truth.observed = net.days.truth;
  for (int st = 1; st <= setup.ns; ++st) truth.names[static_cast<std::size_t>(st)] += "_true";
  homog::test::writeDailyFiles(truth, s.name, 10);
  std::ofstream("inserted.txt") << list.str();
  return 0;
}

int daily(int argc, char** argv) {
  Generated<SynthDailySetup> s{"EXDAY", {}, {}};
  SynthDailySetup& setup = s.setup;
  if (fromArguments(argc, argv, s)) {
    Pick pick(setup.seed);
    for (int st = 1; st <= setup.ns; ++st) {
      const int nb = pick(0, 3);
      for (int b = 0; b < nb; ++b) {
        setup.breaks.push_back({st, pick(5, setup.ny - 5), pick(1, 12), pick(1, 28),
                                0.1f * static_cast<float>(pick(-12, 12)), 0.1f * static_cast<float>(pick(-8, 8))});
      }
      for (int o = 0; o < 2; ++o) setup.outliers.push_back({st, pick(1, setup.ny), pick(1, 12), pick(1, 28), 8.0f});
    }
    lateStarters(pick, setup.ns, setup.ny, setup.lateStarts);
    setup.missingDayRate = 0.002;
    Pick shortPick(setup.seed ^ kShortTermStream);
    for (int k = 0; k < shortCount(argc, argv); ++k) {
      const int st = shortPick(1, setup.ns), year = shortPick(5, setup.ny - 5), month = shortPick(1, 12),
                day = shortPick(1, 28), days = shortPick(20, 150);
      setup.shortTerms.push_back({st, year, month, day, days, shortPick.tenths(15, 30)});
    }
    for (int k = 0; k < shortCount(argc, argv); ++k) {
      const int st = shortPick(1, setup.ns), year = shortPick(1, setup.ny), month = shortPick(1, 12),
                day = shortPick(1, 28);
      setup.outliers.push_back({st, year, month, day, shortPick.tenths(450, 650)});
    }
  } else {
    setup.ns = 8;
    setup.ny = 30;
    setup.firstYear = 1981;
    setup.seed = 2027;
    setup.breaks = {{2, 10, 6, 15, 1.2f, 0.0f}, {4, 20, 3, 1, -1.0f, 0.6f}, {6, 24, 10, 20, 0.9f, -0.8f},
                    {7, 14, 8, 5, 0.0f, 1.5f}};
    setup.outliers = {{1, 6, 7, 10, 8.0f}, {5, 26, 1, 3, -9.0f}};
    setup.missingDayRate = 0.002;
    setup.lateStarts = {{8, 5}};
  }
  std::ostringstream& list = s.inserted;
  list << "station year month day annual seasonal (break from the day on)\n";
  for (const SynthDailyBreak& b : setup.breaks)
    list << b.station << ' ' << setup.firstYear - 1 + b.year << ' ' << b.month << ' ' << b.day << ' ' << b.annual
         << ' ' << b.seasonal << '\n';
  list << "station year month day size (outlier)\n";
  for (const SynthDailyOutlier& o : setup.outliers)
    list << o.station << ' ' << setup.firstYear - 1 + o.year << ' ' << o.month << ' ' << o.day << ' ' << o.size
         << '\n';
  if (!setup.shortTerms.empty()) list << "station year month day days size (short-term shift from the day on)\n";
  for (const SynthDailyShortTerm& t : setup.shortTerms)
    list << t.station << ' ' << setup.firstYear - 1 + t.year << ' ' << t.month << ' ' << t.day << ' ' << t.days
         << ' ' << t.size << '\n';
  if (s.name.size() != 5) return 3;
  return writeNetwork(s.name, homog::test::makeSynthDailyNetwork(setup), list.str(), " (true series)",
                      [](const auto& net, const std::string& name, const std::string& suffix) {
                        homog::test::writeDailyFiles(net, name, 31, "d" + suffix);
                      });
}

// Combined daily files: PR from the daily precipitation generator, Tx and Tn half a diurnal
// range (7 degrees in January, 13 in July) above and below the daily temperature
// generator's series. A day without temperature is left out; a day without precipitation
// has the PR -999.9.
int combined(int argc, char** argv) {
  std::string code = "CMB";
  SynthPrecipDailySetup pr = homog::test::synthPrecipDailySetup(5, 10, 2029, 1991);
  if (argc == 5) {
    code = argv[0];
    pr = homog::test::synthPrecipDailySetup(std::atoi(argv[1]), std::atoi(argv[2]),
                                           static_cast<unsigned>(std::atoi(argv[4])), std::atoi(argv[3]));
  } else {
    pr.lateStarts = {{5, 3}};
  }
  if (code.size() != 3) return 4;
  pr.missingDayRate = 0.003;
  SynthDailySetup t = homog::test::synthDailySetup(pr.ns, pr.ny, pr.seed + 1, pr.firstYear);
  t.missingDayRate = 0.003;
  t.lateStarts = pr.lateStarts;
  const auto rain = homog::test::makeSynthPrecipDailyNetwork(pr);
  const auto temp = homog::test::makeSynthDailyNetwork(t);
  for (int st = 1; st <= pr.ns; ++st) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d.txt", code.c_str(), st);
    std::ofstream f(name);
    for (int y = 1; y <= pr.ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const double half = 0.5 * (10.0 + 3.0 * std::cos(6.283185307179586 * (m - 7) / 12.0));
        for (int d = 1; d <= temp.ND(y, m); ++d) {
          const float p = rain.days.observed(st, y, m, d), mean = temp.observed(st, y, m, d);
          if (mean < -98.0f) continue;
          const auto around = [&](double shift) { return std::round((mean + shift) * 10.0) / 10.0; };
          char rec[96];
          std::snprintf(rec, sizeof rec, "%d %d %d %.1f %.1f %.1f\n", pr.firstYear - 1 + y, m, d,
                        p < -0.1f ? -999.9 : static_cast<double>(p), around(half), around(-half));
          f << rec;
        }
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc >= 2 ? argv[1] : "";
  const bool precip = kind == "precipitation", precipDaily = kind == "precipitation-daily",
             dailyNet = kind == "daily", combinedFiles = kind == "combined";
  const int n = precip || precipDaily || dailyNet || combinedFiles ? argc - 2 : argc - 1;
  const bool shortTerms = !precip && !precipDaily && !combinedFiles;
  if (n != 0 && n != 5 && !(n == 6 && shortTerms)) {
    std::fprintf(stderr,
                 "usage: make_network [daily] [NAME NS NY FIRST SEED [SHORT]]\n"
                 "       make_network precipitation | precipitation-daily [NAME NS NY FIRST SEED]\n"
                 "       make_network combined [CODE NS NY FIRST SEED]\n");
    return 2;
  }
  const int rc = precipDaily     ? precipitationDaily(n, argv + 2)
                 : precip        ? precipitation(n, argv + 2)
                 : dailyNet      ? daily(n, argv + 2)
                 : combinedFiles ? combined(n, argv + 2)
                                 : temperature(n, argv + 1);
  if (rc == 3) {
    std::fprintf(stderr, "the network name has five characters\n");
    return 2;
  }
  if (rc == 4) {
    std::fprintf(stderr, "the network code has three characters\n");
    return 2;
  }
  return rc;
}
