// Day-precise break dating (daypont with its difference series relatjd).
#include <gtest/gtest.h>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

// Four stations of the generator over three kept years (1999..2001, 2000 a leap year), the
// daily values used as they are (the climatology cancels in the differences); station 1 is
// the candidate, stations 2..4 its references with weight 0.5.
struct DayNet {
  static constexpr int NS = 4, K = 3;
  Int2 DCk;
  Real4 days;
  Real2 CM{{Dim{1, NS}, Dim{1, NS}}};
  Int1 cF1{{Dim{1, NS}}, 1}, cL1{{Dim{1, NS}}, K};
  Int1 NB{{Dim{1, NS}}, -1}, NSEC{{Dim{1, NS}}, 1};
  Int2 BY{{Dim{1, NS}, Dim{0, kBreakSlots}}}, BM{{Dim{1, NS}, Dim{0, kBreakSlots}}},
      BD{{Dim{1, NS}, Dim{0, kBreakSlots}}, -7};
  Real2 BS{{Dim{1, NS}, Dim{1, kBreakSlots}}};
  Int2 SF{{Dim{1, NS}, Dim{1, kMaxSections}}, 1}, SL{{Dim{1, NS}, Dim{1, kMaxSections}}, K};

  // Station 1 gains `shift` from the day after (y, m, d) on. noisy: the days of station 1
  // before month nm of year ny (the start of a 12-month window) alternate by +-8.
  DayNet(int y, int m, int d, float shift, int ny = 0, int nm = 0) {
    test::SynthDailySetup setup = test::synthDailySetup(NS, K, 2024, 1999);
    setup.localSd = 0.2f;
    const Int2 ND = makeDayCounts(K, 1998);
    if (d == ND(y, m)) {
      d = 1;
      m = m == 12 ? 1 : m + 1;
      y = m == 1 ? y + 1 : y;
    } else {
      ++d;
    }
    setup.breaks = {{1, y, m, d, shift, 0.0f}};
    const test::SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
    DCk = net.ND;
    days = net.observed;
    for (int k = 1; k <= K; ++k)
      for (int mm = 1; mm <= 12; ++mm)
        for (int dd = 1; dd <= DCk(k, mm); ++dd)
          if (k < ny || (k == ny && mm < nm)) days(1, k, mm, dd) += dd % 2 == 0 ? 8.0f : -8.0f;
    for (int r = 2; r <= NS; ++r) CM(r, 1) = 0.5f;
  }
  // One break of station 1 at (y, m) with size bs; the list runs from the end of kept year 0
  // to (K, 12).
  void oneBreak(int y, int m, float bs) {
    NB(1) = 1;
    BY(1, 0) = 0;
    BM(1, 0) = 12;
    BY(1, 1) = y;
    BM(1, 1) = m;
    BS(1, 1) = bs;
    BY(1, 2) = K;
    BM(1, 2) = 12;
  }
  void run() { daypont(NS, cF1, cL1, NB, BY, BM, BD, BS, NSEC, SF, SL, days, days, DCk, CM, 44); }
};

