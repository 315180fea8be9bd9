// Tests of the monthly station file reader: file format and its errors, kept years, the
// station-period trimming rules, climatology and anomalies on both axes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "core/core.h"
#include "support/support.h"

namespace homog {
namespace {

using test::SynthNetwork;
using test::SynthSetup;

const std::string kNet = "TESTA";

// The reader's outputs for one run.
struct Read {
  Read(int ns, int ny) : a(ns, ny) {
    a.X1.fill(7.0f);  // slots 13 and 14 must stay untouched
  }
  void run(int firstYear) {
    elok3a(a.ns, a.ny, a.K, a.KY, kNet, a.F1, a.L1, a.F1n, a.L1n, a.Xn, a.X1, a.Q, a.Qn, a.C,
           a.names, 9, firstYear - 1);
  }
  MonthlyArrays a;
};

SynthNetwork network(int ns, int ny, unsigned seed = 7) {
  return test::makeSynthNetwork(test::synthSetup(ns, ny, seed, 1950));
}

// Writes the network's station files into the current directory and reads them back.
Read readBack(const SynthNetwork& net) {
  test::writeMonthlyFiles(net, kNet);
  Read r(net.setup.ns, net.setup.ny);
  r.run(1950);
  return r;
}

using test::blankYears;

std::string fileOf(int s) { return stationFileName(kNet, s, ".txt"); }

// Mean of the values of station s, month m over network years y1..y2, in year order.
float mean(const SynthNetwork& net, int s, int m, int y1, int y2) {
  float sum = 0.0f;
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    if (net.observed(s, y, m) >= -98.0f) {
      sum += net.observed(s, y, m);
      ++n;
    }
  }
  return sum / static_cast<float>(n);
}

void expectNoPeriod(const MonthlyArrays& a, const SynthNetwork& net, int s) {
  EXPECT_EQ(a.F1(s), 1);
  EXPECT_EQ(a.L1(s), 0);
  EXPECT_EQ(a.F1n(s), a.ny);
  EXPECT_EQ(a.L1n(s), 0);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(a.C(s, m), 0.0f);
    for (int y = 1; y <= a.ny; ++y) {
      EXPECT_EQ(a.Xn(s, y, m), net.observed(s, y, m));
      EXPECT_EQ(a.Qn(s, y, m), net.observed(s, y, m) < -98.0f ? 9 : 0);
    }
  }
}

TEST(Elok3a, CompleteNetworkKeepsEveryYearAndFormsAnomalies) {
  test::TempDir dir;
  const SynthNetwork net = network(5, 40);
  const Read r = readBack(net);
  const MonthlyArrays& a = r.a;
  ASSERT_EQ(a.K, 40);
  EXPECT_EQ(a.KY(0), 0);
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(a.KY(k), k);
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(a.names[static_cast<std::size_t>(s)].size(), 40u);
    EXPECT_EQ(a.names[static_cast<std::size_t>(s)].substr(0, 20), net.names[static_cast<std::size_t>(s)].substr(0, 20));
    EXPECT_EQ(a.F1(s), 1);
    EXPECT_EQ(a.L1(s), 40);
    EXPECT_EQ(a.F1n(s), 1);
    EXPECT_EQ(a.L1n(s), 40);
    for (int m = 1; m <= 12; ++m) {
      const float c = mean(net, s, m, 1, 40);
      EXPECT_EQ(a.C(s, m), c);
      for (int y = 1; y <= 40; ++y) {
        EXPECT_EQ(a.Qn(s, y, m), 2);
        EXPECT_EQ(a.Q(s, y, m), 2);
        EXPECT_EQ(a.Xn(s, y, m), net.observed(s, y, m) - c);
        EXPECT_EQ(a.X1(s, y, m), a.Xn(s, y, m));
      }
    }
    for (int y = 1; y <= 40; ++y) {
      EXPECT_EQ(a.X1(s, y, 13), 7.0f);
      EXPECT_EQ(a.X1(s, y, 14), 7.0f);
    }
  }
}

