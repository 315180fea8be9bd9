// Gap fillings of the monthly programs: first filling (estimates, components, divisor floor),
// pre-homogenization filling (arrays written per flag), final filling (support classes, term
// positions), and the one-component forms of the three.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/support.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

using test::makeSynthNetwork;
using test::SynthSetup;

// Anomalies of a synthetic network: observed values minus each station's monthly means.
Real3 anomalies(const test::SynthNetwork& net) {
  const int ns = net.setup.ns, ny = net.setup.ny;
  Real3 x({Dim{1, ns}, Dim{1, ny}, Dim{1, 14}}, kMissing);
  for (int s = 1; s <= ns; ++s) {
    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      for (int y = 1; y <= ny; ++y) sum += net.truth(s, y, m);
      const float mean = sum / static_cast<float>(ny);
      for (int y = 1; y <= ny; ++y) x(s, y, m) = net.observed(s, y, m) - mean;
    }
  }
  return x;
}

// Every network year kept, every station period the whole run, all months used.
void allKept(MonthlyArrays& a) {
  a.K = a.ny;
  a.KY(0) = 0;
  for (int k = 1; k <= a.ny; ++k) a.KY(k) = k;
  for (int s = 1; s <= a.ns; ++s) {
    a.F1(s) = 1;
    a.L1(s) = a.ny;
    a.F1n(s) = 1;
    a.L1n(s) = a.ny;
    a.cF1(s) = 1;
    a.cL1(s) = a.ny;
  }
  a.Q.fill(2);
  a.Qn.fill(2);
}

// Ranking: the station itself first (r^2 = 1), then the others in station order with the
// given squared correlations.
void rankNeighbours(MonthlyArrays& a, int s, const std::vector<float>& r2) {
  int r = 1;
  a.IDX(s, r) = s;
  a.R2s(s, r) = 1.0f;
  int i = 0;
  for (int n = 1; n <= a.ns; ++n) {
    if (n == s) continue;
    ++r;
    a.IDX(s, r) = n;
    a.R2s(s, r) = i < static_cast<int>(r2.size()) ? r2[static_cast<std::size_t>(i)] : 0.0f;
    ++i;
  }
}

float truthAnomaly(const test::SynthNetwork& net, int s, int y, int m) {
  float sum = 0.0f;
  for (int z = 1; z <= net.setup.ny; ++z) sum += net.truth(s, z, m);
  return net.truth(s, y, m) - sum / static_cast<float>(net.setup.ny);
}

// The run arrays of a synthetic network with every year kept and its anomalies in Xn.
MonthlyArrays keptNetwork(const test::SynthNetwork& net) {
  MonthlyArrays a(net.setup.ns, net.setup.ny);
  allKept(a);
  a.Xn = anomalies(net);
  return a;
}

// First gap filling of the kept-axis anomalies X, every window the station period.
void firstFilling(MonthlyArrays& a, Real3& X) {
  const SeasonalTables tab = makeSeasonalTables();
  intpt31(a.ns, a.K, a.KY, a.F1, a.L1, a.F1n, a.L1n, a.F1, a.L1, a.IDX, a.R2s, a.Xn, X, a.X1, a.Q,
          a.Qn, &tab.B12, tab.SB);
}

void finalFilling(MonthlyArrays& a) {
  const SeasonalTables tab = makeSeasonalTables();
  intpt33(a.ns, a.ny, a.K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IDX, a.R2s, a.X3, a.X4, a.Xn, a.Xh, a.Q,
          a.Qn, a.T1, a.T2, tab.A12);
}

struct Estimate {
  float value;
  float truth;
};

