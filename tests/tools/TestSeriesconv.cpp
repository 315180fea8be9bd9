// Tests of the daily converter seriesconv: "paramf.txt", the conversion of combined daily
// files into the daily station files PR, Tx and Tn, and its console messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <map>
#include <sstream>

#include "support/support.h"
#include "tools/tools.h"

namespace homog {
namespace {

using test::TempDir;

using test::synthSetup;

std::string paramf(const std::string& code, const std::string& ns, const std::string& pr,
                   const std::string& t) {
  return "network code\n" + code + "\nnumber of stations\n" + ns + "\nPR years\n" + pr +
         "\nTx and Tn years\n" + t + "\n";
}

// A daily station file read back by the daily reader's layout: the name record, then per
// month "(2I4,31F7.1)".
struct DailyFile {
  std::string nameRecord;
  std::vector<std::pair<int, int>> months;        // in file order
  std::map<std::pair<int, int>, std::vector<float>> values;
};

DailyFile readDaily(const std::string& file, const Int2& days) {
  DailyFile df;
  const auto lines = test::splitLines(test::readFile(file));
  EXPECT_FALSE(lines.empty());
  if (lines.empty()) return df;
  df.nameRecord = lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const int y = std::stoi(l.substr(0, 4)), m = std::stoi(l.substr(4, 4));
    EXPECT_EQ(l.size(), static_cast<std::size_t>(8 + 7 * days(y, m))) << l;
    std::vector<float> v;
    for (int d = 0; d < days(y, m); ++d) v.push_back(readFieldF(l.substr(8 + 7 * d, 7), 7, 1));
    df.months.emplace_back(y, m);
    df.values[{y, m}] = v;
  }
  return df;
}

// Every month of years a..b in order.
std::vector<std::pair<int, int>> monthsOf(int a, int b) {
  std::vector<std::pair<int, int>> out;
  for (int y = a; y <= b; ++y)
    for (int m = 1; m <= 12; ++m) out.emplace_back(y, m);
  return out;
}

TEST(SeriesconvCalendar, DayCounts) {
  const Int2 days = dayCountTable();
  EXPECT_EQ(days(1701, 1), 31);
  EXPECT_EQ(days(1704, 2), 29);
  EXPECT_EQ(days(1800, 2), 28);
  EXPECT_EQ(days(1900, 2), 28);
  EXPECT_EQ(days(2000, 2), 29);
  EXPECT_EQ(days(2030, 2), 28);
  EXPECT_EQ(days(2028, 4), 30);
  int total = 0;
  for (int m = 1; m <= 12; ++m) total += days(1999, m);
  EXPECT_EQ(total, 365);
}

// A combined file of station 1 with daily values from the synthetic generator, missing
// days, out-of-range values and the range limits themselves.
TEST(SeriesconvProgram, ConvertsAStationAndAStationWithoutFile) {
  TempDir dir;
  const Int2 days = dayCountTable();
  const test::SynthNetwork net = test::makeSynthNetwork(synthSetup(1, 4, 8, 1999));
  struct Day { float pr, tx, tn; };
  std::map<std::tuple<int, int, int>, Day> expected;
  std::ostringstream comb;
  for (int y = 1999; y <= 2002; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= days(y, m); ++d) {
        if ((d * 7 + m) % 11 == 0) continue;  // a missing day
        const float base = net.observed(1, y - 1998, m);
        Day v{std::max(0.0f, base) + 0.1f * static_cast<float>(d % 3), base + 0.1f * static_cast<float>(d),
              base - 8.0f};
        if (y == 2000 && m == 2) v = d == 29 ? Day{0.0f, 60.0f, -75.0f} : Day{-0.1f, 60.1f, -75.1f};
        comb << y << ' ' << m << ',' << d << "  " << v.pr << ' ' << v.tx << ' ' << v.tn << '\n';
        if (v.pr < 0.0f) v.pr = -999.9f;
        if (v.tx > 60.0f) v.tx = -999.9f;
        if (v.tn < -75.0f) v.tn = -999.9f;
        expected[{y, m, d}] = v;
      }
  test::writeFile("abc01.txt", comb.str());
  test::writeFile("paramf.txt", paramf("abc", "2", "1998 2010", "2000 2009"));

  std::string out;
  ASSERT_EQ(test::runBuilt("seriesconv", "", &out), 0) << test::readFile(".stderr");
  EXPECT_EQ(out, "");
  EXPECT_FALSE(test::fileExists("abc02.txt"));  // an input file is never created

  const char* vars[3] = {"PR", "Tx", "Tn"};
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(vars[v]);
    const std::string name = std::string("abc") + vars[v] + "01d.txt";
    const DailyFile df = readDaily(name, days);
    EXPECT_EQ(df.nameRecord, " " + name);
    EXPECT_EQ(df.months, v == 0 ? monthsOf(1998, 2010) : monthsOf(2000, 2009));
    for (const auto& [ym, vals] : df.values) {
      for (int d = 1; d <= static_cast<int>(vals.size()); ++d) {
        const auto it = expected.find({ym.first, ym.second, d});
        float want = -999.9f;
        if (it != expected.end()) want = v == 0 ? it->second.pr : v == 1 ? it->second.tx : it->second.tn;
        // The file holds one decimal.
        ASSERT_NEAR(vals[static_cast<std::size_t>(d - 1)], want, 0.051f) << ym.first << "-" << ym.second << "-" << d;
      }
    }
    EXPECT_EQ(df.values.at({2000, 2}).size(), 29u);
    const DailyFile empty = readDaily(std::string("abc") + vars[v] + "02d.txt", days);
    EXPECT_EQ(empty.months.size(), df.months.size());
    for (const auto& [ym, vals] : empty.values) {
      for (float x : vals) {
        EXPECT_FLOAT_EQ(x, -999.9f);
      }
    }
  }
  // The range limits are written unchanged.
  EXPECT_EQ(test::splitLines(test::readFile("abcTx01d.txt"))[2].substr(8 + 28 * 7), "   60.0");
  EXPECT_EQ(test::splitLines(test::readFile("abcTn01d.txt"))[2].substr(8 + 28 * 7), "  -75.0");
  EXPECT_EQ(test::splitLines(test::readFile("abcPR01d.txt"))[2 + 24].substr(8 + 28 * 7), "    0.0");
}

