// Tests of the network pre-check pluvnet: treatable periods, the correlation table, the
// reader's messages and the report "r1precip.dat".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/support.h"
#include "tools/tools.h"

namespace homog {
namespace {

using test::TempDir;

using test::synthSetup;

// Network years count from 1, and adding kBase turns them into calendar years: network year 46 is
// 1946. The same sum gives the odd-looking period of a station without treatable years, whose
// first year is ny and last year is 0: with 60 years it is reported as 1960-1900.
constexpr int kFirstYear = 1901;
constexpr int kBase = kFirstYear - 1;

// Values of one station, (network year 1..ny, month 1..12).
using Series = Array<float, 2>;

// A station name as the reader stores it: 40 characters, blank-padded.
std::string pad40(const std::string& s) { return s + std::string(40 - s.size(), ' '); }

// Every month gets the same value, so such a series has no month-to-month change and suits only
// tests of periods, messages and files. The default of 50 lies above 30, on the logarithmic branch
// of the transformation.
Series fullSeries(int ny, float v = 50.0f) {
  return Series({Dim{1, ny}, Dim{1, 12}}, v);
}

// Writes a name line and then one record per network year, with the calendar year in four columns
// and twelve values rounded to two decimals. What the reader gets back can therefore differ from v
// by up to 0.005.
void writeSeries(const std::string& file, const std::string& name, const Series& v,
                 int firstYear = kFirstYear) {
  const Format rec("(I4,12F8.2)");
  std::ofstream f(file);
  f << name << '\n';
  for (int y = 1; y <= v.hi(0); ++y) {
    std::vector<FmtItem> items{firstYear + y - 1};
    for (int m = 1; m <= 12; ++m) items.emplace_back(v(y, m));
    f << rec.write(items) << '\n';
  }
}

// The position in the list becomes the station number. An empty string writes a blank line, which
// the tests of unnamed series files depend on.
void writeNames(const std::vector<std::string>& files) {
  std::ofstream f("names.dat");
  for (const auto& n : files) f << n << '\n';
}

// A station's anomalies from its own monthly means (the generator's values carry a common
// seasonal cycle, which alone would correlate the month-to-month changes of any two
// stations); missing months stay missing.
Series anomalies(const test::SynthNetwork& net, int s) {
  // Works one calendar month at a time over all years: the first pass takes the mean of the valid
  // values, the second subtracts it. Values above -98 count as valid in both passes, so a missing
  // month neither shifts the mean nor receives an anomaly.
  const int ny = net.setup.ny;
  Series out({Dim{1, ny}, Dim{1, 12}});
  for (int m = 1; m <= 12; ++m) {
    float sum = 0.0f;
    int n = 0;
    for (int y = 1; y <= ny; ++y) {
      if (net.observed(s, y, m) > -98.0f) {
        sum += net.observed(s, y, m);
        ++n;
      }
    }
    // A calendar month without valid values would divide by zero. Its mean of 0 is never used,
    // because all its years take the missing branch below.
    const float mean = n > 0 ? sum / static_cast<float>(n) : 0.0f;
    for (int y = 1; y <= ny; ++y) {
      const float v = net.observed(s, y, m);
      out(y, m) = v > -98.0f ? v - mean : kMissing;
    }
  }
  return out;
}

// Precipitation-like values: the anomalies scaled around 60 mm.
Series precipFromSynth(const test::SynthNetwork& net, int s) {
  Series out = anomalies(net, s);
  for (int y = 1; y <= net.setup.ny; ++y)
    for (int m = 1; m <= 12; ++m) {
      // Missing months can be told by exact comparison because anomalies() stored the constant
      // itself. The floor at 0 matters because the reader takes negative values as missing: an
      // anomaly of -5 would give 60 - 75 = -15 and lose the month, and with the floor it is a
      // valid dry month.
      if (out(y, m) != kMissing) out(y, m) = std::max(0.0f, 60.0f + 15.0f * out(y, m));
    }
  return out;
}

// What elokep1 delivers. The arrays are indexed by station, network year and month, all from 1,
// and names is used the same way: names[2] belongs to station 2.
struct ReaderResult {
  Int1 first, last;
  Real3 raw, transformed;
  Int3 status;
  std::vector<std::string> names;
};

// Runs the reader on the given stations' series (files st1.txt, st2.txt, ...).
ReaderResult readNetwork(const std::vector<Series>& series) {
  // All series must have as many years as the first one, since ny is taken from it alone. The
  // files go to the current directory, so the caller needs a TempDir that is still alive.
  const int ns = static_cast<int>(series.size());
  const int ny = series[0].hi(0);
  std::vector<std::string> files;
  for (int s = 1; s <= ns; ++s) {
    files.push_back("st" + std::to_string(s) + ".txt");
    writeSeries(files.back(), "Station " + std::to_string(s), series[static_cast<std::size_t>(s - 1)]);
  }
  writeNames(files);
  ReaderResult r;
  // The arrays get their bounds here, before the call, because elokep1 fills them in place through
  // references.
  r.first = Int1({Dim{1, ns}});
  r.last = Int1({Dim{1, ns}});
  r.raw = Real3({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}});
  r.transformed = Real3({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}});
  r.status = Int3({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}});
  elokep1(ns, ny, r.first, r.last, r.raw, r.transformed, r.status, 114, 9, 9, r.names, kBase);
  return r;
}