// Station 1 of a 4-station network of 30 years (every year kept) with May of year 15
// missing, filled by the first filling from station 2 alone, ranked with r2. Station 2 is
// station 1 plus shift(y); its months are observed in the years where present(y) holds and
// missing (flag 9) elsewhere. Stations 3 and 4 have no values.
Estimate fillFromOneNeighbour(float r2, const std::function<float(int)>& shift,
                              const std::function<bool(int)>& present) {
  SynthSetup setup;
  setup.ns = 4;
  setup.ny = 30;
  MonthlyArrays a = keptNetwork(makeSynthNetwork(setup));
  for (int y = 1; y <= a.ny; ++y) {
    for (int m = 1; m <= 12; ++m) {
      a.Xn(2, y, m) = a.Xn(1, y, m) + shift(y);
      a.Q(2, y, m) = present(y) ? 2 : 9;
      a.Qn(2, y, m) = a.Q(2, y, m);
      a.Q(3, y, m) = a.Q(4, y, m) = 9;
    }
  }
  Real3 X = a.Xn;
  const float truth = X(1, 15, 5);
  X(1, 15, 5) = kMissing;
  a.Xn(1, 15, 5) = kMissing;
  a.Q(1, 15, 5) = 9;
  rankNeighbours(a, 1, {r2});
  firstFilling(a, X);
  return {a.X1(1, 15, 5), truth};
}

// ---------------------------------------------------------------------------------------
// First gap filling

TEST(FirstGapFilling, FillsFromCorrelatedNeighboursAndRecomputesComponents) {
  SynthSetup setup;
  setup.ns = 8;
  setup.ny = 30;
  setup.localSd = 0.05f;
  setup.seed = 777;
  const test::SynthNetwork net = makeSynthNetwork(setup);
  MonthlyArrays a = keptNetwork(net);
  Real3 X = a.Xn;
  for (int s = 1; s <= a.ns; ++s) rankNeighbours(a, s, std::vector<float>(7, 0.85f));
  // Station 3: July of year 15 missing, March of year 15 a short-term inhomogeneity month,
  // and year 2 outside its (shortened) station period.
  const float observedMarch = X(3, 15, 3);
  X(3, 15, 7) = kMissing;
  a.Xn(3, 15, 7) = kMissing;
  a.Q(3, 15, 7) = 9;
  a.Q(3, 15, 3) = 6;
  a.F1(3) = 3;
  a.Qn(3, 2, 1) = 0;

  firstFilling(a, X);

  const float july = a.X1(3, 15, 7);
  EXPECT_NEAR(july, truthAnomaly(net, 3, 15, 7), 0.25f);
  EXPECT_EQ(X(3, 15, 7), july);  // a missing month is filled in the kept-axis array too
  EXPECT_NEAR(a.X1(3, 15, 3), truthAnomaly(net, 3, 15, 3), 0.25f);
  EXPECT_NE(a.X1(3, 15, 3), observedMarch);
  EXPECT_EQ(X(3, 15, 3), observedMarch);  // a marked month keeps its value there
  EXPECT_EQ(a.Qn(3, 15, 7), 9);
  EXPECT_EQ(a.Qn(3, 15, 3), 6);

  const SeasonalTables tab = makeSeasonalTables();
  float sum = 0.0f, sw = 0.0f;
  for (int m = 1; m <= 12; ++m) {
    sum = sum + a.X1(3, 15, m);
    sw = sw + tab.B12(m) * a.X1(3, 15, m);
  }
  EXPECT_EQ(a.X1(3, 15, 13), sum / 12.0f);
  EXPECT_EQ(a.X1(3, 15, 14), sw / tab.SB);
  float tsum = 0.0f;
  for (int m = 1; m <= 12; ++m) tsum += truthAnomaly(net, 3, 15, m);
  EXPECT_NEAR(a.X1(3, 15, 13), tsum / 12.0f, 0.05f);

  // Outside the station period: months copied, components missing, flags untouched.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(a.X1(3, 2, m), X(3, 2, m));
  EXPECT_EQ(a.X1(3, 2, 13), kMissing);
  EXPECT_EQ(a.X1(3, 2, 14), kMissing);
  EXPECT_EQ(a.Qn(3, 2, 1), 0);
  // A complete year of another station: values kept, components from them.
  EXPECT_EQ(a.X1(5, 10, 4), X(5, 10, 4));
  EXPECT_NE(a.X1(5, 10, 14), kMissing);
}