// Runs the conversion of station 1 on the given combined file; returns the console record
// of the stop, or "" when it completes.
std::string convert(const std::string& records, int p1 = 1950, int p2 = 1960) {
  test::writeFile("xyz01.txt", records);
  try {
    convertStation("xyz", 1, p1, p2, p1, p2, dayCountTable());
  } catch (const ConsoleStop& stop) {
    return stop.record;
  }
  return "";
}

TEST(SeriesconvConversion, InputErrors) {
  struct Case {
    const char* what;
    std::string records;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a day out of order", "1950 1 5 1.5 2.5 -3.5\n1950 1 3 1 2 3\n",
       "  Input error: 1950 1 6 1950 1 3 1 2 3"},
      {"the same day twice", "1950 1 5 1.5 2.5 -3.5\n1950 1 5 1 2 3\n",
       "  Input error: 1950 1 6 1950 1 5 1 2 3"},
      {"an earlier year", "1950 1 5 1 2 3\n1949 12 31 1 2 3\n",
       "  Input error: 1950 1 6 1949 12 31 1 2 3"},
      {"29 February 1900", "1900 2 29 1 2 3\n", "  Input error: 1701 1 1 1900 2 29 1 2 3"},
      {"31 April", "1950 4 31 1 2 3\n", "  Input error: 1701 1 1 1950 4 31 1 2 3"},
      {"after 2030", "2031 1 1 1 2 3\n", "  Input error: 1701 1 1 2031 1 1 1 2 3"},
      {"month 13", "1950 13 1 1 2 3\n", "  Input error: 1701 1 1 1950 13 1 1 2 3"},
      {"month 0", "1950 0 1 1 2 3\n", "  Input error: 1701 1 1 1950 0 1 1 2 3"},
      {"day 0", "1950 1 0 1 2 3\n", "  Input error: 1701 1 1 1950 1 0 1 2 3"},
      {"an earlier month with a later day: rejected when the day is reached",
       "1950 3 31 1 2 3\n1950 1 31 4 5 6\n", "  Input error: 1950 5 31 1950 1 31 4 5 6"},
      {"values already checked in the message", "1950 1 5 1 2 3\n1950 1 4 -1 61 -80\n",
       "  Input error: 1950 1 6 1950 1 4 -999.9 -999.9 -999.9"},
      {"an unreadable record", "1950 1 1 1 2 3\n1950 x 2 1 2 3\n", "  I/O hiba 1950 1 2 1950 1 1"},
      // A record is one line: its missing Tn is not taken from the next day's line.
      {"a record without its Tn", "1950 1 5 2.0 -3.1\n1950 1 6 0.5 -2.0 -8.0\n", "  I/O hiba 1701 1 1 1950 1 5"},
      {"a last record without its Tn", "1950 1 1 1 2 3\n1950 1 2 1 2", "  I/O hiba 1950 1 2 1950 1 2"},
      {"a record of a date only", "1950 1 1 1 2 3\n1950 1 2\n1950 1 3 1 2 3\n", "  I/O hiba 1950 1 2 1950 1 2"},
      {"a value beyond a float", "1950 1 1 1e39 10 5\n", "  I/O hiba 1701 1 1 1950 1 1"},
      {"a value beyond an F7.1 field", "1950 1 1 1 2 3\n1950 1 2 5 1e30 5\n",
       "  I/O hiba 1950 1 2 1950 1 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    EXPECT_EQ(convert(c.records), c.message);
  }
  // The conversion stops at the first day with " I/O hiba", naming the file at fault.
  auto expectStop = [](const std::string& fileLine) {
    try {
      convertStation("xyz", 1, 1950, 1960, 1950, 1960, dayCountTable());
      ADD_FAILURE() << "no stop";
    } catch (const ConsoleStop& stop) {
      EXPECT_EQ(stop.record, "  I/O hiba 1701 1 1 0 0 0");
      EXPECT_EQ(stop.file.line(), fileLine);
    }
  };
  // A combined file that cannot be read at all is an unreadable record at the first day.
  TempDir dir;
  std::filesystem::create_directory("xyz01.txt");
  expectStop("cannot read xyz01.txt");
  // An output file that cannot be created.
  std::filesystem::remove("xyz01.txt");
  std::filesystem::remove("xyzTx01d.txt");
  std::filesystem::create_directory("xyzTx01d.txt");
  expectStop("cannot write xyzTx01d.txt");
}

