// talvep3 end to end on synthetic precipitation networks in both season modes: the result
// files, the outliers and breaks found at their inserted positions, homogenized totals
// closer to the truth than the raw ones, the run without coherence and a fatal stop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

using test::SynthPrecipBreak;
using test::SynthPrecipSpec;

// 10 stations, 80 years, snowy November to March, breaks of 25 % or more.
SynthPrecipSpec brokenNetwork(bool snowyBreak) {
  SynthPrecipSpec setup;
  setup.ns = 10;
  setup.ny = 80;
  setup.firstYear = 1921;
  setup.seed = 606;
  setup.firstSnowy = 11;
  setup.lastSnowy = 3;
  setup.breaks = {{2, 25, 6, 1.4f, false}, {5, 45, 12, 0.7f, false}, {8, 60, 3, 1.35f, false},
                  {9, 35, 9, 0.75f, false}};
  if (snowyBreak) setup.breaks.push_back({4, 50, 12, 1.5f, true});
  setup.outliers = {{3, 15, 7, 4.0f}, {6, 52, 10, 4.0f}};
  setup.missingRate = 0.003;
  setup.lateStarts = {{10, 12}};
  return setup;
}

// Dialogue: network, the snowy season (first 0: none), outlier filtering, every item.
std::string dialogue(const SynthPrecipSpec& setup, const std::string& name, int first, int last) {
  std::ostringstream d;
  d << name << "\n" << setup.ns << "\n" << setup.firstYear << "\n" << setup.ny << "\n" << first << "\n";
  if (first != 0) d << last << "\n";
  d << "Y\nY\nN\n";
  for (int i = 0; i < 7; ++i) d << "Y\n";
  d << "Y\n";
  return d.str();
}

int runTalvep3(const test::SynthPrecipNetwork& net, const std::string& name, const std::string& dialogue) {
  test::writePrecipFiles(net, name);
  test::writeExampleAttab();
  return test::runBuilt("talvep3", dialogue);
}

void checkRun(const SynthPrecipSpec& setup, int mode) {
  test::TempDir dir;
  const auto net = test::makeSynthPrecipNetwork(setup);
  const std::string name = "PRUN" + std::to_string(mode);
  ASSERT_EQ(runTalvep3(net, name, mode == 2 ? dialogue(setup, name, 11, 3) : dialogue(setup, name, 0, 0)), 0)
      << test::readFile("Error message.txt");
  EXPECT_TRUE(test::readFile("Control message.txt").ends_with("\n " + name + " homogenisation has been completed.\n"));
  for (const char* letter : {"s", "t", "h", "j", "m"}) {
    EXPECT_TRUE(test::fileExists(stationFileName(name, 1, std::string(letter) + ".txt"))) << letter;
  }
  EXPECT_TRUE(test::fileExists(name + "r1.dat"));

  // The inserted outliers are listed, the regional dry months are not.
  std::vector<std::array<int, 3>> inserted;
  for (const test::SynthPrecipOutlier& o : setup.outliers)
    inserted.push_back({o.station, setup.firstYear - 1 + o.year, o.month});
  test::expectListedOutliers(name + "brk.txt", inserted, setup.ns, setup.firstYear,
                             [&](int s, int y, int m) { return net.observed(s, y, m); });

  // At least 3 of every 4 inserted breaks listed within a year of their position.
  const auto found = test::listedBreaks(name + "brk.txt", setup.ns, setup.firstYear, mode);
  const int hits = test::breaksWithinAYear(found, setup.breaks);
  EXPECT_GE(4 * hits, 3 * static_cast<int>(setup.breaks.size())) << hits << " of " << setup.breaks.size();

  // The homogenized totals of the stations with breaks: relative error at least halved.
  for (const SynthPrecipBreak& b : setup.breaks) {
    Real2 raw = Real2::ones(setup.ny, 12);
    for (int y = 1; y <= setup.ny; ++y)
      for (int m = 1; m <= 12; ++m) raw(y, m) = net.observed(b.station, y, m);
    const Real2 hom = test::readSeriesFile(stationFileName(name, b.station, "s.txt"), setup.ny);
    const float before = test::relativeError(raw, net.truth, b.station, setup.ny);
    const float after = test::relativeError(hom, net.truth, b.station, setup.ny);
    EXPECT_LT(after, 0.5f * before) << "station " << b.station << ": " << before << " -> " << after;
  }
}

TEST(Talvep3Run, AnnualSeries) { checkRun(brokenNetwork(false), 1); }

TEST(Talvep3Run, OrdinaryAndSnowySeasonSeries) { checkRun(brokenNetwork(true), 2); }

TEST(Talvep3Run, NetworkWithoutCoherence) {
  test::TempDir dir;
  SynthPrecipSpec setup;
  setup.ns = 5;
  setup.ny = 60;
  setup.firstYear = 1901;
  setup.seed = 8;
  auto net = test::makeSynthPrecipNetwork(setup);
  // Stations 1 and 2 observe the first half, 3 to 5 the second: never 4 stations at once.
  for (int s = 1; s <= 5; ++s)
    for (int y = 1; y <= 60; ++y)
      for (int m = 1; m <= 12; ++m)
        if ((s <= 2) != (y <= 30)) net.observed(s, y, m) = kMissing;
  ASSERT_EQ(runTalvep3(net, "NOCOH", "NOCOH\n5\n1901\n60\n0\nY\nY\nY\n"), 0) << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"),
            "\n  There is no enough spatial-temporal coherence,\n  therefore homogenisation has not been done.\n");
  // The first half is not kept (only 2 stations): stations 1 and 2 have no station period.
  const auto brk = test::splitLines(test::readFile("NOCOHbrk.txt"));
  ASSERT_EQ(brk.size(), 10u);
  EXPECT_EQ(brk[0].substr(0, 31), "  1     0-   0     0-   0  -1  ");
  EXPECT_EQ(brk[4].substr(0, 31), "  3  1931-1960     0-   0  -1  ");
  EXPECT_TRUE(test::fileExists("NOCOH05t.txt"));
  EXPECT_TRUE(test::fileExists("NOCOH05j.txt"));
}

TEST(Talvep3Run, FatalStopOfAStage) {
  test::TempDir dir;
  const auto net = test::makeSynthPrecipNetwork(brokenNetwork(false));
  test::writePrecipFiles(net, "PSTOP");
  test::writeFile("PSTOP03.txt", test::readFile("PSTOP03.txt") + "2001 1 2 3 4 5 6 7 8 9 10 11 12\n");
  test::writeExampleAttab();
  EXPECT_EQ(test::runBuilt("talvep3", "PSTOP\n10\n1921\n80\n0\nY\nY\nY\n"), 1);
  EXPECT_EQ(test::readFile("Error message.txt"), "  Longer file than expected, series : 3\n");
  EXPECT_FALSE(test::fileExists("Control message.txt"));
  EXPECT_FALSE(test::fileExists("PSTOPbrk.txt"));
}

}  // namespace
}  // namespace homog
