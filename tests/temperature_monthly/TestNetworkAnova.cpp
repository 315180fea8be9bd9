// Network ANOVA of the annual and seasonal components (anova1b, anova2a) and the
// homogenized anomalies on the network axis (corrig3b), on a synthetic network with known
// annual and seasonal steps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/support.h"
#include "support/synthdiff.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

using test::SynthBreak;
using test::SynthSetup;

constexpr int kNS = 8;
constexpr int kNY = 40;

struct Brk { int s, y, m; float annual, seasonal; };

// The arrays of one annual + seasonal ANOVA pair on the kept axis (every network year kept),
// homogenized periods PF..PL, one reference section per station over the whole period.
struct Net {
  SeasonalTables tab = makeSeasonalTables();
  SignificanceTable att = test::exampleAttab();
  MonthlyArrays a{kNS, kNY};
  int PF = 1, PL = kNY;

  explicit Net(const std::vector<Brk>& breaks, int pf = 1, int pl = kNY, unsigned seed = 4242) : PF(pf), PL(pl) {
    SynthSetup setup;
    setup.ns = kNS;
    setup.ny = kNY;
    setup.seed = seed;
    setup.localSd = 0.05f;
    for (const Brk& b : breaks) {
      if (b.annual != 0.0f || b.seasonal != 0.0f) setup.breaks.push_back(SynthBreak{b.s, b.y, b.m, b.annual, b.seasonal});
    }
    const auto syn = test::makeSynthNetwork(setup);
    a.X3 = test::synthAnomalies(syn);
    a.K = kNY;
    for (Real4* d : {&a.D1, &a.D2, &a.D3}) fitSections(*d, 1);
    for (int s = 1; s <= kNS; ++s) {
      a.cF1(s) = PF;
      a.cL1(s) = PL;
      a.CNT(s) = 0;
      a.PY(s, 0) = PF - 1;
      a.PM(s, 0) = 12;
      a.NSEC(s) = 1;
      a.SF(s, 1) = 1;
      a.SL(s, 1) = kNY;
      for (int y = 1; y <= kNY; ++y) {
        for (int m = 1; m <= 12; ++m) a.D1(s, 1, y, m) = 0.01f * static_cast<float>(s + y + m);
      }
    }
    for (const Brk& b : breaks) {
      const int j = ++a.CNT(b.s);
      a.PY(b.s, j) = b.y;
      a.PM(b.s, j) = b.m;
    }
    for (int s = 1; s <= kNS; ++s) {
      a.PY(s, a.CNT(s) + 1) = PL;
      a.PM(s, a.CNT(s) + 1) = 12;
      for (int j = 1; j <= kBreakSlots; ++j) {
        a.SD1(s, j) = 0.3f;
        a.SD2(s, j) = 0.3f;
        a.S1(s, j) = 99.0f;  // sentinels: untouched entries keep them
        a.S2(s, j) = 99.0f;
        a.KEEP(s, j) = 7;
        a.V(s, j) = 99.0f;
      }
    }
    a.D3.fill(-5.0f);
    a.D2.fill(-5.0f);
  }
  void annual(int& pass, float threshold = 0.566f) {
    anova1b(kNS, a.K, PF, PL, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.X3, a.X2, a.NSEC, a.SF, a.SL,
            a.D1, a.D3, a.T1, a.S1, a.KEEP, a.V, a.SD1, att, threshold, pass);
  }
  // The one-component ANOVA into the same arrays (arguments 17 to 20: V, KEEP, T1, S1).
  void oneComponent(int& pass, float threshold = 0.566f) {
    anovau(kNS, a.K, PF, PL, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.X3, a.X2, a.NSEC, a.SF, a.SL,
           a.D1, a.D3, a.V, a.KEEP, a.T1, a.S1, a.SD1, att, threshold, pass);
  }
  void seasonal(int& pass, float threshold = 0.566f) {
    anova2a(kNS, a.K, PF, PL, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.X2, a.X4, a.NSEC, a.SF, a.SL,
            a.D3, a.D2, a.T2, a.S2, a.KEEP, a.V, a.SD2, threshold, pass, att, tab.A12, tab.B12, tab.SB);
  }
};