TEST(SeriesconvConversion, MonthsCompletedBeforeADelayedRejectionAreWritten) {
  TempDir dir;
  convert("1950 3 31 1 2 3\n1950 1 31 4 5 6\n");
  const Int2 days = dayCountTable();
  const DailyFile pr = readDaily("xyzPR01d.txt", days);
  ASSERT_EQ(pr.months, (std::vector<std::pair<int, int>>{{1950, 1}, {1950, 2}, {1950, 3}, {1950, 4}}));
  EXPECT_FLOAT_EQ(pr.values.at({1950, 3})[30], 1.0f);
  for (float x : pr.values.at({1950, 4})) {
    EXPECT_FLOAT_EQ(x, -999.9f);
  }
}

TEST(SeriesconvConversion, EarlyEndAndLateStart) {
  TempDir dir;
  // Records only in 1955 (no line end after the last one); written from 1950 to 1960.
  EXPECT_EQ(convert("1955 6 1 5 20 10\n1955 6 2 6 21 11"), "");
  const Int2 days = dayCountTable();
  const DailyFile tx = readDaily("xyzTx01d.txt", days);
  EXPECT_EQ(tx.months, monthsOf(1950, 1960));
  for (const auto& [ym, vals] : tx.values)
    for (std::size_t d = 0; d < vals.size(); ++d) {
      const float want = ym == std::pair(1955, 6) && d < 2 ? 20.0f + static_cast<float>(d) : -999.9f;
      EXPECT_FLOAT_EQ(vals[d], want);
    }
  // Blank lines are skipped, and items after the sixth of a line are not read.
  EXPECT_EQ(convert("1955 6 1 5 20 10 99\n\n  \n1955 6 2 6 21 11\n"), "");
  const std::vector<float> june = readDaily("xyzTn01d.txt", days).values.at({1955, 6});
  EXPECT_EQ(std::vector<float>(june.begin(), june.begin() + 3), (std::vector<float>{10.0f, 11.0f, -999.9f}));
  // Records outside the written years are read and validated, not written.
  EXPECT_EQ(convert("1940 1 1 1 2 3\n1970 1 1 1 2 3\n1969 1 1 1 2 3\n"),
            "  Input error: 1970 1 2 1969 1 1 1 2 3");
}

TEST(SeriesconvProgram, ParameterErrors) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string ok = "1950 1960";
  const std::vector<Case> cases = {
      {"code climbing out of the folder", paramf("../", "1", ok, ok)},
      {"code with a separator", paramf("a/b", "1", ok, ok)},
      {"code with a blank", paramf("a b", "1", ok, ok)},
      {"code too short", paramf("ab", "1", ok, ok)},
      {"0 stations", paramf("abc", "0", ok, ok)},
      {"100 stations", paramf("abc", "100", ok, ok)},
      {"PR from 1700", paramf("abc", "1", "1700 1960", ok)},
      {"PR from 2022", paramf("abc", "1", "2022 2030", ok)},
      {"PR shorter than 10 years", paramf("abc", "1", "1950 1958", ok)},
      {"PR to 2031", paramf("abc", "1", "2000 2031", ok)},
      {"T from 1700", paramf("abc", "1", ok, "1700 1960")},
      {"T shorter than 10 years", paramf("abc", "1", ok, "1990 1998")},
      {"T to 2031", paramf("abc", "1", ok, "2021 2031")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::create_directory("a");
    test::writeFile("paramf.txt", c.text);
    std::string out;
    EXPECT_EQ(test::runBuilt("seriesconv", "", &out), 1);
    EXPECT_EQ(out, "  Parameter error\n");
    // Nothing is created: only the parameter file, the folder and the captured output.
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(".")) entries.push_back(e.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{".stderr", ".stdout", "a", "paramf.txt"}));
    EXPECT_TRUE(std::filesystem::is_empty("a"));
    EXPECT_FALSE(test::fileExists("../PR01d.txt"));
  }
}

