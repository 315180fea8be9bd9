// talvep3 end to end on synthetic precipitation networks in both season modes: the result
// files, the outliers and breaks found at their inserted positions, homogenized totals
// closer to the truth than the raw ones, the run without coherence and a fatal stop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

using test::SynthPrecipBreak;
using test::SynthPrecipSetup;

// 10 stations, 80 years, snowy November to March, breaks of 25 % or more.
SynthPrecipSetup brokenNetwork(bool snowyBreak) {
  SynthPrecipSetup setup;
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
std::string dialogue(const SynthPrecipSetup& setup, const std::string& name, int first, int last) {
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

void checkRun(const SynthPrecipSetup& setup, int mode) {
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

// A network of ns stations and ny years from firstYear whose months (station, year, month)
// for which gap holds are missing.
test::SynthPrecipNetwork gappedNetwork(int ns, int ny, int firstYear, unsigned seed,
                                       const std::function<bool(int, int, int)>& gap) {
  SynthPrecipSetup setup;
  setup.ns = ns;
  setup.ny = ny;
  setup.firstYear = firstYear;
  setup.seed = seed;
  auto net = test::makeSynthPrecipNetwork(setup);
  for (int s = 1; s <= ns; ++s)
    for (int y = 1; y <= ny; ++y)
      for (int m = 1; m <= 12; ++m)
        if (gap(s, y, m)) net.observed(s, y, m) = kMissing;
  return net;
}

TEST(Talvep3Run, NetworkWithoutCoherence) {
  test::TempDir dir;
  // Stations 1 and 2 observe the first half, 3 to 5 the second: never 4 stations at once.
  const auto net = gappedNetwork(5, 60, 1901, 8, [](int s, int y, int) { return (s <= 2) != (y <= 30); });
  ASSERT_EQ(runTalvep3(net, "NOCOH", "NOCOH\n5\n1901\n60\n0\nY\nY\nY\n"), 0) << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"), test::kNoCoherenceNotice);
  // The first half is not kept (only 2 stations): stations 1 and 2 have no station period.
  const auto brk = test::splitLines(test::readFile("NOCOHbrk.txt"));
  ASSERT_EQ(brk.size(), 10u);
  EXPECT_EQ(brk[0].substr(0, 31), "  1     0-   0     0-   0  -1  ");
  EXPECT_EQ(brk[4].substr(0, 31), "  3  1931-1960     0-   0  -1  ");
  EXPECT_TRUE(test::fileExists("NOCOH05t.txt"));
  EXPECT_TRUE(test::fileExists("NOCOH05j.txt"));
}

// Every station misses September to December: no network year has more than 2 stations
// with more than 8 present months, so there is no kept year and no station period. The final
// gap filling still fills every missing month, from no neighbour: 2.71828 raised to the
// climatology 0, i.e. 1.0, coded 8 (kept in j, as the completed series is requested); the
// months lie outside any homogenized period, so s and t print -999.9. Observed months print
// as read with code 0. Both season modes (first snowy month 0: none).
class Talvep3WithoutKeptYears : public testing::TestWithParam<int> {};

TEST_P(Talvep3WithoutKeptYears, FillsTheMissingMonths) {
  test::TempDir dir;
  const auto net = gappedNetwork(4, 20, 1951, 91, [](int, int, int m) { return m >= 9; });
  const SynthPrecipSetup& setup = net.setup;
  ASSERT_EQ(runTalvep3(net, "KZERO", dialogue(setup, "KZERO", GetParam(), 3)), 0) << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"), test::kNoCoherenceNotice);
  for (int s = 1; s <= 4; ++s) {
    const auto series = [&](const char* letter) {
      return test::readSeriesFile(stationFileName("KZERO", s, letter), setup.ny);
    };
    const Real2 sv = series("s.txt"), t = series("t.txt"), h = series("h.txt"), j = series("j.txt");
    for (int y = 1; y <= setup.ny; ++y)
      for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(::testing::Message() << "station " << s << ", " << y << " " << m);
        const bool observed = m <= 8;
        EXPECT_NEAR(h(y, m), observed ? net.observed(s, y, m) : 1.0f, 0.051f);
        EXPECT_NEAR(t(y, m), observed ? net.observed(s, y, m) : kMissing, 0.051f);
        EXPECT_NEAR(sv(y, m), observed ? net.observed(s, y, m) : kMissing, 0.051f);
        EXPECT_EQ(j(y, m), observed ? 0.0f : 8.0f);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(SeasonModes, Talvep3WithoutKeptYears, testing::Values(0, 11));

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

// A station file without a readable station-name item stops the run with a run-time error
// that says what is wrong with the file (status 2), and no "Error message.txt".
TEST(Talvep3Run, StationFileWithoutNameItemIsARunTimeError) {
  const auto net = test::makeSynthPrecipNetwork(brokenNetwork(false));
  const struct {
    const char* what;
    std::function<void()> edit;
    const char* stderrText;
  } cases[] = {
      {"missing", [] { std::filesystem::remove("PNAME03.txt"); },
       "run-time error: the station file \"PNAME03.txt\" does not exist\n"},
      {"a folder of that name", [] {
         std::filesystem::remove("PNAME03.txt");
         std::filesystem::create_directory("PNAME03.txt");
       }, "run-time error: cannot open the station file \"PNAME03.txt\"\n"},
      {"empty", [] { test::writeFile("PNAME03.txt", ""); },
       "run-time error: the station file \"PNAME03.txt\" has no station-name record\n"},
      {"name line past the record bound",
       [] { test::writeFile("PNAME03.txt", std::string(kMaxRecordLength + 1, 'n') + "\n" + test::readFile("PNAME03.txt")); },
       "run-time error: the station-name line of \"PNAME03.txt\" is longer than 1048576 characters\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::writePrecipFiles(net, "PNAME");
    test::writeExampleAttab();
    c.edit();
    EXPECT_EQ(test::runBuilt("talvep3", "PNAME\n10\n1921\n80\n0\nY\nY\nY\n"), 2);
    EXPECT_EQ(test::readFile(".stderr"), c.stderrText);
    EXPECT_FALSE(test::fileExists("Error message.txt"));
    EXPECT_FALSE(test::fileExists("PNAMEbrk.txt"));
  }
}

}  // namespace
}  // namespace homog