// Station 1 is filled at year 15 from station 2 alone, which shares 11 values in the filled
// year, 12 in year 3 and 24 in years 1 and 2: too few for windows 6, 7 and 13, so it joins
// tier 4 with weight 0.5 r^2 and an exact offset (station 2 = station 1 + 1.5).
TEST(FirstGapFilling, TierFourWeightAndDivisorFloor) {
  struct Case {
    float r2;
    float factor;  // estimate / truth: weight over the divisor
  };
  for (const Case c : {Case{0.5f, 0.25f / 0.4f}, Case{0.9f, 1.0f}, Case{0.02f, 0.0f}}) {
    const Estimate e = fillFromOneNeighbour(
        c.r2, [](int) { return 1.5f; }, [](int y) { return y == 15 || y <= 3; });
    EXPECT_NEAR(e.value, c.factor * e.truth, 1e-4f) << "r2 " << c.r2;
  }
}

// A neighbour sharing every value passes 99 common values at step 5 of window 6 (years
// 11..20, the filled month excluded) and joins tier 1 with the offset of those years only.
// Its shift against the candidate is 1 in years 13..17 and 3 elsewhere, so the estimate
// is off by 1 - (59 + 3 x 60) / 119.
TEST(FirstGapFilling, OffsetOfTheYearsCountedAtAdmission) {
  const Estimate e = fillFromOneNeighbour(
      0.9f, [](int y) { return y >= 13 && y <= 17 ? 1.0f : 3.0f; }, [](int) { return true; });
  EXPECT_NEAR(e.value - e.truth, 1.0f - 239.0f / 119.0f, 1e-3f);
}

// ---------------------------------------------------------------------------------------
// Gap filling inside the pre-homogenization

TEST(PrehomGapFilling, WritesEachArrayByFlagAndLeavesYearsOutsideTheSpan) {
  SynthSetup setup;
  setup.ns = 6;
  setup.ny = 30;
  setup.localSd = 0.05f;
  const test::SynthNetwork net = makeSynthNetwork(setup);
  MonthlyArrays a = keptNetwork(net);
  Real3 XR = a.Xn;
  Real3 XC = XR;
  Real3 XO, XF;
  XO = XR;
  XF = XR;
  for (int s = 1; s <= a.ns; ++s) rankNeighbours(a, s, std::vector<float>(5, 0.8f));
  Int1 F = a.F1, L = a.L1;
  F(2) = 5;  // section span of station 2: kept years 5..30
  Real2 TA({Dim{1, a.ns}, Dim{1, a.ny}}, 0.0f), TS = TA;
  TA(2, 10) = 0.3f;
  TS(2, 10) = 0.5f;
  const int flags[4] = {6, 7, 8, 9};
  const float observed[4] = {XR(2, 10, 1), XR(2, 10, 2), XR(2, 10, 3), XR(2, 10, 4)};
  for (int i = 0; i < 4; ++i) a.Q(2, 10, i + 1) = flags[i];
  a.Q(2, 3, 6) = 9;  // outside the span: never filled
  const float before3 = XR(2, 3, 6);
  const SeasonalTables tab = makeSeasonalTables();

  const SeasonalFillTerms seasonal{TS, tab.A12, tab.B12, tab.SB};
  intpt32(a.ns, a.K, a.KY, F, L, XR, XC, XO, XF, a.Q, a.IDX, a.R2s, TA, &seasonal);

  for (int i = 0; i < 4; ++i) {
    const int m = i + 1;
    const float e = XC(2, 10, m);
    EXPECT_NEAR(e, truthAnomaly(net, 2, 10, m), 0.25f);
    const float v = e - 0.3f - tab.A12(m) * 0.5f;
    EXPECT_EQ(XF(2, 10, m), v);
    EXPECT_EQ(XO(2, 10, m), flags[i] > 6 ? v : observed[i]) << "flag " << flags[i];
    EXPECT_EQ(XR(2, 10, m), flags[i] == 9 ? v : observed[i]) << "flag " << flags[i];
  }
  float sf = 0.0f, sc = 0.0f;
  for (int m = 1; m <= 12; ++m) {
    sf = sf + XF(2, 10, m);
    sc = sc + XC(2, 10, m);
  }
  EXPECT_EQ(XF(2, 10, 13), sf / 12.0f);
  EXPECT_EQ(XC(2, 10, 13), sc / 12.0f);
  EXPECT_EQ(XR(2, 3, 6), before3);
  EXPECT_EQ(XC(2, 3, 6), before3);
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(XF(2, 3, c), XR(2, 3, c));
}

