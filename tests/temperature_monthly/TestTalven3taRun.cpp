// TALVEN3ta end to end on a synthetic network: result files with one size per break, breaks
// found near their inserted positions with their sign, homogenized series closer to the truth
// than the raw series, seasonal shifts taken by the monthly correction terms (its runs without
// detection are tested with TALVEN3a's); and the section a break of the merged list takes its
// standard deviation from.
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSpec;

TEST(BreakSection, OwnSectionUnlessAShortTermEnd) {
  MonthlyArrays a(1, 40, 1);
  a.NSEC(1) = 3;
  const int bounds[4][2] = {{0, 0}, {1, 12}, {12, 25}, {30, 40}};
  for (int e = 1; e <= 3; ++e) {
    a.SF(1, e) = bounds[e][0];
    a.SL(1, e) = bounds[e][1];
  }
  struct {
    int cls, year, sec, want;
  } cases[] = {
      {1, 20, 7, 7},  // detected and secondary breaks keep their section
      {0, 20, 7, 7},
      {2, 12, 7, 1},  // kept year 12 is in no interior: the first section containing it
      {2, 13, 7, 2},  // interior of section 2
      {2, 1, 7, 1},   // an end of section 1 only
      {2, 27, 7, 0},  // between sections: none
  };
  for (const auto& c : cases) {
    a.CLS(1, 1) = c.cls;
    a.PY(1, 1) = c.year;
    a.SEC(1, 1) = c.sec;
    EXPECT_EQ(breakSection(a, 1, 1), c.want) << "class " << c.cls << ", kept year " << c.year;
  }
}

TEST(Talven3taRun, HomogenizesASyntheticNetwork) {
  test::TempDir dir;
  const SynthSpec setup = test::brokenMonthlyNetwork();
  const auto net = test::makeSynthNetwork(setup);
  ASSERT_EQ(test::runMonthlyProgram("TALVEN3ta", net, "SYNTH", test::everyOutputDialogue(setup, "SYNTH")), 0)
      << test::readFile("Error message.txt");
  EXPECT_TRUE(test::readFile("Control message.txt").ends_with("\n SYNTH homogenisation has been completed.\n"));

  test::expectEveryResultFile(net, "SYNTH");

  // Every inserted break (all of at least 0.8 C) is listed within a year of its position,
  // with one size of its sign.
  const auto listed = test::readListOfBreaks("SYNTHbrk.txt");
  for (const test::ListedBreak& l : listed) EXPECT_EQ(l.sizes.size(), 1u) << "station " << l.station;
  for (const SynthBreak& b : setup.breaks) {
    const test::ListedBreak* l = test::listedNear(listed, setup, b);
    EXPECT_TRUE(l != nullptr && !l->sizes.empty() && l->sizes[0] * b.annual > 0.0f)
        << "break of station " << b.station << " in " << setup.firstYear - 1 + b.year;
  }

  // The stations with breaks are at least twice as close to the truth, month by month. The
  // seasonal part of station 8's break is left to the monthly correction terms: without them
  // its error stays at about a third of the raw one.
  for (const SynthBreak& b : setup.breaks) {
    const float ratio = test::homogenizedErrorRatio(net, "SYNTH", b.station);
    EXPECT_LT(ratio, b.seasonal == 0.0f ? 0.5f : 0.2f) << "station " << b.station;
  }
}

}  // namespace
}  // namespace homog