float seasonalGain() {
  const SeasonalTables tab = makeSeasonalTables();
  float sum = 0.0f;
  for (int m = 1; m <= 12; ++m) sum += tab.A12(m) * tab.B12(m);
  return sum / tab.SB;
}

bool before(int y, int m, int by, int bm) { return y < by || (y == by && m <= bm); }

const std::vector<Brk> kSteps = {
    {2, 15, 6, 0.6f, 0.0f},    // annual step, break in June
    {4, 25, 12, 0.0f, 1.0f},   // seasonal step
    {6, 12, 12, -0.5f, 0.6f},  // both
    {6, 28, 3, 0.8f, 0.0f},
};

TEST(NetworkAnova, EstimationRoundSizesAndTermsMatchTheInsertedSteps) {
  Net n(kSteps);
  int pass = 2;
  n.annual(pass);
  n.seasonal(pass);
  EXPECT_EQ(pass, 2);
  const auto& a = n.a;
  const float g = seasonalGain();

  // Sizes: annual steps, and the seasonal steps scaled by the index's gain.
  EXPECT_NEAR(a.S1(2, 1), 0.6f, 0.03f);
  EXPECT_NEAR(a.S1(4, 1), 0.0f, 0.03f);
  EXPECT_NEAR(a.S1(6, 1), -0.5f, 0.03f);
  EXPECT_NEAR(a.S1(6, 2), 0.8f, 0.03f);
  EXPECT_NEAR(a.S2(2, 1), 0.0f, 0.04f);
  EXPECT_NEAR(a.S2(4, 1), 1.0f * g, 0.04f);
  // The centred index smears a seasonal step over the 13-month window: a few per cent less.
  EXPECT_NEAR(a.S2(6, 1), 0.6f * g, 0.06f);
  EXPECT_NEAR(a.S2(6, 2), 0.0f, 0.04f);
  EXPECT_EQ(a.S1(2, 2), 99.0f);
  // Pass code 2: no tests; only the closing keep flags are set.
  EXPECT_EQ(a.KEEP(2, 1), 7);
  EXPECT_EQ(a.V(2, 1), 99.0f);
  for (int s = 1; s <= kNS; ++s) EXPECT_EQ(a.KEEP(s, a.CNT(s) + 1), 1);

  // Terms: constant in each segment, 0 in the last, equal to the steps that follow.
  for (int y = 1; y <= kNY; ++y) {
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(a.T1(2, y, m), before(y, m, 15, 6) ? a.T1(2, 1, 1) : 0.0f);
      EXPECT_EQ(a.T1(6, y, m), before(y, m, 12, 12) ? a.T1(6, 1, 1) : before(y, m, 28, 3) ? a.T1(6, 20, 1) : 0.0f);
      EXPECT_EQ(a.T2(4, y, m), before(y, m, 25, 12) ? a.T2(4, 1, 1) : 0.0f);
      for (int s : {1, 3, 5, 7, 8}) {
        EXPECT_EQ(a.T1(s, y, m), 0.0f);
        EXPECT_EQ(a.T2(s, y, m), 0.0f);
      }
    }
  }
  EXPECT_NEAR(a.T1(2, 1, 1), 0.6f, 0.03f);
  EXPECT_NEAR(a.T1(6, 1, 1), 0.3f, 0.03f);
  EXPECT_NEAR(a.T1(6, 20, 1), 0.8f, 0.03f);
  EXPECT_NEAR(a.T2(4, 1, 1), 1.0f * g, 0.04f);
  EXPECT_NEAR(a.T2(6, 1, 1), 0.6f * g, 0.06f);

  for (int s = 1; s <= kNS; ++s) {
    for (int y = 1; y <= kNY; ++y) {
      float mean2 = 0.0f, mean4 = 0.0f, tmean = 0.0f;
      for (int m = 1; m <= 12; ++m) {
        // Annual: value + term; seasonal: the shape times the term, less its yearly mean.
        EXPECT_EQ(a.X2(s, y, m), a.X3(s, y, m) + a.T1(s, y, m));
        mean2 += a.X2(s, y, m);
        mean4 += a.X4(s, y, m);
        tmean += n.tab.A12(m) * a.T2(s, y, m);
      }
      EXPECT_NEAR(mean4, mean2, 2e-5f) << s << " " << y;
      for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(a.X4(s, y, m) - a.X2(s, y, m), n.tab.A12(m) * a.T2(s, y, m) - tmean / 12.0f, 1e-5f);
        // Difference series corrected in turn: D3 = D1 + T1, D2 = D3 + A T2 - mean.
        EXPECT_EQ(a.D3(s, 1, y, m), a.D1(s, 1, y, m) + a.T1(s, y, m));
        EXPECT_NEAR(a.D2(s, 1, y, m), a.D3(s, 1, y, m) + n.tab.A12(m) * a.T2(s, y, m) - tmean / 12.0f, 1e-6f);
      }
      EXPECT_EQ(a.D3(s, 1, y, 13), -5.0f);  // components 13 and 14 untouched
    }
  }
  // The corrected series of the seasonal station has lost the seasonal step but for the
  // index's gain: earlier years differ from the raw ones by A(m) T2.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(a.X4(4, 3, m) - a.X2(4, 3, m), n.tab.A12(m) * a.T2(4, 1, 1), 1e-5f);
    EXPECT_EQ(a.X4(4, 30, m), a.X2(4, 30, m));
  }
}