// Both end years are included: 16 to 45 blanks 30 years and leaves 46 as the next valid one.
void blankYears(Series& v, int from, int to) {
  for (int y = from; y <= to; ++y)
    for (int m = 1; m <= 12; ++m) v(y, m) = kMissing;
}

// ---------------------------------------------------------------------------------------
// Treatable period.

struct PeriodCase {
  // One row of the table: shape edits a complete series of ny years, and notice tells whether the
  // reader must leave a control message about a second treatable stretch.
  const char* what;
  int ny;
  std::function<void(Series&)> shape;
  int first, last;   // expected; ny and 0 for none
  bool notice;
};

TEST(PluvnetTreatablePeriod, CasesOfTheReader) {
  const std::vector<PeriodCase> cases = {
      {"10 complete years pass", 10, [](Series&) {}, 1, 10, false},
      {"one calendar month in exactly 9 of 10 years passes", 10, [](Series& v) { v(3, 5) = kMissing; }, 1, 10, false},
      {"one calendar month in only 8 of 10 years", 10,
       [](Series& v) { v(3, 5) = kMissing; v(7, 5) = kMissing; }, 10, 0, false},
      {"a first year with 3 valid months is trimmed", 20,
       [](Series& v) { for (int m = 4; m <= 12; ++m) v(1, m) = kMissing; }, 2, 20, false},
      {"a first year with 4 valid months stays", 20,
       [](Series& v) { for (int m = 5; m <= 12; ++m) v(1, m) = kMissing; }, 1, 20, false},
      {"a last year with 3 valid months is trimmed", 20,
       [](Series& v) { for (int m = 1; m <= 9; ++m) v(20, m) = kMissing; }, 1, 19, false},
      {"no valid value", 20, [](Series& v) { blankYears(v, 1, 20); }, 20, 0, false},
      {"-0.1 is missing, 0.0 is valid", 20,
       [](Series& v) { for (int y = 1; y <= 20; ++y) { v(y, 1) = -0.1f; v(y, 2) = 0.0f; } },
       20, 0, false},  // January never valid: 0 < 9 values
      {"long gap: the later stretch wins, the earlier is noticed", 60,
       [](Series& v) { blankYears(v, 16, 45); }, 46, 60, true},
      {"exactly 60 valid months in every 30-year window: no split", 60,
       [](Series& v) { blankYears(v, 18, 42); }, 1, 60, false},
      {"one gap year more: split, the later stretch wins", 60,
       [](Series& v) { blankYears(v, 18, 43); }, 44, 60, true},
      {"long gap with a too short later stretch: the earlier one is kept", 60,
       [](Series& v) { blankYears(v, 16, 52); }, 1, 15, false},
      // Years 20..30 empty, 31..49 as sparse as the start trimming allows (4 months, then 3 a
      // year, 4 again in year 49: 59 in all), 50..60 complete: the window 20..49 is the latest
      // with at most 59 valid months, and the later part passes from its 12th year on.
      {"two stretches: the later one starts 11 years into the window that splits them", 60,
       [](Series& v) {
         // The index (y + 3 * m) % 12 + 1 picks months three apart and moves them on by one each
         // year: year 31 gets November, February, May and August, year 32 gets December, March and
         // June. The months of a year never coincide, so the count is exactly 19 * 3 + 2 = 59, one
         // short of the 60 that would prevent the split.
         blankYears(v, 20, 49);
         for (int y = 31; y <= 49; ++y)
           for (int m = 1; m <= (y == 31 || y == 49 ? 4 : 3); ++m) v(y, (y + 3 * m) % 12 + 1) = 45.0f;
       },
       31, 60, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, since the check on "Control message.txt" looks only at
    // whether the file exists and one left by an earlier case would satisfy it.
    TempDir dir;
    Series v = fullSeries(c.ny, 45.0f);
    c.shape(v);
    const ReaderResult r = readNetwork({v});
    EXPECT_EQ(r.first(1), c.first);
    EXPECT_EQ(r.last(1), c.last);
    EXPECT_EQ(test::fileExists("Control message.txt"), c.notice);
  }
}

TEST(PluvnetTreatablePeriod, StatusTransformAndNotice) {
  TempDir dir;
  const int ny = 60;
  Series v = fullSeries(ny);
  for (int y = 1; y <= ny; ++y) {
    // The two branches meet at 30, where 0.4 * 30 + 0.01 * 900 + 9 is 30 again. Below that the
    // argument of the logarithm stays above the value: 12.5 becomes 15.5625, 26 becomes 26.16, and
    // 0 becomes 9, which keeps the logarithm finite for dry months.
    v(y, 1) = 12.5f;  // below 30: the quadratic branch
    v(y, 2) = 30.0f;  // the logarithm from 30 on
    v(y, 5) = 26.0f;  // still the quadratic branch, 0.6% above ln 26
  }
  blankYears(v, 16, 45);
  v(50, 3) = -0.1f;
  v(51, 3) = 0.0f;
  // The complete series goes first, so the series with the gap is number 2 and the notice has to
  // carry its own number and name.
  const ReaderResult r = readNetwork({fullSeries(ny), v});
  ASSERT_EQ(r.first(2), 46);
  ASSERT_EQ(r.last(2), 60);
  // The status tells three cases apart: 1 is a valid month inside the treatable period, 9 a
  // missing month, and 10 a valid month outside the period. Year 20 lies in the gap and is
  // therefore 9, while year 10 is 10.
  EXPECT_EQ(r.status(2, 50, 3), 9);
  EXPECT_FLOAT_EQ(r.transformed(2, 50, 3), -0.1f);  // missing: the value as read
  EXPECT_EQ(r.status(2, 51, 3), 1);
  EXPECT_FLOAT_EQ(r.transformed(2, 51, 3), std::log(9.0f));
  EXPECT_FLOAT_EQ(r.transformed(2, 47, 1), std::log(0.4f * 12.5f + 0.01f * (12.5f * 12.5f) + 9.0f));
  EXPECT_FLOAT_EQ(r.transformed(2, 47, 2), std::log(30.0f));
  EXPECT_FLOAT_EQ(r.transformed(2, 47, 5), std::log(0.4f * 26.0f + 0.01f * (26.0f * 26.0f) + 9.0f));
  EXPECT_EQ(r.status(2, 10, 4), 10);  // valid in the earlier, untreated stretch
  EXPECT_EQ(r.status(2, 20, 4), 9);
  EXPECT_EQ(r.names[2], "Station 2" + std::string(31, ' '));

  // The notice takes three lines: an empty one, the text with the series number, and the name
  // padded to 40 characters.
  const auto lines = test::splitLines(test::readFile("Control message.txt"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1],
            "  More than one treatable periods could be constructed with long data gap "
            "between them, for series:  2");
  EXPECT_EQ(lines[2], "Station 2" + std::string(31, ' '));
}

// ---------------------------------------------------------------------------------------
// Reader messages.

TEST(PluvnetReader, FatalMessages) {
  // The inputs are described as a function rather than as data because they must be written after
  // the case's own directory exists. The message is compared with the stop's record and the file
  // text with the line meant for standard error.
  struct Case {
    const char* what;
    std::function<void()> files;
    std::string message;
    std::string file;  // the line naming the file at fault on standard error
  };
  const int ny = 12;
  const auto good = [&](const std::string& f) { writeSeries(f, "Good", fullSeries(ny)); };
  const auto text = [](const std::string& f, const std::string& t) { test::writeFile(f, t); };
  // These records separate their items by single blanks, unlike the fixed columns of writeSeries;
  // the reader has to take both. The years run from 1901 to 1912.
  std::string full = "Bad\n";
  for (int y = 1; y <= ny; ++y) full += std::to_string(kBase + y) + " 1 2 3 4 5 6 7 8 9 10 11 12\n";
  // Station 2 with its July of year 3 replaced by the given item.
  const auto valueInYear3 = [&](const std::string& item) {
    // The returned function runs long after this call has ended, so it keeps its own copy of item.
    // What it takes by reference lives in the test body and outlasts it.
    return [&, item] {
      writeNames({"a.txt", "b.txt", "c.txt"});
      good("a.txt");
      std::string t = full;
      // The search for the 7 starts at the text 1903, so the first match is July of that year. The
      // two blanks around the 7 are replaced with it, and the item must bring its own. The edit is
      // made on a copy, because other cases still need the unchanged text.
      t.replace(t.find(" 7 ", t.find(std::to_string(kBase + 3))), 3, item);
      text("b.txt", t);
    };
  };
  // The last number of a series message is the year being read: 0 before the first record, 5 when
  // four years were complete, 13 when something unreadable follows the twelfth. In the first case
  // the series files do not exist either, yet the third name is what gets reported, so the names
  // are read before a series is opened.
  const std::vector<Case> cases = {
      {"names.dat short", [&] { writeNames({"a.txt", "b.txt"}); },
       "  Unexpected EOF in reading names  3", "names.dat ends early"},
      {"names.dat missing", [] {}, "  Unexpected EOF in reading names  1", "names.dat does not exist"},
      {"blank line in names.dat", [&] { writeNames({"a.txt", "", "c.txt"}); good("a.txt"); good("c.txt"); },
       "  Unexpected EOF in series:  2 0", "line 2 of names.dat names no series file (blank name)"},
      {"series file missing", [&] { writeNames({"a.txt", "nofile.txt", "c.txt"}); good("a.txt"); },
       "  Unexpected EOF in series:  2 0", "nofile.txt does not exist"},
      {"series file empty", [&] { writeNames({"a.txt", "b.txt", "c.txt"}); good("a.txt"); text("b.txt", ""); },
       "  Unexpected EOF in series:  2 0", "b.txt ends early"},
      {"series file short", [&] {
         writeNames({"a.txt", "b.txt", "c.txt"}); good("a.txt");
         // Cutting just before 1905 leaves the records of 1901 to 1904, so the file ends when year
         // 5 is due.
         text("b.txt", full.substr(0, full.find(std::to_string(kBase + 5))));
       }, "  Unexpected EOF in series:  2 5", "b.txt ends early"},
      {"wrong year", [&] {
         writeNames({"a.txt", "b.txt", "c.txt"}); good("a.txt");
         std::string t = full;
         t.replace(t.find(std::to_string(kBase + 4)), 4, "1777");
         text("b.txt", t);
       }, "  Error when the input file is read b.txt       2 4", "cannot read b.txt"},
      {"wrong year in a record cut short by the end of the file", [&] {
         writeNames({"a.txt", "b.txt", "c.txt"}); good("a.txt");
         // The record has both a wrong year and too few values. The expected message is the one
         // for the end of the file, so the year may be judged only after the whole record has been
         // read.
         text("b.txt", full.substr(0, full.find(std::to_string(kBase + 5))) + "1777 1 2\n");
       }, "  Unexpected EOF in series:  2 5", "b.txt ends early"},
      {"unreadable value", valueInYear3(" x "), "  Error when the input file is read b.txt       2 3",
       "cannot read b.txt"},
      {"value beyond a float", valueInYear3(" 1e39 "), "  Error when the input file is read b.txt       2 3",
       "cannot read b.txt"},
      {"value beyond an F7.1 field", valueInYear3(" 1e30 "),
       "  Error when the input file is read b.txt       2 3", "cannot read b.txt"},
      {"series file a folder", [&] {
         writeNames({"a.txt", "b.txt", "c.txt"}); good("a.txt");
         std::filesystem::create_directory("b.txt");
       }, "  Error when the input file is read b.txt       2 0", "cannot read b.txt"},
      {"names.dat a folder", [] { std::filesystem::create_directory("names.dat"); },
       "  Error when the names are read 1", "cannot read names.dat"},
      {"further value", [&] { writeNames({"a.txt", "b.txt", "c.txt"}); good("a.txt"); text("b.txt", full + "\n 0.5\n"); },
       "  Longer file than expected, series : 2", "in b.txt"},
      {"unreadable item after the last year", [&] {
         writeNames({"a.txt", "b.txt", "c.txt"}); good("a.txt"); text("b.txt", full + "end\n");
       }, "  Error when the input file is read b.txt       2 13", "cannot read b.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.files();
    Int1 first({Dim{1, 3}}), last({Dim{1, 3}});
    Real3 raw({Dim{1, 3}, Dim{1, ny}, Dim{1, 12}}), tr({Dim{1, 3}, Dim{1, ny}, Dim{1, 12}});
    Int3 st({Dim{1, 3}, Dim{1, ny}, Dim{1, 12}});
    std::vector<std::string> names;
    try {
      elokep1(3, ny, first, last, raw, tr, st, 114, 9, 9, names, kBase);
      // Reached only if elokep1 returns normally. Without this line a reader that accepted the
      // faulty input would pass the case unnoticed, as the comparisons stand in the catch block.
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, c.message);
      EXPECT_EQ(stop.file.line(), c.file);
    }
    // Input files are never created by the reader.
    EXPECT_FALSE(test::fileExists("nofile.txt"));
    // Only this case starts without names.dat; the others create it themselves, so its absence can
    // be asked for here alone.
    if (std::string(c.what) == "names.dat missing") {
      EXPECT_FALSE(test::fileExists("names.dat"));
    }
  }
}

TEST(PluvnetReader, TrailingBlanksOfNamesAndBlankLinesAtTheEnd) {
  TempDir dir;
  writeSeries("s1.txt", "One", fullSeries(10));
  writeSeries("s2.txt", "Two", fullSeries(10));
  // Two blank lines after the last record must not count as further data; a value there would stop
  // the reader, as the fatal cases show.
  test::writeFile("s2.txt", test::readFile("s2.txt") + "\n\n");
  // The blanks and the carriage returns have to be cut off the names. Otherwise no file of that
  // name would be found and the stop thrown by the reader would fail the test.
  test::writeFile("names.dat", "s1.txt     \r\ns2.txt\r\n");
  Int1 first({Dim{1, 2}}), last({Dim{1, 2}});
  Real3 raw({Dim{1, 2}, Dim{1, 10}, Dim{1, 12}}), tr({Dim{1, 2}, Dim{1, 10}, Dim{1, 12}});
  Int3 st({Dim{1, 2}, Dim{1, 10}, Dim{1, 12}});
  std::vector<std::string> names;
  elokep1(2, 10, first, last, raw, tr, st, 114, 9, 9, names, kBase);
  EXPECT_EQ(first(1), 1);
  EXPECT_EQ(last(2), 10);
}

// ---------------------------------------------------------------------------------------
// Correlation helpers and table.

TEST(PluvnetCorrelation, OwnHelpersHaveNoVarianceFloor) {
  // A spread far below the core's variance floor (1e-6) still gives the true correlation.
  std::vector<float> x(60), y(60), w(60);
  // The values alternate around a mean of 0, which gives a variance of 0.0005 squared, or 2.5e-7,
  // a quarter of the core's floor.
  for (int k = 0; k < 60; ++k) {
    x[k] = (k % 2 == 0) ? 0.0005f : -0.0005f;
    y[k] = x[k];
  }
  float r = 0.0f;
  korrelPluvnet(x.data(), y.data(), w.data(), 60, r);
  EXPECT_NEAR(r, 1.0f, 1e-4f);
  // The third array is filled by the call: it returns the products of the paired values.
  for (int k = 0; k < 60; ++k) {
    EXPECT_FLOAT_EQ(w[k], x[k] * y[k]);
  }

  // A deviation below 0.00001 gives r = 0.
  for (int k = 0; k < 60; ++k) x[k] = 0.000001f * static_cast<float>(k % 2);
  // x now alternates between 0 and 1e-6, a deviation of about 5e-7, while y keeps its spread. As r
  // still holds the 1 of the first call, the 0 must have been written by this one.
  korrelPluvnet(x.data(), y.data(), w.data(), 60, r);
  EXPECT_EQ(r, 0.0f);
}

TEST(PluvnetCorrelation, RoundedNegativeVarianceGivesZeroNotNaN) {
  // 50 equal values for which sum of squares / n - mean^2 comes out below zero in float.
  const int n = 50;
  const float c = 0.0511000007f;
  std::vector<float> x(n, c), y(n), w(n);
  // The sums are built in float and in sequence because the test depends on their accumulated
  // rounding; in exact arithmetic the variance of equal values is 0.
  float s = 0.0f, q = 0.0f;
  for (int k = 0; k < n; ++k) {
    s += c;
    q += c * c;
    y[k] = static_cast<float>(k);
  }
  const float mean = s / static_cast<float>(n);
  // Makes sure the rounding really produces a negative variance here. If it did not, the checks
  // below would pass without reaching the case, so the test stops instead.
  ASSERT_LT(q / static_cast<float>(n) - mean * mean, 0.0f);
  // The starting values, -1 for the deviation and 1 for r further down, differ from the expected
  // 0, so a helper that returned without setting its result would be noticed.
  float m = 0.0f, sd = -1.0f;
  atlszor1Pluvnet(x.data(), n, m, sd);
  EXPECT_EQ(sd, 0.0f);
  float r = 1.0f;
  korrelPluvnet(y.data(), x.data(), w.data(), n, r);
  EXPECT_EQ(r, 0.0f);
}

// Builds the input of tkulba directly, without files. A new object describes stations that are all
// missing and have the empty period ny to 0; period() then fills single stations, and table()
// computes the correlations from whatever the arrays hold at that moment.
struct TableInput {
  int ns, ny;
  Int3 status;
  Int1 first, last;
  Real3 tr;
  TableInput(int ns_, int ny_)
      : ns(ns_), ny(ny_), status({Dim{1, ns_}, Dim{1, ny_}, Dim{1, 12}}, 9),
        first({Dim{1, ns_}}, ny_), last({Dim{1, ns_}}, 0), tr({Dim{1, ns_}, Dim{1, ny_}, Dim{1, 12}}, kMissing) {}
  // Station s valid over years a..b with the given values.
  void period(int s, int a, int b, const std::function<float(int, int)>& value) {
    // Sets the status of all months of the years a to b to valid. Gaps must therefore be made
    // after this call, which would otherwise overwrite them.
    first(s) = a;
    last(s) = b;
    for (int y = a; y <= b; ++y)
      for (int m = 1; m <= 12; ++m) {
        status(s, y, m) = 1;
        tr(s, y, m) = value(y, m);
      }
  }
  Real2 table() const {
    // Filled with -1 beforehand, a value none of the tests expects, so that an entry tkulba leaves
    // untouched shows up.
    Real2 t({Dim{1, ns}, Dim{1, ns}}, -1.0f);
    tkulba(ns, status, first, last, tr, t);
    return t;
  }
};

TEST(PluvnetCorrelation, TableEntries) {
  const test::SynthNetwork a = test::makeSynthNetwork(synthSetup(2, 30, 11));
  const test::SynthNetwork b = test::makeSynthNetwork(synthSetup(1, 30, 99));
  const Series a1 = anomalies(a, 1), a2 = anomalies(a, 2), b1 = anomalies(b, 1);
  // The returned function refers to the series instead of copying it, so the series must outlive
  // it. Here period() uses it at once.
  const auto va = [](const Series& v) { return [&v](int y, int m) { return v(y, m); }; };
  TableInput in(7, 30);
  in.period(1, 1, 30, va(a1));
  in.period(2, 1, 30, va(a1));                                      // identical to 1
  in.period(3, 1, 30, [&](int y, int m) { return -a1(y, m); });  // negative
  in.period(4, 1, 30, va(b1));  // independent
  in.period(5, 26, 30, va(a2));                                    // 5 years with 1: 59 pairs
  in.period(6, 27, 30, va(a2));                                    // 4 years with 1: 47 pairs
  // 7: no treatable period
  const Real2 t = in.table();
  // The diagonal carries the mark for no correlation rather than 1, so a station is not offered as
  // its own partner. Symmetry is compared exactly, not within a tolerance.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_FLOAT_EQ(t(i, i), kNoCorrelation);
    for (int j = 1; j <= 7; ++j) {
      EXPECT_EQ(t(i, j), t(j, i));
    }
    if (i != 7) {
      EXPECT_FLOAT_EQ(t(i, 7), kNoCorrelation);
    }
  }
  EXPECT_NEAR(t(1, 2), 1.0f, 1e-5f);
  // The true correlation of a series with its negative is -1, yet the table has to hold 0. A zero
  // thus means that enough pairs existed but no positive relation was found, while kNoCorrelation
  // means that no coefficient was formed.
  EXPECT_EQ(t(1, 3), 0.0f);
  EXPECT_EQ(t(1, 4), 0.0f);
  EXPECT_GT(t(1, 5), 0.4f);
  EXPECT_LT(t(1, 5), 1.0f);
  EXPECT_FLOAT_EQ(t(1, 6), kNoCorrelation);
  // Stations 5 and 6 carry the same values and would correlate perfectly. They share only years 27
  // to 30, though, which give 48 months and 47 changes, too few for a coefficient.
  EXPECT_FLOAT_EQ(t(5, 6), kNoCorrelation);
}

