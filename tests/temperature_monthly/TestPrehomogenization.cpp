// Preparation stage and pre-homogenization of both monthly programs on a small synthetic
// network (8 stations, 40 years, two stations with breaks, one outlier, one short-term
// inhomogeneity, a few missing months; the one-component runs add a ninth station that no
// other correlates with): flags, filled values and sections after the preparation; the
// pre-corrected series of the broken stations closer to the truth than the raw ones; the
// short-term inhomogeneities of the last pass handed on. Also the leave-one-out combination
// and the application of the terms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/support.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

using test::SynthSetup;

constexpr int kShortStation = 5;   // +3 in months 2..11 of network year 22
constexpr int kShortYear = 22;
constexpr int kOutlierStation = 4;  // +5 in July of year 20
constexpr int kLoner = 9;           // one-component runs: a station without sections

SynthSetup smallNetwork(bool withLoner = false) {
  SynthSetup setup;
  setup.ns = withLoner ? 9 : 8;
  if (withLoner) setup.loners = {kLoner};
  setup.ny = 40;
  setup.firstYear = 1951;
  setup.seed = 4242;
  setup.breaks = {{2, 15, 6, 1.5f, 0.0f}, {6, 28, 3, -1.4f, 0.0f}};
  setup.outliers = {{kOutlierStation, 20, 7, 5.0f}};
  setup.missingRate = 0.004;
  return setup;
}

enum class Model { TwoComponent, OneComponent };

struct PreparedRun {
  test::SynthNetwork net;
  RunSettings rs;
  MonthlyArrays a;
  Int3 Qprep;            // flags after the preparation (and beforePrehom)
  Real3 X1prep, X2prep;  // the two filled copies of the preparation
  // beforePrehom (optional) edits the run arrays between the two stages.
  explicit PreparedRun(int outlierSwitch, Model model = Model::TwoComponent,
                       const std::function<void(MonthlyArrays&)>& beforePrehom = {})
      : net(makeNet(model == Model::OneComponent)), a(net.setup.ns, net.setup.ny) {
    rs.network = "PREHM";
    rs.ns = net.setup.ns;
    rs.ny = net.setup.ny;
    rs.firstYear = net.setup.firstYear;
    rs.baseYear = net.setup.firstYear - 1;
    rs.outlierFiltering = outlierSwitch;
    test::writeMonthlyFiles(net, rs.network);
    const SeasonalTables tab = makeSeasonalTables();
    const MethodParams mp = model == Model::OneComponent ? talven3taParams() : MethodParams{};
    if (model == Model::OneComponent) {
      prepar3ua(rs.ns, rs.ny, a.K, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xn, a.X1, a.X2, a.NSEC, a.SF,
                a.SL, a.MEM, a.Q, a.Qn, a.C, mp, a.names);
      if (beforePrehom) beforePrehom(a);
      Qprep = a.Q;
      X1prep = a.X1;
      X2prep = a.X2;
      prehom3t(rs.ns, rs.ny, a.K, a.KY, a.F1, a.L1, a.oF1p, a.oL1p, a.IQ, a.X1, a.X2, a.X3, a.X4, a.Q, a.stCNT,
               a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.IDX, a.R2s, mp, outlierSwitch,
               test::exampleAttab());
      return;
    }
    prepar3a(rs.ns, rs.ny, a.K, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xn, a.X1, a.X2, a.NSEC, a.SF, a.SL,
             a.MEM, a.Q, a.Qn, a.C, &tab, mp, a.names);
    Qprep = a.Q;
    X1prep = a.X1;
    X2prep = a.X2;
    prehom3b(rs.ns, rs.ny, a.K, a.KY, a.F1, a.L1, a.oF1p, a.oL1p, a.IQ, a.X1, a.X2, a.X3, a.X4, a.Q, a.stCNT,
             a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.IDX, a.R2s, tab, mp, outlierSwitch,
             test::exampleAttab());
  }
  static test::SynthNetwork makeNet(bool withLoner) {
    test::SynthNetwork net = test::makeSynthNetwork(smallNetwork(withLoner));
    for (int m = 2; m <= 11; ++m) {
      if (net.observed(kShortStation, kShortYear, m) > -98.0f) net.observed(kShortStation, kShortYear, m) += 3.0f;
    }
    return net;
  }
  // Truth as an anomaly against the station's climatology of the run.
  float truthAnomaly(int s, int y, int m) const { return net.truth(s, y, m) - a.C(s, m); }
};