TEST(Daypont, DatesLargeBreaksToTheDayAndKeepsOthersAtTheMonthEnd) {
  struct Case {
    const char* what;
    int y, m, d;  // true last day before the shift
    int by, bm;   // month list entry on input
    float bs;     // size on input
    int sf, sl;   // section of station 1
    int ey, em, ed;
  };
  const Case cases[] = {
      {"dated in the break month", 2, 3, 10, 2, 3, 2.0f, 1, 3, 2, 3, 10},
      {"dated into the month after", 2, 4, 5, 2, 3, 2.0f, 1, 3, 2, 4, 5},
      {"29 February is a day of the series", 2, 2, 29, 2, 2, 2.0f, 1, 3, 2, 2, 29},
      {"small size keeps the month", 2, 3, 10, 2, 3, 0.1f, 1, 3, 2, 3, 31},
      {"January of the section's first year", 2, 1, 20, 2, 1, 2.0f, 2, 3, 2, 1, 31},
      {"November of the section's last year", 2, 11, 20, 2, 11, 2.0f, 1, 2, 2, 11, 30},
      // The core runs over February..May (121 days): the split is searched in days 38..82,
      // so a shift after core day 20 is put at core day 38, 9 March.
      {"split limited to the search width", 2, 2, 20, 2, 3, 2.0f, 1, 3, 2, 3, 9},
  };
  for (const Case& c : cases) {
    DayNet net(c.y, c.m, c.d, 2.0f);
    net.oneBreak(c.by, c.bm, c.bs);
    net.SF(1, 1) = c.sf;
    net.SL(1, 1) = c.sl;
    net.run();
    EXPECT_EQ(net.BY(1, 1), c.ey) << c.what;
    EXPECT_EQ(net.BM(1, 1), c.em) << c.what;
    EXPECT_EQ(net.BD(1, 1), c.ed) << c.what;
    EXPECT_EQ(net.BD(1, 0), 31);
    EXPECT_EQ(net.BD(1, 2), 31);
    EXPECT_EQ(net.BD(2, 1), -7) << "stations without a list are skipped";
  }
}

TEST(Daypont, NextSectionDatesABreakAtTheEdgeOfTheFirst) {
  // January of section 1's first year is not dated by section 1; section 2 holds it inside.
  DayNet net(2, 1, 20, 2.0f);
  net.oneBreak(2, 1, 2.0f);
  net.NSEC(1) = 2;
  net.SF(1, 1) = 2;
  net.SL(1, 1) = 3;
  net.SF(1, 2) = 1;
  net.SL(1, 2) = 3;
  net.run();
  EXPECT_EQ(net.BM(1, 1), 1);
  EXPECT_EQ(net.BD(1, 1), 20);
}

TEST(Daypont, CoreAloneNearASectionStart) {
  // Noisy months before the core would make the 12-month window's deviation exceed the size;
  // a break in May of the section's first year is dated from the 4-month core alone.
  for (const int sf : {1, 2}) {
    DayNet net(2, 5, 12, 2.0f, 2, 4);
    net.oneBreak(2, 5, 2.0f);
    net.SF(1, 1) = sf;
    net.run();
    EXPECT_EQ(net.BD(1, 1), sf == 2 ? 12 : 31) << sf;
  }
}

TEST(Daypont, WithoutReferencesTheBreakKeepsItsMonth) {
  for (const int what : {0, 1}) {
    DayNet net(2, 3, 10, 2.0f);
    net.oneBreak(2, 3, 2.0f);
    if (what == 0) net.CM.fill(0.0f);
    if (what == 1) net.cF1.fill(2);  // no reference covers the window from October of year 1
    net.cF1(1) = 1;
    net.run();
    EXPECT_EQ(net.BM(1, 1), 3);
    EXPECT_EQ(net.BD(1, 1), 31);
  }
}

TEST(Relatjd, WeightedReferenceMeanPerDay) {
  DayNet net(1, 1, 1, 0.0f);  // no shift
  net.CM(2, 1) = 0.2f;
  net.CM(3, 1) = 0.005f;  // below 0.01: not a reference
  net.CM(4, 1) = 0.6f;
  Real1 series({Dim{1, 366}});
  int n = 0, nref = 0;
  relatjd(DayNet::NS, 1, net.cF1, net.cL1, net.CM, net.days, net.days, series, 12, 15, net.DCk, n, nref);
  EXPECT_EQ(nref, 2);
  ASSERT_EQ(n, 31 + 31 + 29 + 31);  // December of year 1 to March of year 2
  const float w = 0.2f + 0.6f;
  EXPECT_EQ(series(1), net.days(1, 1, 12, 1) - (0.2f * net.days(2, 1, 12, 1) + 0.6f * net.days(4, 1, 12, 1)) / w);
  EXPECT_EQ(series(n), net.days(1, 2, 3, 31) - (0.2f * net.days(2, 2, 3, 31) + 0.6f * net.days(4, 2, 3, 31)) / w);
}

}  // namespace
}  // namespace homog
