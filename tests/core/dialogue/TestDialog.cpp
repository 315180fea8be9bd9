// Console dialogue and significance table of TALVEN3a.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/support.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

// Feeds the whole dialogue from memory, one answer per line, and hands back the settings. The
// console text is copied only after dialog returns, so a run that throws leaves the caller's
// string untouched.
RunSettings answer(const std::string& input, std::string* console = nullptr) {
  std::istringstream in(input);
  std::ostringstream out;
  ListReader reader(in);
  RunSettings rs = dialog(reader, out);
  if (console) *console = out.str();
  return rs;
}

// The search resumes one character after each hit, so overlapping matches count too. Matching is
// by substring: a prompt text is also found in an echo line that contains it.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(Dialog, DefaultPackageAndEcho) {
  std::string console;
  const RunSettings rs = answer("ABCDE\n10\n1951\n60\nY\nY\nY\n", &console);
  EXPECT_EQ(rs.network, "ABCDE");
  EXPECT_EQ(rs.ns, 10);
  EXPECT_EQ(rs.firstYear, 1951);
  // The base year is the year before the first one, 1951 - 1 = 1950, so year number 1 of the
  // series is baseYear + 1.
  EXPECT_EQ(rs.baseYear, 1950);
  EXPECT_EQ(rs.ny, 60);
  EXPECT_EQ(rs.outlierFiltering, 1);
  // Items are numbered from 1, so element 0 is only padding. The default package here switches on
  // items 2, 4, 5 and 6.
  const int expect[8] = {0, 0, 1, 0, 1, 1, 1, 0};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(rs.item[i], expect[i]) << i;
  EXPECT_EQ(rs.oneColumn, 0);
  EXPECT_EQ(console,
            "  name of the network: \n"
            "  number of stations: \n"
            "  starting year: \n"
            "  number of years: \n"
            "\n"
            "  The input: \n"
            "  network: ABCDE\n"
            "  number of stations:  10\n"
            "  first year of time series:  1951\n"
            "  number of year in time series:  60\n"
            "\n"
            "  Is the input OK ? (Y/N)\n"
            "  Would you like outlier filtering (recommended) ? (Y/N)\n"
            "  Would you prefer default output-package ? (Y/N)\n");
}

// Each case puts its rejected answers at one question and valid answers at the other three, so
// every extra prompt belongs to the question under test. The names also show the cut to five
// characters: ABCDEFG is accepted and stored as ABCDE.
TEST(Dialog, RangesAndRejectedNames) {
  struct {
    const char* prompt;
    const char* answers;  // rejected answers, then the accepted one
    int reasks;
  } cases[] = {
      {" name of the network: ", "ABC\n' ABCD'\nAB/CD\nA..BC\n../..\nABCDEFG\n", 5},
      {" number of stations: ", "3\n100\nx\n4\n", 3},
      {" starting year: ", "1099\n2021\n1100\n", 2},
      {" number of years: ", "9\n201\n12.5\n200\n", 3},
  };
  const char* defaults[] = {"ABCDE\n", "10\n", "1951\n", "60\n"};
  for (int c = 0; c < 4; ++c) {
    std::string input;
    for (int i = 0; i < 4; ++i) input += (i == c) ? cases[c].answers : defaults[i];
    // Input accepted, outlier filtering declined, default package accepted.
    input += "Y\nN\nY\n";
    std::string console;
    const RunSettings rs = answer(input, &console);
    // A prompt appears once plus once per rejected answer. The newline in the search text keeps
    // out the echo of the station count, where the number stands between the colon and the line
    // end.
    EXPECT_EQ(count(console, std::string(cases[c].prompt) + "\n"), cases[c].reasks + 1) << cases[c].prompt;
    const std::string got[4] = {rs.network, std::to_string(rs.ns), std::to_string(rs.firstYear),
                                std::to_string(rs.ny)};
    const std::string want[4] = {"ABCDE", "4", "1100", "200"};
    EXPECT_EQ(got[c], want[c]);
    EXPECT_EQ(rs.outlierFiltering, 0);
  }
  // The values at the other ends of the ranges: 99 stations, starting year 2020 and 10 years are
  // each accepted.
  EXPECT_EQ(answer("ABCDE\n99\n2020\n10\nY\nY\nY\n").ns, 99);
}

TEST(Dialog, InputNotOkAsksAgainAndOnlyUpperCaseCounts) {
  std::string console;
  // The lower-case y is refused and the question repeats, N restarts from the network name, and
  // Yes passes on its first letter. That makes three confirmation prompts but only two name
  // prompts.
  const RunSettings rs = answer("AAAAA 7\n5\n1900\n50\ny\nN\nBBBBB\n6\n1901\n51\nYes\nY\nY\n", &console);
  EXPECT_EQ(rs.network, "BBBBB");
  EXPECT_EQ(rs.ns, 6);
  EXPECT_EQ(count(console, " name of the network: "), 2);
  EXPECT_EQ(count(console, " Is the input OK ? (Y/N)"), 3);
}

