// talvep3d end to end on synthetic daily precipitation networks in both season modes: the
// result files of the default package and of chosen items, the outliers and breaks found at
// their inserted positions, homogenized monthly totals closer to the truth than the raw
// ones, the run without coherence and a fatal stop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

using test::SynthPrecipBreak;
using test::SynthPrecipDailySetup;

// 8 stations, 40 years from firstYear, snowy November to March, four breaks of 25 % or more.
SynthPrecipDailySetup brokenNetwork(int firstYear) {
  SynthPrecipDailySetup setup = test::synthPrecipDailySetup(8, 40, 4711, firstYear);
  setup.firstSnowy = 11;
  setup.lastSnowy = 3;
  setup.breaks = {{2, 12, 6, 1.4f, false}, {4, 22, 12, 0.7f, false}, {6, 30, 3, 1.35f, false},
                  {7, 17, 9, 0.75f, false}};
  setup.outliers = {{3, 20, 2, 12, 300.0f}, {8, 33, 10, 2, 250.0f}};
  setup.missingDayRate = 0.003;
  setup.missingMonthRate = 0.003;
  setup.lateStarts = {{5, 6}};
  return setup;
}

std::string head(const SynthPrecipDailySetup& setup, const std::string& name, bool snowy) {
  std::ostringstream d;
  d << name << "\n" << setup.ns << "\n" << setup.firstYear << "\n" << setup.ny << "\n";
  d << (snowy ? "11\n3\n" : "0\n") << "Y\nY\n";
  return d.str();
}

// Monthly totals of the observed days of station s (-999.9 where a day is missing).
Real2 rawMonthly(const test::SynthPrecipDailyNetwork& net, int s) {
  const int ny = net.setup.ny;
  Real2 raw = Real2::ones(ny, 12);
  for (int y = 1; y <= ny; ++y)
    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      for (int d = 1; d <= net.days.ND(y, m); ++d) {
        const float v = net.days.observed(s, y, m, d);
        if (v < 0.0f) {
          sum = kMissing;
          break;
        }
        sum += v;
      }
      raw(y, m) = sum;
    }
  return raw;
}

// The inserted outliers listed, breaks listed within a year of the inserted ones (at least 3
// of 4), and the homogenized monthly totals (file `letter`) of the stations with breaks at
// most half as far from the truth as the raw ones.
void checkFound(const test::SynthPrecipDailyNetwork& net, const std::string& name, int records,
                const char* letter) {
  const SynthPrecipDailySetup& setup = net.setup;
  std::vector<std::array<int, 3>> inserted;
  for (const test::SynthDailyOutlier& o : setup.outliers)
    inserted.push_back({o.station, setup.firstYear - 1 + o.year, o.month});
  // Months are compared by their valid days (a month with at most 7 missing days may be
  // rescued).
  test::expectListedOutliers(name + "brk.txt", inserted, setup.ns, setup.firstYear, [&](int s, int y, int m) {
    float sum = 0.0f;
    int missing = 0;
    for (int d = 1; d <= net.days.ND(y, m); ++d) {
      const float v = net.days.observed(s, y, m, d);
      if (v < 0.0f) {
        ++missing;
      } else {
        sum += v;
      }
    }
    return missing > 7 ? kMissing : sum;
  });
  const auto found = test::listedBreaks(name + "brk.txt", setup.ns, setup.firstYear, records);
  const int hits = test::breaksWithinAYear(found, setup.breaks);
  EXPECT_GE(4 * hits, 3 * static_cast<int>(setup.breaks.size())) << hits << " of " << setup.breaks.size();
  for (const SynthPrecipBreak& b : setup.breaks) {
    const Real2 hom = test::readSeriesFile(stationFileName(name, b.station, letter + std::string(".txt")), setup.ny);
    const float before = test::relativeError(rawMonthly(net, b.station), net.truthMonthly, b.station, setup.ny);
    const float after = test::relativeError(hom, net.truthMonthly, b.station, setup.ny);
    EXPECT_LT(after, 0.5f * before) << "station " << b.station << ": " << before << " -> " << after;
  }
}

