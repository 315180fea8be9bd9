// Tests of the daily station file reader: the file format and its errors, the month-mean
// rule, kept years and their day counts, station periods, climatology, day codes and the
// kept-axis values after the first daily gap filling.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

using test::SynthDailyNetwork;

const std::string kNet = "TESTD";

// The reader's outputs for one run on the files in the current directory.
struct Read {
  Read(int ns, int ny, int firstYear) : a(ns, ny), base(firstYear - 1) { a.ND = makeDayCounts(ny, base); }
  void run() {
    elok3d(a.ns, a.ny, a.K, a.KY, kNet, a.F1, a.L1, a.F1n, a.L1n, a.Xr, a.Dr, a.Xn, a.Dn, a.Q, a.DQ, a.DC, a.C,
           9, 0.4f, a.ND, a.NDk, a.names, base);
  }
  DailyArrays a;
  int base;
};

SynthDailyNetwork network(int ns, int ny, unsigned seed = 11) {
  return test::makeSynthDailyNetwork(test::synthDailySetup(ns, ny, seed));
}

Read readBack(const SynthDailyNetwork& net, int valuesPerLine = 31) {
  test::writeDailyFiles(net, kNet, valuesPerLine);
  Read r(net.setup.ns, net.setup.ny, net.setup.firstYear);
  r.run();
  return r;
}

std::string fileOf(int s) { return stationFileName(kNet, s, "d.txt"); }

// Monthly mean of the valid days of station s as the reader forms it, NaN without one.
float monthMean(const SynthDailyNetwork& net, int s, int y, int m) {
  float sum = 0.0f;
  int n = 0;
  for (int d = 1; d <= net.ND(y, m); ++d) {
    if (net.observed(s, y, m, d) > -98.0f) {
      sum += net.observed(s, y, m, d);
      ++n;
    }
  }
  return n >= net.ND(y, m) - 7 ? sum / static_cast<float>(n) : NAN;
}

// Climatology of station s, month m over network years y1..y2.
float climatology(const SynthDailyNetwork& net, int s, int m, int y1, int y2) {
  float sum = 0.0f;
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    const float v = monthMean(net, s, y, m);
    if (!std::isnan(v)) {
      sum += v;
      ++n;
    }
  }
  return sum / static_cast<float>(n);
}

TEST(Elok3d, CompleteNetworkFormsMonthlyMeansAnomaliesAndDayCodes) {
  test::TempDir dir;
  const SynthDailyNetwork net = network(5, 12);
  const Read r = readBack(net);
  const DailyArrays& a = r.a;
  ASSERT_EQ(a.K, 12);
  EXPECT_EQ(a.NDk(2, 2), 29);  // 1952
  EXPECT_EQ(a.NDk(3, 2), 28);
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(a.names[static_cast<std::size_t>(s)], net.names[static_cast<std::size_t>(s)] + std::string(24, ' '));
    EXPECT_EQ(a.F1(s), 1);
    EXPECT_EQ(a.L1(s), 12);
    EXPECT_EQ(a.F1n(s), 1);
    EXPECT_EQ(a.L1n(s), 12);
    for (int m = 1; m <= 12; ++m) {
      const float c = climatology(net, s, m, 1, 12);
      ASSERT_EQ(a.C(s, m), c);
      for (int y = 1; y <= 12; ++y) {
        EXPECT_EQ(a.Xn(s, y, m), monthMean(net, s, y, m) - c);
        EXPECT_EQ(a.Q(s, y, m), 2);
        float sum = 0.0f;
        for (int d = 1; d <= net.ND(y, m); ++d) {
          EXPECT_EQ(a.DC(s, y, m, d), 2);
          EXPECT_EQ(a.DQ(s, y, m, d), 2);
          EXPECT_EQ(a.Dn(s, y, m, d), net.observed(s, y, m, d) - c);
          EXPECT_EQ(a.Dr(s, y, m, d), a.Dn(s, y, m, d));
          sum += a.Dr(s, y, m, d);
        }
        EXPECT_EQ(a.Xr(s, y, m), sum / static_cast<float>(net.ND(y, m)));
      }
    }
  }
}