// ---------------------------------------------------------------------------------------
// Final gap filling and confidence indicators

struct NeighbourSetup {
  float r2;
  int homLast;  // last kept index of its homogenized period (first is 1)
  bool present = true;
};
struct FinalCase {
  const char* name;
  int year;        // network year filled (all years kept)
  int ownHomLast;  // candidate's homogenized period 1..ownHomLast
  std::vector<NeighbourSetup> neighbours;
  int expected;
};

// Candidate station 1 has July of the given year missing; its neighbours are the
// synthetic stations 2.. with the given squared correlations and homogenized periods.
TEST(FinalGapFilling, SupportClasses) {
  const std::vector<FinalCase> cases = {
      // five tier-1 inside neighbours of r^2 0.9: 4.5 + 3.5 = 8.0
      {"strong inside", 30, 40, {{0.9f, 40}, {0.9f, 40}, {0.9f, 40}, {0.9f, 40}, {0.9f, 40}}, 3},
      {"strong outside", 30, 20, {{0.9f, 40}, {0.9f, 40}, {0.9f, 40}, {0.9f, 40}, {0.9f, 40}}, 4},
      // two of them: 1.8 + 1.4 = 3.2, below 5 but at least 2.4
      {"medium inside", 30, 40, {{0.9f, 40}, {0.9f, 40}}, 5},
      {"medium outside", 30, 20, {{0.9f, 40}, {0.9f, 40}}, 6},
      // one of r^2 0.5: 1.2 after tier 3; the outside neighbour step adds 0.35 + 0.49
      {"weak inside", 30, 40, {{0.5f, 40}}, 7},
      {"weak inside, outside neighbour", 30, 40, {{0.5f, 40}, {0.5f, 25}}, 6},
      // in an outside year the same outside neighbour counts in tier 1 already: 2.04
      {"outside year, outside neighbour", 30, 20, {{0.5f, 40}, {0.5f, 25}}, 6},
      {"no contributing neighbour", 30, 40, {{0.9f, 40, false}, {0.9f, 40, false}}, 8},
      {"no contributing neighbour, outside", 30, 20, {{0.9f, 40, false}}, 8},
  };
  for (const FinalCase& c : cases) {
    SCOPED_TRACE(c.name);
    SynthSetup setup;
    setup.ns = 1 + static_cast<int>(c.neighbours.size());
    setup.ny = 40;
    setup.localSd = 0.05f;
    const test::SynthNetwork net = makeSynthNetwork(setup);
    MonthlyArrays a = keptNetwork(net);
    a.X3 = a.Xn;  // kept axis = network axis here
    a.X4 = a.Xn;
    a.Xh = a.Xn;
    a.cL1(1) = c.ownHomLast;
    std::vector<float> r2;
    for (std::size_t i = 0; i < c.neighbours.size(); ++i) {
      const int n = static_cast<int>(i) + 2;
      a.cL1(n) = c.neighbours[i].homLast;
      if (!c.neighbours[i].present) a.Q(n, c.year, 7) = 9;
      r2.push_back(c.neighbours[i].r2);
    }
    rankNeighbours(a, 1, r2);
    a.Q(1, c.year, 7) = 9;
    a.T1.fill(0.2f);
    a.T2.fill(1.0f);

    finalFilling(a);

    EXPECT_EQ(a.Qn(1, c.year, 7), c.expected);
    const float v = a.Xn(1, c.year, 7);
    EXPECT_EQ(a.X3(1, c.year, 7), v);
    const SeasonalTables tab = makeSeasonalTables();
    const float off = 0.2f + tab.A12(7) * 1.0f;
    if (c.expected == 8) {
      EXPECT_EQ(v, 0.0f - 0.2f - tab.A12(7) * 1.0f);
    } else {
      EXPECT_NEAR(v + off, truthAnomaly(net, 1, c.year, 7), 0.3f);
    }
    EXPECT_EQ(a.Qn(1, c.year, 6), 2);  // observed months untouched
  }
}