TEST(Elok3a, SparseFirstAndLastYearsAreTrimmed) {
  test::TempDir dir;
  SynthNetwork net = network(5, 40);
  for (int m = 3; m <= 12; ++m) net.observed(1, 1, m) = kMissing;   // 2 months in year 1
  for (int m = 1; m <= 10; ++m) net.observed(1, 40, m) = kMissing;  // 2 months in year 40
  const Read r = readBack(net);
  const MonthlyArrays& a = r.a;
  ASSERT_EQ(a.K, 40);
  EXPECT_EQ(a.F1(1), 2);
  EXPECT_EQ(a.L1(1), 39);
  EXPECT_EQ(a.F1n(1), 2);
  EXPECT_EQ(a.L1n(1), 39);
  // Present values outside the period: flag 0, but still anomalies of the period's climatology.
  EXPECT_EQ(a.Qn(1, 1, 1), 0);
  EXPECT_EQ(a.Qn(1, 1, 3), 9);
  EXPECT_EQ(a.Qn(1, 40, 12), 0);
  EXPECT_EQ(a.C(1, 1), mean(net, 1, 1, 2, 39));
  EXPECT_EQ(a.Xn(1, 1, 1), net.observed(1, 1, 1) - a.C(1, 1));
  EXPECT_EQ(a.Xn(1, 1, 3), kMissing);
  EXPECT_EQ(a.Q(1, 2, 1), 2);
}

TEST(Elok3a, MinusNinetyEightIsPresentButNotCountedTowardKeptYearsOrDataEnds) {
  test::TempDir dir;
  SynthNetwork net = network(4, 30);
  for (int m = 1; m <= 12; ++m) {
    net.observed(2, 1, m) = -98.0f;  // station 2 has only -98 in year 1
    net.observed(3, 5, m) = -98.0f;  // year 5: stations 1 and 2 qualify, 3 does not
    net.observed(4, 5, m) = kMissing;
  }
  const Read r = readBack(net);
  const MonthlyArrays& a = r.a;
  ASSERT_EQ(a.K, 29);
  EXPECT_EQ(a.KY(4), 4);
  EXPECT_EQ(a.KY(5), 6);
  EXPECT_EQ(a.KY(29), 30);
  // Year 1 is kept, but its -98 values do not make it station 2's first data year.
  EXPECT_EQ(a.F1(2), 2);
  EXPECT_EQ(a.Qn(2, 1, 1), 0);
  // Station 3: year 5 is not kept but lies inside the period; its -98 values are used.
  EXPECT_EQ(a.F1(3), 1);
  EXPECT_EQ(a.L1(3), 29);
  EXPECT_EQ(a.Qn(3, 5, 1), 2);
  EXPECT_EQ(a.C(3, 1), mean(net, 3, 1, 1, 30));
  EXPECT_LT(a.C(3, 1), -2.0f);
  EXPECT_EQ(a.Qn(4, 5, 1), 9);
  EXPECT_EQ(a.Q(3, 5, 1), a.Qn(3, 6, 1));
}

TEST(Elok3a, NoKeptYearGivesNoPeriods) {
  test::TempDir dir;
  SynthNetwork net = network(4, 20);
  for (int y = 1; y <= 20; ++y) {
    for (int m = 1; m <= 12; ++m) net.observed(3, y, m) = net.observed(4, y, m) = kMissing;
  }
  const Read r = readBack(net);
  EXPECT_EQ(r.a.K, 0);
  EXPECT_EQ(r.a.KY(0), 0);
  EXPECT_EQ(r.a.KY(1), 20);
  for (int s = 1; s <= 4; ++s) expectNoPeriod(r.a, net, s);
}

// Period trimming and density: station 1 of a 5-station network of 30 years; the others are
// complete, so every year is kept.
struct PeriodCase {
  const char* name;
  std::function<void(SynthNetwork&)> edit;
  int F1, L1;  // expected; L1 = 0: no period
};

