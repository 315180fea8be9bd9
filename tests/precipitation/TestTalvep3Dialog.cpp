// Dialogue, season set-up and significance table of talvep3.
#include <gtest/gtest.h>

#include <sstream>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// Plays the input lines as the user's answers through a ListReader and returns what dialog() made
// of them. The answers must stand in the order of the questions, with an extra line for each
// question asked again. The console text is copied out only after dialog() has returned, so a
// dialogue that throws leaves *console as it was.
RunSettings answer(const std::string& input, std::string* console = nullptr) {
  std::istringstream in(input);
  std::ostringstream out;
  ListReader reader(in);
  RunSettings rs = dialog(reader, out, precipitationDialog());
  if (console) *console = out.str();
  return rs;
}

// The search restarts one character after each hit, so overlapping matches would count too.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// One question printed on two lines; ScriptedAnswers counts it by its second line alone.
const char* const kSnowPrompt =
    "  first snowy month of winter (1-12, or 0 if there is no \n"
    "  snowy month) : \n";

TEST(Talvep3Dialog, DefaultPackageSnowySeasonAndEcho) {
  std::string console;
  const RunSettings rs = answer("ABCDE\n10\n1951\n60\n11\n3\nY\nN\nY\n", &console);
  EXPECT_EQ(rs.firstSnowy, 11);
  EXPECT_EQ(rs.lastSnowy, 3);
  EXPECT_EQ(rs.outlierFiltering, 0);
  // Element 0 is only padding, so that the index equals the item number: the default package
  // switches on items 2, 4, 5 and 6.
  const int expect[8] = {0, 0, 1, 0, 1, 1, 1, 0};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(rs.item[i], expect[i]) << i;
  EXPECT_EQ(rs.oneColumn, 0);
  // The whole console is compared, which fixes the order of the questions and shows that each is
  // asked once and that no question on single items follows the Y to the default package.
  EXPECT_EQ(console, std::string("  name of the network: \n"
                                 "  number of stations: \n"
                                 "  starting year: \n"
                                 "  number of years: \n") +
                         kSnowPrompt +
                         "  last snowy month of winter: \n"
                         "  The input: \n"
                         "  network: ABCDE\n"
                         "  number of stations:  10\n"
                         "  first year of time series:  1951\n"
                         "  number of year in time series:  60\n"
                         "  snowy season: Nov. - March\n"
                         "\n"
                         "  Is the input OK ? (Y/N)\n"
                         "  Would you like outlier filtering ? (Y/N)\n"
                         "  Would you prefer default output-package ? (Y/N)\n");
}

// Each row counts how often one question appears: a refused answer brings the same question back.
// With 3, 100 and 10 stations the first two are refused, so the question appears 3 times and the
// echo shows 10.
TEST(Talvep3Dialog, ScriptedAnswers) {
  struct {
    const char* name;
    const char* input;
    const char* prompt;  // counted in the console
    int times;
    const char* echo;    // a line the console must hold
  } cases[] = {
      {"short name re-asked", "ABCD\nABCDE\n10\n1951\n60\n0\nY\nY\nY\n", " name of the network: ", 2,
       "  network: ABCDE\n"},
      {"long name cut", "ABCDEFG\n10\n1951\n60\n0\nY\nY\nY\n", " name of the network: ", 1, "  network: ABCDE\n"},
      {"stations 3 and 100", "ABCDE\n3\n100\n10\n1951\n60\n0\nY\nY\nY\n", " number of stations: ", 3,
       "  number of stations:  10\n"},
      {"years 1099 and 2021", "ABCDE\n10\n1099\n2021\n1951\n60\n0\nY\nY\nY\n", " starting year: ", 3,
       "  first year of time series:  1951\n"},
      {"lengths 9 and 201", "ABCDE\n10\n1951\n9\n201\n60\n0\nY\nY\nY\n", " number of years: ", 3,
       "  number of year in time series:  60\n"},
      {"no snow", "ABCDE\n10\n1951\n60\n0\nY\nY\nY\n", " last snowy month of winter: ", 0,
       "  snowy season:    No  snow \n"},
      {"snowy months 13, x, 0 re-asked", "ABCDE\n10\n1951\n60\n13\nx\n3\n0\n13\n12\nY\nY\nY\n",
       " snowy month) : ", 3, "  snowy season: March- Dec. \n"},
      {"snowy 3 to 3", "ABCDE\n10\n1951\n60\n3\n3\nY\nY\nY\n", " last snowy month of winter: ", 1,
       "  snowy season: March- March\n"},
      {"lower-case y shows the echo again", "ABCDE\n10\n1951\n60\n12\n2\ny\nY\nY\nY\n", " The input: ", 2,
       "  snowy season: Dec. - Febr.\n"},
      {"N asks everything again", "AAAAA\n10\n1951\n60\n0\nN\nABCDE\n10\n1951\n60\n1\n1\nY\nY\nY\n",
       " snowy month) : ", 2, "  snowy season: Jan. - Jan. \n"},
  };
  for (const auto& c : cases) {
    std::string console;
    const RunSettings rs = answer(c.input, &console);
    // The added line end ties the match to the end of a console line; the prompts in the table
    // start with one of the two leading blanks.
    EXPECT_EQ(count(console, std::string(c.prompt) + "\n"), c.times) << c.name;
    EXPECT_NE(console.find(c.echo), std::string::npos) << c.name << "\n" << console;
    // Holds for the row answered N as well: its first round gave AAAAA, and the second round must
    // replace it.
    EXPECT_EQ(rs.network, "ABCDE") << c.name;
  }
  // The echo shown twice is the same each time, with its closing empty line.
  std::string console;
  // The x is neither Y nor N, so the echo and its question come again before the Y is taken.
  answer("ABCDE\n10\n1951\n60\n12\n2\nx\nY\nY\nY\n", &console);
  const std::string echo = "  The input: \n  network: ABCDE\n  number of stations:  10\n"
                           "  first year of time series:  1951\n  number of year in time series:  60\n"
                           "  snowy season: Dec. - Febr.\n\n  Is the input OK ? (Y/N)\n";
  EXPECT_EQ(count(console, echo), 2);
}