// The 6-station, 40-year network of the final fillings: network year 20 is dropped (38
// kept years), year 40 lies after the last kept year. Station 1's station and homogenized
// periods end at kept year lastKept1, the others' at K; X3 = X4 = the kept-axis anomalies,
// Xh = Xn; annual terms k + 0.1 m, seasonal terms 0; every neighbour ranked with r^2 0.9.
MonthlyArrays droppedYearNetwork(const test::SynthNetwork& net, int lastKept1) {
  MonthlyArrays a = keptNetwork(net);
  a.K = 38;
  for (int k = 1; k <= a.K; ++k) a.KY(k) = k < 20 ? k : k + 1;
  for (int s = 1; s <= a.ns; ++s) {
    a.L1(s) = a.cL1(s) = s == 1 ? lastKept1 : a.K;
    a.L1n(s) = a.KY(a.L1(s));
    for (int k = 1; k <= a.K; ++k) {
      for (int m = 1; m <= 14; ++m) {
        a.X3(s, k, m) = a.Xn(s, a.KY(k), m);
        a.X4(s, k, m) = a.X3(s, k, m);
      }
      for (int m = 1; m <= 12; ++m) {
        a.T1(s, k, m) = static_cast<float>(k) + 0.1f * static_cast<float>(m);
        a.T2(s, k, m) = 0.0f;
      }
    }
    rankNeighbours(a, s, std::vector<float>(5, 0.9f));
  }
  a.Xh = a.Xn;
  return a;
}

test::SynthNetwork droppedYearSynth() {
  SynthSetup setup;
  setup.ns = 6;
  setup.ny = 40;
  setup.localSd = 0.05f;
  return makeSynthNetwork(setup);
}