// Root-mean-square difference of a kept-axis series from the truth over the observed months of
// the station period, after removing the mean difference of each calendar month.
float centredRmse(const PreparedRun& r, const Real3& x, int s) {
  const int first = r.a.F1(s);
  return test::centredRms(r.a.L1(s) - first + 1, [&](int i, int m) {
    const int k = first + i - 1, y = r.a.KY(k);
    if (r.net.observed(s, y, m) < -98.0f) return std::nan("");
    return static_cast<double>(x(s, k, m)) - r.net.truth(s, y, m);
  });
}

TEST(Prepar3a, FlagsFilledValuesAndSectionsAreConsistent) {
  test::TempDir dir;
  const PreparedRun r(1);
  const MonthlyArrays& a = r.a;
  const SeasonalTables tab = makeSeasonalTables();
  ASSERT_EQ(a.K, 40);
  for (int s = 1; s <= a.ns; ++s) {
    ASSERT_EQ(a.F1(s), 1) << s;
    ASSERT_EQ(a.L1(s), 40) << s;
    for (int k = 1; k <= a.K; ++k) {
      const int y = a.KY(k);
      float sum1 = 0.0f, sum2 = 0.0f, sw2 = 0.0f;
      for (int m = 1; m <= 12; ++m) {
        const int q = r.Qprep(s, k, m);
        // Missing exactly where the value read is missing; the filters mark only present months.
        EXPECT_EQ(q == 9, r.net.observed(s, y, m) < -98.0f) << s << " " << k << " " << m;
        EXPECT_TRUE(q == 2 || q == 6 || q == 7 || q == 8 || q == 9) << q;
        // The network-axis flags were refreshed from the kept-axis flags.
        EXPECT_EQ(a.Qn(s, y, m), q);
        if (q == 2) {
          EXPECT_EQ(r.X1prep(s, k, m), a.Xn(s, y, m));
          EXPECT_EQ(r.X2prep(s, k, m), a.Xn(s, y, m));
        }
        if (q == 9 && s != 2 && s != 6 && s != kShortStation) {
          EXPECT_NEAR(r.X1prep(s, k, m), r.truthAnomaly(s, y, m), 1.0f);
          EXPECT_NEAR(r.X2prep(s, k, m), r.truthAnomaly(s, y, m), 1.0f);
        }
        sum1 = sum1 + r.X1prep(s, k, m);
        sum2 = sum2 + r.X2prep(s, k, m);
        sw2 = sw2 + tab.B12(m) * r.X2prep(s, k, m);
      }
      EXPECT_EQ(r.X1prep(s, k, 13), sum1 / 12.0f);
      EXPECT_EQ(r.X2prep(s, k, 13), sum2 / 12.0f);
      EXPECT_EQ(r.X2prep(s, k, 14), sw2 / tab.SB);
    }
    // Sections inside the station period, each with references other than the station.
    ASSERT_GE(a.NSEC(s), 1) << s;
    for (int e = 1; e <= a.NSEC(s); ++e) {
      EXPECT_LE(a.F1(s), a.SF(s, e));
      EXPECT_LE(a.SF(s, e), a.SL(s, e));
      EXPECT_LE(a.SL(s, e), a.L1(s));
      EXPECT_EQ(a.MEM(s, e, s), 0);
      int refs = 0;
      for (int j = 1; j <= a.ns; ++j) refs += a.MEM(s, e, j);
      EXPECT_GE(refs, 1);
    }
  }
  // The outlier is flagged from the difference series: the first filling keeps its value,
  // the second replaces it by an estimate close to the truth.
  const int ko = 20;
  EXPECT_EQ(r.Qprep(kOutlierStation, ko, 7), 8);
  EXPECT_EQ(r.X1prep(kOutlierStation, ko, 7), a.Xn(kOutlierStation, 20, 7));
  EXPECT_NEAR(r.X2prep(kOutlierStation, ko, 7), r.truthAnomaly(kOutlierStation, 20, 7), 1.0f);
  // The short-term inhomogeneity is flagged 6 in its inner months; the second filling
  // replaces them, the first does not.
  for (int m = 4; m <= 9; ++m) {
    EXPECT_EQ(r.Qprep(kShortStation, kShortYear, m), 6) << m;
    EXPECT_EQ(r.X1prep(kShortStation, kShortYear, m), a.Xn(kShortStation, kShortYear, m));
    EXPECT_NEAR(r.X2prep(kShortStation, kShortYear, m), a.Xn(kShortStation, kShortYear, m) - 3.0f, 1.2f);
  }
}

