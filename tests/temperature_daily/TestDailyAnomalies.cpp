// Daily short-term anomalies (daily1b and daily1u with their difference series relatid).
#include <gtest/gtest.h>

#include <vector>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

// Four stations of the generator over K kept years from 1999 (no dropped year), the values
// used as the reader's daily anomalies (the climatology cancels in the differences); station
// 1 is the candidate, stations 2..4 its references (weight 0.5). Quality flags and day codes
// 2; corrected days = reader days; first-stage terms 0 (the total daily correction TD of
// daily1u too). breaks: generator breaks of station 1.
struct AnomalyNet {
  static constexpr int NS = 4;
  int K;
  Int1 KY, F1, L1, cF1, cL1;
  Int2 DCn, DCk;
  Int3 Q;
  Flag4 DQ, DCI;
  Real2 CM{{Dim{1, NS}, Dim{1, NS}}};
  Real4 Dr, Dp, Dc, Du, Dh;
  Int1 cnt{{Dim{1, NS}}, -5};
  Int3 dates{{Dim{1, NS}, Dim{1, 300}, Dim{1, 6}}};
  Real2 sizes{{Dim{1, NS}, Dim{1, 300}}};
  Real3 T1, T2;
  Real4 TD;
  Real1 AD = makeDailyShape(makeSeasonalTables().A12);

  explicit AnomalyNet(int k, std::vector<test::SynthDailyBreak> breaks = {}) : K(k) {
    const Dim S{1, NS}, Y{1, K}, M{1, 12}, D{1, 31};
    test::SynthDailySetup setup = test::synthDailySetup(NS, K, 99, 1999);
    setup.localSd = 0.2f;
    setup.breaks = breaks;
    const test::SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
    KY = Int1({Dim{0, K}});
    for (int y = 0; y <= K; ++y) KY(y) = y;
    F1 = Int1({S}, 1);
    L1 = Int1({S}, K);
    cF1 = Int1({S}, 1);
    cL1 = Int1({S}, K);
    DCn = net.ND;
    DCk = DCn;
    Q = Int3({S, Y, M}, 2);
    DQ = Flag4({S, Y, M, D}, 2);
    DCI = Flag4({S, Y, M, D}, 2);
    T1 = Real3({S, Y, M});
    T2 = Real3({S, Y, M});
    TD = Real4({S, Y, M, D});
    Dr = net.observed;
    Dp = Dr;
    Dc = Dr;
    Du = Dr;
    Dh = Dr;
    for (int r = 2; r <= NS; ++r) CM(r, 1) = 0.5f;
  }
  void flag(int s, int y, int m, int q) { Q(s, y, m) = q; }
  void run() {
    daily1b(NS, K, KY, F1, L1, cF1, cL1, Q, DQ, DCI, CM, Dr, Dp, Dc, Du, Dh, cnt, dates, sizes, T1, T2, DCn,
            DCk, 5, AD);
  }
  void runU() {
    daily1u(NS, K, KY, F1, L1, cF1, cL1, Q, DQ, DCI, CM, Dr, Dp, Dc, Du, Dh, cnt, dates, sizes, TD, DCn, DCk, 5);
  }
  std::vector<int> entry(int e) const {
    std::vector<int> v;
    for (int i = 1; i <= 6; ++i) v.push_back(dates(1, e, i));
    return v;
  }
};

using Flags = std::vector<std::pair<int, int>>;  // (month position, flag) of station 1

TEST(Daily1b, MonthStatesDelimitTheRuns) {
  struct Case {
    const char* what;
    Flags flags;
    std::vector<std::vector<int>> entries;
  };
  const Case cases[] = {
      {"a run of two outlier months", {{5, 7}, {6, 8}}, {{1, 5, 1, 1, 6, 30}}},
      {"a lone missing month inside belongs to it", {{5, 7}, {6, 9}, {7, 7}}, {{1, 5, 1, 1, 7, 31}}},
      {"two missing months end it", {{5, 7}, {6, 9}, {7, 9}, {8, 7}}, {{1, 5, 1, 1, 5, 31}, {1, 8, 1, 1, 8, 31}}},
      {"a trailing missing month is excluded", {{5, 7}, {6, 9}}, {{1, 5, 1, 1, 5, 31}}},
      {"a missing month before the run is not part of it", {{4, 9}, {5, 7}}, {{1, 5, 1, 1, 5, 31}}},
      {"a lone missing month at the period start ends nothing", {{1, 9}, {2, 7}}, {{1, 2, 1, 1, 2, 28}}},
      {"five months and more", {{14, 7}, {15, 7}, {16, 7}, {17, 7}, {18, 7}}, {{2, 2, 1, 2, 6, 30}}},
      {"a run reaching the last kept month is not listed", {{35, 7}, {36, 8}}, {}},
  };
  for (const Case& c : cases) {
    AnomalyNet net(3);
    net.CM.fill(0.0f);  // no references: every entry at month precision
    for (auto [p, q] : c.flags) net.flag(1, keptOfPos(p), monthOfPos(p), q);
    net.run();
    ASSERT_EQ(net.cnt(1), static_cast<int>(c.entries.size())) << c.what;
    for (int e = 1; e <= net.cnt(1); ++e) {
      EXPECT_EQ(net.entry(e), c.entries[static_cast<std::size_t>(e - 1)]) << c.what;
      EXPECT_EQ(net.sizes(1, e), kMissing);
    }
    EXPECT_EQ(net.cnt(2), 0);
  }
}

