// Daily detection passes (homogfdb, homogfdt) and the outlier reconciliation that gives the
// days of the restored months back (hocompd).
#include <gtest/gtest.h>

#include <vector>

#include "support/synthdiff.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

constexpr float kReplaced = -7.5f;

template <class A>
bool sameData(const A& a, const A& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a.data()[i] != b.data()[i]) return false;
  return true;
}

// One station, 10 kept years, a break after kept year 5; January and February of kept year 6
// are outlier-flagged, replaced at the new level and observed at the old one, so both are
// restored. July of kept year 8 is flagged too but lies next to no break.
struct Restore {
  const Dim S{1, 1}, Y{1, 10};
  Int1 cnt{{S}, 1}, nsec{{S}, 1};
  Int2 yl{{S, Dim{0, 70}}}, sf{{S, Dim{1, 80}}, 1}, sl{{S, Dim{1, 80}}, 10}, DCK{{Y, Dim{1, 12}}, 31};
  Real4 d{{S, Dim{1, 1}, Y, Dim{1, 14}}, 0.0f}, ds;
  Real3 x{{S, Y, Dim{1, 14}}, 0.0f}, xs;
  Real4 days{{S, Y, Dim{1, 12}, Dim{1, 31}}, kReplaced}, saved{{S, Y, Dim{1, 12}, Dim{1, 31}}};
  Int3 q{{S, Y, Dim{1, 12}}, 2};

  explicit Restore(int februaryDays) {
    yl(1, 1) = 5;
    yl(1, 2) = 10;
    for (int k = 6; k <= 10; ++k)
      for (int c = 1; c <= 14; ++c) d(1, 1, k, c) = 1.0f;
    ds = d;
    xs = x;
    for (int k = 1; k <= 10; ++k) DCK(k, 2) = 28;
    DCK(6, 2) = februaryDays;
    for (int m : {1, 2}) {
      q(1, 6, m) = 8;
      ds(1, 1, 6, m) = 0.0f;
      xs(1, 6, m) = 4.0f;
    }
    q(1, 8, 7) = 7;
    for (int k = 1; k <= 10; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int dd = 1; dd <= 31; ++dd) saved(1, k, m, dd) = static_cast<float>(100 * m + dd);
  }
  void run() { hocompd(1, cnt, yl, nsec, sf, sl, d, ds, xs, x, saved, days, DCK, q); }
};

TEST(Hocompd, RestoredMonthsCopyTheirDaysOfTheKeptYearCalendar) {
  for (int feb : {29, 28}) {
    SCOPED_TRACE(feb);
    Restore r(feb);
    r.run();
    for (int m : {1, 2}) {
      EXPECT_EQ(r.q(1, 6, m), 2);
      EXPECT_EQ(r.x(1, 6, m), 4.0f);
    }
    for (int dd = 1; dd <= 31; ++dd) EXPECT_EQ(r.days(1, 6, 1, dd), r.saved(1, 6, 1, dd));
    for (int dd = 1; dd <= feb; ++dd) EXPECT_EQ(r.days(1, 6, 2, dd), r.saved(1, 6, 2, dd));
    for (int dd = feb + 1; dd <= 31; ++dd) EXPECT_EQ(r.days(1, 6, 2, dd), kReplaced);  // day 29 of 28
    for (int dd = 1; dd <= 31; ++dd) {
      EXPECT_EQ(r.days(1, 6, 3, dd), kReplaced);  // not flagged
      EXPECT_EQ(r.days(1, 8, 7, dd), kReplaced);  // flagged, not restored
    }
    EXPECT_EQ(r.q(1, 8, 7), 7);
  }
}

// A network of 8 stations over 60 kept years (from 1952: kept year 21 is 1972, leap) with an
// annual step of station 2 after March of kept year 21 and its difference series. January to
// March of kept year 21 of station 2 are flagged and replaced at the new level (months,
// difference series and days); June of kept year 33 of station 4 is flagged, next to no break.
struct DetectionNet {
  static constexpr int kNs = 8, kNy = 60;
  const Dim S{1, kNs}, Y{1, kNy}, L{0, kBreakSlots}, B{1, kBreakSlots};
  Real3 obs, hom, x;
  Int1 nsec{{S}}, cF1{{S}, 1}, cL1{{S}, kNy};
  Int2 sf{{S, Dim{1, kMaxSections}}}, sl = sf;
  Real4 ds{{S, Dim{1, kMaxSections}, Y, Dim{1, 14}}}, d;
  Int3 q{{S, Y, Dim{1, 12}}, 2};
  const Int2 DCK = makeDayCounts(kNy, 1951);  // every network year kept
  Real4 saved{{S, Y, Dim{1, 12}, Dim{1, 31}}}, days;
  Int1 cnt{{S}};
  Int2 pos{{S, L}}, sec{{S, B}};
  Real2 size{{S, B}};