// The one-component preparation: no seasonal component in either filled copy; the filters
// mark the outlier and the short-term inhomogeneity, and without outlier filtering no month
// is flagged 7 or 8. The station that no other correlates with has no reference section.
TEST(Prepar3ua, NoSeasonalComponentAndFlagsByOutlierSwitch) {
  for (int sw : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "outlier filtering " << sw);
    test::TempDir dir;
    const PreparedRun r(sw, Model::OneComponent);
    const MonthlyArrays& a = r.a;
    ASSERT_EQ(a.K, 40);
    int marked7or8 = 0;
    for (int s = 1; s <= a.ns; ++s) {
      if (s != kLoner) {
        ASSERT_GE(a.NSEC(s), 1) << s;
      }
      for (int k = 1; k <= a.K; ++k) {
        float sum1 = 0.0f, sum2 = 0.0f;
        for (int m = 1; m <= 12; ++m) {
          const int q = r.Qprep(s, k, m);
          EXPECT_EQ(q == 9, r.net.observed(s, a.KY(k), m) < -98.0f);
          marked7or8 += q == 7 || q == 8;
          if (q == 2) {
            EXPECT_EQ(r.X2prep(s, k, m), a.Xn(s, a.KY(k), m));
          }
          sum1 = sum1 + r.X1prep(s, k, m);
          sum2 = sum2 + r.X2prep(s, k, m);
        }
        EXPECT_EQ(r.X1prep(s, k, 13), sum1 / 12.0f);
        EXPECT_EQ(r.X2prep(s, k, 13), sum2 / 12.0f);
        EXPECT_EQ(r.X1prep(s, k, 14), kMissing);
        EXPECT_EQ(r.X2prep(s, k, 14), kMissing);
      }
    }
    if (sw == 1) {
      EXPECT_EQ(r.Qprep(kOutlierStation, 20, 7), 8);
      EXPECT_NEAR(r.X2prep(kOutlierStation, 20, 7), r.truthAnomaly(kOutlierStation, 20, 7), 1.0f);
    } else {
      EXPECT_EQ(marked7or8, 0);
    }
    for (int m = 4; m <= 9; ++m) EXPECT_EQ(r.Qprep(kShortStation, kShortYear, m), 6) << m;
    EXPECT_EQ(a.NSEC(kLoner), 0);
  }
}

// Checks shared by both models: the broken stations at least twice as close to the truth,
// section spans inside the station periods, the second pass's short-term list and flags,
// the ranking handed on.
void expectPrehomogenized(const PreparedRun& r) {
  const MonthlyArrays& a = r.a;
  // Raw anomalies on the kept axis against the pre-corrected values.
  Real3 raw({Dim{1, a.ns}, Dim{1, a.K}, Dim{1, 14}}, 0.0f);
  for (int s = 1; s <= a.ns; ++s)
    for (int k = 1; k <= a.K; ++k)
      for (int m = 1; m <= 12; ++m) raw(s, k, m) = a.Xn(s, a.KY(k), m);
  for (int s : {2, 6}) {
    const float before = centredRmse(r, raw, s);
    const float after = centredRmse(r, a.X4, s);
    EXPECT_LT(after, 0.5f * before) << "station " << s << ": " << before << " -> " << after;
  }
  // Section spans inside the station periods.
  for (int s = 1; s <= a.ns; ++s) {
    EXPECT_LE(a.F1(s), a.oF1p(s));
    EXPECT_LE(a.oL1p(s), a.L1(s));
  }
  // The second pass's short-term filter: flags 6 and the two ends in the list of station 5.
  const int start = (kShortYear - 1) * 12 + 1, end = (kShortYear - 1) * 12 + 11;
  bool foundStart = false, foundEnd = false;
  for (int j = 1; j <= a.stCNT(kShortStation); ++j) {
    foundStart = foundStart || std::abs(a.stPOS(kShortStation, j) - start) <= 1;
    foundEnd = foundEnd || std::abs(a.stPOS(kShortStation, j) - end) <= 1;
    EXPECT_GE(a.stSEC(kShortStation, j), 1);
    EXPECT_LE(a.stSEC(kShortStation, j), a.NSEC(kShortStation));
  }
  EXPECT_TRUE(foundStart) << "count " << a.stCNT(kShortStation);
  EXPECT_TRUE(foundEnd) << "count " << a.stCNT(kShortStation);
  for (int m = 4; m <= 9; ++m) EXPECT_EQ(a.Q(kShortStation, kShortYear, m), 6) << m;
  // The outlier is marked again, and every flag inside the station periods is a valid code.
  EXPECT_EQ(a.Q(kOutlierStation, 20, 7), 8);
  for (int s = 1; s <= a.ns; ++s)
    for (int k = a.F1(s); k <= a.L1(s); ++k)
      for (int m = 1; m <= 12; ++m) {
        const int q = a.Q(s, k, m);
        EXPECT_TRUE(q == 2 || q == 6 || q == 7 || q == 8 || q == 9) << q;
        EXPECT_EQ(q == 9, r.Qprep(s, k, m) == 9);
      }
  // The neighbour ranking handed on: every station ranked, squared correlations descending.
  for (int s = 1; s <= a.ns; ++s)
    for (int i = 2; i <= a.ns; ++i) EXPECT_GE(a.R2s(s, i - 1), a.R2s(s, i));
}