// Dropped network years 20 and 40: a missing month there takes off the terms of the next
// kept year's January, or of kept year K's December; both are outside every homogenized
// period. A short-term inhomogeneity month is not filled and ends as observed; an observed
// value outside the station period stays.
TEST(FinalGapFilling, TermPositionsDroppedYearsAndObservedCodes) {
  const test::SynthNetwork net = droppedYearSynth();
  MonthlyArrays a = droppedYearNetwork(net, 38);
  const Real3 xn = a.Xn;
  for (int m = 1; m <= 12; ++m) a.Qn(1, 40, m) = 0;  // year 40 lies after the station period
  a.Qn(1, 20, 5) = 9;                                // dropped year between kept 19 and 20
  a.Qn(1, 40, 3) = 9;                                // after the last kept year
  a.Q(1, 10, 8) = 6;                                 // short-term inhomogeneity month
  a.Q(1, 12, 2) = 8;                                 // single outlier inside
  const float x3 = a.X3(1, 10, 8);
  a.T2.fill(1.0f);

  finalFilling(a);
  const SeasonalTables tab = makeSeasonalTables();

  // Kept index 20 (network year 21), January; kept index 38, December; each with the
  // seasonal shape of its own month.
  const float off20 = a.T1(1, 20, 1) + tab.A12(5) * 1.0f;
  const float off40 = a.T1(1, 38, 12) + tab.A12(3) * 1.0f;
  EXPECT_NEAR(a.Xn(1, 20, 5) + off20, truthAnomaly(net, 1, 20, 5), 0.3f);
  EXPECT_NEAR(a.Xn(1, 40, 3) + off40, truthAnomaly(net, 1, 40, 3), 0.3f);
  EXPECT_EQ(a.Qn(1, 20, 5), 4);
  EXPECT_EQ(a.Qn(1, 40, 3), 4);
  // The outlier month of kept year 12 (network year 12) is inside: class 3, both axes.
  EXPECT_EQ(a.Qn(1, 12, 2), 3);
  EXPECT_EQ(a.X3(1, 12, 2), a.Xn(1, 12, 2));
  EXPECT_NEAR(a.X3(1, 12, 2) + a.T1(1, 12, 2) + tab.A12(2), truthAnomaly(net, 1, 12, 2), 0.3f);
  // Short-term inhomogeneity month: not filled, observed code, XN from the kept-axis array.
  EXPECT_EQ(a.Qn(1, 10, 8), 2);
  EXPECT_EQ(a.X3(1, 10, 8), x3);
  EXPECT_EQ(a.Xn(1, 10, 8), x3);
  // Observed outside the station period.
  EXPECT_EQ(a.Qn(1, 40, 1), 0);
  EXPECT_EQ(a.Xn(1, 40, 1), xn(1, 40, 1));
}