  DetectionNet() {
    test::SynthSetup sp = test::synthSetup(kNs, kNy, 11, 1952);
    sp.breaks = {{2, 21, 3, 1.0f, 0.0f}};
    const test::SynthNetwork net = test::makeSynthNetwork(sp);
    obs = test::synthAnomalies(net);
    hom = test::synthAnomalies(net, true);
    test::synthDifferences(obs, hom, kNs, test::twoOverlappingSections(kNs, 35, 25, kNy), nsec, sf, sl, ds);
    d = ds;
    x = obs;
    for (int s = 1; s <= kNs; ++s)
      for (int y = 1; y <= kNy; ++y)
        for (int m = 1; m <= 12; ++m)
          for (int dd = 1; dd <= 31; ++dd) saved(s, y, m, dd) = obs(s, y, m) + 0.001f * static_cast<float>(dd);
    days = saved;
    for (int m = 1; m <= 3; ++m) {
      q(2, 21, m) = 8;
      x(2, 21, m) = obs(2, 21, m) + 1.0f;
      for (int e = 1; e <= nsec(2); ++e) d(2, e, 21, m) = ds(2, e, 21, m) + 1.0f;
      for (int dd = 1; dd <= 31; ++dd) days(2, 21, m, dd) = kReplaced;
    }
    q(4, 33, 6) = 7;
    for (int dd = 1; dd <= 31; ++dd) days(4, 33, 6, dd) = kReplaced;
  }
  void runT(float penalty, int minSeg, int passCode) {
    homogfdt(kNs, cnt, cF1, cL1, pos, nsec, sf, sl, d, ds, obs, saved, x, days, DCK, q, size, sec, 24, 9, penalty,
             minSeg, passCode);
  }
};

// homogfdb finds, dates and reconciles exactly as the monthly pass and gives the days of the
// restored months back; a station-year at the leap February restores 29 days.
TEST(Homogfdb, MonthlyPassWithTheRestoredDays) {
  DetectionNet n;
  const auto& S = n.S;
  const auto& L = n.L;
  const auto& B = n.B;
  Int1 cntM({S});
  Int2 posM({S, L}), secM({S, B});
  Real2 sizeM({S, B});
  Real4 dM = n.d;
  Real3 xM = n.x;
  Int3 qM = n.q;
  const SeasonalTables tab = makeSeasonalTables();
  homogf3(n.kNs, cntM, n.cF1, n.cL1, posM, n.nsec, n.sf, n.sl, dM, n.ds, n.obs, xM, qM, sizeM, secM, tab.A12, 24, 9,
          2.236068f, 1.0f);
  homogfdb(n.kNs, n.cnt, n.cF1, n.cL1, n.pos, n.nsec, n.sf, n.sl, n.d, n.ds, n.obs, n.saved, n.x, n.days, n.DCK,
           n.q, n.size, n.sec, tab.A12, 24, 9, 2.236068f, 1.0f);
  ASSERT_EQ(n.cnt(2), 1);
  EXPECT_EQ(n.pos(2, 1), monthPos(21, 3));
  for (int s = 1; s <= n.kNs; ++s) {
    ASSERT_EQ(n.cnt(s), cntM(s));
    for (int j = 1; j <= n.cnt(s); ++j) {
      EXPECT_EQ(n.pos(s, j), posM(s, j));
      EXPECT_EQ(n.size(s, j), sizeM(s, j));
      EXPECT_EQ(n.sec(s, j), secM(s, j));
    }
  }
  EXPECT_TRUE(sameData(n.q, qM));
  EXPECT_TRUE(sameData(n.x, xM));
  EXPECT_TRUE(sameData(n.d, dM));
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(n.q(2, 21, m), 2);
    for (int dd = 1; dd <= 31; ++dd) {
      EXPECT_EQ(n.days(2, 21, m, dd), dd <= n.DCK(21, m) ? n.saved(2, 21, m, dd) : kReplaced) << m << " " << dd;
    }
  }
  EXPECT_EQ(n.DCK(21, 2), 29);
  EXPECT_EQ(n.q(4, 33, 6), 7);
  EXPECT_EQ(n.days(4, 33, 6, 1), kReplaced);
}

// homogfdt: the annual component with signed shifts; the first pass (pass code 1) reconciles
// months and days, the second (pass code 2, penalty 1.68, minimum segment parameter 10)
// leaves flags, months, days and difference series as they are.
TEST(Homogfdt, ReconcilesMonthsAndDaysOnlyInTheFirstPass) {
  struct Case { int passCode; float penalty; int minSeg; };
  for (const Case& c : {Case{1, 1.4f, 6}, Case{2, 1.68f, 10}}) {
    SCOPED_TRACE(c.passCode);
    DetectionNet n;
    const DetectionNet before;
    n.runT(c.penalty, c.minSeg, c.passCode);
    ASSERT_GE(n.cnt(2), 1);
    EXPECT_NEAR(n.size(2, 1), 1.0f, 0.25f);
    if (c.passCode == 1) {
      EXPECT_EQ(n.pos(2, 1), monthPos(21, 3));
      for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(n.q(2, 21, m), 2);
        EXPECT_EQ(n.x(2, 21, m), n.obs(2, 21, m));
        for (int dd = 1; dd <= n.DCK(21, m); ++dd) EXPECT_EQ(n.days(2, 21, m, dd), n.saved(2, 21, m, dd));
      }
      EXPECT_EQ(n.q(4, 33, 6), 7);
    } else {
      EXPECT_TRUE(sameData(n.q, before.q));
      EXPECT_TRUE(sameData(n.x, before.x));
      EXPECT_TRUE(sameData(n.days, before.days));
      EXPECT_TRUE(sameData(n.d, before.d));
    }
  }
  // Without a homogenized period a station is not examined (-1); a network with none at all
  // changes nothing else.
  DetectionNet n;
  const DetectionNet before;
  for (int s = 1; s <= n.kNs; ++s) n.cL1(s) = 0;
  n.runT(1.4f, 6, 1);
  for (int s = 1; s <= n.kNs; ++s) EXPECT_EQ(n.cnt(s), -1);
  EXPECT_TRUE(sameData(n.q, before.q));
  EXPECT_TRUE(sameData(n.days, before.days));
  EXPECT_TRUE(sameData(n.d, before.d));
}

}  // namespace
}  // namespace homog
