// Calendar tables of the daily programs: the leap rule of the day-count table, the day of the
// year without 29 February and the daily seasonal shape.
#include <gtest/gtest.h>

#include "core/core.h"

namespace homog {
namespace {

TEST(Calendar, FebruaryHas29DaysInYearsDivisibleByFourExcept1800And1900) {
  const struct {
    int year;
    int february;
  } cases[] = {{1200, 29}, {1700, 29}, {1800, 28}, {1900, 28}, {1901, 28},
               {1904, 29}, {2000, 29}, {2100, 29}, {2019, 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    const Int2 ND = makeDayCounts(3, c.year - 2);  // the year is network year 2
    EXPECT_EQ(ND(2, 2), c.february);
    for (int m : {1, 3, 5, 7, 8, 10, 12}) EXPECT_EQ(ND(2, m), 31);
    for (int m : {4, 6, 9, 11}) EXPECT_EQ(ND(2, m), 30);
  }
}

TEST(Calendar, DayOfTheYearSkips29February) {
  EXPECT_EQ(dayOfYear(1, 1), 1);
  EXPECT_EQ(dayOfYear(2, 28), 59);
  EXPECT_EQ(dayOfYear(2, 29), 59);
  EXPECT_EQ(dayOfYear(3, 1), 60);
  EXPECT_EQ(dayOfYear(6, 16), 167);
  EXPECT_EQ(dayOfYear(12, 31), 365);
}

TEST(Calendar, DailySeasonalShape) {
  const SeasonalTables t = makeSeasonalTables();
  const Real1 AD = makeDailyShape(t.A12);
  // The seasonal shape itself on the mid-month days.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(AD(kMidMonthDays[m]), t.A12(m)) << m;
  const struct {
    int day;
    float value;
  } cases[] = {{1, -0.5231f},  {14, -0.50360f}, {59, -0.1985f},  {60, -0.18965f},
               {182, 0.5246f}, {349, -0.54371f}, {351, -0.54560f}, {365, -0.5246f}};
  for (const auto& c : cases) EXPECT_NEAR(AD(c.day), c.value, 6e-5f) << c.day;
  float lo = 0.0f, hi = 0.0f;
  int dlo = 0, dhi = 0;
  for (int d = 1; d <= 365; ++d) {
    if (AD(d) < lo) lo = AD(d), dlo = d;
    if (AD(d) > hi) hi = AD(d), dhi = d;
  }
  EXPECT_EQ(dhi, 167);
  EXPECT_EQ(dlo, 350);
}

}  // namespace
}  // namespace homog
