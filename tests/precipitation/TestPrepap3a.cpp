// Preparation of talvep3 on a synthetic precipitation network, and the program up to it.
#include <gtest/gtest.h>

#include <cmath>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

test::SynthPrecipSetup setup() {
  test::SynthPrecipSetup sp;
  sp.ns = 8;
  sp.ny = 40;
  sp.seed = 77;
  sp.firstSnowy = 11;
  sp.lastSnowy = 3;
  sp.missingRate = 0.02;
  sp.outliers = {{3, 20, 7, 15.0f}};  // a gross outlier: July 1970 of station 3 x 15
  sp.breaks = {{5, 25, 12, 1.3f, true}};
  sp.lateStarts = {{8, 12}};
  return sp;
}

TEST(Prepap3a, FillsFiltersAndTransforms) {
  const auto net = test::makeSynthPrecipNetwork(setup());
  for (int filter = 0; filter <= 1; ++filter) {
    test::TempDir dir;
    test::writePrecipFiles(net, "SYNPR");
    PrecipArrays a(8, 40);
    PrecipParams mp;
    Int1 type({Dim{1, 12}});
    int mode = 0;
    seasonSetup(11, 3, type, mode, mp);
    ASSERT_EQ(mode, 2);
    prepap3a(8, 40, a.K, a.KY, "SYNPR", a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Pn, a.P, a.X, a.Q, a.Qn, a.C, mode,
             type, 9, 0.4f, 0.25f, 0.16f, a.names, 1950, filter);
    EXPECT_EQ(a.K, 40);
    EXPECT_EQ(a.F1(8), 12);
    // Every month of every kept year holds a sum; a missing one keeps flag 9.
    for (int s = 1; s <= 8; ++s)
      for (int k = 1; k <= a.K; ++k)
        for (int m = 1; m <= 12; ++m) {
          EXPECT_GE(a.P(s, k, m), 0.0f) << s << " " << k << " " << m;
          if (net.observed(s, k, m) < -0.1f) {
            EXPECT_EQ(a.Q(s, k, m), 9);
          }
          EXPECT_EQ(a.Qn(s, a.KY(k), m), a.Q(s, k, m));
        }
    // The outlier is flagged 8 and refilled near the truth only with filtering.
    EXPECT_EQ(a.Q(3, 20, 7), filter ? 8 : 2);
    const float truth = net.truth(3, 20, 7);
    if (filter) {
      EXPECT_LT(std::fabs(std::log((a.P(3, 20, 7) + 1.0f) / (truth + 1.0f))), 0.7f);
    } else {
      EXPECT_EQ(a.P(3, 20, 7), net.observed(3, 20, 7));
    }
    // Season totals of the snowy months (November..March of the same year) and log anomalies.
    float snowy = 0.0f;
    for (int m : {1, 2, 3, 11, 12}) snowy += a.P(2, 10, m);
    EXPECT_FLOAT_EQ(a.X(2, 10, 14), precipTransform(snowy));
    EXPECT_FLOAT_EQ(a.X(2, 10, 6), precipTransform(a.P(2, 10, 6)) - a.C(2, 6));
    EXPECT_EQ(a.IQ(1, 1, 40), 1);
  }
}

TEST(Talvep3, RunsThroughThePreparation) {
  test::TempDir dir;
  test::writeExampleAttab();
  test::writePrecipFiles(test::makeSynthPrecipNetwork(setup()), "SYNPR");
  std::string out;
  EXPECT_EQ(test::runBuilt("talvep3", "SYNPR\n8\n1951\n40\n11\n3\nY\nY\nY\n", &out), 0);
  EXPECT_NE(out.find("  snowy season: Nov. - March\n"), std::string::npos);
  EXPECT_FALSE(test::fileExists("Error message.txt"));
  // A missing station file ends the run with a run-time error naming it; none is created.
  std::remove("SYNPR05.txt");
  EXPECT_EQ(test::runBuilt("talvep3", "SYNPR\n8\n1951\n40\n0\nY\nN\nY\n"), 2);
  EXPECT_NE(test::readFile(".stderr").find("SYNPR05.txt"), std::string::npos);
  EXPECT_FALSE(test::fileExists("SYNPR05.txt"));
}

}  // namespace
}  // namespace homog