TEST(Daily1b, ShortRunIsDatedToTheDayAndCorrected) {
  // Station 1 is 3 degrees too warm from 10 May to 20 June of kept year 2; May and June are
  // flagged as an outlier run.
  AnomalyNet net(3, {{1, 2, 5, 10, 3.0f, 0.0f}, {1, 2, 6, 21, -3.0f, 0.0f}});
  for (int m = 5; m <= 6; ++m) net.flag(1, 2, m, 7);
  net.flag(1, 2, 1, 9);  // a missing month inside the window is walked but not numbered
  for (int d = 1; d <= 31; ++d) net.DQ(1, 2, 1, d) = 9;
  net.T1.fill(0.5f);
  const Real4 Dr0 = net.Dr;
  net.run();
  ASSERT_EQ(net.cnt(1), 1);
  EXPECT_EQ(net.entry(1), (std::vector<int>{2, 5, 10, 2, 6, 20}));
  EXPECT_NEAR(net.sizes(1, 1), 3.0f, 0.1f);

  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= net.DCk(2, m); ++d) {
      const bool in = (m == 5 && d >= 10) || (m == 6 && d <= 20);
      const bool window = m <= 10;  // January (missing) .. October of kept year 2
      const int code = m == 1 ? 9 : (in && !(m == 5 && d == 10)) ? 3 : 4;
      EXPECT_EQ(net.DQ(1, 2, m, d), code) << m << " " << d;
      if (!window) continue;
      const float c = in ? -net.sizes(1, 1) : 0.0f;
      EXPECT_EQ(net.Dp(1, 2, m, d), Dr0(1, 2, m, d) + c) << m << " " << d;
      EXPECT_EQ(net.Dc(1, 2, m, d), (Dr0(1, 2, m, d) + 0.5f) + c);
      EXPECT_EQ(net.Du(1, 2, m, d), net.Dp(1, 2, m, d));
      EXPECT_EQ(net.Dh(1, 2, m, d), net.Dc(1, 2, m, d));
    }
  }
  EXPECT_EQ(net.Dp(1, 2, 11, 1), Dr0(1, 2, 11, 1)) << "outside the window nothing changes";
  EXPECT_EQ(net.DCI(1, 2, 11, 1), 4);
  EXPECT_EQ(net.DQ(2, 1, 1, 1), 4);
}

// talven3td's form on the same anomaly: the expected values are the reader's days plus the
// total daily correction of each day, and the dating walk ends at the anomaly's last day, so
// the later days of the window keep the flags that daily1b turns into 4.
TEST(Daily1u, ExpectedValuesFromTheDailyCorrectionAndTheWalkEndsAtTheAnomaly) {
  for (const bool oneComponent : {false, true}) {
    SCOPED_TRACE(oneComponent ? "daily1u" : "daily1b");
    AnomalyNet net(3, {{1, 2, 5, 10, 3.0f, 0.0f}, {1, 2, 6, 21, -3.0f, 0.0f}});
    for (int m = 5; m <= 6; ++m) {
      net.flag(1, 2, m, 7);
      for (int d = 1; d <= net.DCk(2, m); ++d) net.DQ(1, 2, m, d) = 7;
    }
    net.DQ(1, 2, 4, 15) = 5;  // days of the window before and after the run
    net.DQ(1, 2, 8, 15) = 5;
    net.T1.fill(0.5f);
    for (int k = 1; k <= 3; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) net.TD(1, k, m, d) = 0.5f + 0.05f * static_cast<float>(d % 3);
    const Real4 Dr0 = net.Dr;
    oneComponent ? net.runU() : net.run();
    ASSERT_EQ(net.cnt(1), 1);
    EXPECT_EQ(net.entry(1), (std::vector<int>{2, 5, 10, 2, 6, 20}));
    EXPECT_NEAR(net.sizes(1, 1), 3.0f, 0.1f);

    const int later = oneComponent ? 7 : 4;  // June 21..30: after the anomaly's last day
    for (int m = 1; m <= 10; ++m) {          // the window: January .. October of kept year 2
      for (int d = 1; d <= net.DCk(2, m); ++d) {
        const bool in = (m == 5 && d >= 10) || (m == 6 && d <= 20);
        int code = in && !(m == 5 && d == 10) ? 3 : 4;
        if (m == 6 && d > 20) code = later;
        if ((m == 4 || m == 8) && d == 15) code = m == 8 && oneComponent ? 5 : 4;
        EXPECT_EQ(net.DQ(1, 2, m, d), code) << m << " " << d;
        const float c = in ? -net.sizes(1, 1) : 0.0f;
        const float U = oneComponent ? Dr0(1, 2, m, d) + net.TD(1, 2, m, d) : Dr0(1, 2, m, d) + 0.5f;
        EXPECT_EQ(net.Dp(1, 2, m, d), Dr0(1, 2, m, d) + c) << m << " " << d;
        EXPECT_EQ(net.Dc(1, 2, m, d), U + c) << m << " " << d;
        EXPECT_EQ(net.Dh(1, 2, m, d), net.Dc(1, 2, m, d));
      }
    }
  }
}