TEST(SeriesconvProgram, LimitsAcceptedAndUnreadableParameters) {
  TempDir dir;
  test::writeFile("paramf.txt", paramf("A_-", "1", "2021 2030", "1701 1710") + "more\n");
  EXPECT_EQ(test::runBuilt("seriesconv", ""), 0);
  const Int2 days = dayCountTable();
  EXPECT_EQ(readDaily("A_-PR01d.txt", days).months, monthsOf(2021, 2030));
  EXPECT_EQ(readDaily("A_-Tn01d.txt", days).months, monthsOf(1701, 1710));

  // A line that cannot be read, or a file that ends early, is a run-time error.
  test::writeFile("paramf.txt", paramf("abc", "two", "1950 1960", "1950 1960"));
  EXPECT_EQ(test::runBuilt("seriesconv", ""), 2);
  test::writeFile("paramf.txt", "label\nabc\nlabel\n3\nlabel\n1950 1960\n");
  EXPECT_EQ(test::runBuilt("seriesconv", ""), 2);
  std::filesystem::remove("paramf.txt");
  EXPECT_EQ(test::runBuilt("seriesconv", ""), 2);
  EXPECT_FALSE(test::fileExists("paramf.txt"));
  std::filesystem::create_directory("paramf.txt");  // cannot be read: the error names it
  EXPECT_EQ(test::runBuilt("seriesconv", ""), 2);
  EXPECT_NE(test::readFile(".stderr").find("\"paramf.txt\" cannot be read"), std::string::npos);
}

TEST(SeriesconvProgram, InputErrorStopsWithNonZeroStatus) {
  TempDir dir;
  test::writeFile("paramf.txt", paramf("net", "2", "1950 1960", "1950 1960"));
  test::writeFile("net01.txt", "1950 1 1 1 2 3\n");
  test::writeFile("net02.txt", "1950 1 2 1 2 3\n1950 1 1 1 2 3\n");
  std::string out;
  EXPECT_EQ(test::runBuilt("seriesconv", "", &out), 1);
  EXPECT_EQ(out, "  Input error: 1950 1 3 1950 1 1 1 2 3\n");
  EXPECT_EQ(test::readFile(".stderr"), "cannot read net02.txt\n");
  EXPECT_EQ(readDaily("netTn01d.txt", dayCountTable()).months.size(), 132u);  // station 1 complete
  EXPECT_EQ(test::splitLines(test::readFile("netPR02d.txt")).size(), 1u);     // in work: name only
  EXPECT_FALSE(test::fileExists("Error message.txt"));
}

// The example: its combined files, made by the generator, convert without a message into
// complete daily station files of the networks CMBPR, CMBTx and CMBTn; station 5's records
// start in 1993.
TEST(SeriesconvProgram, ConvertsTheExample) {
  TempDir dir;
  const std::string example = test::sourceDir() + "/examples/seriesconv/";
  for (const auto& e : std::filesystem::directory_iterator(example))
    if (e.path().extension() == ".txt") std::filesystem::copy_file(e.path(), e.path().filename());
  std::string out;
  ASSERT_EQ(test::runBuilt("seriesconv", "", &out), 0) << out;
  EXPECT_EQ(out, "");
  const Int2 days = dayCountTable();
  for (const char* var : {"PR", "Tx", "Tn"})
    for (int s = 1; s <= 5; ++s) {
      const std::string name = std::string("CMB") + var + "0" + std::to_string(s) + "d.txt";
      const DailyFile df = readDaily(name, days);
      EXPECT_EQ(df.nameRecord, " " + name);
      EXPECT_EQ(df.months, monthsOf(1991, 2000)) << name;
      const auto& january = df.values.at({1992, 1});
      EXPECT_EQ(std::count(january.begin(), january.end(), -999.9f) == 31, s == 5) << name;
    }
}

}  // namespace
}  // namespace homog
