// TALVEN3ta end to end on a synthetic network: result files with one size per break, breaks
// found near their inserted positions with their sign, homogenized series closer to the truth
// than the raw series, seasonal shifts taken by the monthly correction terms (its runs without
// detection are tested with TALVEN3a's).
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSpec;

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

// Five of ten stations break within months of each other, four by -1.0 C and one by +0.3 C,
// so the first merge thins their simultaneous breaks. It weighs them by their squared shifts:
// weighed by the signed shifts it would take a -1.0 break first, and the final list would
// lose that break and size the others wrongly. In the end every inserted break is listed with
// its size, and no other station has a break there.
TEST(Talven3taRun, SimultaneousBreaksAreThinnedByTheirSquaredShifts) {
  test::TempDir dir;
  SynthSpec setup = test::synthSpec(10, 60, 411, 1941);
  setup.localSd = 0.15f;
  for (int s = 1; s <= 4; ++s) setup.breaks.push_back({s, 30, 6, -1.0f, 0.0f});
  setup.breaks.push_back({5, 30, 6, 0.3f, 0.0f});
  const auto net = test::makeSynthNetwork(setup);
  ASSERT_EQ(test::runMonthlyProgram("TALVEN3ta", net, "THINS", test::everyOutputDialogue(setup, "THINS")), 0)
      << test::readFile("Error message.txt");
  const auto listed = test::readListOfBreaks("THINSbrk.txt");
  for (const SynthBreak& b : setup.breaks) {
    const test::ListedBreak* l = test::listedNear(listed, setup, b);
    ASSERT_NE(l, nullptr) << "station " << b.station;
    EXPECT_NEAR(l->sizes[0], b.annual, 0.15f) << "station " << b.station;
  }
  for (const test::ListedBreak& l : listed) {
    if (l.station > 5 && l.year >= 1968 && l.year <= 1972) {
      EXPECT_LT(std::fabs(l.sizes[0]), 0.2f) << "station " << l.station << ", " << l.year << "/" << l.month;
    }
  }
}

}  // namespace
}  // namespace homog
