// Run data model: array bounds and index conventions, month positions, fixed tables, stops.
#include <gtest/gtest.h>

#include <fstream>

#include "core/core.h"
#include "support/support.h"

namespace homog {
namespace {

TEST(Array, LowerBoundsAndFirstIndexFastest) {
  Int2 pos({Dim{1, 3}, Dim{0, 120}});
  pos(2, 0) = 7;
  pos(3, 120) = 9;
  EXPECT_EQ(pos.data()[1], 7);
  EXPECT_EQ(pos.data()[pos.size() - 1], 9);
  EXPECT_EQ(pos.lo(1), 0);
  EXPECT_EQ(pos.hi(1), 120);
#ifdef HOMOG_BOUNDS_CHECK
  EXPECT_THROW(pos(0, 0), std::out_of_range);
  EXPECT_THROW(pos(1, 121), std::out_of_range);
#endif
}

// Day flags take one byte per day but read, compare and print as int: a code written to a
// result line is a number, not a character.
TEST(Array, DayFlagsHoldCodesAsInt) {
  Flag4 f({Dim{1, 2}, Dim{1, 3}, Dim{1, 12}, Dim{1, 31}}, 9);
  EXPECT_EQ(f.size() * sizeof(Flag4::value_type), f.size());
  f(2, 3, 12, 31) = 2;
  f(1, 1, 1, 1) = f(2, 3, 12, 31) + 4;
  EXPECT_EQ(f(1, 1, 1, 1), 6);
  EXPECT_TRUE(f(1, 1, 1, 1) > f(2, 3, 12, 31));
  const FmtItem item = f(1, 1, 1, 1);
  ASSERT_TRUE(std::holds_alternative<int>(item));
  EXPECT_EQ(std::get<int>(item), 6);
  EXPECT_EQ((Record() << f(2, 1, 5, 5)).str(), (Record() << 9).str());
#ifdef HOMOG_BOUNDS_CHECK
  EXPECT_THROW(f(1, 1, 1, 2) = 128, std::out_of_range);
#endif
}

TEST(MonthPositions, Edges) {
  EXPECT_EQ(monthPos(1, 12), 12);
  EXPECT_EQ(keptOfPos(12), 1);
  EXPECT_EQ(monthOfPos(12), 12);
  EXPECT_EQ(keptOfPos(13), 2);
  EXPECT_EQ(monthOfPos(13), 1);
  EXPECT_EQ(keptOfPos(2400), 200);
  EXPECT_EQ(monthOfPos(2400), 12);
#ifdef HOMOG_BOUNDS_CHECK
  EXPECT_THROW(keptOfPos(0), std::out_of_range);  // a list end, never a month
  EXPECT_THROW(monthOfPos(0), std::out_of_range);
#endif
}

TEST(FixedTables, SeasonalShapeAndWeights) {
  const SeasonalTables t = makeSeasonalTables();
  EXPECT_FLOAT_EQ(t.A12(1), -0.5021f);
  EXPECT_FLOAT_EQ(t.A12(6), 0.5471f);
  EXPECT_FLOAT_EQ(t.A12(7), 0.5021f);
  EXPECT_FLOAT_EQ(t.B12(2), -0.5f);
  EXPECT_FLOAT_EQ(t.B12(8), 0.5f);
  EXPECT_FLOAT_EQ(t.SB, 3.5f);
}

TEST(MonthlyArrays, SizedByTheRun) {
  MonthlyArrays a(5, 12);
  EXPECT_EQ(a.D1.size(), 0u);  // no sections until a stage sizes them
  EXPECT_EQ(a.D1.hi(0), 5);
  EXPECT_EQ(a.D1.hi(2), 12);
  EXPECT_EQ(a.D1.hi(3), 14);
  EXPECT_EQ(a.POS.lo(1), 0);
  EXPECT_EQ(a.KY.hi(0), 12);
  EXPECT_EQ(a.names.size(), 6u);
}

// Difference series grow to the largest section count and never shrink: a stage that
// needs fewer sections keeps what is written.
TEST(MonthlyArrays, DifferenceSeriesFitTheLargestSectionCount) {
  Int1 nsec({Dim{1, 4}});
  for (int s = 1; s <= 4; ++s) nsec(s) = (s == 3 ? 5 : s % 2);
  EXPECT_EQ(sectionExtent(4, nsec), 5);
  nsec.fill(0);
  EXPECT_EQ(sectionExtent(4, nsec), 1);

  MonthlyArrays a(4, 12);
  fitSections(a.D1, 5);
  ASSERT_EQ(a.D1.size(), 4u * 5u * 12u * 14u);
  EXPECT_EQ(a.D1.lo(1), 1);
  EXPECT_EQ(a.D1(4, 5, 12, 14), 0.0f);
  a.D1(2, 3, 7, 13) = 1.5f;
  fitSections(a.D1, 2);
  EXPECT_EQ(a.D1.hi(1), 5);
  EXPECT_EQ(a.D1(2, 3, 7, 13), 1.5f);
  fitSections(a.D1, 6);
  EXPECT_EQ(a.D1.hi(1), 6);
  EXPECT_EQ(a.D1(2, 3, 7, 13), 0.0f);
}

int fatalBody() { fatal(Record() << " Too many IHs(?) in series: " << 7); }
int consoleBody() { throw ConsoleStop((Record() << 1.5f << 2.0f).str()); }
int runTimeBody() { throw RunTimeError("no station file"); }
int noticeBody() {
  notice({Record() << "ABCDE" << " homogenisation has been completed."});
  return 0;
}

TEST(Stops, ExitStatusAndMessageFiles) {
  test::TempDir dir;
  test::writeFile("Error message.txt", "old\nold\n");
  EXPECT_EQ(runProgram(noticeBody), 0);
  EXPECT_EQ(runProgram(noticeBody), 0);
  EXPECT_EQ(test::readFile("Control message.txt"),
            "\n ABCDE homogenisation has been completed.\n\n ABCDE homogenisation has been completed.\n");
  EXPECT_EQ(test::readFile("Error message.txt"), "old\nold\n");  // a normal end leaves it

  EXPECT_EQ(runProgram(fatalBody), 1);
  EXPECT_EQ(test::readFile("Error message.txt"), "  Too many IHs(?) in series:  7\n");
  std::remove("Error message.txt");
  EXPECT_EQ(runProgram(consoleBody), 1);
  EXPECT_EQ(runProgram(runTimeBody), 2);
  EXPECT_FALSE(test::fileExists("Error message.txt"));
}

}  // namespace
}  // namespace homog