// Days alternating +-8 in mid-May: the anomaly's own scatter exceeds twice the window's, so it
// is dated but not corrected. The earlier fillings had put estimates into the outlier month;
// its days outside the anomaly become valid and get their observations back (the reader's
// day, and the expected value as the corrected one), the anomaly's days, its first one
// included, keep flag 8 and their values for the final filling. daily1u's walk ends at the
// anomaly, so there only the days before it become valid.
TEST(Daily1b, ScatteredAnomalyIsDatedButNotCorrected) {
  for (const bool oneComponent : {false, true}) {
    SCOPED_TRACE(oneComponent ? "daily1u" : "daily1b");
    AnomalyNet net(3);
    for (int d = 12; d <= 20; ++d) net.Dr(1, 2, 5, d) += d % 2 == 0 ? 8.0f : -8.0f;
    net.flag(1, 2, 5, 8);
    for (int d = 1; d <= 31; ++d) {
      net.DQ(1, 2, 5, d) = 8;
      net.Dp(1, 2, 5, d) = net.Du(1, 2, 5, d) = 20.0f + static_cast<float>(d);  // the estimates
      net.Dc(1, 2, 5, d) = net.Dh(1, 2, 5, d) = 40.0f + static_cast<float>(d);
    }
    net.T1.fill(0.5f);
    net.TD.fill(0.5f);
    const Real4 Dp0 = net.Dp, Dc0 = net.Dc;
    oneComponent ? net.runU() : net.run();
    ASSERT_EQ(net.cnt(1), 1);
    EXPECT_EQ(net.sizes(1, 1), kMissing);
    const std::vector<int> e = net.entry(1);
    ASSERT_TRUE(e[0] == 2 && e[1] == 5 && e[3] == 2 && e[4] == 5) << "the anomaly lies in May";
    const int s0 = e[2], e0 = e[5];
    ASSERT_TRUE(s0 > 1 && e0 < 31) << s0 << ".." << e0;
    for (int d = 1; d <= 31; ++d) {
      const bool valid = d < s0 || (d > e0 && !oneComponent);
      if (valid) {
        EXPECT_EQ(net.DQ(1, 2, 5, d), 4) << d;
        EXPECT_EQ(net.Dp(1, 2, 5, d), net.Dr(1, 2, 5, d)) << d;
        EXPECT_EQ(net.Dc(1, 2, 5, d), net.Dr(1, 2, 5, d) + 0.5f) << d;
      } else {
        EXPECT_EQ(net.DQ(1, 2, 5, d), 8) << d;
        EXPECT_EQ(net.Dp(1, 2, 5, d), Dp0(1, 2, 5, d)) << d;
        EXPECT_EQ(net.Dc(1, 2, 5, d), Dc0(1, 2, 5, d)) << d;
      }
      EXPECT_EQ(net.Du(1, 2, 5, d), net.Dp(1, 2, 5, d)) << d;
      EXPECT_EQ(net.Dh(1, 2, 5, d), net.Dc(1, 2, 5, d)) << d;
    }
  }
}

TEST(Daily1b, FewGoodMonthsOrReferencesGiveMonthPrecision) {
  for (const int what : {0, 1}) {
    AnomalyNet net(3);
    net.flag(1, 2, 5, 7);
    if (what == 0) {
      // Exactly 3 good months (flag 6 or below) within 4 months of the run: not enough.
      for (const int m : {1, 2, 3, 8, 9}) net.flag(1, 2, m, 9);
      net.flag(1, 2, 4, 6);
    } else {
      net.flag(3, 2, 6, 7);  // station 3 is no reference: two are not enough
    }
    net.run();
    ASSERT_EQ(net.cnt(1), 1);
    EXPECT_EQ(net.entry(1), (std::vector<int>{2, 5, 1, 2, 5, 31})) << what;
  }
}

TEST(Daily1b, NoHomogenizedPeriodOnlyRecodesValidDays) {
  AnomalyNet net(3);
  net.cL1(1) = 0;
  net.flag(1, 2, 5, 7);
  net.DQ(1, 2, 5, 3) = 7;
  net.run();
  EXPECT_EQ(net.cnt(1), 0);
  EXPECT_EQ(net.DQ(1, 2, 5, 3), 7);
  EXPECT_EQ(net.DQ(1, 2, 5, 4), 4);
  EXPECT_EQ(net.DCI(1, 3, 12, 31), 4);
}

TEST(Daily1b, MoreThan300EntriesStop) {
  AnomalyNet net(52);
  for (int p = 2; p <= 12 * 52; p += 2) net.flag(1, keptOfPos(p), monthOfPos(p), 7);
  try {
    net.run();
    FAIL() << "expected the stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, (Record() << " More than 300 outliers(?) in series: " << 1).str());
  }
}

}  // namespace
}  // namespace homog