TEST(PluvnetCorrelation, FiftyCommonMonthPairsAreNeeded) {
  // Two identical stations over years 26..30: 59 month pairs; a missing last month takes
  // one away, a missing month inside two, the missing first month the pair it opens.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> missing;  // (year, month) of station 2
    float r;
  };
  // The name counts the pairs lost, not the entries: December of year 30 costs one and the four
  // inner months two each, so 59 - 9 = 50 remain. January of year 26 has no valid predecessor in
  // station 2 and costs one more, which leaves 49.
  const std::vector<std::pair<int, int>> nine = {{30, 12}, {27, 3}, {27, 6}, {28, 3}, {28, 6}};
  std::vector<std::pair<int, int>> ten = nine;
  ten.emplace_back(26, 1);
  const Case cases[] = {{"50 pairs", nine, 1.0f}, {"49 pairs", ten, kNoCorrelation}};
  const test::SynthNetwork a = test::makeSynthNetwork(synthSetup(1, 30, 8));
  const Series a1 = anomalies(a, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableInput in(2, 30);
    in.period(1, 1, 30, [&](int y, int m) { return a1(y, m); });
    in.period(2, 26, 30, [&](int y, int m) { return a1(y, m); });
    // Only the status changes and the value stays usable, so the lost pairs show that the status
    // decides.
    for (const auto& [y, m] : c.missing) in.status(2, y, m) = 9;
    EXPECT_NEAR(in.table()(1, 2), c.r, 1e-5f);
  }
}