TEST(NetworkAnova, NetworkWithoutBreaksGivesZeroTerms) {
  Net n({});
  int pass = 2;
  n.annual(pass);
  n.seasonal(pass);
  for (int s = 1; s <= kNS; ++s) {
    EXPECT_EQ(n.a.S1(s, 1), 99.0f);
    for (int y = 1; y <= kNY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(n.a.T1(s, y, m), 0.0f);
        EXPECT_EQ(n.a.T2(s, y, m), 0.0f);
        EXPECT_EQ(n.a.X4(s, y, m), n.a.X3(s, y, m));
      }
    }
  }
}

TEST(NetworkAnova, ShortCoherentPeriodOnlyCopies) {
  Net n(kSteps, 1, 9);
  for (auto& b : std::vector<int>{2, 6}) n.a.CNT(b) = 0;  // keep the lists inside 1..9
  n.a.CNT(4) = 0;
  for (int s = 1; s <= kNS; ++s) {
    n.a.PY(s, 1) = 9;
    n.a.PM(s, 1) = 12;
  }
  for (int pass0 : {2, 3}) {
    int pass = pass0;
    n.annual(pass);
    n.seasonal(pass);
    EXPECT_EQ(pass, pass0);
    for (int s = 1; s <= kNS; ++s) {
      EXPECT_EQ(n.a.KEEP(s, 1), 7);
      EXPECT_EQ(n.a.V(s, 1), 99.0f);
      EXPECT_EQ(n.a.S2(s, 1), 99.0f);
      EXPECT_EQ(n.a.D3(s, 1, 1, 1), -5.0f);
      EXPECT_EQ(n.a.D2(s, 1, 1, 1), -5.0f);
      for (int y = 1; y <= kNY; ++y) {
        for (int m = 1; m <= 12; ++m) {
          EXPECT_EQ(n.a.X4(s, y, m), n.a.X3(s, y, m));
          EXPECT_EQ(n.a.T1(s, y, m), 0.0f);
        }
      }
    }
  }
}

// Test rounds: tiny steps are insignificant against the break standard deviation 0.3.
TEST(NetworkAnova, TestRoundMarksInsignificantBreaksAndRaisesThePassCode) {
  std::vector<Brk> steps = kSteps;
  steps.push_back({8, 20, 12, 0.01f, 0.0f});
  steps.push_back({3, 10, 6, 0.0f, 0.0f});
  struct Case { int passIn; int annualOut; };
  for (const Case& k : {Case{3, 5}, Case{4, 6}}) {
    Net n(steps);
    int pass = k.passIn;
    n.annual(pass);
    EXPECT_EQ(pass, k.annualOut);  // two insignificant breaks raise the code once
    const auto& a = n.a;
    EXPECT_EQ(a.KEEP(8, 1), 0);
    EXPECT_EQ(a.KEEP(3, 1), 0);
    EXPECT_LT(a.V(8, 1), 0.566f);
    for (auto [s, j] : {std::pair{2, 1}, {6, 1}, {6, 2}}) {
      EXPECT_EQ(a.KEEP(s, j), 1);
      EXPECT_GE(a.V(s, j), 0.566f);
    }
    EXPECT_EQ(a.KEEP(4, 1), 0);  // the seasonal-only break has no annual shift
    for (int s = 1; s <= kNS; ++s) EXPECT_EQ(a.KEEP(s, a.CNT(s) + 1), 1);
    // Returned before the application: the corrected values are the copies, terms stay.
    EXPECT_NEAR(a.T1(2, 1, 1), 0.6f, 0.03f);
    for (int y = 1; y <= kNY; ++y) {
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(a.X2(2, y, m), a.X3(2, y, m));
    }
    EXPECT_EQ(a.D3(2, 1, 1, 1), -5.0f);
  }
}