TEST(Prehom3b, CorrectsTheBrokenStationsAndHandsOnTheShortTermList) {
  test::TempDir dir;
  expectPrehomogenized(PreparedRun(1));
}

// The one-component pre-homogenization corrects as the two-component one does. Slot 14 is
// not used: the corrected values keep theirs, the others carry the -999.9 of the
// preparation. A station without reference sections gets the term 0 in every year, so its
// corrected values equal its working values. Marks of the preparation's filters (6, 7, 8)
// are cleared in every pass and only set again where the filters find them; 9 stays.
TEST(Prehom3t, CorrectsTheBrokenStationsAndHandsOnTheShortTermList) {
  test::TempDir dir;
  const int clean = 3;  // station and kept year whose months are marked before the call
  const PreparedRun r(1, Model::OneComponent, [&](MonthlyArrays& a) {
    a.Q(clean, 12, 2) = 6;
    a.Q(clean, 12, 3) = 7;
    a.Q(clean, 12, 4) = 8;
    a.Q(clean, 12, 5) = 9;
    for (int s = 1; s <= a.ns; ++s)
      for (int k = 1; k <= a.K; ++k) a.X4(s, k, 14) = 77.0f;
  });
  const MonthlyArrays& a = r.a;
  ASSERT_EQ(a.NSEC(kLoner), 0);
  expectPrehomogenized(r);
  for (int m = 2; m <= 4; ++m) EXPECT_EQ(a.Q(clean, 12, m), 2) << m;
  EXPECT_EQ(a.Q(clean, 12, 5), 9);
  EXPECT_NEAR(a.X2(clean, 12, 5), r.truthAnomaly(clean, 12, 5), 1.0f);
  for (int s = 1; s <= a.ns; ++s) {
    for (int k = 1; k <= a.K; ++k) {
      EXPECT_EQ(a.X4(s, k, 14), 77.0f);
      EXPECT_EQ(a.X2(s, k, 14), kMissing);
      EXPECT_EQ(a.X3(s, k, 14), kMissing);
    }
  }
  for (int k = 1; k <= a.K; ++k)
    for (int c = 1; c <= 13; ++c) EXPECT_EQ(a.X4(kLoner, k, c), a.X2(kLoner, k, c)) << k << " " << c;
}

TEST(Prehom3b, WithoutOutlierFilteringNoOutlierFlags) {
  test::TempDir dir;
  const PreparedRun r(0);
  for (int s = 1; s <= r.a.ns; ++s)
    for (int k = 1; k <= r.a.K; ++k)
      for (int m = 1; m <= 12; ++m) {
        EXPECT_NE(r.Qprep(s, k, m), 8);
        EXPECT_NE(r.Qprep(s, k, m), 7);
        EXPECT_NE(r.a.Q(s, k, m), 8);
        EXPECT_NE(r.a.Q(s, k, m), 7);
      }
  // The short-term filter still runs.
  EXPECT_EQ(r.a.Q(kShortStation, kShortYear, 6), 6);
}

