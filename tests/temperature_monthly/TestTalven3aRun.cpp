// TALVEN3a end to end on synthetic networks: result files, breaks found near their inserted
// positions, homogenized series closer to the truth than the raw series, and the run without
// enough coherence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "support/support.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSpec;

SynthSpec brokenNetwork() {
  SynthSpec setup;
  setup.ns = 10;
  setup.ny = 60;
  setup.firstYear = 1941;
  setup.seed = 77;
  setup.breaks = {{2, 20, 6, 1.5f, 0.0f}, {5, 35, 12, -1.3f, 0.0f}, {8, 44, 3, 1.2f, 1.0f}};
  setup.outliers = {{3, 15, 7, 5.0f}};
  setup.missingRate = 0.003;
  setup.lateStarts = {{10, 12}};
  return setup;
}

std::string dialogue(const SynthSpec& setup, const std::string& name) {
  std::ostringstream d;
  d << name << "\n" << setup.ns << "\n" << setup.firstYear << "\n" << setup.ny << "\nY\nY\nN\n";
  for (int i = 0; i < 8; ++i) d << "Y\n";
  d << "Y\n";
  return d.str();
}

// Writes the network's station files and the example significance table into the current
// directory, then runs TALVEN3a with the given dialogue; returns its exit status.
int runTalven3a(const test::SynthNetwork& net, const std::string& name, const std::string& dialogue) {
  test::writeMonthlyFiles(net, name);
  test::writeExampleAttab();
  return test::runBuilt("TALVEN3a", dialogue);
}

const std::string kNoCoherence =
    "\n  There is no enough spatial-temporal coherence,\n  therefore homogenisation has not been done.\n";

// Centred error of a series read from a result file, over the observed months.
float centredRmse(const Real2& series, const Real3& truth, const Real3& observed, int s, int ny) {
  return test::centredRms(ny, [&](int y, int m) {
    if (observed(s, y, m) < -98.0f || series(y, m) < -98.0f) return std::nan("");
    return static_cast<double>(series(y, m)) - truth(s, y, m);
  });
}

TEST(Talven3aRun, HomogenizesASyntheticNetwork) {
  test::TempDir dir;
  const SynthSpec setup = brokenNetwork();
  const auto net = test::makeSynthNetwork(setup);
  ASSERT_EQ(runTalven3a(net, "SYNTH", dialogue(setup, "SYNTH")), 0) << test::readFile("Error message.txt");
  EXPECT_TRUE(test::readFile("Control message.txt").ends_with("\n SYNTH homogenisation has been completed.\n"));

  for (const char* letter : {"s", "t", "h", "j", "m", "b", "f"}) {
    const std::string file = stationFileName("SYNTH", 1, std::string(letter) + ".txt");
    ASSERT_TRUE(test::fileExists(file)) << file;
    EXPECT_EQ(test::splitLines(test::readFile(file))[0], net.names[1] + std::string(40 - net.names[1].size(), ' '));
  }
  EXPECT_TRUE(test::fileExists("SYNTHr1.dat"));

  // Every inserted break is listed within a year of its position.
  const auto brk = test::splitLines(test::readFile("SYNTHbrk.txt"));
  for (const SynthBreak& b : setup.breaks) {
    const int truePos = b.year * 12 + b.month;
    bool found = false;
    int station = 0;
    for (const std::string& line : brk) {
      if (line.empty()) continue;
      std::istringstream in(line);
      int a = 0, year = 0, month = 0;
      char dash = 0;
      in >> a >> year;
      if (in.peek() == '-') {  // header
        in >> dash;
        station = a;
        continue;
      }
      in >> month;
      float annual = 0.0f, seasonal = 0.0f;
      if (station == b.station && (in >> annual >> seasonal)) {
        const int pos = (year - setup.firstYear + 1) * 12 + month;
        if (std::abs(pos - truePos) <= 12) found = true;
      }
    }
    EXPECT_TRUE(found) << "break of station " << b.station << " in " << setup.firstYear - 1 + b.year;
  }

  // The homogenized series are closer to the truth than the raw series.
  for (const SynthBreak& b : setup.breaks) {
    Real2 raw = Real2::ones(setup.ny, 12);
    for (int y = 1; y <= setup.ny; ++y)
      for (int m = 1; m <= 12; ++m) raw(y, m) = net.observed(b.station, y, m);
    const Real2 hom = test::readSeriesFile(stationFileName("SYNTH", b.station, "s.txt"), setup.ny);
    const float before = centredRmse(raw, net.truth, net.observed, b.station, setup.ny);
    const float after = centredRmse(hom, net.truth, net.observed, b.station, setup.ny);
    EXPECT_LT(after, 0.5f * before) << "station " << b.station;
  }
}