TEST(Dialog, OutputItemsAskedAgainKeepEarlierChoices) {
  // Items 1..7 and the one-column form: Y N Y N Y N Y Y; list not OK; x keeps item 1, then
  // item 2 changes to Y and the rest keep their answers.
  std::string console;
  // The three answers after 60 accept the input, switch on outlier filtering and decline the
  // default package; the item answers start after them.
  const RunSettings rs = answer(
      "ABCDE\n10\n1951\n60\nY\nY\nN\nY\nN\nY\nN\nY\nN\nY\nY\nN\nx\nY\nx\nx\nx\nx\nx\nx\nY\n", &console);
  const int expect[8] = {0, 1, 1, 1, 0, 1, 0, 1};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(rs.item[i], expect[i]) << i;
  EXPECT_EQ(rs.oneColumn, 1);
  // The heading is printed once although the list is gone through twice.
  EXPECT_EQ(count(console, " Output items:"), 1);
  EXPECT_EQ(count(console, " Output-list OK ? Y/N"), 2);
  EXPECT_TRUE(console.ends_with("Y/N\n  Output-list OK ? Y/N\n\n"));
}

// The daily form: no outlier question (filtering is always on), eleven items asked in order.
TEST(Dialog, DailyFormHasElevenItemsAndNoOutlierQuestion) {
  // Needed because answer calls dialog without a form argument, while this test passes the daily
  // one.
  const auto run = [](const std::string& input, std::string* console) {
    std::istringstream in(input);
    std::ostringstream out;
    ListReader reader(in);
    RunSettings rs = dialog(reader, out, dailyTemperatureDialog());
    *console = out.str();
    return rs;
  };
  std::string console;
  // Only two confirmations follow the numbers. An outlier question would use up the second and
  // leave the package question without input.
  RunSettings rs = run("DAILY\n8\n1961\n40\nY\nY\n", &console);
  EXPECT_EQ(rs.outlierFiltering, 1);
  EXPECT_TRUE(console.ends_with("  Is the input OK ? (Y/N)\n  Would you prefer default output-package ? (Y/N)\n"));
  const int defaults[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0};
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(rs.item[i], defaults[i]) << i;
  EXPECT_EQ(rs.oneColumn, 0);

  // Items Y N Y N Y N Y N Y N Y, one-column Y; the list is confirmed.
  rs = run("DAILY\n8\n1961\n40\nY\nN\nY\nN\nY\nN\nY\nN\nY\nN\nY\nN\nY\nY\nY\n", &console);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(rs.item[i], i % 2) << i;
  EXPECT_EQ(rs.oneColumn, 1);
  const std::string questions[] = {
      " Homogenized daily series (HDS) without gap filling ? Y/N",
      " HDS with gap filling in the homogenized period ? Y/N",
      " HDS completed with data for the base period ? Y/N",
      " Homog. monthly series (HMS) without gap filling ? Y/N",
      " HMS with gap filling in the homogenized period ? Y/N",
      " HMS completed with data for the base period ? Y/N",
      " Table of daily confidence indicators ? Y/N",
      " Table of monthly confidence indicators ? Y/N",
      " List of breaks ? Y/N",
      " Spatial correlations ? Y/N",
      " Raw and homogenized monthly anomaly series ? Y/N",
      " Do you also need one-column-form output ? Y/N",
      " Output-list OK ? Y/N"};
  // The expected tail starts at the package question and runs to the closing blank line, so an
  // extra, missing or reordered question breaks the match.
  std::string want = "  Would you prefer default output-package ? (Y/N)\n  Output items:\n";
  for (const std::string& q : questions) want += " " + q + "\n";
  EXPECT_TRUE(console.ends_with(want + "\n")) << console;
  EXPECT_EQ(count(console, "outlier"), 0);
}

// An answer line longer than the record bound cannot be read: its prompt repeats, and the
// next line is the next answer.
TEST(Dialog, OverLongAnswerRepeatsThePrompt) {
  std::string console;
  // Cut to five characters, the first line would give the name AAAAA; getting ABCDE shows that the
  // whole line was dropped. The second long line exceeds the bound by a single character.
  const RunSettings rs =
      answer(std::string(kMaxRecordLength + 10, 'A') + "\nABCDE\n" + std::string(kMaxRecordLength + 1, '1') +
                 "\n10\n1951\n60\nY\nY\nY\n",
             &console);
  EXPECT_EQ(rs.network, "ABCDE");
  EXPECT_EQ(rs.ns, 10);
  EXPECT_EQ(count(console, " name of the network: "), 2);
  EXPECT_EQ(count(console, " number of stations: "), 3);  // twice asked, once echoed
}

// The input ends before the starting year is answered; the dialogue must throw and not repeat its
// prompt forever.
TEST(Dialog, EndOfInputIsARunTimeError) {
  EXPECT_THROW(answer("ABCDE\n10\n"), RunTimeError);
}