TEST(Elok3d, MonthWith24Of31ValidDaysHasAMeanWith23ItIsMissingButItsDaysAreUsed) {
  test::TempDir dir;
  SynthDailyNetwork net = network(5, 12);
  for (int d = 1; d <= 7; ++d) net.observed(1, 3, 1, d) = kMissing;  // January: 24 valid days
  for (int d = 1; d <= 7; ++d) net.observed(1, 4, 3, d) = kMissing;  // March: 23 valid days
  net.observed(1, 4, 3, 20) = -98.0f;                                  // -98 is not valid
  const Read r = readBack(net);
  const DailyArrays& a = r.a;
  ASSERT_EQ(a.L1(1), 12);
  EXPECT_EQ(a.Q(1, 3, 1), 2);
  EXPECT_EQ(a.Xn(1, 3, 1), monthMean(net, 1, 3, 1) - a.C(1, 1));
  EXPECT_EQ(a.Q(1, 4, 3), 9);
  EXPECT_EQ(a.Xn(1, 4, 3), kMissing);
  EXPECT_EQ(a.C(1, 3), climatology(net, 1, 3, 1, 12));
  float sum = 0.0f;
  for (int d = 1; d <= 31; ++d) {
    const bool valid = d > 7 && d != 20;
    EXPECT_EQ(a.DC(1, 4, 3, d), valid ? 2 : 9) << d;
    EXPECT_EQ(a.DQ(1, 4, 3, d), valid ? 2 : 9) << d;
    if (valid) {
      EXPECT_EQ(a.Dn(1, 4, 3, d), net.observed(1, 4, 3, d) - a.C(1, 3)) << d;
    } else {  // missing days inside the station period are filled from the neighbours
      EXPECT_LT(std::fabs(a.Dn(1, 4, 3, d)), 15.0f) << d;
    }
    EXPECT_EQ(a.Dr(1, 4, 3, d), a.Dn(1, 4, 3, d));
    sum += a.Dr(1, 4, 3, d);
  }
  // Inside the station period a kept-axis month without its own mean gets that of its days.
  EXPECT_EQ(a.Xr(1, 4, 3), sum / 31.0f);
}

TEST(Elok3d, StationWithoutPeriodKeepsRawValuesAndKeptYearsFollowTheirDayCounts) {
  test::TempDir dir;
  test::SynthDailySetup setup = test::synthDailySetup(5, 14, 12);
  setup.lateStarts = {{5, 7}};  // 8 years of data: too short for a period
  SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
  for (int s = 1; s <= 3; ++s) {
    for (int m = 1; m <= 12; ++m) net.observed(s, 2, m, 1 + m) = kMissing;  // keeps every month
    for (int m = 4; m <= 12; ++m) {
      for (int d = 1; d <= 31; ++d) net.observed(s, 2, m, d) = kMissing;  // 1952 is dropped
    }
  }
  const Read r = readBack(net);
  const DailyArrays& a = r.a;
  ASSERT_EQ(a.K, 13);
  EXPECT_EQ(a.KY(1), 1);
  EXPECT_EQ(a.KY(2), 3);
  EXPECT_EQ(a.NDk(2, 2), 28);  // 1953
  EXPECT_EQ(a.NDk(5, 2), 29);  // 1956
  EXPECT_EQ(a.NDk(12, 2), 28);  // 1963
  // Station 5: no period, climatology 0, the raw means and days, codes 0 and 9.
  EXPECT_EQ(a.F1(5), 1);
  EXPECT_EQ(a.L1(5), 0);
  EXPECT_EQ(a.F1n(5), 14);
  EXPECT_EQ(a.L1n(5), 0);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(a.C(5, m), 0.0f);
    for (int k = 1; k <= a.K; ++k) {
      const int y = a.KY(k);
      const float mean = monthMean(net, 5, y, m);
      EXPECT_EQ(a.Xn(5, y, m), std::isnan(mean) ? kMissing : mean);
      EXPECT_EQ(a.Xr(5, k, m), a.Xn(5, y, m));
      EXPECT_EQ(a.Q(5, k, m), std::isnan(mean) ? 9 : 0);
      for (int d = 1; d <= a.NDk(k, m); ++d) {
        EXPECT_EQ(a.Dr(5, k, m, d), net.observed(5, y, m, d));
        EXPECT_EQ(a.DQ(5, k, m, d), net.observed(5, y, m, d) > -98.0f ? 0 : 9);
      }
    }
  }
  // Station 1: the dropped year lies inside its period; its network-axis days are filled.
  EXPECT_EQ(a.L1(1), 13);
  EXPECT_EQ(a.DC(1, 2, 5, 1), 9);
  EXPECT_NE(a.Dn(1, 2, 5, 1), kMissing);
  EXPECT_EQ(a.DC(1, 2, 2, 29), 2);
}

