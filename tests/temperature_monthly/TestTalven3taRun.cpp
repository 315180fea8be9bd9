// TALVEN3ta end to end on a synthetic network: result files with one size per break, breaks
// found near their inserted positions with their sign, homogenized series closer to the truth
// than the raw series, seasonal shifts taken by the monthly correction terms (its runs without
// detection are tested with TALVEN3a's). The runs whose checks need the run arrays (the
// second-pass break list, the quality flags, the correction terms) call the driver in process.
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSetup;

// Runs TALVEN3ta's driver in process on the network's station files, with outlier filtering
// and no result files; the arrays hold the run's state at its end.
void runInProcess(const test::SynthNetwork& net, MonthlyArrays& a) {
  RunSettings rs;
  rs.network = "INPRC";
  rs.ns = net.setup.ns;
  rs.ny = net.setup.ny;
  rs.firstYear = net.setup.firstYear;
  rs.baseYear = net.setup.firstYear - 1;
  rs.outlierFiltering = 1;
  for (int i = 1; i <= 7; ++i) rs.item[i] = 0;
  rs.oneColumn = 0;
  test::writeMonthlyFiles(net, rs.network);
  runTalven3ta(rs, test::exampleAttab(), talven3taParams(), a);
}

TEST(Talven3taRun, HomogenizesASyntheticNetwork) {
  test::TempDir dir;
  const SynthSetup setup = test::brokenMonthlyNetwork();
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
  SynthSetup setup = test::synthSetup(10, 60, 411, 1941);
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

// Half of the stations break within two and a half years (+1.0 C, seven months apart). The
// second-pass merge thins breaks shared by half of the active stations within 17 months, so
// that after the run no 35-month span holds second-pass breaks of 5 of the 10 stations (a
// window of 2 months would leave 8 of them there), and a station left without a
// second-pass break gets no monthly correction terms.
TEST(Talven3taRun, SecondPassBreaksOfHalfTheNetworkWithin17MonthsAreThinned) {
  test::TempDir dir;
  SynthSetup setup = test::synthSetup(10, 60, 411, 1941);
  setup.localSd = 0.2f;
  const int when[5][2] = {{30, 1}, {30, 8}, {31, 3}, {31, 10}, {32, 5}};
  for (int s = 1; s <= 5; ++s) setup.breaks.push_back({s, when[s - 1][0], when[s - 1][1], 1.0f, 0.0f});
  const auto net = test::makeSynthNetwork(setup);
  MonthlyArrays a(setup.ns, setup.ny, 1);
  runInProcess(net, a);
  ASSERT_TRUE(a.PF == 1 && a.PL == 60);
  for (int s = 1; s <= setup.ns; ++s) ASSERT_TRUE(a.cF1(s) == 1 && a.cL1(s) == 60) << "station " << s;

  // Over the months at which the thinning counts the breaks within 17 months.
  EXPECT_EQ(test::mostStationsBreakingNear(setup.ns, a.CNTdet, a.BY2, a.BM2, 17, 18, 12 * 60 - 18), 4);

  for (int s = 1; s <= setup.ns; ++s) {
    if (a.CNTdet(s) != 0) continue;
    for (int k = 1; k <= a.K; ++k)
      for (int m = 1; m <= 12; ++m) ASSERT_EQ(a.TM(s, k, m), 0.0f) << "station " << s;
  }
}

// A short-term inhomogeneity of +0.6 C over five months, too weak for the short-term filter
// of the pre-homogenization, is found by the secondary detection: its months are flagged 6 and
// bounded by two breaks. The final gap filling gives the estimate only to the values that the
// monthly correction terms are estimated from; the values of the final correction keep the
// observations, so each of these months is written as observed plus its annual and monthly
// terms, with confidence indicator 1.
TEST(Talven3taRun, MonthsOfASecondaryShortTermInhomogeneityKeepTheirObservedValues) {
  test::TempDir dir;
  SynthSetup setup = test::synthSetup(10, 60, 411, 1941);
  setup.breaks = {{8, 42, 9, 0.6f, 0.0f}, {8, 43, 2, -0.6f, 0.0f}};
  const auto net = test::makeSynthNetwork(setup);
  MonthlyArrays a(setup.ns, setup.ny, 1);
  runInProcess(net, a);

  int flagged = 0;
  for (int s = 1; s <= setup.ns; ++s)
    for (int k = 1; k <= a.K; ++k)
      for (int m = 1; m <= 12; ++m) {
        if (a.Q(s, k, m) != 6) continue;
        ++flagged;
        const int y = a.KY(k);
        SCOPED_TRACE(testing::Message() << "station " << s << ", " << setup.firstYear - 1 + y << "/" << m);
        EXPECT_EQ(a.Qn(s, y, m), 1);
        EXPECT_NEAR(a.Xh(s, y, m), net.observed(s, y, m) + a.T1(s, k, m) + a.TM(s, k, m), 1e-3f);
      }
  EXPECT_GE(flagged, 5) << "months flagged 6 by the secondary detection";
}

}  // namespace
}  // namespace homog
