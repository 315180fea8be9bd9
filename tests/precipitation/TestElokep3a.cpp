// Monthly precipitation reader: kept years, -0.1, station periods, climatology and log
// anomalies, messages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// Stem of the station file names: station 2 is read from PRECP02.txt. The expected messages below
// spell the name out, so they have to change with it.
const std::string kNet = "PRECP";

// Holds the arguments of one elokep3a call, so that a test can preset arrays before run() and
// inspect them afterwards. Stations count from 1, hence the extra slot in names; KY also has an
// index 0.
struct Read {
  explicit Read(int ns, int ny)
      : NS(ns), NY(ny), KY({Dim{0, ny}}), F1({Dim{1, ns}}), L1({Dim{1, ns}}), F1n({Dim{1, ns}}),
        L1n({Dim{1, ns}}), Pn(Real3::ones(ns, ny, 12)), Pr(Real3::ones(ns, ny, 12)),
        X(Real3::ones(ns, ny, 14)), Q(Int3::ones(ns, ny, 12)), Qn(Int3::ones(ns, ny, 12)),
        C(Real2::ones(ns, 12)), names(static_cast<std::size_t>(ns) + 1) {}
  // The station files must already be in the current folder. Base year 1950 makes 1951 network
  // year 1, the year with which the hand-written records below begin.
  void run(int baseYear = 1950) {
    elokep3a(NS, NY, K, KY, kNet, F1, L1, F1n, L1n, Pn, Pr, X, Q, Qn, C, names, 9, baseYear);
  }
  int NS, NY, K = 0;
  Int1 KY, F1, L1, F1n, L1n;
  Real3 Pn, Pr, X;
  Int3 Q, Qn;
  Real2 C;
  std::vector<std::string> names;
};

test::SynthPrecipNetwork network(int ns, int ny) {
  test::SynthPrecipSetup setup;
  setup.ns = ns;
  setup.ny = ny;
  // No dry months are requested from the generator, so that a test places its own zeros where it
  // checks them.
  setup.dryRate = 0.0;
  return test::makeSynthPrecipNetwork(setup);
}

TEST(Elokep3a, CompleteNetworkClimatologyAndLogAnomalies) {
  test::TempDir dir;
  auto net = network(4, 15);
  net.observed(2, 3, 5) = 0.0f;    // a dry month is data
  net.observed(2, 4, 5) = -5.0f;   // missing
  test::writePrecipFiles(net, kNet);
  Read r(4, 15);
  r.run();
  EXPECT_EQ(r.K, 15);
  // The name comes back padded with blanks to 40 characters: 9 of text and 31 blanks.
  EXPECT_EQ(r.names[1], std::string("Precip_01") + std::string(31, ' '));
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(r.F1(s), 1);
    EXPECT_EQ(r.L1(s), 15);
  }
  float sum = 0.0f;
  for (int y = 1; y <= 15; ++y) {
    // Only the missing May of year 4 is left out, so the divisor is 15 - 1 = 14. The dry May of
    // year 3 stays in the sum with the transform of 0 mm.
    if (y != 4) sum += precipTransform(net.observed(2, y, 5));
  }
  EXPECT_FLOAT_EQ(r.C(2, 5), sum / 14.0f);
  // Code 9 marks a missing month and 2 a usable one inside the station's period; a total of 0 mm
  // must not be taken for a gap.
  EXPECT_EQ(r.Q(2, 4, 5), 9);
  EXPECT_EQ(r.Q(2, 3, 5), 2);
  // The transform of 0 mm is ln 9, a finite number, so a dry month has an ordinary anomaly from
  // the climatology.
  EXPECT_FLOAT_EQ(r.X(2, 3, 5), std::log(9.0f) - r.C(2, 5));
  EXPECT_FLOAT_EQ(r.X(2, 4, 5), kMissing);
  // The raw array keeps the value as read; only the anomaly is replaced by kMissing.
  EXPECT_FLOAT_EQ(r.Pn(2, 4, 5), -5.0f);
}