TEST(PluvnetCorrelation, SeriesWithoutSpreadGivesZero) {
  const test::SynthNetwork a = test::makeSynthNetwork(synthSetup(1, 10, 3));
  TableInput in(2, 10);
  in.period(1, 1, 10, [&](int y, int m) { return a.observed(1, y, m) * 0.1f; });
  in.period(2, 1, 10, [](int, int) { return 4.0f; });  // no month-to-month change at all
  const Real2 t = in.table();
  // Ten complete years give 119 pairs, so the table must not report missing data; with no spread
  // in one series the coefficient is 0, and a division by the zero deviation would have given NaN.
  EXPECT_EQ(t(1, 2), 0.0f);
  EXPECT_EQ(t(2, 1), 0.0f);
}

TEST(PluvnetCorrelation, OnlyPairsOfValidMonthsCount) {
  // Station 2 equals station 1 except in months that are missing; a pair needs both of its
  // months valid in both stations, so the result stays exactly that of identical series.
  const test::SynthNetwork a = test::makeSynthNetwork(synthSetup(1, 20, 5));
  TableInput in(2, 20);
  const auto v = [&](int y, int m) { return a.observed(1, y, m) * 0.1f; };
  in.period(1, 1, 20, v);
  in.period(2, 1, 20, v);
  // Six Junes drop out and each takes two pairs with it; January of year 10 takes two more. Of the
  // 239 pairs 225 remain, far above the minimum of 50, so the result depends on the choice of
  // pairs and not on their number.
  for (int y = 3; y <= 20; y += 3) {
    in.status(2, y, 6) = 9;
    in.tr(2, y, 6) = kMissing;  // a value that would wreck the correlation if used
  }
  in.status(1, 10, 1) = 9;  // breaks the December-January pair too
  in.tr(1, 10, 1) = 500.0f;
  const Real2 t = in.table();
  EXPECT_NEAR(t(1, 2), 1.0f, 1e-5f);
}