TEST(Elok3a, PeriodLengthAndDensityRules) {
  // Station 1 with data in years 1..n only.
  auto onlyYears = [](int n) {
    return [n](SynthNetwork& net) { blankYears(net, 1, n + 1, 30); };
  };
  // Years 1..12 with 31 (or 30) months missing in the middle years, at most 3 per month.
  auto sparse12 = [](int extra) {
    return [extra](SynthNetwork& net) {
      blankYears(net, 1, 13, 30);
      blankYears(net, 1, 4, 5);
      for (int m = 1; m <= extra; ++m) net.observed(1, 6, m) = kMissing;
    };
  };
  auto februaries = [](int missingYears) {
    return [missingYears](SynthNetwork& net) {
      blankYears(net, 1, 21, 30);
      for (int y = 5; y < 5 + missingYears; ++y) net.observed(1, y, 2) = kMissing;
    };
  };
  const PeriodCase cases[] = {
      {"10 kept years (ends 9 apart)", onlyYears(10), 1, 10},
      {"9 kept years (ends 8 apart)", onlyYears(9), 1, 0},
      {"113 present months", sparse12(7), 1, 0},
      {"114 present months", sparse12(6), 1, 12},
      {"Februaries present 8 times", februaries(12), 1, 0},
      {"Februaries present 9 times", februaries(11), 1, 20},
      {"100 present months in 12 years", [](SynthNetwork& net) {
         blankYears(net, 1, 13, 30);
         for (int y = 1; y <= 12; ++y) {
           for (int m = 9; m <= 12; ++m) net.observed(1, y, m) = kMissing;
         }
         net.observed(1, 1, 9) = net.observed(1, 2, 9) = 1.0f;
         net.observed(1, 3, 9) = net.observed(1, 4, 9) = 1.0f;
       }, 1, 0},
  };
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    SynthNetwork net = network(5, 30);
    c.edit(net);
    const Read r = readBack(net);
    ASSERT_EQ(r.a.K, 30);
    if (c.L1 == 0) {
      expectNoPeriod(r.a, net, 1);
    } else {
      EXPECT_EQ(r.a.F1(1), c.F1);
      EXPECT_EQ(r.a.L1(1), c.L1);
      EXPECT_EQ(r.a.Qn(1, c.L1, 1), 2);
    }
  }
}

// Station 2's file rewritten by `edit` (lines without line ends; line 0 is the name).
void rewriteStation2(const std::function<void(std::vector<std::string>&)>& edit) {
  std::vector<std::string> lines = test::splitLines(test::readFile(fileOf(2)));
  edit(lines);
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  test::writeFile(fileOf(2), text);
}

struct ErrorCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> edit;
  std::string record;
};

TEST(Elok3a, FileErrorsStopWithTheirMessages) {
  const ErrorCase cases[] = {
      {"first year 1951 in a run from 1950",
       [](std::vector<std::string>& l) { l[1].replace(0, 4, "1951"); },
       "  Error when the input file is readTESTA02.txt 2 1"},
      {"one year too many",
       [](std::vector<std::string>& l) { l.push_back("1990 1 2 3 4 5 6 7 8 9 10 11 12"); },
       "  Longer file than expected, series : 2"},
      {"file ends after 30 of 40 years", [](std::vector<std::string>& l) { l.resize(31); },
       "  Unexpected EOF in series:  2 31"},
      {"year record ends early", [](std::vector<std::string>& l) { l.resize(40); l[39].resize(30); },
       "  Unexpected EOF in series:  2 39"},
      {"unreadable value", [](std::vector<std::string>& l) { l[3].replace(10, 3, " x "); },
       "  Error when the input file is readTESTA02.txt 2 3"},
      {"null value", [](std::vector<std::string>& l) { l[3] = "1952,,1,2,3,4,5,6,7,8,9,10,11"; },
       "  Error when the input file is readTESTA02.txt 2 3"},
      {"value beyond a float", [](std::vector<std::string>& l) { l[4] = "1953 1 2 3 1e39 5 6 7 8 9 10 11 12"; },
       "  Error when the input file is readTESTA02.txt 2 4"},
      {"value beyond an F7.1 field", [](std::vector<std::string>& l) { l[4] = "1953 1 2 3 1e30 5 6 7 8 9 10 11 12"; },
       "  Error when the input file is readTESTA02.txt 2 4"},
      {"text after the last record", [](std::vector<std::string>& l) { l.push_back("end"); },
       "  Error when the input file is readTESTA02.txt 2 41"},
      {"a year record longer than the record bound",
       [](std::vector<std::string>& l) { l[3] += std::string(kMaxRecordLength, ' '); },
       "  Error when the input file is readTESTA02.txt 2 3"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::writeMonthlyFiles(network(5, 40), kNet);
    rewriteStation2(c.edit);
    Read r(5, 40);
    try {
      r.run(1950);
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, c.record);
      const bool longer = stop.record.starts_with("  Longer file");
      const bool early = stop.record.starts_with("  Unexpected EOF");
      EXPECT_EQ(stop.file.line(), longer ? "in TESTA02.txt" : early ? "TESTA02.txt ends early" : "cannot read TESTA02.txt");
    }
  }
}