TEST(NetworkAnova, SignificanceThresholdIsStrict) {
  Net n(kSteps);
  int pass = 3;
  n.annual(pass);
  ASSERT_EQ(pass, 5);  // the seasonal-only break is annually insignificant
  const float v = n.a.V(2, 1);
  // The same network against a threshold equal to the value of station 2's break keeps it
  // ...
  Net m(kSteps);
  pass = 3;
  m.annual(pass, v);
  EXPECT_EQ(m.a.V(2, 1), v);
  EXPECT_EQ(m.a.KEEP(2, 1), 1);
  // ... and removes it against the next larger one.
  pass = 3;
  m.annual(pass, std::nextafter(v, 10.0f));
  EXPECT_EQ(m.a.KEEP(2, 1), 0);
}

TEST(NetworkAnova, SeasonalTestRoundSetsFiveAndStopsWritingTerms) {
  // Station 2's annual step has no seasonal shift: it is the first seasonal break in
  // segment order and insignificant, so no later segment gets a term.
  Net n(kSteps);
  int pass = 2;
  n.annual(pass);
  pass = 4;
  n.seasonal(pass);
  EXPECT_EQ(pass, 5);
  const auto& a = n.a;
  EXPECT_EQ(a.KEEP(2, 1), 0);
  EXPECT_EQ(a.KEEP(4, 1), 1);
  EXPECT_NEAR(a.S2(4, 1), seasonalGain(), 0.04f);  // later breaks are still sized and tested
  for (int s = 1; s <= kNS; ++s) {
    for (int y = 1; y <= kNY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(a.T2(s, y, m), (s == 1) ? a.T2(1, 1, 1) : 0.0f);
        EXPECT_EQ(a.X4(s, y, m), a.X2(s, y, m));
      }
    }
  }
  EXPECT_EQ(a.D2(4, 1, 1, 1), -5.0f);
  // With every break significant the code stays and the terms are applied.
  Net ok(std::vector<Brk>{kSteps[1]});
  pass = 2;
  ok.annual(pass);
  pass = 3;
  ok.seasonal(pass);
  EXPECT_EQ(pass, 3);
  EXPECT_EQ(ok.a.KEEP(4, 1), 1);
  EXPECT_NEAR(ok.a.T2(4, 1, 1), seasonalGain(), 0.04f);
}

TEST(NetworkAnova, EarlyYearsExtensionBeforeTheHomogenizedPeriod) {
  Net n(std::vector<Brk>{kSteps[0]});
  auto& a = n.a;
  a.cF1(2) = 5;  // station 2 homogenized from kept year 5, data before it
  a.PY(2, 0) = 4;
  int pass = 2;
  n.annual(pass);
  const float Q = a.T1(2, 5, 1);
  EXPECT_NEAR(Q, 0.6f, 0.03f);
  const float R = Q * (10 * 12 + 6) / 360.0f;  // mean of kept years 5..34
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(a.T1(2, 1, m), R, 1e-5f);
    EXPECT_NEAR(a.T1(2, 4, m), Q * (24 + m) / 36.0f + R * (1.0f - (24 + m) / 36.0f), 1e-5f);
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(a.X2(2, y, m), a.X3(2, y, m) + a.T1(2, y, m));
  }
  // Section years before cF1 received no term (corrected before the extension).
  EXPECT_EQ(a.D3(2, 1, 2, 1), a.D1(2, 1, 2, 1));
}