// ---------------------------------------------------------------------------------------
// Report and program.

TEST(PluvnetReport, NoTreatablePeriodAnywhere) {
  TempDir dir;
  std::vector<std::string> files;
  for (int s = 1; s <= 4; ++s) {
    files.push_back("e" + std::to_string(s) + ".txt");
    Series v = fullSeries(15, kMissing);
    // A single January value per station, in a different year for each, is far below the 9 values
    // a calendar month needs.
    v(s, 1) = 10.0f;
    writeSeries(files.back(), "Empty " + std::to_string(s), v);
  }
  writeNames(files);
  rrcalc(4, 15, 114, 9, 9, kBase);
  const auto lines = test::splitLines(test::readFile("r1precip.dat"));
  // Each of the four stations has a block of six lines: an empty one, the header, and one line per
  // station. With 15 years the empty period reads 1915-1900.
  ASSERT_EQ(lines.size(), 4u * 6u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[static_cast<std::size_t>(i * 6)], "");
    EXPECT_EQ(lines[static_cast<std::size_t>(i * 6 + 1)],
              formatI(i + 1, 3) + " 1915-1900  " + pad40("Empty " + std::to_string(i + 1)));
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(lines[static_cast<std::size_t>(i * 6 + 1 + j)],
                formatI(j, 3) + "  9.999  " + pad40("Empty " + std::to_string(j)));
    }
  }
}