TEST(Elokep3a, MinusPointOneIsPresentButNoData) {
  test::TempDir dir;
  auto net = network(4, 14);
  // Year 1: stations 1 and 2 have 9 values above -0.1, station 3 has 9 values of -0.1
  // (present, but not data), station 4 has 8 data values: only 2 stations count.
  for (int m = 1; m <= 12; ++m) {
    for (int s = 1; s <= 4; ++s) net.observed(s, 1, m) = kMissing;
  }
  for (int m = 1; m <= 9; ++m) {
    net.observed(1, 1, m) = net.observed(2, 1, m) = 20.0f;
    net.observed(3, 1, m) = -0.1f;
  }
  for (int m = 1; m <= 8; ++m) net.observed(4, 1, m) = 20.0f;
  // Station 4 holds only -0.1 in its first kept year (year 2): no data year there.
  for (int m = 1; m <= 12; ++m) net.observed(4, 2, m) = -0.1f;
  test::writePrecipFiles(net, kNet);
  Read r(4, 14);
  r.run();
  EXPECT_EQ(r.K, 13);
  EXPECT_EQ(r.KY(1), 2);
  EXPECT_EQ(r.F1(1), 1);
  // F1 counts kept years, not network years. With network year 1 dropped, kept year 1 is network
  // year 2, so a start of 2 here means network year 3.
  EXPECT_EQ(r.F1(4), 2);  // the -0.1 year is not a data year ...
  EXPECT_EQ(r.Q(4, 1, 1), 0);  // ... but present
  // Qn is indexed by network year and so still covers the dropped year 1, whereas Q in the line
  // above is indexed by kept year.
  EXPECT_EQ(r.Qn(3, 1, 1), 0);
  EXPECT_EQ(r.Qn(3, 1, 10), 9);
  // Inside a period -0.1 is present and part of the climatology.
  Read r2(4, 14);
  // The second network gets a folder of its own, since its files have the same names as those of
  // the first.
  test::TempDir dir2;
  auto net2 = network(4, 14);
  net2.observed(1, 5, 2) = -0.1f;
  test::writePrecipFiles(net2, kNet);
  r2.run();
  EXPECT_EQ(r2.Q(1, 5, 2), 2);
  float sum = 0.0f;
  // No year is skipped here: the -0.1 of year 5 enters through its transform and the divisor stays
  // 14.
  for (int y = 1; y <= 14; ++y) sum += precipTransform(net2.observed(1, y, 2));
  EXPECT_FLOAT_EQ(r2.C(1, 2), sum / 14.0f);
}

TEST(Elokep3a, StationWithoutPeriodKeepsDefaults) {
  test::TempDir dir;
  auto net = network(4, 14);
  for (int y = 1; y <= 14; ++y) {
    for (int m = 1; m <= 12; ++m) {
      if (y > 5) net.observed(3, y, m) = kMissing;  // five years only
    }
  }
  test::writePrecipFiles(net, kNet);
  Read r(4, 14);
  // A marker value that the reader would not produce by leaving zeros or kMissing, so an untouched
  // element can be recognized after the run.
  r.X.fill(7.0f);
  r.run();
  // The defaults form an empty range, first year 14 and last year 0, so a loop from F1 to L1 does
  // nothing for this station.
  EXPECT_EQ(r.F1(3), 14);
  EXPECT_EQ(r.L1(3), 0);
  EXPECT_EQ(r.F1n(3), 14);
  EXPECT_EQ(r.L1n(3), 0);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(r.C(3, m), 0.0f);
  // Kept year 2 has data but belongs to no period, hence 0; year 7 was blanked above, hence 9.
  EXPECT_EQ(r.Q(3, 2, 1), 0);
  EXPECT_EQ(r.Q(3, 7, 1), 9);
  EXPECT_EQ(r.X(3, 2, 1), 7.0f);  // not written
}

TEST(Elokep3a, NoKeptYear) {
  test::TempDir dir;
  auto net = network(4, 12);
  for (int s = 2; s <= 4; ++s) {
    for (int y = 1; y <= 12; ++y) {
      // Both values fail to count as data, so stations 2 to 4 have 12 - 4 = 8 data months in each
      // year and only station 1 is complete, too few stations to keep a year.
      for (int m = 1; m <= 4; ++m) net.observed(s, y, m) = m == 1 ? -0.1f : -1.0f;  // 8 data months
    }
  }
  test::writePrecipFiles(net, kNet);
  Read r(4, 12);
  r.run();
  EXPECT_EQ(r.K, 0);
  // Even with K = 0 the first entry of KY is set, to the number of network years.
  EXPECT_EQ(r.KY(1), 12);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(r.L1(s), 0);
}