// Arrays of a move to the network axis: 2 stations, 8 network years, kept years at network
// years 3, 4, 7; kept-axis values X, raw values Xn, terms T1 and T2 (the seasonal or the
// monthly term), January terms differing from the others.
struct AxisCase {
  static constexpr int NS = 2, NY = 8, K = 3;
  Int1 KY{{Dim{0, NY}}};
  Real3 X{{Dim{1, NS}, Dim{1, NY}, Dim{1, 14}}}, Xn = X, Xh = X;
  Real3 T1{{Dim{1, NS}, Dim{1, NY}, Dim{1, 12}}}, T2 = T1;
  AxisCase() {
    KY(1) = 3;
    KY(2) = 4;
    KY(3) = 7;
    for (int s = 1; s <= NS; ++s) {
      for (int y = 1; y <= NY; ++y) {
        for (int m = 1; m <= 12; ++m) {
          X(s, y, m) = 100.0f * s + y + 0.01f * m;
          Xn(s, y, m) = -10.0f * s - y - 0.01f * m;
          T1(s, y, m) = 0.1f * y + 0.001f * m;
          T2(s, y, m) = 0.5f * s + y + 0.03f * m;
        }
      }
    }
    Xh.fill(123.0f);
  }
};

TEST(NetworkAnova, Corrig3bMovesToTheNetworkAxis) {
  AxisCase c;
  const int NS = c.NS, NY = c.NY, K = c.K;
  const SeasonalTables tab = makeSeasonalTables();
  const Int1& KY = c.KY;
  const Real3 &Xc = c.X, &T1 = c.T1, &T2 = c.T2;
  Real3 &Xn = c.Xn, &Xh = c.Xh;
  Xn(1, 1, 3) = kMissing;
  Xn(1, 5, 4) = -98.0f;
  Xn(2, 8, 5) = kMissing;
  corrig3b(NS, NY, K, KY, Xc, Xn, Xh, T1, T2, tab.A12);
  for (int s = 1; s <= NS; ++s) {
    for (int m = 1; m <= 12; ++m) {
      for (int k = 1; k <= K; ++k) EXPECT_EQ(Xh(s, KY(k), m), Xc(s, k, m));
      // Dropped years 1, 2 take kept year 1's January terms, 5 and 6 kept year 3's.
      for (auto [y, k] : {std::pair{1, 1}, {2, 1}, {5, 3}, {6, 3}}) {
        const float raw = Xn(s, y, m);
        const float expect = raw < -98.0f ? raw : raw + T1(s, k, 1) + tab.A12(m) * T2(s, k, 1);
        EXPECT_EQ(Xh(s, y, m), expect) << s << " " << y << " " << m;
      }
      EXPECT_EQ(Xh(s, 8, m), Xn(s, 8, m));
    }
    EXPECT_EQ(Xh(s, 1, 13), 123.0f);
  }
  EXPECT_EQ(Xh(1, 1, 3), kMissing);
  EXPECT_EQ(Xh(2, 8, 5), kMissing);
  EXPECT_NE(Xh(1, 5, 4), -98.0f);  // exactly -98 is present and corrected
}