// The correlation of the month-to-month changes of the transformed values over years
// a..b, computed independently in double precision.
double referenceR(const Series& x, const Series& y, int a, int b) {
  // The same transformation as in the reader. The values are not checked for missing months, so
  // the years a to b must be complete in both series.
  const auto f = [](double v) { return v >= 30 ? std::log(v) : std::log(0.4 * v + 0.01 * v * v + 9); };
  std::vector<double> dx, dy;
  for (int yr = a; yr <= b; ++yr)
    for (int m = 1; m <= 12; ++m) {
      // The first month of the span has no predecessor inside it, so 15 years give 179 changes.
      // The other Januaries are paired with the December of the year before.
      if (yr == a && m == 1) continue;
      const int py = m == 1 ? yr - 1 : yr, pm = m == 1 ? 12 : m - 1;
      dx.push_back(f(x(yr, m)) - f(x(py, pm)));
      dy.push_back(f(y(yr, m)) - f(y(py, pm)));
    }
  const double n = static_cast<double>(dx.size());
  double mx = 0, my = 0, sxy = 0, sxx = 0, syy = 0;
  for (std::size_t k = 0; k < dx.size(); ++k) mx += dx[k], my += dy[k];
  mx /= n;
  my /= n;
  for (std::size_t k = 0; k < dx.size(); ++k) {
    sxy += (dx[k] - mx) * (dy[k] - my);
    sxx += (dx[k] - mx) * (dx[k] - mx);
    syy += (dy[k] - my) * (dy[k] - my);
  }
  // The sums are not divided by n, since n would cancel between numerator and denominator.
  return sxy / std::sqrt(sxx * syy);
}