TEST(Talvep3dRun, SeasonModeTwoWithTheDefaultPackage) {
  test::TempDir dir;
  const auto net = test::makeSynthPrecipDailyNetwork(brokenNetwork(1961));
  test::writeDailyFiles(net.days, "DRUN2", 10);
  test::writeExampleAttab();
  ASSERT_EQ(test::runBuilt("talvep3d", head(net.setup, "DRUN2", true) + "Y\n"), 0)
      << test::readFile("Error message.txt");
  EXPECT_TRUE(test::readFile("Control message.txt").ends_with("\n DRUN2 homogenisation has been completed.\n"));
  for (const char* letter : {"v", "t", "j"}) EXPECT_TRUE(test::fileExists(stationFileName("DRUN2", 1, letter + std::string(".txt"))));
  for (const char* letter : {"u", "g", "s", "h", "i", "m", "n"})
    EXPECT_FALSE(test::fileExists(stationFileName("DRUN2", 1, letter + std::string(".txt")))) << letter;
  EXPECT_TRUE(test::fileExists("DRUN2r1.dat"));
  checkFound(net, "DRUN2", 2, "t");
}

TEST(Talvep3dRun, SeasonModeOneWithChosenItemsAcross1900) {
  test::TempDir dir;
  const auto net = test::makeSynthPrecipDailyNetwork(brokenNetwork(1881));
  test::writeDailyFiles(net.days, "DRUN1");
  test::writeExampleAttab();
  // Every item but 5 (t), one-column form; item 10 alone decides the r1 file.
  const std::string items = "N\nY\nY\nY\nY\nN\nY\nY\nY\nY\nY\nY\nY\n";
  ASSERT_EQ(test::runBuilt("talvep3d", head(net.setup, "DRUN1", false) + items), 0)
      << test::readFile("Error message.txt");
  EXPECT_TRUE(test::fileExists("DRUN1r1.dat"));
  EXPECT_FALSE(test::fileExists(stationFileName("DRUN1", 1, "t.txt")));
  for (const char* letter : {"u", "v", "g", "s", "h", "i", "j", "m", "n"})
    EXPECT_TRUE(test::fileExists(stationFileName("DRUN1", 1, letter + std::string(".txt")))) << letter;
  // February 1900 has 28 days, 1884 and 1904 have 29.
  const auto v = test::splitLines(test::readFile(stationFileName("DRUN1", 3, "v.txt")));
  for (const auto& [year, days] : {std::pair{1884, 29}, {1900, 28}, {1904, 29}}) {
    const std::size_t rec = 1 + static_cast<std::size_t>((year - 1881) * 12 + 1);
    EXPECT_EQ(v[rec].substr(0, 7), std::to_string(year) + "  2");
    EXPECT_EQ(v[rec].size(), 7u + 7u * static_cast<std::size_t>(days)) << year;
  }
  // The monthly series are the daily ones summed: s equals h where s is observed.
  const Real2 s = test::readSeriesFile(stationFileName("DRUN1", 4, "s.txt"), 40);
  const Real2 h = test::readSeriesFile(stationFileName("DRUN1", 4, "h.txt"), 40);
  int observed = 0;
  for (int y = 1; y <= 40; ++y)
    for (int m = 1; m <= 12; ++m)
      if (s(y, m) > -999.0f) {
        EXPECT_FLOAT_EQ(s(y, m), h(y, m));
        ++observed;
      }
  EXPECT_GT(observed, 400);
  checkFound(net, "DRUN1", 1, "h");
}

TEST(Talvep3dRun, NetworkWithoutCoherence) {
  test::TempDir dir;
  auto setup = test::synthPrecipDailySetup(5, 30, 8, 1901);
  auto net = test::makeSynthPrecipDailyNetwork(setup);
  // Stations 1 and 2 observe the first half, 3 to 5 the second: never 4 stations at once.
  for (int s = 1; s <= 5; ++s)
    for (int y = 1; y <= 30; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
          if ((s <= 2) != (y <= 15)) net.days.observed(s, y, m, d) = kMissing;
  test::writeDailyFiles(net.days, "NOCOD");
  test::writeExampleAttab();
  // Item 5 (t) without item 10: no r1 file.
  const std::string items = "N\nN\nN\nN\nN\nY\nN\nN\nN\nY\nN\nN\nY\n";
  ASSERT_EQ(test::runBuilt("talvep3d", "NOCOD\n5\n1901\n30\n0\nY\nY\n" + items), 0)
      << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"),
            "\n  There is no enough spatial-temporal coherence,\n  therefore homogenisation has not been done.\n");
  EXPECT_FALSE(test::fileExists("NOCODr1.dat"));
  EXPECT_TRUE(test::fileExists("NOCOD05t.txt"));
  const auto brk = test::splitLines(test::readFile("NOCODbrk.txt"));
  ASSERT_EQ(brk.size(), 10u);
  EXPECT_EQ(brk[0].substr(0, 31), "  1     0-   0     0-   0  -1  ");
}

