// TALVEN3a end to end on synthetic networks: result files, breaks found near their inserted
// positions, homogenized series closer to the truth than the raw series; the runs without
// enough coherence and without kept years of both monthly programs; inputs that stop a run.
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
using test::SynthSetup;

int runTalven3a(const test::SynthNetwork& net, const std::string& name, const std::string& dialogue) {
  return test::runMonthlyProgram("TALVEN3a", net, name, dialogue);
}

TEST(Talven3aRun, HomogenizesASyntheticNetwork) {
  test::TempDir dir;
  const SynthSetup setup = test::brokenMonthlyNetwork();
  const auto net = test::makeSynthNetwork(setup);
  ASSERT_EQ(runTalven3a(net, "SYNTH", test::everyOutputDialogue(setup, "SYNTH")), 0) << test::readFile("Error message.txt");
  EXPECT_TRUE(test::readFile("Control message.txt").ends_with("\n SYNTH homogenisation has been completed.\n"));

  test::expectEveryResultFile(net, "SYNTH");

  // Every inserted break is listed within a year of its position.
  const auto listed = test::readListOfBreaks("SYNTHbrk.txt");
  for (const SynthBreak& b : setup.breaks) {
    const test::ListedBreak* l = test::listedNear(listed, setup, b);
    EXPECT_TRUE(l != nullptr && l->sizes.size() == 2)
        << "break of station " << b.station << " in " << setup.firstYear - 1 + b.year;
  }

  // The homogenized series are closer to the truth than the raw series.
  for (const SynthBreak& b : setup.breaks)
    EXPECT_LT(test::homogenizedErrorRatio(net, "SYNTH", b.station), 0.5f) << "station " << b.station;
}

// The runs without detection, of both monthly programs: no station is examined, the result
// files are written, the coherence notice is the last record and there is no completion line.
class RunWithoutDetection : public testing::TestWithParam<const char*> {};

TEST_P(RunWithoutDetection, NetworkWithoutCoherence) {
  test::TempDir dir;
  const auto net = test::incoherentMonthlyNetwork();
  ASSERT_EQ(test::runMonthlyProgram(GetParam(), net, "NOCOH", "NOCOH\n5\n1901\n60\nY\nY\nY\n"), 0)
      << test::readFile("Error message.txt");
  EXPECT_EQ(test::readFile("Control message.txt"), test::kNoCoherenceNotice);
  const auto brk = test::splitLines(test::readFile("NOCOHbrk.txt"));
  ASSERT_FALSE(brk.empty());
  EXPECT_NE(brk[0].find("  -1  "), std::string::npos) << brk[0];
  EXPECT_TRUE(test::readListOfBreaks("NOCOHbrk.txt").empty());
  // Station 5 observes 1931-1960: its t file carries the values it observed.
  const Real2 t = test::readSeriesFile("NOCOH05t.txt", 60);
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(t(45, m), net.observed(5, 45, m), 0.051f) << "month " << m;
}

// No network year has more than 2 stations with more than 8 present months: no kept year,
// no station period, no coherent period; the result files are still written.
TEST_P(RunWithoutDetection, NetworkWithoutKeptYears) {
  test::TempDir dir;
  const auto net = test::keptYearlessMonthlyNetwork();
  ASSERT_EQ(test::runMonthlyProgram(GetParam(), net, "KZERO", test::everyOutputDialogue(net.setup, "KZERO")), 0)
      << test::readFile("Error message.txt") << test::readFile(".stderr");
  EXPECT_EQ(test::readFile("Control message.txt"), test::kNoCoherenceNotice);
  const auto brk = test::splitLines(test::readFile("KZERObrk.txt"));
  ASSERT_FALSE(brk.empty());
  EXPECT_EQ(brk[0].substr(0, 29), "  1     0-   0     0-   0  -1");
  // Observed months outside any station period keep their values and code 0; without a
  // homogenized period nothing is filled: the missing months are -999.9 in every series
  // and coded 9.
  const auto j = test::splitLines(test::readFile("KZERO01j.txt"));
  ASSERT_EQ(j.size(), 21u);
  EXPECT_EQ(j[1], "1951   0   0   0   0   0   0   0   0   9   9   9   9");
  for (const char* letter : {"s", "t", "h"}) {
    const Real2 v = test::readSeriesFile(stationFileName("KZERO", 2, std::string(letter) + ".txt"), 20);
    for (int y = 1; y <= 20; ++y)
      for (int m = 1; m <= 12; ++m)
        EXPECT_NEAR(v(y, m), m <= 8 ? net.observed(2, y, m) : kMissing, 0.051f) << letter << " " << y << " " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(MonthlyPrograms, RunWithoutDetection, testing::Values("TALVEN3a", "TALVEN3ta"));

TEST(Talven3aRun, MissingStationFileIsReportedAndNotCreated) {
  test::TempDir dir;
  SynthSetup setup;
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
// (status 1), or, for the station-name record, which has none, with a run-time error on
// standard error that says what is wrong with the file (status 2, no "Error message.txt");
// nothing is written in place of the inputs.
TEST(Talven3aRun, ValuesTooLargeAndUnreadableInputsStopTheRun) {
  SynthSetup setup;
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
  const auto station5 = [](const std::string& text) {
    return [=] { test::writeFile("HUGEV05.txt", text); };
  };
  struct {
    const char* what;
    std::function<void()> edit;
    int status;
    std::string message;  // "Error message.txt", or standard error (status 2)
    const char* file;     // the line naming the file at fault on standard error (status 1)
  } cases[] = {
      {"1e39 in April", value("1e39"), 1, "  Error when the input file is readHUGEV07.txt 7 10\n",
       "cannot read HUGEV07.txt\n"},
      {"1e30 in April", value("1e30"), 1, "  Error when the input file is readHUGEV07.txt 7 10\n",
       "cannot read HUGEV07.txt\n"},
      {"a line past the record bound", value(std::string(kMaxRecordLength, ' ') + "4"), 1,
       "  Error when the input file is readHUGEV07.txt 7 10\n", "cannot read HUGEV07.txt\n"},
      {"attab.dat a folder", folder("attab.dat"), 1, "  Error when an auxiliary file is read\n",
       "cannot read attab.dat\n"},
      // The spatial-correlation file's write error has the record of the table's read error.
      {"r1.dat a folder", folder("HUGEVr1.dat"), 1, "  Error when an auxiliary file is read\n",
       "cannot write HUGEVr1.dat\n"},
      {"station file missing", [] { std::filesystem::remove("HUGEV05.txt"); }, 2,
       "run-time error: the station file \"HUGEV05.txt\" does not exist\n", nullptr},
      {"station file a folder", folder("HUGEV05.txt"), 2,
       "run-time error: cannot open the station file \"HUGEV05.txt\"\n", nullptr},
      {"station file empty", station5(""), 2,
       "run-time error: the station file \"HUGEV05.txt\" has no station-name record\n", nullptr},
      {"station-name line past the record bound", station5(std::string(kMaxRecordLength + 1, 'n') + "\n"), 2,
       "run-time error: the station-name line of \"HUGEV05.txt\" is longer than 1048576 characters\n", nullptr},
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
      EXPECT_EQ(test::readFile(".stderr"), c.message + std::string(c.file));
    } else {
      EXPECT_FALSE(test::fileExists("Error message.txt"));
      EXPECT_EQ(test::readFile(".stderr"), c.message);
    }
    EXPECT_FALSE(test::fileExists("HUGEV07s.txt"));
  }
}

}  // namespace
}  // namespace homog