TEST(PluvnetProgram, SmallNetworkEndToEnd) {
  TempDir dir;
  const int ny = 60;
  const test::SynthNetwork a = test::makeSynthNetwork(synthSetup(4, ny, 21));
  const test::SynthNetwork b = test::makeSynthNetwork(synthSetup(1, ny, 77));
  // The last series repeats that of station 1. Were station 6 not excluded for its few Marches,
  // the two would show a correlation near 1 in place of the 9.999 expected below.
  std::vector<Series> v = {precipFromSynth(a, 1), precipFromSynth(a, 2), precipFromSynth(a, 3),
                           precipFromSynth(b, 1), precipFromSynth(a, 4), precipFromSynth(a, 1)};
  blankYears(v[1], 55, ny);  // station 2: [1, 54]
  blankYears(v[2], 16, 45);  // station 3: long gap, later stretch [46, 60]
  blankYears(v[4], 1, 50);   // station 5: [51, 60], 4 common years with station 2
  for (int y = 1; y <= 51; ++y) v[3](y, 3) = kMissing;  // station 4: 9 Marches, the fewest allowed
  for (int y = 1; y <= 52; ++y) v[5](y, 3) = kMissing;  // station 6: 8 Marches, no treatable period
  const int ns = static_cast<int>(v.size());
  const std::vector<std::string> names = {"Alpha", "Beta", "Gap station", "Far away", "Late", "Few Marches"};
  std::vector<std::string> files;
  for (int s = 0; s < ns; ++s) {
    files.push_back("p" + std::to_string(s + 1) + ".dat");
    writeSeries(files.back(), names[static_cast<std::size_t>(s)], v[static_cast<std::size_t>(s)]);
  }
  writeNames(files);

  std::string out;
  // The first answers to each question are refused and the question is asked again: 3, 801 and abc
  // before 6 stations, 1099 and 2011 before 1901, 9 and 201 before 60 years. That makes ten
  // answers and ten prompts in the expected output.
  const int rc = test::runBuilt("pluvnet", "3\n801\nabc\n6\n1099\n2011\n1901\n9\n201\n60\n", &out);
  ASSERT_EQ(rc, 0) << test::readFile(".stderr");
  EXPECT_EQ(out,
            "  number of stations: \n  number of stations: \n  number of stations: \n"
            "  number of stations: \n  starting year: \n  starting year: \n  starting year: \n"
            "  number of years: \n  number of years: \n  number of years: \n");
  EXPECT_FALSE(test::fileExists("Error message.txt"));

  const auto lines = test::splitLines(test::readFile("r1precip.dat"));
  const int block = ns + 2;  // empty line, header, one line per station
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(ns * block));
  // Finds the line for station j in the block of station i, both from 1. With blocks of 8 lines,
  // entry(2, 5) is lines[14]. Each line has three columns for the number, seven for the
  // coefficient, two blanks and the padded name, and the layout is checked at every access.
  const auto entry = [&](int i, int j) {
    const std::string& l = lines[static_cast<std::size_t>((i - 1) * block + 1 + j)];
    EXPECT_EQ(l.substr(0, 3), formatI(j, 3));
    EXPECT_EQ(l.substr(10), "  " + pad40(names[static_cast<std::size_t>(j - 1)]));
    return std::stof(l.substr(3, 7));
  };
  const auto header = [&](int i) { return lines[static_cast<std::size_t>((i - 1) * block + 1)]; };
  EXPECT_EQ(header(1), "  1 1901-1960  " + pad40("Alpha"));
  EXPECT_EQ(header(2), "  2 1901-1954  " + pad40("Beta"));
  EXPECT_EQ(header(3), "  3 1946-1960  " + pad40("Gap station"));
  EXPECT_EQ(header(4), "  4 1901-1960  " + pad40("Far away"));
  EXPECT_EQ(header(5), "  5 1951-1960  " + pad40("Late"));
  EXPECT_EQ(header(6), "  6 1960-1900  " + pad40("Few Marches"));
  for (int i = 1; i <= ns; ++i) {
    EXPECT_EQ(lines[static_cast<std::size_t>((i - 1) * block)], "");
    EXPECT_FLOAT_EQ(entry(i, i), 9.999f);
    EXPECT_FLOAT_EQ(entry(i, 6), 9.999f);  // station 6 has no data to correlate
    for (int j = 1; j <= ns; ++j) {
      EXPECT_EQ(entry(i, j), entry(j, i));
    }
  }
  EXPECT_FLOAT_EQ(entry(2, 5), 9.999f);  // 47 pairs at most
  for (int i : {1, 2, 3, 5}) {
    EXPECT_FLOAT_EQ(entry(i, 4), 0.0f);  // independent region
  }
  // The reference is taken over the years both stations share. The tolerance covers the three
  // printed decimals, the two decimals of the series files, and the program's arithmetic against
  // double precision.
  EXPECT_NEAR(entry(1, 2), referenceR(v[0], v[1], 1, 54), 0.0011);
  EXPECT_NEAR(entry(1, 3), referenceR(v[0], v[2], 46, 60), 0.0011);
  EXPECT_NEAR(entry(3, 5), referenceR(v[2], v[4], 51, 60), 0.0011);
  EXPECT_GT(entry(1, 3), 0.4f);

  const auto notice = test::splitLines(test::readFile("Control message.txt"));
  // Three lines are a single notice. Station 5 also has a long empty stretch, but no data before
  // it, so there is no second period to report.
  ASSERT_EQ(notice.size(), 3u);
  EXPECT_EQ(notice[1].substr(notice[1].size() - 4), ":  3");
  EXPECT_EQ(notice[2], pad40("Gap station"));
}