TEST(Elokep3a, RecordsAndMessages) {
  const std::string name = "Station with blanks\n";
  std::string good;
  // Ten records, 1951 to 1960, exactly what a reader set up for 10 years expects; the cases below
  // append to them or replace them.
  for (int y = 1; y <= 10; ++y) good += std::to_string(1950 + y) + " 1 2 3 4 5 6 7 8 9 10 11 12\n";
  struct {
    const char* what;
    std::string file2;  // station 2; empty: no file
    // The numbers ending a read error are the station and the record counted after the name: 1953
    // in place of 1952 gives "2 2", and an x after ten good years gives "2 11".
    std::string message;
  } cases[] = {
      {"only a name", name, "  Unexpected EOF in series:  2 1"},
      {"wrong year", name + "1951 1 2 3 4 5 6 7 8 9 10 11 12\n1953 1 2 3 4 5 6 7 8 9 10 11 12\n",
       "  Error when the input file is readPRECP02.txt 2 2"},
      {"bad value", name + "1951 1 2 3 4 5 6 7 8 9 10 11 x\n", "  Error when the input file is readPRECP02.txt 2 1"},
      {"longer", name + good + "5\n", "  Longer file than expected, series : 2"},
      {"bad tail", name + good + "x\n", "  Error when the input file is readPRECP02.txt 2 11"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    // Only station 2 differs from a good file, so the stop can be traced to it.
    for (int s = 1; s <= 4; ++s) test::writeFile(stationFileName(kNet, s, ".txt"), s == 2 ? c.file2 : name + good);
    Read r(4, 10);
    try {
      r.run();
      // Reached only if the reader accepted the faulty file.
      ADD_FAILURE() << c.what;
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, c.message) << c.what;
    }
  }
  // A 13th value is skipped, a 12th may come from the next line; the name is one item.
  test::TempDir dir;
  std::string split;
  // Each year takes its twelfth value, 12, from the second line. The 99 after it must be dropped
  // with the rest of that line, or it would be read as the next year.
  for (int y = 1; y <= 10; ++y) split += std::to_string(1950 + y) + " 1 2 3 4 5 6 7 8 9 10 11\n12 99\n";
  for (int s = 1; s <= 4; ++s) test::writeFile(stationFileName(kNet, s, ".txt"), name + (s == 3 ? split : good));
  Read r(4, 10);
  r.run();
  EXPECT_EQ(r.Pn(3, 4, 12), 12.0f);
  EXPECT_EQ(r.names[3].substr(0, 8), "Station ");
}

// The station-name item has no read error of its own: a file without a readable one is a
// run-time error that says what is wrong and names the file; station files are only read.
TEST(Elokep3a, FileWithoutReadableNameItemIsARunTimeErrorThatSaysWhy) {
  namespace fs = std::filesystem;
  const std::string file = "PRECP04.txt";
  std::string good = "Rain_04\n";
  for (int y = 1; y <= 10; ++y) good += std::to_string(1950 + y) + " 1 2 3 4 5 6 7 8 9 10 11 12\n";
  const struct {
    const char* what;
    // Each case starts in a new folder without station 4's file, so an empty function is enough
    // for the missing file, and the others create just the obstacle they test.
    std::function<void()> make;  // station 4's file, after it was removed
    std::string message;
  } cases[] = {
      {"missing", [] {}, "the station file \"PRECP04.txt\" does not exist"},
      {"folder of that name", [&] { fs::create_directory(file); }, "cannot open the station file \"PRECP04.txt\""},
      {"mode 000", [&] { test::writeFile(file, good); fs::permissions(file, fs::perms::none); },
       "cannot open the station file \"PRECP04.txt\""},
      {"empty", [&] { test::writeFile(file, ""); }, "the station file \"PRECP04.txt\" has no station-name record"},
      {"blank lines only", [&] { test::writeFile(file, "\n  \n"); },
       "the station file \"PRECP04.txt\" has no station-name record"},
      {"name line past the record bound", [&] { test::writeFile(file, std::string(kMaxRecordLength + 1, 'a') + "\n" + good); },
       "the station-name line of \"PRECP04.txt\" is longer than 1048576 characters"},
      {"name item that cannot be read", [&] { test::writeFile(file, "/Rain\n" + good.substr(8)); },
       "the station-name record of \"PRECP04.txt\" cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "mode 000" && geteuid() == 0) continue;  // root opens it
    test::TempDir dir;
    // Stations 1 to 3 are readable, which leaves station 4 as the only source of an error.
    for (int s = 1; s <= 3; ++s) test::writeFile(stationFileName(kNet, s, ".txt"), good);
    c.make();
    Read r(4, 10);
    try {
      r.run();
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.message, c.message);
    }
    // The reader must neither create the missing file nor remove an unreadable one. The check
    // looks at existence only, so it also works for a folder or a file without permissions.
    EXPECT_EQ(fs::exists(file), std::string(c.what) != "missing");
    EXPECT_FALSE(test::fileExists("Error message.txt"));
  }
}

}  // namespace
}  // namespace homog