// Leave-one-out combination: 0 unless every estimate has one strict sign, else the smallest
// in magnitude; station 1 starts from the sub-network without station 2.
TEST(Combine, SmallestEstimateOfOneSign) {
  struct Case {
    std::vector<float> est;  // estimates of station 4 from the sub-networks without 1, 2, 3
    float term;
  };
  const std::vector<Case> cases = {{{0.3f, 0.2f, 0.4f}, 0.2f}, {{-0.3f, -0.5f, -0.4f}, -0.3f},
                                   {{0.3f, -0.1f, 0.4f}, 0.0f}, {{0.3f, 0.0f, 0.4f}, 0.0f},
                                   {{0.0f, 0.3f, 0.4f}, 0.0f},  {{0.2f, 0.2f, -0.2f}, 0.0f}};
  for (const Case& c : cases) {
    Real3 est({Dim{1, 4}, Dim{1, 4}, Dim{1, 1}}, 0.0f);
    for (int i = 0; i < 3; ++i) est(4, i + 1, 1) = c.est[static_cast<std::size_t>(i)];
    est(1, 2, 1) = -0.7f;
    est(1, 3, 1) = -0.6f;
    est(1, 4, 1) = -0.9f;
    Real2 T({Dim{1, 4}, Dim{1, 1}}, 9.0f);
    combine(4, 1, est, T);
    EXPECT_EQ(T(4, 1), c.term) << c.est[0] << " " << c.est[1] << " " << c.est[2];
    EXPECT_EQ(T(1, 1), -0.6f);
  }
}

// The terms act on the months, slot 13 and slot 14 inside the station period only; the
// one-component form has no slot 14 to correct and leaves it as it was.
TEST(Corriga, TermsInsideTheStationPeriod) {
  for (const bool oneComponent : {false, true}) {
  SCOPED_TRACE(oneComponent ? "corrigu" : "corriga");
  const int ns = 2, K = 6;
  Real3 XP({Dim{1, ns}, Dim{1, K}, Dim{1, 14}}, 1.0f), XW = XP, XK = XP, XC = XP;
  for (int s = 1; s <= ns; ++s)
    for (int k = 1; k <= K; ++k)
      for (int c = 1; c <= 14; ++c) {
        XP(s, k, c) = 0.1f * static_cast<float>(c);
        XW(s, k, c) = 0.2f * static_cast<float>(c) + static_cast<float>(k);
        XK(s, k, c) = -5.0f;
        XC(s, k, c) = 7.0f;
      }
  Int1 F1({Dim{1, ns}}), L1({Dim{1, ns}});
  F1(1) = 2;
  L1(1) = 4;
  F1(2) = 1;
  L1(2) = 0;  // no station period
  Real2 TA({Dim{1, ns}, Dim{1, K}}, 0.5f), TS({Dim{1, ns}, Dim{1, K}}, 2.0f);
  const SeasonalTables tab = makeSeasonalTables();
  if (oneComponent) {
    corrigu(ns, K, F1, L1, XP, XW, TA, XK, XC);
  } else {
    corriga(ns, K, F1, L1, XP, XW, XK, XC, TA, &TS, &tab.A12);
  }
  const float ts = oneComponent ? 0.0f : 2.0f;
  for (int s = 1; s <= ns; ++s) {
    for (int k = 1; k <= K; ++k) {
      const bool in = k >= F1(s) && k <= L1(s);
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(XC(s, k, m), in ? XW(s, k, m) + 0.5f + tab.A12(m) * ts : XW(s, k, m));
        EXPECT_EQ(XK(s, k, m), in ? XP(s, k, m) + 0.5f + tab.A12(m) * ts : -5.0f);
      }
      EXPECT_EQ(XC(s, k, 13), in ? XW(s, k, 13) + 0.5f : XW(s, k, 13));
      if (oneComponent) {
        EXPECT_EQ(XC(s, k, 14), 7.0f);
      } else {
        EXPECT_EQ(XC(s, k, 14), in ? XW(s, k, 14) + 2.0f : XW(s, k, 14));
      }
      EXPECT_EQ(XK(s, k, 13), -5.0f);
    }
  }
  }
}

}  // namespace
}  // namespace homog
