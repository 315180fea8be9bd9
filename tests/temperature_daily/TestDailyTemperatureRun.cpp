// The daily temperature programs TALVEN3bd (two components) and talven3td (one component) end
// to end on synthetic daily networks: the result files and their layouts, breaks found near
// their inserted days with one size per component, homogenized daily and monthly series
// closer to the truth than the raw series, the runs without enough coherence and without kept
// years, the default package and the stops.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

using test::SynthDailyBreak;
using test::SynthDailyNetwork;
using test::SynthDailySetup;

// Days since an epoch (proleptic calendar; only differences are used).
int dayNumber(int year, int month, int day) {
  static const int before[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int y = year - 1;
  int n = 365 * y + y / 4 - y / 100 + y / 400 + before[month] + day;
  if (month > 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ++n;
  return n;
}

SynthDailySetup brokenNetwork() {
  SynthDailySetup setup = test::synthDailySetup(10, 40, 32, 1961);
  setup.breaks = {{2, 12, 5, 10, 1.2f, 0.0f},
                  {4, 27, 9, 1, -1.0f, 0.0f},
                  {6, 20, 2, 20, 0.9f, 0.8f},
                  {8, 31, 11, 15, -0.8f, 0.0f},
                  {9, 9, 7, 1, 1.0f, -0.6f}};
  setup.outliers = {{3, 15, 7, 12, 9.0f}, {7, 30, 1, 20, -9.0f}};
  setup.missingDayRate = 0.002;
  setup.lateStarts = {{10, 6}};
  return setup;
}

std::string everyItem(const SynthDailySetup& setup, const std::string& name) {
  std::ostringstream d;
  d << name << "\n" << setup.ns << "\n" << setup.firstYear << "\n" << setup.ny << "\nY\nN\n";
  for (int i = 0; i < 12; ++i) d << "Y\n";
  d << "Y\n";
  return d.str();
}

// A daily temperature program, the number of sizes of its break records and its question of
// output item 11.
struct DailyProgram {
  const char* name;
  std::size_t sizes;
  const char* item11;
};
std::ostream& operator<<(std::ostream& o, const DailyProgram& p) { return o << p.name; }

class DailyRun : public testing::TestWithParam<DailyProgram> {
 protected:
  int run(const SynthDailyNetwork& net, const std::string& name, const std::string& dialogue,
          std::string* console = nullptr) const {
    test::writeDailyFiles(net, name);
    test::writeExampleAttab();
    return test::runBuilt(GetParam().name, dialogue, console);
  }
};

std::vector<std::string> lines(const std::string& file) { return test::splitLines(test::readFile(file)); }

// Values of a result file with the given number of leading integers per record (2 for the
// daily files, 1 for the monthly ones), record by record after the name record.
std::vector<std::vector<float>> values(const std::string& file, int leading) {
  std::vector<std::vector<float>> out;
  const auto l = lines(file);
  for (std::size_t i = 1; i < l.size(); ++i) {
    std::istringstream in(l[i]);
    int skip = 0;
    for (int j = 0; j < leading; ++j) in >> skip;
    std::vector<float> v;
    float x = 0.0f;
    while (in >> x) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

struct ListedBreak {
  int station, year, month, day;
  std::vector<float> sizes;
};
// Break records of the list of breaks: headers carry "-", break records 5 or 6 fields (one
// or two sizes), short-term anomaly records 8.
std::vector<ListedBreak> listedBreaks(const std::string& file) {
  std::vector<ListedBreak> out;
  int station = 0;
  for (const std::string& line : lines(file)) {
    if (line.empty()) continue;
    if (line.size() > 9 && line[9] == '-') {
      station = std::stoi(line.substr(0, 3));
      continue;
    }
    std::istringstream in(line);
    std::vector<float> f;
    float x = 0.0f;
    while (in >> x) f.push_back(x);
    if (f.size() == 5 || f.size() == 6) {
      out.push_back({station, static_cast<int>(f[1]), static_cast<int>(f[2]), static_cast<int>(f[3]),
                     std::vector<float>(f.begin() + 4, f.end())});
    }
  }
  return out;
}

TEST_P(DailyRun, HomogenizesASyntheticDailyNetwork) {
  test::TempDir dir;
  const SynthDailySetup setup = brokenNetwork();
  const auto net = test::makeSynthDailyNetwork(setup);
  std::string console;
  ASSERT_EQ(run(net, "DSYNT", everyItem(setup, "DSYNT"), &console), 0)
      << test::readFile("Error message.txt") << test::readFile(".stderr");
  EXPECT_NE(console.find(GetParam().item11), std::string::npos);
  EXPECT_TRUE(test::readFile("Control message.txt").ends_with("\n DSYNT homogenisation has been completed.\n"));

  // Every file, with its name record and its records per year (and month).
  const std::string name1 = net.names[1] + std::string(40 - net.names[1].size(), ' ');
  const std::size_t ny = static_cast<std::size_t>(setup.ny);
  const struct {
    const char* letter;
    std::size_t records;  // 0: not checked
  } files[] = {{"u", 1 + 12 * ny}, {"v", 1 + 12 * ny}, {"g", 1 + 12 * ny}, {"i", 1 + 12 * ny},
               {"s", 1 + ny},      {"t", 1 + ny},      {"h", 1 + ny},      {"j", 1 + ny},
               {"m", 0},           {"n", 0},           {"b", 0},           {"f", 0}};
  for (const auto& f : files) {
    const auto l = lines(stationFileName("DSYNT", 1, std::string(f.letter) + ".txt"));
    ASSERT_FALSE(l.empty()) << f.letter;
    EXPECT_EQ(l[0], name1) << f.letter;
    if (f.records) {
      EXPECT_EQ(l.size(), f.records) << f.letter;
    }
  }
  // February 1964 (network year 4) has 29 days: 7 + 29 x 7 characters, and 8 + 29 x 4 in i.
  EXPECT_EQ(lines("DSYNT01u.txt")[1 + 3 * 12 + 1].size(), 7u + 29u * 7u);
  EXPECT_EQ(lines("DSYNT01i.txt")[1 + 3 * 12 + 1].size(), 8u + 29u * 4u);
  EXPECT_EQ(lines("DSYNT01s.txt")[1].size(), 6u + 12u * 7u);
  EXPECT_EQ(lines("DSYNT01j.txt")[1].size(), 4u + 12u * 4u);
  EXPECT_EQ(lines("DSYNT01b.txt").size(), 1u + ny);
  EXPECT_EQ(lines("DSYNT01m.txt").size(), 1u + 12u * ny);
  EXPECT_EQ(lines("DSYNT01n.txt").size(), 1u + static_cast<std::size_t>(dayNumber(2000, 12, 31) -
                                                                        dayNumber(1960, 12, 31)));
  EXPECT_EQ(lines("DSYNTr1.dat").size(), 10u * 12u);

  // Every inserted break is listed within a year of its last day before the break, most of
  // them within a month.
  const auto listed = listedBreaks("DSYNTbrk.txt");
  ASSERT_FALSE(listed.empty());
  for (const ListedBreak& l : listed) EXPECT_EQ(l.sizes.size(), GetParam().sizes);
  int withinMonth = 0;
  for (const SynthDailyBreak& b : setup.breaks) {
    const int truth = dayNumber(setup.firstYear - 1 + b.year, b.month, b.day) - 1;
    int best = 1 << 30;
    for (const ListedBreak& l : listed)
      if (l.station == b.station) best = std::min(best, std::abs(dayNumber(l.year, l.month, l.day) - truth));
    EXPECT_LE(best, 365) << "break of station " << b.station << " in " << setup.firstYear - 1 + b.year;
    if (best <= 31) ++withinMonth;
  }
  EXPECT_GE(2 * withinMonth, static_cast<int>(setup.breaks.size()) + 1) << withinMonth << test::readFile("DSYNTbrk.txt");

  // The homogenized daily (v) and monthly (t) series of the stations with breaks are at least
  // twice as close to the truth as the raw series, over the observed days and full months
  // (the error centred per calendar month: the latest segment may keep a seasonal offset).
  for (const SynthDailyBreak& b : setup.breaks) {
    const int s = b.station;
    const auto v = values(stationFileName("DSYNT", s, "v.txt"), 2);
    const auto t = values(stationFileName("DSYNT", s, "t.txt"), 1);
    const auto dailyError = [&](bool homogenized) {
      return test::centredRms(setup.ny * 31, [&](int i, int m) {
        const int y = (i - 1) / 31 + 1, d = (i - 1) % 31 + 1;
        if (d > net.ND(y, m)) return std::nan("");
        const float raw = net.observed(s, y, m, d);
        const float hom = v[static_cast<std::size_t>((y - 1) * 12 + m - 1)][static_cast<std::size_t>(d - 1)];
        if (raw < -98.0f || hom < -98.0f) return std::nan("");
        return static_cast<double>(homogenized ? hom : raw) - net.truth(s, y, m, d);
      });
    };
    const auto monthlyError = [&](bool homogenized) {
      return test::centredRms(setup.ny, [&](int y, int m) {
        double raw = 0.0, truth = 0.0;
        for (int d = 1; d <= net.ND(y, m); ++d) {
          if (net.observed(s, y, m, d) < -98.0f) return std::nan("");
          raw += net.observed(s, y, m, d);
          truth += net.truth(s, y, m, d);
        }
        const float hom = t[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(m - 1)];
        if (hom < -98.0f) return std::nan("");
        return (homogenized ? hom : raw / net.ND(y, m)) - truth / net.ND(y, m);
      });
    };
    EXPECT_LT(dailyError(true), 0.5f * dailyError(false)) << "station " << s;
    EXPECT_LT(monthlyError(true), 0.5f * monthlyError(false)) << "station " << s;
  }
}

const std::string kNoCoherence =
    "\n  There is no enough spatial-temporal coherence,\n  therefore homogenisation has not been done.\n";

// Stations 1 and 2 observe the first half, 3 to 5 the second: the first half has no kept
// year, and no coherent period exists. The default package is chosen.
TEST_P(DailyRun, NetworkWithoutCoherence) {
  test::TempDir dir;
  auto net = test::makeSynthDailyNetwork(test::synthDailySetup(5, 30, 5, 1901));
  for (int s = 1; s <= 5; ++s)
    for (int y = 1; y <= 30; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= net.ND(y, m); ++d)
          if ((s <= 2) != (y <= 15)) net.observed(s, y, m, d) = kMissing;
  ASSERT_EQ(run(net, "NOCOH", "NOCOH\n5\n1901\n30\nY\nY\n"), 0) << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"), kNoCoherence);
  const auto brk = lines("NOCOHbrk.txt");
  ASSERT_EQ(brk.size(), 10u);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(brk[2 * s].substr(19, 10), "0-   0  -1") << brk[2 * s];
  // The default package: v, t and j files, the list of breaks and the correlations only.
  EXPECT_TRUE(test::fileExists("NOCOHr1.dat"));
  for (const char* letter : {"v", "t", "j"}) EXPECT_TRUE(test::fileExists(stationFileName("NOCOH", 1, std::string(letter) + ".txt")));
  for (const char* letter : {"u", "g", "s", "h", "i", "m", "n", "b", "f"})
    EXPECT_FALSE(test::fileExists(stationFileName("NOCOH", 1, std::string(letter) + ".txt"))) << letter;
}

// Without a coherent period the dropped years (here the first half, before the first kept
// year) still show their observed days, not the climatology alone; the anomaly files hold
// only their name records.
TEST_P(DailyRun, NoDetectionPathKeepsObservedDaysOfDroppedYears) {
  test::TempDir dir;
  auto net = test::makeSynthDailyNetwork(test::synthDailySetup(5, 30, 6, 1901));
  for (int s = 1; s <= 5; ++s)
    for (int y = 1; y <= 30; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= net.ND(y, m); ++d)
          if ((s <= 2) != (y <= 15)) net.observed(s, y, m, d) = kMissing;
  std::string dialogue = "DROPY\n5\n1901\n30\nY\nN\n";
  for (int i = 1; i <= 12; ++i) dialogue += (i == 1 || i == 3 || i == 11) ? "Y\n" : "N\n";
  dialogue += "Y\n";
  ASSERT_EQ(run(net, "DROPY", dialogue), 0) << test::readFile("Error message.txt");
  const auto u = values("DROPY01u.txt", 2), g = values("DROPY01g.txt", 2);
  for (int y : {1, 10, 15})
    for (int m : {1, 7})
      for (int d = 1; d <= net.ND(y, m); ++d) {
        const std::size_t r = static_cast<std::size_t>((y - 1) * 12 + m - 1), c = static_cast<std::size_t>(d - 1);
        EXPECT_NEAR(u[r][c], net.observed(1, y, m, d), 0.01f) << y << " " << m << " " << d;
        EXPECT_NEAR(g[r][c], net.observed(1, y, m, d), 0.01f) << y << " " << m << " " << d;
      }
  for (int s = 1; s <= 5; ++s)
    for (const char* letter : {"b.txt", "f.txt"}) EXPECT_EQ(lines(stationFileName("DROPY", s, letter)).size(), 1u);
}

// A result file that cannot be written and a missing significance table stop the run with
// their records in "Error message.txt" and exit status 1; standard error shows the record and
// the file at fault.
TEST_P(DailyRun, FatalStops) {
  auto net = test::makeSynthDailyNetwork(test::synthDailySetup(4, 12, 8, 1951));
  {
    test::TempDir dir;
    std::filesystem::create_directory("FATAL03v.txt");
    EXPECT_EQ(run(net, "FATAL", "FATAL\n4\n1951\n12\nY\nY\n"), 1);
    EXPECT_EQ(test::readFile("Error message.txt"), "  I/O error in writing the results, series:  3\n");
    EXPECT_EQ(test::readFile(".stderr"),
              "  I/O error in writing the results, series:  3\ncannot write FATAL03v.txt\n");
    EXPECT_EQ(lines("FATAL02v.txt").size(), 1u + 12u * 12u);
  }
  {
    test::TempDir dir;
    test::writeDailyFiles(net, "FATAL");
    EXPECT_EQ(test::runBuilt(GetParam().name, "FATAL\n4\n1951\n12\nY\nY\n"), 1);
    EXPECT_EQ(test::readFile("Error message.txt"), "  Unexpected EOF in reading auxiliary files\n");
    EXPECT_EQ(test::readFile(".stderr"), "  Unexpected EOF in reading auxiliary files\nattab.dat does not exist\n");
    EXPECT_FALSE(test::fileExists("attab.dat"));
  }
}

// Errors of a daily station file stop the run with exit status 1 and the file's record in
// "Error message.txt", and standard error says what is wrong with the file; a missing file
// reads as an empty one and is not created. A stale "Error message.txt" of an earlier run is
// replaced.
TEST_P(DailyRun, StationFileErrorsStopWithTheirRecords) {
  const auto net = test::makeSynthDailyNetwork(test::synthDailySetup(4, 12, 8, 1951));
  const std::string dialogue = "FAULT\n4\n1951\n12\nY\nY\n";
  const std::string file = "FAULT03d.txt";
  const struct {
    const char* name;
    std::function<void(std::string&)> edit;  // the text of station 3's file
    const char* record;
    const char* file;  // the line naming the file on standard error
  } cases[] = {
      {"missing file", nullptr, "  Unexpected EOF in series:  3 0", "FAULT03d.txt does not exist"},
      {"empty file", [](std::string& t) { t.clear(); }, "  Unexpected EOF in series:  3 0", "FAULT03d.txt ends early"},
      {"file ending in 1955", [](std::string& t) { t.resize(t.find("\n1956  1") + 1); },
       "  Unexpected EOF in series:  3 6", "FAULT03d.txt ends early"},
      {"wrong month", [](std::string& t) { t.replace(t.find("\n1953  5") + 6, 2, " 6"); },
       "  Error when the input file is readFAULT03d.txt 3 3", "cannot read FAULT03d.txt"},
      {"one value too many", [](std::string& t) { t += "  1.5\n"; }, "  Longer file than expected, series : 3",
       "in FAULT03d.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::writeFile("Error message.txt", "stale\n");
    test::writeDailyFiles(net, "FAULT");
    test::writeExampleAttab();
    if (c.edit) {
      std::string text = test::readFile(file);
      c.edit(text);
      test::writeFile(file, text);
    } else {
      std::filesystem::remove(file);
    }
    EXPECT_EQ(test::runBuilt(GetParam().name, dialogue), 1);
    EXPECT_EQ(test::readFile("Error message.txt"), std::string(c.record) + "\n");
    EXPECT_EQ(test::readFile(".stderr"), std::string(c.record) + "\n" + c.file + "\n");
    EXPECT_EQ(test::fileExists(file), c.edit != nullptr);
  }
}

// Each station observes its own 5 of the 20 years: no year has 3 stations, so there is no
// kept year, no station period and no coherent period; the result files are still written.
TEST_P(DailyRun, NetworkWithoutKeptYears) {
  test::TempDir dir;
  auto net = test::makeSynthDailyNetwork(test::synthDailySetup(4, 20, 9, 1951));
  for (int s = 1; s <= 4; ++s)
    for (int y = 1; y <= 20; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= net.ND(y, m); ++d)
          if ((y - 1) / 5 + 1 != s) net.observed(s, y, m, d) = kMissing;
  net.observed(1, 2, 3, 10) = kMissing;
  ASSERT_EQ(run(net, "KZERO", everyItem(net.setup, "KZERO")), 0)
      << test::readFile("Error message.txt") << test::readFile(".stderr");
  EXPECT_EQ(test::readFile("Control message.txt"), kNoCoherence);
  const auto brk = lines("KZERObrk.txt");
  ASSERT_EQ(brk.size(), 8u);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(brk[2 * s].substr(3, 26), "     0-   0     0-   0  -1") << brk[2 * s];
  EXPECT_EQ(lines("KZERO01t.txt").size(), 21u);
  // Nothing is filled: the observed days of station 1 (1951-1955) print as read with code 0,
  // every missing day -999.9 with code 9; a month with a missing day is -999.9 in s, t and h
  // (code 0 with one such day, 9 with all of them), a complete month its mean.
  const auto g = values("KZERO01g.txt", 2), i = values("KZERO01i.txt", 2);
  const auto h = values("KZERO01h.txt", 1), t = values("KZERO01t.txt", 1), sv = values("KZERO01s.txt", 1);
  const auto j = values("KZERO01j.txt", 1);
  for (int y : {2, 6})
    for (int m : {3, 4}) {
      const std::size_t r = static_cast<std::size_t>((y - 1) * 12 + m - 1);
      const std::size_t c = static_cast<std::size_t>(m - 1), yr = static_cast<std::size_t>(y - 1);
      float sum = 0.0f;
      bool missing = false;
      for (int d = 1; d <= net.ND(y, m); ++d) {
        const float v = net.observed(1, y, m, d);
        const std::size_t dc = static_cast<std::size_t>(d - 1);
        EXPECT_NEAR(g[r][dc], v, 0.01f) << y << " " << m << " " << d;
        EXPECT_EQ(i[r][dc], v < -98.0f ? 9.0f : 0.0f) << y << " " << m << " " << d;
        missing = missing || v < -98.0f;
        sum += v;
      }
      const float mean = missing ? kMissing : sum / static_cast<float>(net.ND(y, m));
      for (const auto* series : {&h, &t, &sv}) EXPECT_NEAR((*series)[yr][c], mean, 0.051f) << y << " " << m;
      EXPECT_EQ(j[yr][c], y == 6 ? 9.0f : 0.0f) << y << " " << m;
    }
  EXPECT_EQ(lines("KZERO01f.txt").size(), 1u);
}

// A gross daily value of the example network (5 October 1981 at station 3, which has no
// break): its month becomes an outlier and is filled, and a short-term anomaly around the day
// is dated but too scattered to be corrected. The anomaly's days, its first one included, are
// filled, and every day coded as observed holds its observation (the station is not
// corrected, so its value as read): the days of the month that the filling had estimated get
// their observations back. (In talven3td a day of 999.9 gives the station a break, which
// corrects its observed days, so only -40.0 is tried there.)
TEST_P(DailyRun, DaysAroundAnUncorrectedAnomalyKeepTheirObservations) {
  const bool oneComponent = GetParam().sizes == 1;
  const std::vector<const char*> grossValues =
      oneComponent ? std::vector<const char*>{"-40.0"} : std::vector<const char*>{"999.9", "-40.0"};
  for (const char* gross : grossValues) {
    SCOPED_TRACE(gross);
    test::TempDir dir;
    for (int s = 1; s <= 8; ++s) {
      const std::string f = stationFileName("EXDAY", s, "d.txt");
      std::filesystem::copy_file(test::sourceDir() + "/examples/daily/network/" + f, f);
    }
    std::string text = test::readFile("EXDAY03d.txt");
    const std::size_t at = text.find("\n1981 10 ");
    ASSERT_NE(at, std::string::npos);
    std::istringstream rec(text.substr(at + 1, text.find('\n', at + 1) - at - 1));
    std::string item, edited;
    for (int i = 0; rec >> item; ++i) {
      if (i > 0) edited += ' ';
      edited += i == 6 ? std::string(gross) : item;  // the fifth day
    }
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, edited);
    test::writeFile("EXDAY03d.txt", text);
    test::writeExampleAttab();
    ASSERT_EQ(test::runBuilt(GetParam().name, everyItem(test::synthDailySetup(8, 30, 0, 1981), "EXDAY")), 0)
        << test::readFile(".stderr");

    // The station's one anomaly: 1981, dated to the day, not corrected.
    const auto brk = lines("EXDAYbrk.txt");
    std::vector<int> when;
    for (std::size_t i = 0; i + 1 < brk.size(); ++i) {
      if (brk[i].rfind("  3  ", 0) != 0 || brk[i][9] != '-') continue;  // station 3's header
      std::istringstream in(brk[i + 1]);
      int v = 0;
      for (int f = 0; f < 7 && in >> v; ++f) when.push_back(v);
      float size = 0.0f;
      in >> size;
      EXPECT_EQ(size, kMissing);
    }
    ASSERT_EQ(when.size(), 7u);
    const int from = dayNumber(when[1], when[2], when[3]), to = dayNumber(when[4], when[5], when[6]);
    ASSERT_TRUE(from <= dayNumber(1981, 10, 5) && dayNumber(1981, 10, 5) <= to);

    const auto in = values("EXDAY03d.txt", 2), u = values("EXDAY03u.txt", 2), codes = values("EXDAY03i.txt", 2);
    const auto l = lines("EXDAY03i.txt");
    for (std::size_t r = 0; r < codes.size(); ++r) {
      const int year = std::stoi(l[r + 1].substr(0, 4)), month = std::stoi(l[r + 1].substr(4, 4));
      for (std::size_t d = 0; d < u[r].size(); ++d) {
        const int day = dayNumber(year, month, static_cast<int>(d) + 1);
        const int code = static_cast<int>(codes[r][d]);
        if (code <= 4) {
          EXPECT_EQ(u[r][d], in[r][d]) << year << " " << month << " " << d + 1 << " code " << code;
        }
        if (year != 1981 || month != 10) continue;
        // October: the anomaly's days are filled; the days before it, and in TALVEN3bd the
        // days after it too, are observed.
        const bool observed = day < from || (day > to && !oneComponent);
        if (day >= from && day <= to) {
          EXPECT_GE(code, 5) << "October " << d + 1;
        } else if (observed) {
          EXPECT_EQ(code, 1) << "October " << d + 1;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DailyTemperaturePrograms, DailyRun,
                         testing::Values(DailyProgram{"TALVEN3bd", 2, " Raw and homogenized monthly anomaly series ? Y/N"},
                                         DailyProgram{"talven3td", 1, " Raw and homogen. monthly anomaly series ? Y/N"}),
                         [](const testing::TestParamInfo<DailyProgram>& i) { return std::string(i.param.name); });

// talven3td's driver in process: half of the stations break within two and a half years
// (+1.0 C, seven months apart from 1 January 1980 on). The second-pass merge thins breaks
// shared by half of the active stations within 17 months: no 35-month span holds second-pass
// breaks of 5 of the 10 stations (a window of 2 months would leave 6 there), and a station
// left without a second-pass break gets no daily adjustment of the monthly terms.
TEST(Talven3tdRun, SecondPassBreaksOfHalfTheNetworkWithin17MonthsAreThinned) {
  test::TempDir dir;
  SynthDailySetup setup = test::synthDailySetup(10, 40, 32, 1961);
  const int when[5][2] = {{20, 1}, {20, 8}, {21, 3}, {21, 10}, {22, 5}};
  for (int s = 1; s <= 5; ++s) setup.breaks.push_back({s, when[s - 1][0], when[s - 1][1], 1, 1.0f, 0.0f});
  const SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
  RunSettings rs;
  rs.network = "INPRC";
  rs.ns = setup.ns;
  rs.ny = setup.ny;
  rs.firstYear = setup.firstYear;
  rs.baseYear = setup.firstYear - 1;
  for (int i = 1; i <= 11; ++i) rs.item[i] = 0;
  rs.oneColumn = 0;
  test::writeDailyFiles(net, rs.network);
  DailyArrays a(rs.ns, rs.ny, 1);
  runTalven3td(rs, test::exampleAttab(), talven3tdParams(), a);
  ASSERT_TRUE(a.K == 40 && a.PF == 1 && a.PL == 40);
  for (int s = 1; s <= setup.ns; ++s) ASSERT_TRUE(a.cF1(s) == 1 && a.cL1(s) == 40) << "station " << s;

  EXPECT_EQ(test::mostStationsBreakingNear(setup.ns, a.spCNT, a.spBY, a.spBM, 17, 18, 12 * 40 - 18), 4);
  for (int s = 1; s <= setup.ns; ++s) {
    if (a.spCNT(s) != 0) continue;
    for (int k = 1; k <= a.K; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= a.NDk(k, m); ++d) ASSERT_EQ(a.DA(s, k, m, d), 0.0f) << "station " << s;
  }
}

}  // namespace
}  // namespace homog