TEST(Talven3aRun, NetworkWithoutCoherence) {
  test::TempDir dir;
  auto net = test::makeSynthNetwork(test::synthSpec(5, 60, 5, 1901));
  // Stations 1 and 2 observe the first half, 3 to 5 the second: never 4 stations at once.
  for (int s = 1; s <= 5; ++s)
    for (int y = 1; y <= 60; ++y)
      for (int m = 1; m <= 12; ++m)
        if ((s <= 2) != (y <= 30)) net.observed(s, y, m) = kMissing;
  ASSERT_EQ(runTalven3a(net, "NOCOH", "NOCOH\n5\n1901\n60\nY\nY\nY\n"), 0) << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"), kNoCoherence);
  const auto brk = test::splitLines(test::readFile("NOCOHbrk.txt"));
  ASSERT_FALSE(brk.empty());
  EXPECT_NE(brk[0].find("  -1  "), std::string::npos) << brk[0];
  EXPECT_TRUE(test::fileExists("NOCOH05t.txt"));
}

// No network year has more than 2 stations with more than 8 present months: no kept year,
// no station period, no coherent period; the result files are still written.
TEST(Talven3aRun, NetworkWithoutKeptYears) {
  test::TempDir dir;
  auto net = test::makeSynthNetwork(test::synthSpec(4, 20, 9));
  for (int s = 1; s <= 4; ++s)
    for (int y = 1; y <= 20; ++y)
      for (int m = 9; m <= 12; ++m) net.observed(s, y, m) = kMissing;
  ASSERT_EQ(runTalven3a(net, "KZERO", "KZERO\n4\n1951\n20\nY\nY\nY\n"), 0)
      << test::readFile("Error message.txt") << test::readFile(".stderr");
  EXPECT_EQ(test::readFile("Control message.txt"), kNoCoherence);
  const auto brk = test::splitLines(test::readFile("KZERObrk.txt"));
  ASSERT_FALSE(brk.empty());
  EXPECT_EQ(brk[0].substr(0, 29), "  1     0-   0     0-   0  -1");
  // Observed months outside any station period keep their values and code 0.
  const auto j = test::splitLines(test::readFile("KZERO01j.txt"));
  ASSERT_EQ(j.size(), 21u);
  EXPECT_EQ(j[1], "1951   0   0   0   0   0   0   0   0   9   9   9   9");
}

TEST(Talven3aRun, MissingStationFileIsReportedAndNotCreated) {
  test::TempDir dir;
  SynthSpec setup;
  setup.ns = 4;
  setup.ny = 20;
  auto net = test::makeSynthNetwork(setup);
  test::writeMonthlyFiles(net, "MISSN");
  std::remove("MISSN03.txt");
  test::writeExampleAttab();
  EXPECT_EQ(test::runBuilt("TALVEN3a", "MISSN\n4\n1951\n20\nY\nY\nY\n"), 2);
  EXPECT_FALSE(test::fileExists("MISSN03.txt"));
  EXPECT_FALSE(test::fileExists("Error message.txt"));
  EXPECT_NE(test::readFile(".stderr").find("MISSN03.txt"), std::string::npos);
}

// Input the run cannot hold or cannot read stops it with the message of the file's read error
// (status 1), or, for the station-name record, which has none, with a run-time error naming
// the file (status 2); nothing is written in place of the inputs.
TEST(Talven3aRun, ValuesTooLargeAndUnreadableInputsStopTheRun) {
  SynthSpec setup;
  setup.ns = 8;
  setup.ny = 20;
  const auto net = test::makeSynthNetwork(setup);
  const std::string year10 = std::to_string(setup.firstYear + 9);
  const auto value = [&](const std::string& v) {
    return [=] {
      auto lines = test::splitLines(test::readFile("HUGEV07.txt"));
      lines[10] = year10 + " 1 2 3 " + v + " 5 6 7 8 9 10 11 12";
      std::string text;
      for (const auto& l : lines) text += l + "\n";
      test::writeFile("HUGEV07.txt", text);
    };
  };
  const auto folder = [](const char* name) {
    return [=] {
      std::filesystem::remove(name);
      std::filesystem::create_directory(name);
    };
  };
  struct {
    const char* what;
    std::function<void()> edit;
    int status;
    const char* message;  // "Error message.txt", or the file named on standard error
  } cases[] = {
      {"1e39 in April", value("1e39"), 1, "  Error when the input file is readHUGEV07.txt 7 10\n"},
      {"1e30 in April", value("1e30"), 1, "  Error when the input file is readHUGEV07.txt 7 10\n"},
      {"attab.dat a folder", folder("attab.dat"), 1, "  Error when an auxiliary file is read\n"},
      {"station file a folder", folder("HUGEV05.txt"), 2, "HUGEV05.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::writeMonthlyFiles(net, "HUGEV");
    test::writeExampleAttab();
    c.edit();
    EXPECT_EQ(test::runBuilt("TALVEN3a", "HUGEV\n8\n" + std::to_string(setup.firstYear) +
                                             "\n20\nY\nY\nY\n"),
              c.status);
    if (c.status == 1) {
      EXPECT_EQ(test::readFile("Error message.txt"), c.message);
    } else {
      EXPECT_FALSE(test::fileExists("Error message.txt"));
      EXPECT_NE(test::readFile(".stderr").find(c.message), std::string::npos);
    }
    EXPECT_FALSE(test::fileExists("HUGEV07s.txt"));
  }
}

}  // namespace
}  // namespace homog