TEST(Elok3d, NamesAndRecordsAreFreeFormat) {
  test::TempDir dir;
  const SynthDailyNetwork net = network(5, 12);
  const Read plain = readBack(net);
  // The same values ten to a line, an unquoted name, and items beyond a month's last day.
  test::writeDailyFiles(net, kNet, 10);
  std::vector<std::string> lines = test::splitLines(test::readFile(fileOf(4)));
  lines[0] = "Alpha Beta";
  lines[4] += " 123.4 -5";  // January 1951 ends on its fourth line
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  test::writeFile(fileOf(4), text);
  Read r(5, 12, 1951);
  r.run();
  EXPECT_EQ(r.a.names[4], "Alpha" + std::string(35, ' '));
  EXPECT_EQ(r.a.names[3], plain.a.names[3]);
  for (int s = 1; s <= 5; ++s) {
    for (int k = 1; k <= 12; ++k) {
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(r.a.Xr(s, k, m), plain.a.Xr(s, k, m));
        for (int d = 1; d <= 31; ++d) EXPECT_EQ(r.a.Dr(s, k, m, d), plain.a.Dr(s, k, m, d));
      }
    }
  }
}

struct ErrorCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> edit;  // lines of station 2's file
  std::string record;
};

// Line of the record of network year y, month m in a file written a month to a line.
std::size_t lineOf(int y, int m) { return static_cast<std::size_t>(1 + (y - 1) * 12 + (m - 1)); }

TEST(Elok3d, FileErrorsStopWithTheirMessages) {
  const ErrorCase cases[] = {
      {"month number out of sequence", [](auto& l) { l[lineOf(3, 5)].replace(4, 3, "  6"); },
       "  Error when the input file is readTESTD02d.txt 2 3"},
      {"wrong year", [](auto& l) { l[lineOf(1, 1)].replace(0, 4, "1950"); },
       "  Error when the input file is readTESTD02d.txt 2 1"},
      {"leap February with 28 values reads on and stops at the next record",
       [](auto& l) { l[lineOf(2, 2)].resize(l[lineOf(2, 2)].size() - 7); },
       "  Error when the input file is readTESTD02d.txt 2 2"},
      {"unreadable value", [](auto& l) { l[lineOf(4, 7)].replace(10, 4, "   x"); },
       "  Error when the input file is readTESTD02d.txt 2 4"},
      {"value too large for the result files", [](auto& l) { l[lineOf(5, 2)].replace(10, 4, "1e+6"); },
       "  Error when the input file is readTESTD02d.txt 2 5"},
      {"one value after the last December", [](auto& l) { l.push_back("  1.5"); },
       "  Longer file than expected, series : 2"},
      {"text after the last December", [](auto& l) { l.push_back("end"); },
       "  Error when the input file is readTESTD02d.txt 2 13"},
      {"file ends inside year 8", [](auto& l) { l.resize(lineOf(8, 6)); },
       "  Unexpected EOF in series:  2 8"},
      {"empty file", [](auto& l) { l.clear(); }, "  Unexpected EOF in series:  2 0"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::writeDailyFiles(network(5, 12), kNet);
    std::vector<std::string> lines = test::splitLines(test::readFile(fileOf(2)));
    c.edit(lines);
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    test::writeFile(fileOf(2), text);
    Read r(5, 12, 1951);
    try {
      r.run();
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, c.record);
    }
  }
}

TEST(Elok3d, MissingFileReadsAsEmptyAndIsNotCreated) {
  test::TempDir dir;
  test::writeDailyFiles(network(5, 12), kNet);
  std::remove(fileOf(3).c_str());
  Read r(5, 12, 1951);
  try {
    r.run();
    ADD_FAILURE() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  Unexpected EOF in series:  3 0");
  }
  EXPECT_FALSE(test::fileExists(fileOf(3)));
}

}  // namespace
}  // namespace homog