TEST(SignificanceTable, ReadsTwoHundredRecords) {
  test::TempDir dir;
  // The first record has no decimal point and takes three implied decimals, so 1960 reads as
  // 1.960, the same as the second record. Text after the number is ignored, and record 201 would
  // not parse if it were read.
  std::string text = "1960\n1.960\n";
  for (int i = 3; i <= 200; ++i) text += "  0.500 trailing\n";
  text += "not read\n";
  test::writeFile("attab.dat", text);
  const SignificanceTable att = readAttab();
  EXPECT_FLOAT_EQ(att(1), 1.960f);
  EXPECT_FLOAT_EQ(att(2), 1.96f);
  EXPECT_FLOAT_EQ(att(200), 0.5f);
}

// Entries a float or an F7.1 field cannot hold, an over-long record, entries of 0 or below
// (which make every break insignificant, also a blank record, read as 0), and a table that
// cannot be read at all, stop the run with the table's read error, naming the file.
TEST(SignificanceTable, ValuesTooLargeNotPositiveAndUnreadableTableAreReadErrors) {
  // 1.0E5 fits a float, but written with one decimal as 100000.0 it needs eight characters, one
  // more than F7.1 has.
  for (const std::string& entry : std::vector<std::string>{"1e39", ".36D99", "1e30", "1.0E5", "  0.000", " -0.500",
                                                        "-.001", "", std::string(kMaxRecordLength + 1, ' ')}) {
    test::TempDir dir;
    std::string text;
    // Only record 7 is bad and the table has its full 200 records, so the error can come from
    // nothing but that entry.
    for (int i = 1; i <= 200; ++i) text += i == 7 ? entry + "\n" : "  0.500\n";
    test::writeFile("attab.dat", text);
    try {
      readAttab();
      ADD_FAILURE() << entry;
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, "  Error when an auxiliary file is read") << entry.substr(0, 10);
      EXPECT_EQ(stop.file.line(), "cannot read attab.dat");
    }
  }
  test::TempDir dir;
  // A folder of that name exists but cannot be read as a table, which must give the read error and
  // not the end-of-file message of a missing table.
  std::filesystem::create_directory("attab.dat");
  try {
    readAttab();
    ADD_FAILURE() << "folder";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  Error when an auxiliary file is read");
  }
}

// The entries are stored to three decimals, so the expected values are rounded quotients: 1 /
// 12.706 = 0.0787 becomes 0.079.
TEST(SignificanceTable, ExampleTable) {
  const SignificanceTable att = test::exampleAttab();
  EXPECT_FLOAT_EQ(att(1), 0.079f);   // 1 / 12.706
  EXPECT_FLOAT_EQ(att(8), 0.434f);   // 1 / 2.306
  EXPECT_FLOAT_EQ(att(30), 0.490f);  // 1 / 2.042
  EXPECT_FLOAT_EQ(att(200), 0.507f); // 1 / 1.972
}

TEST(Talven3a, BadOrShortSignificanceTableStopsTheRun) {
  const std::string dialogue = "ABCDE\n10\n1951\n60\nY\nY\nY\n";
  // Both tables have all 200 records, so they fail on their values and not on their length. In the
  // second, record 57 alone is negative.
  std::string zeros, negative;
  for (int i = 1; i <= 200; ++i) {
    zeros += "  0.000\n";
    negative += i == 57 ? " -0.480\n" : "  0.480\n";
  }
  struct {
    const char* attab;  // nullptr: no file
    const char* message;
    const char* file;  // the line naming the file on standard error
  } cases[] = {
      {nullptr, "  Unexpected EOF in reading auxiliary files\n", "attab.dat does not exist\n"},
      {"0.5\n0.5\n", "  Unexpected EOF in reading auxiliary files\n", "attab.dat ends early\n"},
      {"0.5\nabc\n", "  Error when an auxiliary file is read\n", "cannot read attab.dat\n"},
      {zeros.c_str(), "  Error when an auxiliary file is read\n", "cannot read attab.dat\n"},
      {negative.c_str(), "  Error when an auxiliary file is read\n", "cannot read attab.dat\n"},
  };
  for (const auto& c : cases) {
    // A new folder for each case keeps the table and error file of one case from being seen by the
    // next.
    test::TempDir dir;
    if (c.attab) test::writeFile("attab.dat", c.attab);
    EXPECT_EQ(test::runBuilt("TALVEN3a", dialogue), 1);
    EXPECT_EQ(test::readFile("Error message.txt"), c.message);
    // Standard error carries the message and then the line naming the file, while the error file
    // holds the message alone.
    EXPECT_EQ(test::readFile(".stderr"), c.message + std::string(c.file));
    EXPECT_EQ(test::fileExists("attab.dat"), c.attab != nullptr);  // never created
  }
  test::TempDir dir;
  // There is no table in this folder either, yet the status is 2 and not 1: the dialogue fails
  // before the missing table is noticed.
  EXPECT_EQ(test::runBuilt("TALVEN3a", "ABCDE\n10\n"), 2);  // console input ends early
  EXPECT_FALSE(test::fileExists("Error message.txt"));
}

}  // namespace
}  // namespace homog