// The example: "names.dat" names the station files of the precipitation example network,
// which pluvnet reads as they are.
TEST(PluvnetProgram, RunsOnTheExampleNetwork) {
  TempDir dir;
  const std::string examples = test::sourceDir() + "/examples/";
  // Everything is copied into the temporary directory because the program reads its input from the
  // current directory and writes its report there.
  std::filesystem::copy_file(examples + "pluvnet/names.dat", "names.dat");
  for (const std::string& file : test::splitLines(test::readFile("names.dat")))
    std::filesystem::copy_file(examples + "precipitation/network/" + file, file);
  ASSERT_EQ(test::runBuilt("pluvnet", test::readFile(examples + "pluvnet/PRECP.dialog")), 0)
      << test::readFile(".stderr");
  EXPECT_FALSE(test::fileExists("Error message.txt"));
  const auto lines = test::splitLines(test::readFile("r1precip.dat"));
  // Ten blocks of twelve lines. Index 5 * 12 + 1 is the header of station 6, whose period starts
  // later than that of station 1.
  ASSERT_EQ(lines.size(), 10u * 12u);
  EXPECT_EQ(lines[1], "  1 1921-2000  " + pad40("Precip_01"));
  EXPECT_EQ(lines[5 * 12 + 1], "  6 1945-2000  " + pad40("Precip_06"));  // starts in 1945
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j)
      if (i != j) {
        EXPECT_GT(std::stof(lines[static_cast<std::size_t>((i - 1) * 12 + 1 + j)].substr(3, 7)), 0.4f) << i << " " << j;
      }
}

TEST(PluvnetProgram, FatalStopAndEndOfInput) {
  TempDir dir;
  writeNames({"a.txt", "b.txt", "c.txt", "d.txt"});
  // Exit code 1 stands for a fatal stop; the last run of this test ends its dialogue before the
  // number of years is given and exits with 2. "Error message.txt" holds the message alone,
  // standard error also the file at fault.
  EXPECT_EQ(test::runBuilt("pluvnet", "4\n1901\n20\n"), 1);
  EXPECT_EQ(test::readFile("Error message.txt"), "  Unexpected EOF in series:  1 0\n");
  EXPECT_EQ(test::readFile(".stderr"), "  Unexpected EOF in series:  1 0\na.txt does not exist\n");
  EXPECT_FALSE(test::fileExists("a.txt"));
  // A blank first line of names.dat names no file: standard error names names.dat and the line.
  writeNames({"", "b.txt", "c.txt", "d.txt"});
  EXPECT_EQ(test::runBuilt("pluvnet", "4\n1901\n20\n"), 1);
  // This run shares the directory with the one before. A single line is expected again, so the
  // message file is replaced and not appended to.
  EXPECT_EQ(test::readFile("Error message.txt"), "  Unexpected EOF in series:  1 0\n");
  EXPECT_EQ(test::readFile(".stderr"),
            "  Unexpected EOF in series:  1 0\nline 1 of names.dat names no series file (blank name)\n");
  EXPECT_EQ(test::runBuilt("pluvnet", "4\n1901\n"), 2);
}

TEST(PluvnetProgram, ReportThatCannotBeWritten) {
  TempDir dir;
  std::vector<std::string> files;
  for (int s = 1; s <= 4; ++s) {
    const std::string id = std::to_string(s);
    files.push_back("w" + id + ".txt");
    writeSeries(files.back(), "W" + id, fullSeries(12));
  }
  writeNames(files);
  // A directory of that name makes the opening fail whatever rights the user has, which withdrawn
  // write permission would not do for an administrator.
  std::filesystem::create_directory("r1precip.dat");  // cannot be opened as a file
  // The input itself is complete, so the run gets as far as the report and fails at the block of
  // station 1, the number named in the message.
  EXPECT_EQ(test::runBuilt("pluvnet", "4\n1901\n12\n"), 1);
  EXPECT_EQ(test::readFile("Error message.txt"),
            "  I/O error in writing the correlations, series:  1\n");
  EXPECT_EQ(test::readFile(".stderr"),
            "  I/O error in writing the correlations, series:  1\ncannot write r1precip.dat\n");
}

}  // namespace
}  // namespace homog