// Every station misses one day in each of January to April: no month of those is complete,
// no network year has more than 2 stations with more than 8 complete months, so there is no
// kept year and no station period. The final daily gap filling still fills every missing day,
// from no neighbour: 2.71828 raised to the climatology 0 over the month's days, i.e. 1.0,
// coded 8 (kept, as the completed series are requested). The completed month h is the sum of
// its observed days and the filled one; t and s print -999.9 for it, as it lies outside any
// homogenized period, and its monthly code is that of its observed days, 0. Both season
// modes (first snowy month 0: none).
class Talvep3dWithoutKeptYears : public testing::TestWithParam<int> {};

TEST_P(Talvep3dWithoutKeptYears, FillsTheMissingDays) {
  test::TempDir dir;
  auto net = test::makeSynthPrecipDailyNetwork(test::synthPrecipDailySetup(4, 10, 29, 1961));
  const auto gap = [](int s, int y, int m) { return 1 + (7 * s + 3 * y + m) % 28; };
  for (int s = 1; s <= 4; ++s)
    for (int y = 1; y <= 10; ++y)
      for (int m = 1; m <= 4; ++m) net.days.observed(s, y, m, gap(s, y, m)) = kMissing;
  test::writeDailyFiles(net.days, "KZERO");
  test::writeExampleAttab();
  std::ostringstream d;
  d << "KZERO\n4\n1961\n10\n" << GetParam() << "\n" << (GetParam() != 0 ? "3\n" : "") << "Y\nY\nN\n";
  for (int i = 0; i < 11; ++i) d << "Y\n";
  d << "Y\n";
  ASSERT_EQ(test::runBuilt("talvep3d", d.str()), 0) << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"), test::kNoCoherenceNotice);
  for (int s = 1; s <= 4; ++s) {
    const auto file = [&](const char* letter) { return stationFileName("KZERO", s, letter); };
    const auto g = test::splitLines(test::readFile(file("g.txt"))), i = test::splitLines(test::readFile(file("i.txt")));
    const Real2 sv = test::readSeriesFile(file("s.txt"), 10), t = test::readSeriesFile(file("t.txt"), 10),
                h = test::readSeriesFile(file("h.txt"), 10), j = test::readSeriesFile(file("j.txt"), 10);
    ASSERT_EQ(g.size(), 121u);
    ASSERT_EQ(i.size(), 121u);
    for (int y = 1; y <= 10; ++y)
      for (int m = 1; m <= 4; ++m) {
        SCOPED_TRACE(::testing::Message() << "station " << s << ", " << y << " " << m);
        const std::string& gr = g[static_cast<std::size_t>((y - 1) * 12 + m)];
        const std::string& ir = i[static_cast<std::size_t>((y - 1) * 12 + m)];
        float total = 0.0f;
        for (int day = 1; day <= net.days.ND(y, m); ++day) {
          const bool filled = day == gap(s, y, m);
          const float v = filled ? 1.0f : net.days.observed(s, y, m, day);
          total += v;
          EXPECT_NEAR(std::stof(gr.substr(static_cast<std::size_t>(7 * day), 7)), v, 0.01f) << day;
          EXPECT_EQ(ir.substr(static_cast<std::size_t>(4 + 4 * day), 4), filled ? "   8" : "   0") << day;
        }
        EXPECT_NEAR(h(y, m), total, 0.051f);
        EXPECT_EQ(t(y, m), kMissing);
        EXPECT_EQ(sv(y, m), kMissing);
        EXPECT_EQ(j(y, m), 0.0f);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(SeasonModes, Talvep3dWithoutKeptYears, testing::Values(0, 11));

TEST(Talvep3dRun, MissingStationFileStopsTheRun) {
  test::TempDir dir;
  const auto net = test::makeSynthPrecipDailyNetwork(brokenNetwork(1961));
  test::writeDailyFiles(net.days, "DSTOP");
  std::remove("DSTOP03d.txt");
  test::writeExampleAttab();
  EXPECT_EQ(test::runBuilt("talvep3d", "DSTOP\n8\n1961\n40\n0\nY\nY\nY\n"), 1);
  EXPECT_EQ(test::readFile("Error message.txt"), "  Unexpected EOF in series:  3 0\n");
  EXPECT_FALSE(test::fileExists("DSTOP03d.txt"));
  EXPECT_FALSE(test::fileExists("Control message.txt"));
}

}  // namespace
}  // namespace homog
