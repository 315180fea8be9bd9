// Leave-one-out pre-homogenization of talvep3 in both season modes: the parameters of the
// first pass and the season series that the sub-network ANOVA sizes, on a prepared
// generated network, with the terms of each pass recorded as they are applied.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// Eight stations over 1951-1990, snowy months November to March; station 3 is 2.7 times
// wetter from 1971 on, station 6 2.1 times from 1979 on, in every month. The breaks are large
// because the reduction of the sub-networks tests the squared shift of the log totals: a
// break of ln 2.1 passes the threshold of pass 2 but not the multiplied one of pass 1.
test::SynthPrecipSetup network() {
  test::SynthPrecipSetup sp = test::snowySynthPrecipSetup(8, 40, 91);
  sp.breaks = {{3, 20, 12, 2.7f, false}, {6, 28, 12, 2.1f, false}};
  return sp;
}

// The network through the preparation, in season mode 1 (no snowy season) or 2.
struct Prepared {
  explicit Prepared(int wantMode) : net(test::makeSynthPrecipNetwork(network())), a(8, 40), type({Dim{1, 12}}) {
    if (wantMode == 2) {
      seasonSetup(11, 3, type, mode, mp);
    } else {
      seasonSetup(13, 14, type, mode, mp);
    }
    test::TempDir dir;
    test::writePrecipFiles(net, "SYNPR");
    prepap3a(8, 40, a.K, a.KY, "SYNPR", a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Pn, a.P, a.X, a.Q, a.Qn, a.C, mode, type,
             9, 0.4f, 0.25f, 0.16f, a.names, 1950, 0);
  }
  test::SynthPrecipNetwork net;
  PrecipArrays a;
  PrecipParams mp;
  Int1 type;
  int mode = 0;
};

// The terms T1 (and T2 in season mode 2) that each pass applies.
struct Terms {
  std::vector<Real2> T1, T2;
};

// One pre-homogenization of a copy of the prepared arrays with the program's data steps;
// `between` (when given) replaces the gap filling between the passes.
Terms prehom(const Prepared& p, float mult, float penalty, float thr,
             const std::function<void(PrecipArrays&)>& between = {}) {
  PrecipArrays a = p.a;
  const Int1* type = p.mode == 2 ? &p.type : nullptr;
  Real3 PC, PCn;
  const PrecipPrehomSteps program = monthlyPrehomSteps(8, 40, a.K, a.KY, a.F1, a.L1, a.hF1, a.hL1, a.C, a.P, a.Pn,
                                                       a.X, a.XP, a.Q, a.Qn, type, PC, PCn);
  Terms t;
  PrecipPrehomSteps steps = program;
  steps.apply = [&](const Real2& T1, const Real2* T2) {
    t.T1.push_back(T1);
    if (T2) t.T2.push_back(*T2);
    program.apply(T1, T2);
  };
  if (between) {
    steps.between = [&](const Int2&, const Real2&, const Real2&, const Real2*) { between(a); };
  }
  steps.final = [](const Int2&, const Real2&, const Real2&, const Real2*) {};
  prehomPrecip(8, 40, a.K, a.F1, a.L1, a.hF1, a.hL1, a.IQ, a.P, a.X, a.XP, a.Q, 9, p.mp.secondDivisor, 9, 0.4f,
               0.25f, 0.16f, mult, penalty, thr, thr, type, test::exampleAttab(), steps);
  return t;
}

bool same(const Real2& a, const Real2& b) {
  for (int s = 1; s <= 8; ++s)
    for (int k = 1; k <= 40; ++k)
      if (a(s, k) != b(s, k)) return false;
  return true;
}

// Pass 1 runs with the penalty and the thresholds times the first-pass multiplier: with the
// multiplier 1.4 it applies the terms of a run with multiplier 1 and those products, which
// differ from the terms of the unmultiplied parameters.
TEST(Prehop3, FirstPassMultipliesThePenaltyAndTheThresholds) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    const Prepared p(mode);
    const float penalty = p.mp.detectPenalty, thr = 1.65f;
    const Terms multiplied = prehom(p, 1.4f, penalty, thr);
    const Terms products = prehom(p, 1.0f, 1.4f * penalty, 1.4f * thr);
    const Terms plain = prehom(p, 1.0f, penalty, thr);
    ASSERT_EQ(multiplied.T1.size(), 2u);
    ASSERT_FALSE(same(products.T1[0], plain.T1[0]) &&
                 (mode == 1 || same(products.T2[0], plain.T2[0])));  // the parameters matter
    EXPECT_TRUE(same(multiplied.T1[0], products.T1[0]));
    if (mode == 2) {
      EXPECT_TRUE(same(multiplied.T2[0], products.T2[0]));
    }
  }
}

// The sub-network ANOVA of pass 2 sizes, in season mode 2, the pre-homogenized season totals
// and, in season mode 1, the uncorrected annual totals. Here the gap filling between the
// passes makes the pre-homogenized totals the true ones: station 3's break, still found
// against them, is sized at its factor from the uncorrected totals and near 0 from the true
// ones (the series of the ordinary season in season mode 2).
TEST(Prehop3, SecondPassSizesTheSeasonSeriesOfItsMode) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    const Prepared p(mode);
    const Terms t = prehom(p, 1.4f, p.mp.detectPenalty, 1.65f, [&](PrecipArrays& a) {
      for (int s = 1; s <= 8; ++s)
        for (int k = 1; k <= a.K; ++k) {
          float tot[3] = {0.0f, 0.0f, 0.0f};
          for (int m = 1; m <= 12; ++m) tot[p.type(m)] += p.net.truth(s, a.KY(k), m);
          a.XP(s, k, 13) = precipTransform(tot[1]);
          if (mode == 2) a.XP(s, k, 14) = precipTransform(tot[2]);
        }
    });
    ASSERT_EQ(t.T1.size(), 2u);
    float first = 0.0f, second = 0.0f;
    for (int k = 1; k <= 20; ++k) {
      first += t.T1[0](3, k) / 20.0f;
      second += t.T1[1](3, k) / 20.0f;
    }
    EXPECT_NEAR(first, std::log(2.7f), 0.15f);  // pass 1 sizes the break (uncorrected totals in both)
    if (mode == 1) {
      EXPECT_NEAR(second, std::log(2.7f), 0.15f);
    } else {
      EXPECT_LT(std::fabs(second), 0.1f);
    }
  }
}

}  // namespace
}  // namespace homog
