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

}  // namespace
}  // namespace homog
