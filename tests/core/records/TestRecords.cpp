// Record formats: free-format records, fixed-format records, free-format and fixed-field reads,
// the bound on a line, and what a stop says on the console.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>

#include "core/records/records.h"
#include "support/support.h"

namespace homog {
namespace {

TEST(FreeFormatRecord, ItemsAndSeparators) {
  EXPECT_EQ((Record() << " Too many IHs(?) in series: " << 7).str(), "  Too many IHs(?) in series:  7");
  EXPECT_EQ((Record() << "ABCDE" << " homogenisation has been completed.").str(),
            " ABCDE homogenisation has been completed.");
  EXPECT_EQ((Record() << 1 << -23 << " x").str(), " 1 -23  x");
  EXPECT_EQ((Record() << " name" << "AB   " << 3).str(), "  nameAB    3");
  EXPECT_EQ(Record().str(), "");
}

struct FCase {
  float v;
  int w, d;
  const char* out;
};

TEST(FixedFormat, RealFields) {
  const FCase cases[] = {
      {0.25f, 4, 1, " 0.2"},     // exact binary tie goes to even
      {0.35f, 4, 1, " 0.3"},     // 0.35f lies below 0.35
      {-0.04f, 5, 1, " -0.0"},   // a negative value rounding to zero keeps its sign
      {-999.9f, 7, 1, " -999.9"},
      {12345.6f, 7, 1, "12345.6"},
      {123456.7f, 7, 1, "*******"},
      {0.5f, 4, 3, ".500"},      // the leading zero goes before the field overflows
      {-0.5f, 5, 3, "-.500"},
      {1.0f, 3, 3, "***"},
      {2.5f, 3, 0, " 2."},
  };
  for (const FCase& c : cases) EXPECT_EQ(formatF(c.v, c.w, c.d), c.out) << c.v;
}

TEST(FixedFormat, IntegerAndTextFields) {
  EXPECT_EQ(formatI(1951, 4), "1951");
  EXPECT_EQ(formatI(-5, 3), " -5");
  EXPECT_EQ(formatI(12345, 4), "****");
  EXPECT_EQ(formatA("abc", 5), "  abc");
  EXPECT_EQ(formatA("abcdef", 3), "abc");
}

TEST(FixedFormat, RecordsWithGroupsRepeatsAndReversion) {
  Format f("(I4,2X,12F7.1)");
  std::vector<FmtItem> items{1951};
  for (int m = 1; m <= 12; ++m) items.emplace_back(static_cast<float>(m) / 10.0f);
  EXPECT_EQ(f.write(items), "1951      0.1    0.2    0.3    0.4    0.5    0.6    0.7    0.8    0.9    1.0    1.1    1.2");
  EXPECT_EQ(Format("(A5,3(1X,I2))").write({std::string_view("ab"), 1, 2, 3}), "   ab  1  2  3");
  // Items beyond the format start a new record at the last group.
  EXPECT_EQ(Format("(I2,2(I3))").write({1, 2, 3, 4, 5}), " 1  2  3\n  4  5");
  EXPECT_EQ(Format("(3I2)").write({1, 2, 3, 4}), " 1 2 3\n 4");
  // Trailing positioning without data writes nothing.
  EXPECT_EQ(Format("(I2,2X)").write({1}), " 1");
  EXPECT_EQ(Format("('x=',I2,/,'y')").write({1}), "x= 1\ny");
  EXPECT_THROW(Format("(I4,"), std::invalid_argument);
  EXPECT_THROW(Format("(F7)"), std::invalid_argument);
}

TEST(FixedFormat, CountsAnIntCannotHoldAreRefused) {
  for (const char* layout : {"(2147483648I4)", "(99999999999(I4))", "(I12345678901)",
                             "(F7.99999999999)", "(4294967297X,I1)"}) {
    EXPECT_THROW(Format{layout}, std::invalid_argument) << layout;
  }
  EXPECT_EQ(Format("(0002I2)").write({1, 2}), " 1 2");
}

TEST(ListRead, NumbersOverLinesAndSeparators) {
  std::istringstream in("1951 1.5, -2\r\n  3e1 4.0d0\r.5 6+1\n\n7 8 9 10 11 12 99 99\nnext\n");
  ListReader r(in);
  r.beginRead();
  EXPECT_EQ(r.readInt(), 1951);
  const float expect[] = {1.5f, -2.0f, 30.0f, 4.0f, 0.5f, 60.0f, 7, 8, 9, 10, 11, 12};
  for (float e : expect) EXPECT_FLOAT_EQ(r.readReal(), e);
  r.beginRead();  // the rest of the line is dropped
  EXPECT_EQ(r.readText(6), "next  ");
  r.beginRead();
  EXPECT_THROW(r.readReal(), EndOfInput);
}

TEST(ListRead, ReadErrors) {
  const char* bad[] = {"1,,2", "3*1.0", "/", "abc", "1.2.3", "'5'", ", 1"};
  for (const char* text : bad) {
    std::istringstream in(text);
    ListReader r(in);
    r.beginRead();
    EXPECT_THROW({ r.readReal(); r.readReal(); }, ReadError) << text;
  }
  std::istringstream in("12.5\n");
  ListReader r(in);
  r.beginRead();
  EXPECT_THROW(r.readInt(), ReadError);
}

TEST(ListRead, TextItems) {
  std::istringstream in("ABCDEFG rest\n'AB CD' x\nab,cd\n");
  ListReader r(in);
  r.beginRead();
  EXPECT_EQ(r.readText(5), "ABCDE");
  r.beginRead();
  EXPECT_EQ(r.readText(5), "AB CD");
  r.beginRead();
  EXPECT_EQ(r.readText(5), "ab   ");
  EXPECT_EQ(r.readText(2), "cd");
}

TEST(FixedFieldRead, RealFields) {
  struct {
    const char* rec;
    float v;
  } cases[] = {{"1960", 1.960f}, {"1.960", 1.96f}, {"  0.507xyz", 0.507f}, {"", 0.0f},
               {"       ", 0.0f}, {" 1 2 3 ", 0.123f}, {"-5", -0.005f}, {"2.5e-1", 0.25f},
               {"+0.079", 0.079f}, {"12345678", 1234.567f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(readFieldF(c.rec, 7, 3), c.v) << c.rec;
  EXPECT_THROW(readFieldF("abc", 7, 3), ReadError);
  EXPECT_THROW(readFieldF("1.2.3", 7, 3), ReadError);
  EXPECT_EQ(readFieldA("short", 8), "short   ");
  EXPECT_EQ(readFieldA("a longer line", 8), "a longer");
}

// Every real read refuses what is not finite or cannot be written in an F7.1 field; a value
// just below the limit, and an underflow, are read.
TEST(RealReads, ValuesTooLargeOrNotFiniteAreReadErrors) {
  for (const char* text : {"1e39", "-1e39", "1234567890123456789012345678901234567890", "1e30",
                           ".36D99", "99999.95", "-99999.95", "100000", "1+5", "inf", "nan"}) {
    std::istringstream in(std::string("1.0 ") + text + " 2.0\n");
    ListReader r(in);
    r.beginRead();
    EXPECT_EQ(r.readReal(), 1.0f);
    EXPECT_THROW(r.readReal(), ReadError) << text;
    EXPECT_THROW(readFieldF(text, 40, 0), ReadError) << text;
  }
  struct {
    const char* text;
    float v;
  } ok[] = {{"99999.94", 99999.94f}, {"-99999.94", -99999.94f}, {"1e-50", 0.0f}, {"0", 0.0f}};
  for (const auto& c : ok) {
    std::istringstream in(c.text);
    ListReader r(in);
    r.beginRead();
    EXPECT_EQ(r.readReal(), c.v) << c.text;
    EXPECT_EQ(readFieldF(c.text, 40, 0), c.v) << c.text;
  }
  // Implied decimals count: 9999995 with three of them is 9999.995, with one 999999.5.
  EXPECT_FLOAT_EQ(readFieldF("9999995", 7, 3), 9999.995f);
  EXPECT_THROW(readFieldF("9999995", 7, 1), ReadError);
}

// A stream that cannot be read (here a folder) ends a line read with bad() set and makes a
// free-format read a read error, not an end of input; nothing escapes from the file buffer.
TEST(RealReads, UnreadableStreamIsAReadError) {
  test::TempDir dir;
  std::filesystem::create_directory("folder");
  std::ifstream in = openInput("folder");
  std::string line;
  EXPECT_FALSE(getRecord(in, line));
  EXPECT_TRUE(in.bad());
  std::ifstream again = openInput("folder");
  ListReader r(again);
  r.beginRead();
  EXPECT_THROW(r.readReal(), ReadError);

  std::ifstream missing = openInput("missing.txt");
  EXPECT_FALSE(getRecord(missing, line));
  EXPECT_FALSE(missing.bad());
  EXPECT_FALSE(test::fileExists("missing.txt"));
}

TEST(LineRead, CarriageReturnsEndLines) {
  std::istringstream in("a\r\nb\rc\nd");
  std::string line;
  std::vector<std::string> got;
  while (getRecord(in, line)) got.push_back(line);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// A line of exactly the bound is read; one character more is the file's read error.
TEST(LineRead, LinesLongerThanTheBoundAreReadErrors) {
  const std::string full(kMaxRecordLength, '7');
  std::istringstream ok(full + "\nnext\n");
  std::string line;
  ASSERT_TRUE(getRecord(ok, line));
  EXPECT_EQ(line.size(), kMaxRecordLength);
  ASSERT_TRUE(getRecord(ok, line));
  EXPECT_EQ(line, "next");

  std::istringstream over(full + "7\nnext\n");
  EXPECT_FALSE(getRecord(over, line));
  EXPECT_TRUE(over.bad());
  EXPECT_TRUE(line.empty());
  std::istringstream again(full + "7\n");
  ListReader r(again);
  r.beginRead();
  EXPECT_THROW(r.readInt(), ReadError);
}

// An endless source without line ends (a file linked to /dev/zero): the line readers stop one
// character past the bound instead of growing without end.
class EndlessLine : public std::streambuf {
 public:
  std::size_t served = 0;

 protected:
  int_type underflow() override {
    setg(buf_, buf_, buf_ + sizeof buf_);
    served += sizeof buf_;
    return traits_type::to_int_type(buf_[0]);
  }

 private:
  char buf_[4096] = {};
};

TEST(LineRead, EndlessLineStopsAtTheBound) {
  EndlessLine src;
  std::istream in(&src);
  std::string line;
  EXPECT_FALSE(getRecord(in, line));
  EXPECT_TRUE(in.bad());
  EXPECT_LE(src.served, kMaxRecordLength + 4096);

  EndlessLine src2;
  std::istream in2(&src2);
  ListReader r(in2);
  r.beginRead();
  EXPECT_THROW(r.readReal(), ReadError);
  EXPECT_LE(src2.served, kMaxRecordLength + 4096);
}

// At the console an over-long answer is one that cannot be read: the next read skips the rest
// of that line and takes the line after it.
TEST(ListRead, NextReadAfterAnOverLongLineTakesTheFollowingLine) {
  std::istringstream in(std::string(3 * kMaxRecordLength, '9') + "\n42\n");
  ListReader r(in);
  r.beginRead();
  EXPECT_THROW(r.readInt(), ReadError);
  r.beginRead();
  EXPECT_EQ(r.readInt(), 42);
}

// Captures what runProgram writes to standard output and standard error.
struct Console {
  Console() : out_(std::cout.rdbuf(out.rdbuf())), err_(std::cerr.rdbuf(err.rdbuf())) {}
  ~Console() {
    std::cout.rdbuf(out_);
    std::cerr.rdbuf(err_);
  }
  std::ostringstream out, err;

 private:
  std::streambuf* out_;
  std::streambuf* err_;
};

int writeStop() {
  fatal(Record() << " I/O error in writing the results, series: " << 3, cannotWrite("EXMPL03t.txt"));
}
int readStop() { fatal(Record() << " Error when an auxiliary file is read", cannotRead("attab.dat")); }
int plainStop() { fatal(Record() << " Indefinite equation system"); }
int contentStop() { fatal(Record() << " Longer file than expected, series :" << 4, inFile("ABCDE04.txt")); }
int consoleStop() { throw ConsoleStop((Record() << " I/O hiba" << 1701).str(), cannotWrite("abcPR01d.txt")); }

// A fatal stop keeps its one record in "Error message.txt" and says it, with the file it could
// not read or write, on standard error; a console stop names its file on standard error.
TEST(Stops, FatalStopIsAlsoSaidOnStandardError) {
  test::TempDir dir;
  struct {
    int (*body)();
    const char* record;
    const char* err;
  } cases[] = {
      {writeStop, "  I/O error in writing the results, series:  3\n",
       "  I/O error in writing the results, series:  3\ncannot write EXMPL03t.txt\n"},
      {readStop, "  Error when an auxiliary file is read\n",
       "  Error when an auxiliary file is read\ncannot read attab.dat\n"},
      {plainStop, "  Indefinite equation system\n", "  Indefinite equation system\n"},
      {contentStop, "  Longer file than expected, series : 4\n",
       "  Longer file than expected, series : 4\nin ABCDE04.txt\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    Console console;
    EXPECT_EQ(runProgram(c.body), 1);
    EXPECT_EQ(test::readFile("Error message.txt"), c.record);
    EXPECT_EQ(console.err.str(), c.err);
    EXPECT_EQ(console.out.str(), "");
  }
  std::remove("Error message.txt");
  Console console;
  EXPECT_EQ(runProgram(consoleStop), 1);
  EXPECT_EQ(console.out.str(), "  I/O hiba 1701\n");
  EXPECT_EQ(console.err.str(), "cannot write abcPR01d.txt\n");
  EXPECT_FALSE(test::fileExists("Error message.txt"));
}

// A message file that cannot be written is said on standard error after the record.
TEST(Stops, UnwritableErrorFileIsSaid) {
  test::TempDir dir;
  std::filesystem::create_directory("Error message.txt");
  Console console;
  EXPECT_EQ(runProgram(writeStop), 1);
  EXPECT_EQ(console.err.str(),
            "  I/O error in writing the results, series:  3\ncannot write EXMPL03t.txt\n"
            "cannot write Error message.txt\n");
}

// A result file that cannot be created or written names itself in its stop.
TEST(Stops, ResultFileNamesItselfInItsStop) {
  test::TempDir dir;
  std::filesystem::create_directory("ABCDE01t.txt");
  try {
    OutFile f("ABCDE01t.txt", Record() << " I/O error in writing the results, series: " << 1);
    ADD_FAILURE() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  I/O error in writing the results, series:  1");
    EXPECT_EQ(stop.file.line(), "cannot write ABCDE01t.txt");
  }
  if (test::fileExists("/dev/full")) {
    try {
      OutFile f("/dev/full", Record() << " Error when an auxiliary file is read");
      f.put(std::string(10000, 'x'));
      f.close();
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.file.line(), "cannot write /dev/full");
    }
  }
}

}  // namespace
}  // namespace homog