TEST(Talvep3Dialog, OutputItemsAndEndOfInput) {
  // Items 1..6 and the one-column form: Y N Y N Y N Y; list not OK; x keeps item 1, item 2 becomes Y.
  const RunSettings rs =
      answer("ABCDE\n10\n1951\n60\n0\nY\nY\nN\nY\nN\nY\nN\nY\nN\nY\nN\nx\nY\nx\nx\nx\nx\nx\nY\n");
  // The seventh answer of each round goes to oneColumn and not to item[7], which stays 0.
  const int expect[8] = {0, 1, 1, 1, 0, 1, 0, 0};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(rs.item[i], expect[i]) << i;
  EXPECT_EQ(rs.oneColumn, 1);
  EXPECT_EQ(rs.outlierFiltering, 1);
  // The input ends where the first snowy month is due: the end of input must throw and not ask for
  // ever.
  EXPECT_THROW(answer("ABCDE\n10\n1951\n60\n"), RunTimeError);
}

// The expected divisor is the number of ordinary months over the number of snowy ones after
// widening: November to March gives 7 / 5 = 1.4, October to June 3 / 9. Seasons of one or two
// months gain a month on each side, and ten or more snowy months fall back to mode 1 with penalty
// 1.4.
TEST(SeasonSetup, Table) {
  struct {
    int first, last;
    int mode;
    const char* types;  // January..December
    float divisor;
    float penalty;
  } cases[] = {
      {13, 14, 1, "111111111111", 0.0f, 1.4f},  // no snowy month
      {12, 2, 2, "221111111112", 3.0f, 1.0f},
      {11, 3, 2, "222111111122", 1.4f, 1.0f},
      {3, 3, 2, "122211111111", 3.0f, 1.0f},    // widened to February..April
      {1, 1, 2, "221111111112", 3.0f, 1.0f},    // widened to December..February
      {3, 4, 2, "122221111111", 2.0f, 1.0f},    // widened to February..May
      {10, 6, 2, "222222111222", 3.0f / 9.0f, 1.0f},
      {10, 7, 1, "111111111111", 0.0f, 1.4f},   // ten months: no season
      {5, 4, 1, "111111111111", 0.0f, 1.4f},
  };
  for (const auto& c : cases) {
    // Parameters, types and mode start anew for each row, so nothing carries over from the season
    // before.
    PrecipParams mp;
    Int1 type({Dim{1, 12}});
    int mode = 0;
    seasonSetup(c.first, c.last, type, mode, mp);
    std::string got;
    for (int m = 1; m <= 12; ++m) got += static_cast<char>('0' + type(m));
    EXPECT_EQ(mode, c.mode) << c.first << "-" << c.last;
    EXPECT_EQ(got, c.types) << c.first << "-" << c.last;
    EXPECT_FLOAT_EQ(mp.detectPenalty, c.penalty) << c.first << "-" << c.last;
    // The divisor has a meaning here only with two seasons; the 0.0 in the mode 1 rows is not
    // compared.
    if (mode == 2) {
      EXPECT_FLOAT_EQ(mp.secondDivisor, c.divisor) << c.first << "-" << c.last;
      EXPECT_FLOAT_EQ(mp.preSig2, 1.65f);
    }
  }
}

TEST(Talvep3, SignificanceTableMessages) {
  const std::string dialogue = "ABCDE\n10\n1951\n60\n0\nY\nY\nY\n";
  // Both tables consist of readable numbers, so these rows test the values: all zero, or a single
  // negative one at entry 57 among positive ones.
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
      {nullptr, "  Unexpected EOF in reading attab.dat\n", "attab.dat does not exist\n"},
      {"0.5\n0.5\n", "  Unexpected EOF in reading attab.dat\n", "attab.dat ends early\n"},
      {"0.5\nabc\n", "  Error when attab.dat is read\n", "cannot read attab.dat\n"},
      {zeros.c_str(), "  Error when attab.dat is read\n", "cannot read attab.dat\n"},
      {negative.c_str(), "  Error when attab.dat is read\n", "cannot read attab.dat\n"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    if (c.attab) test::writeFile("attab.dat", c.attab);
    EXPECT_EQ(test::runBuilt("talvep3", dialogue), 1);
    EXPECT_EQ(test::readFile("Error message.txt"), c.message);
    // Standard error carries the text of the message file followed by one more line that names the
    // cause, which tells a missing table from a short one although their messages are the same.
    EXPECT_EQ(test::readFile(".stderr"), c.message + std::string(c.file));
    // The program must neither create a missing table nor remove a bad one.
    EXPECT_EQ(test::fileExists("attab.dat"), c.attab != nullptr);
  }
}

}  // namespace
}  // namespace homog