// With no kept year no station has a period and nothing is read or changed.
TEST(FinalGapFilling, NoKeptYearLeavesEverythingAsItIs) {
  MonthlyArrays a(4, 12);
  a.K = 0;
  a.KY(1) = a.ny;
  for (int s = 1; s <= a.ns; ++s) {
    a.F1(s) = 1;
    a.L1(s) = 0;
    a.cF1(s) = a.ny;
    a.cL1(s) = 0;
    rankNeighbours(a, s, {0.9f, 0.9f, 0.9f});
  }
  a.Qn.fill(9);
  a.Xn.fill(-999.9f);
  finalFilling(a);
  for (int s = 1; s <= a.ns; ++s) {
    for (int y = 1; y <= a.ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(a.Qn(s, y, m), 9);
        EXPECT_EQ(a.Xn(s, y, m), -999.9f);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// One-component gap fillings

// A 6-station network of 30 kept years with months to fill: flags 9, 8, 7 and 6 in the
// station periods, and station 5 starting at kept year 3.
MonthlyArrays oneComponentFixture(test::SynthNetwork& net) {
  SynthSetup setup;
  setup.ns = 6;
  setup.ny = 30;
  setup.localSd = 0.05f;
  setup.seed = 99;
  net = makeSynthNetwork(setup);
  MonthlyArrays a = keptNetwork(net);
  for (int s = 1; s <= a.ns; ++s) rankNeighbours(a, s, std::vector<float>(5, 0.8f));
  a.Q(2, 10, 3) = 9;
  a.Q(3, 5, 7) = 9;
  a.Q(3, 5, 8) = 8;
  a.Q(3, 6, 1) = 7;
  a.Q(4, 20, 1) = 6;
  a.F1(5) = 3;
  a.F1n(5) = 3;
  a.Q(5, 1, 4) = 9;  // outside the station period: never filled
  return a;
}

// The first filling estimates the same months as the two-component one; the completed copy
// has the annual component and -999.9 as seasonal component in every kept year.
TEST(OneComponentGapFilling, FirstFillingWithoutSeasonalComponent) {
  test::SynthNetwork net;
  MonthlyArrays a = oneComponentFixture(net);
  Real3 X2c = a.Xn, X1c = a.X1;
  Real3 X1u = a.Xn, XFu = a.X1;
  const SeasonalTables tab = makeSeasonalTables();
  Int3 Qnc = a.Qn;
  intpt31(a.ns, a.K, a.KY, a.F1, a.L1, a.F1n, a.L1n, a.F1, a.L1, a.IDX, a.R2s, a.Xn, X2c, X1c, a.Q, Qnc,
          &tab.B12, tab.SB);
  intpt31u(a.ns, a.K, a.KY, a.F1, a.L1, a.F1n, a.L1n, a.F1, a.L1, a.IDX, a.R2s, a.Xn, X1u, XFu, a.Q, a.Qn);
  for (int s = 1; s <= a.ns; ++s) {
    for (int k = 1; k <= a.K; ++k) {
      for (int c = 1; c <= 13; ++c) {
        EXPECT_EQ(XFu(s, k, c), X1c(s, k, c)) << s << " " << k << " " << c;
        EXPECT_EQ(X1u(s, k, c), X2c(s, k, c));
      }
      EXPECT_EQ(XFu(s, k, 14), kMissing);
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(a.Qn(s, k, m), Qnc(s, k, m));
    }
  }
  EXPECT_NE(XFu(3, 5, 13), kMissing);
  EXPECT_NEAR(XFu(3, 5, 7), truthAnomaly(net, 3, 5, 7), 0.25f);
  EXPECT_EQ(XFu(5, 1, 13), kMissing);  // outside the station period
}

// The pre-homogenization filling fills the months the two-component one fills, with the same
// estimates; the raw-scale value takes off the annual term only, and slot 14 is not
// recomputed (XF keeps XR's, XC its own).
TEST(OneComponentGapFilling, PrehomFillingTakesOffTheAnnualTermOnly) {
  test::SynthNetwork net;
  MonthlyArrays a = oneComponentFixture(net);
  Real3 XR = a.Xn;
  for (int s = 1; s <= a.ns; ++s)
    for (int k = 1; k <= a.K; ++k) XR(s, k, 14) = 0.01f * static_cast<float>(s + k);
  Real3 XC = XR;
  for (int s = 1; s <= a.ns; ++s)
    for (int k = 1; k <= a.K; ++k) XC(s, k, 14) = -1.0f;
  Real3 XRc = XR, XCc = XC, XO = XR, XF = XR, XOc = XR, XFc = XR;
  Real2 TA({Dim{1, a.ns}, Dim{1, a.K}}, 0.0f), TS = TA;
  for (int s = 1; s <= a.ns; ++s)
    for (int k = 1; k <= a.K; ++k) {
      TA(s, k) = 0.1f * static_cast<float>(k);
      TS(s, k) = 0.5f;
    }
  const SeasonalTables tab = makeSeasonalTables();
  const SeasonalFillTerms seasonal{TS, tab.A12, tab.B12, tab.SB};
  intpt32(a.ns, a.K, a.KY, a.F1, a.L1, XRc, XCc, XOc, XFc, a.Q, a.IDX, a.R2s, TA, &seasonal);
  intpt32u(a.ns, a.K, a.KY, a.F1, a.L1, XR, XC, XO, XF, a.Q, a.IDX, a.R2s, TA);
  int filled = 0;
  for (int s = 1; s <= a.ns; ++s) {
    for (int k = 1; k <= a.K; ++k) {
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(XC(s, k, m), XCc(s, k, m));
        const bool fill = k >= a.F1(s) && a.Q(s, k, m) > 2;
        filled += fill;
        const float v = fill ? XC(s, k, m) - TA(s, k) : XR(s, k, m);
        EXPECT_EQ(XF(s, k, m), v) << s << " " << k << " " << m;
        EXPECT_EQ(XO(s, k, m), fill && a.Q(s, k, m) > 6 ? v : a.Xn(s, k, m));
        EXPECT_EQ(XR(s, k, m), fill && a.Q(s, k, m) == 9 ? v : a.Xn(s, k, m));
      }
      EXPECT_EQ(XC(s, k, 13), XCc(s, k, 13));
      EXPECT_EQ(XC(s, k, 14), -1.0f);
      EXPECT_EQ(XF(s, k, 14), 0.01f * static_cast<float>(s + k));
    }
  }
  EXPECT_EQ(filled, 5);
  float sum = 0.0f;
  for (int m = 1; m <= 12; ++m) sum = sum + XF(3, 5, m);
  EXPECT_EQ(XF(3, 5, 13), sum / 12.0f);
}

// The final filling by indicator: every month whose indicator is not 2 is filled, on the
// network axis and, in kept years, in XK; XO only where the flag is above 6. Network year
// 20 is dropped, year 40 lies after the last kept year; station 1's period ends at network
// year 37, so years 38 and 39 hold values observed outside it (indicator 0).
TEST(OneComponentGapFilling, FinalFillingByIndicator) {
  struct Case {
    const char* name;
    int year, month;
    int code;       // flag and starting indicator
    int kept;       // kept index of the year, 0 when dropped or after the last kept year
    int termKept, termMonth;
    bool filled, toXO;
    int indicator;  // at the end
  };
  const std::vector<Case> cases = {
      {"observed inside", 11, 6, 2, 11, 11, 6, false, false, 2},
      {"observed outside the station period", 38, 4, 0, 37, 37, 4, true, false, 4},
      {"short-term inhomogeneity", 10, 8, 6, 10, 10, 8, true, false, 2},
      {"outlier run", 12, 1, 7, 12, 12, 1, true, true, 3},
      {"single outlier", 12, 2, 8, 12, 12, 2, true, true, 3},
      {"missing in a kept year", 12, 3, 9, 12, 12, 3, true, true, 3},
      {"missing in a dropped year", 20, 5, 9, 0, 20, 1, true, false, 4},
      {"missing after the last kept year", 40, 3, 9, 0, 38, 12, true, false, 4},
  };
  const test::SynthNetwork net = droppedYearSynth();
  MonthlyArrays a = droppedYearNetwork(net, 36);
  const Real3 xn = a.Xn;
  for (int k = 37; k <= 38; ++k)
    for (int m = 1; m <= 12; ++m) a.Q(1, k, m) = a.Qn(1, a.KY(k), m) = 0;
  for (const Case& c : cases) {
    if (c.kept != 0) a.Q(1, c.kept, c.month) = c.code;
    a.Qn(1, c.year, c.month) = c.code;
  }
  Real3 XO = a.X3, XK = a.X3;

  intpt33u(a.ns, a.ny, a.K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IDX, a.R2s, XO, XK, a.X4, a.Xn, a.Xh, a.Q, a.Qn,
           a.T1);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float v = a.Xn(1, c.year, c.month);
    EXPECT_EQ(a.Qn(1, c.year, c.month), c.indicator);
    if (c.filled) {
      EXPECT_NE(v, xn(1, c.year, c.month));
      EXPECT_NEAR(v + a.T1(1, c.termKept, c.termMonth), truthAnomaly(net, 1, c.year, c.month), 0.3f);
    } else {
      EXPECT_EQ(v, xn(1, c.year, c.month));
    }
    if (c.kept != 0) {
      EXPECT_EQ(XK(1, c.kept, c.month), c.filled ? v : a.X3(1, c.kept, c.month));
      EXPECT_EQ(XO(1, c.kept, c.month), c.toXO ? v : a.X3(1, c.kept, c.month));
    }
  }
  // The other stations have nothing to fill.
  for (int s = 2; s <= a.ns; ++s)
    for (int y = 1; y <= 39; ++y)
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(a.Xn(s, y, m), xn(s, y, m));
}

}  // namespace
}  // namespace homog