// The one-component ANOVA gives anova1b's terms, sizes, values and corrections; only the
// pass code of a test round differs: 5 after an insignificant break, from 3 and from 4.
TEST(NetworkAnova, OneComponentAnovaIsAnova1bSettingFive) {
  std::vector<Brk> steps = kSteps;
  steps.push_back({8, 20, 12, 0.01f, 0.0f});  // insignificant
  struct Case { int passIn, oneOut, twoOut; };
  for (const Case& k : {Case{2, 2, 2}, Case{3, 5, 5}, Case{4, 5, 6}}) {
    Net one(steps), two(steps);
    int p1 = k.passIn, p2 = k.passIn;
    one.oneComponent(p1);
    two.annual(p2);
    EXPECT_EQ(p1, k.oneOut) << k.passIn;
    EXPECT_EQ(p2, k.twoOut) << k.passIn;
    const auto& a = one.a;
    const auto& b = two.a;
    for (int s = 1; s <= kNS; ++s) {
      for (int j = 1; j <= kBreakSlots; ++j) {
        EXPECT_EQ(a.S1(s, j), b.S1(s, j));
        EXPECT_EQ(a.V(s, j), b.V(s, j));
        EXPECT_EQ(a.KEEP(s, j), b.KEEP(s, j));
      }
      for (int y = 1; y <= kNY; ++y) {
        for (int m = 1; m <= 12; ++m) {
          EXPECT_EQ(a.T1(s, y, m), b.T1(s, y, m));
          EXPECT_EQ(a.X2(s, y, m), b.X2(s, y, m));
          EXPECT_EQ(a.D3(s, 1, y, m), b.D3(s, 1, y, m));
        }
      }
    }
    if (k.passIn == 2) {
      // No test: flags and values keep their content; the difference series are corrected.
      EXPECT_EQ(a.KEEP(8, 1), 7);
      EXPECT_EQ(a.V(2, 1), 99.0f);
      EXPECT_EQ(a.D3(2, 1, 1, 1), a.D1(2, 1, 1, 1) + a.T1(2, 1, 1));
    } else {
      EXPECT_EQ(a.KEEP(8, 1), 0);
      EXPECT_EQ(a.KEEP(2, 1), 1);
      EXPECT_EQ(a.X2(2, 1, 1), a.X3(2, 1, 1));  // returned with the copies
    }
    EXPECT_NEAR(a.S1(2, 1), 0.6f, 0.03f);
  }
  // A significance value equal to the threshold is kept.
  Net n(std::vector<Brk>{kSteps[0]});
  int pass = 3;
  n.oneComponent(pass);
  const float v = n.a.V(2, 1);
  ASSERT_EQ(pass, 3);
  pass = 4;
  n.oneComponent(pass, v);
  EXPECT_EQ(pass, 4);
  EXPECT_EQ(n.a.KEEP(2, 1), 1);
  n.oneComponent(pass, std::nextafter(v, 10.0f));
  EXPECT_EQ(pass, 5);
  EXPECT_EQ(n.a.KEEP(2, 1), 0);
}

TEST(NetworkAnova, Corrig3tCorrectsWithTheAnnualAndMonthlyTerms) {
  AxisCase c;
  const int NS = c.NS, K = c.K;
  const Int1& KY = c.KY;
  const Real3 &T1 = c.T1, &TM = c.T2;
  Real3 &X = c.X, &Xn = c.Xn, &Xh = c.Xh;
  X(1, 2, 5) = -98.0f;     // kept year 2: exactly -98 is not corrected
  X(2, 3, 6) = kMissing;
  Xn(1, 1, 3) = kMissing;  // dropped year 1
  Xn(2, 5, 4) = -98.0f;    // dropped year 5
  Xn(2, 8, 5) = kMissing;  // after the last kept year
  corrig3t(NS, c.NY, K, KY, X, Xn, Xh, T1, TM);
  for (int s = 1; s <= NS; ++s) {
    for (int m = 1; m <= 12; ++m) {
      for (int k = 1; k <= K; ++k) {
        const float v = X(s, k, m);
        EXPECT_EQ(Xh(s, KY(k), m), v > -98.0f ? v + T1(s, k, m) + TM(s, k, m) : v) << s << k << m;
      }
      // Dropped years 1, 2 take kept year 1's terms, 5 and 6 kept year 3's.
      for (auto [y, k] : {std::pair{1, 1}, {2, 1}, {5, 3}, {6, 3}}) {
        const float raw = Xn(s, y, m);
        const float expect = raw > -98.0f ? raw + T1(s, k, 1) + TM(s, k, m) : raw;
        EXPECT_EQ(Xh(s, y, m), expect) << s << " " << y << " " << m;
      }
      EXPECT_EQ(Xh(s, 8, m), Xn(s, 8, m));
    }
    EXPECT_EQ(Xh(s, 1, 13), 123.0f);
  }
  EXPECT_EQ(Xh(1, 4, 5), -98.0f);
  EXPECT_EQ(Xh(2, 7, 6), kMissing);
  EXPECT_EQ(Xh(1, 1, 3), kMissing);
  EXPECT_EQ(Xh(2, 5, 4), -98.0f);
  EXPECT_EQ(Xh(2, 8, 5), kMissing);
}

}  // namespace
}  // namespace homog