// The station-name record has no read error of its own: a file without a readable one is a
// run-time error that says what is wrong and names the file, and nothing is created.
TEST(Elok3a, FileWithoutReadableNameRecordIsARunTimeErrorThatSaysWhy) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::function<void()> make;  // station 3's file, after it was removed
    std::string message;
  } cases[] = {
      {"missing", [] {}, "the station file \"TESTA03.txt\" does not exist"},
      {"folder of that name", [] { fs::create_directory(fileOf(3)); }, "cannot open the station file \"TESTA03.txt\""},
      {"mode 000", [] { test::writeFile(fileOf(3), "Name\n"); fs::permissions(fileOf(3), fs::perms::none); },
       "cannot open the station file \"TESTA03.txt\""},
      {"empty", [] { test::writeFile(fileOf(3), ""); }, "the station file \"TESTA03.txt\" has no station-name record"},
      {"name line past the record bound", [] { test::writeFile(fileOf(3), std::string(kMaxRecordLength + 1, 'a') + "\n"); },
       "the station-name line of \"TESTA03.txt\" is longer than 1048576 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "mode 000" && geteuid() == 0) continue;  // root opens it
    test::TempDir dir;
    test::writeMonthlyFiles(network(5, 20), kNet);
    fs::remove(fileOf(3));
    c.make();
    Read r(5, 20);
    try {
      r.run(1950);
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.message, c.message);
    }
    EXPECT_EQ(fs::exists(fileOf(3)), std::string(c.what) != "missing");
    EXPECT_FALSE(test::fileExists("Error message.txt"));
  }
}

TEST(Elok3a, FreeFormatRecordsMaySpanLinesAndUseCommasAndCarriageReturns) {
  test::TempDir dir;
  const SynthNetwork net = network(5, 15);
  const Read plain = readBack(net);

  // Station 2 again, each year's 13 items over two CRLF lines with commas, extra items after
  // the 13th, and a trailing blank line; a short name line.
  std::ostringstream text;
  text << "Short\r\n";
  for (int y = 1; y <= 15; ++y) {
    text << (1949 + y) << ",";
    for (int m = 1; m <= 12; ++m) {
      char v[32];
      std::snprintf(v, sizeof v, "%.2f", static_cast<double>(net.observed(2, y, m)));
      text << v << (m == 5 ? "\r\n  " : (m == 12 ? " 99 x\r\n" : ", "));
    }
  }
  text << "\r\n";
  test::writeFile(fileOf(2), text.str());
  Read r(5, 15);
  r.run(1950);
  EXPECT_EQ(r.a.names[2], "Short" + std::string(35, ' '));
  for (int y = 1; y <= 15; ++y) {
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(r.a.Xn(2, y, m), plain.a.Xn(2, y, m));
  }
}

}  // namespace
}  // namespace homog
