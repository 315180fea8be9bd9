// Daily gap fillings of the pre-homogenization (intpt3d3, intpt3d3u) and after the secondary
// detection (intpt3d4, intpt3d4u): which days are filled into which arrays, the estimate from an offset
// neighbour, the terms taken off with 29 February's shape, the monthly means rebuilt and the
// flags read.
#include <gtest/gtest.h>

#include <cmath>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

constexpr int kNS = 3;
constexpr int kNY = 16;  // from 1951: kept year 2 is 1952, a leap year
constexpr float kOffset = 0.5f;

// Every network year kept; all days flagged 2; station 2 = station 1 + 0.5 on the corrected
// days and station 1's only neighbour (station 3 ranks below 0.01). Distinct content in
// every daily and monthly array shows which of them a filling writes.
struct Fix {
  const Dim S{1, kNS}, Y{1, kNY}, M{1, 12}, D{1, 31};
  test::SynthDailyNetwork net = test::makeSynthDailyNetwork(test::synthDailySetup(kNS, kNY, 77));
  Int2 DCK = net.ND;
  Int1 KY{{Dim{0, kNY}}}, F{{S}, 1}, L{{S}, kNY};
  Int2 IDX{{S, S}};
  Real2 R2s{{S, S}};
  Real4 DR, DC, DO{{S, Y, M, D}, -5.0f}, DA;
  Real3 MR{{S, Y, Dim{1, 14}}, 1.0f}, MC{{S, Y, Dim{1, 14}}, 2.0f}, MO{{S, Y, Dim{1, 14}}, 3.0f},
      MA{{S, Y, Dim{1, 14}}, 4.0f};
  Flag4 FK{{S, Y, M, D}, 2};
  Real2 TA{{S, Y}}, TS{{S, Y}};
  Real3 TA3{{S, Y, M}}, TS3{{S, Y, M}};
  Real1 DS = makeDailyShape(makeSeasonalTables().A12);
  SeasonalTables tab = makeSeasonalTables();

  Fix() {
    for (int k = 1; k <= kNY; ++k) KY(k) = k;
    DC = net.observed;
    for (int y = 1; y <= kNY; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) DC(2, y, m, d) = DC(1, y, m, d) + kOffset;
    DR = DC;
    DA = DC;
    for (std::size_t i = 0; i < DR.size(); ++i) {
      DR.data()[i] += 10.0f;
      DA.data()[i] += 20.0f;
    }
    for (int s = 1; s <= kNS; ++s) {
      for (int r = 1; r <= kNS; ++r) {
        IDX(s, r) = r;
        R2s(s, r) = r == s ? 1.0f : 0.2f;
      }
      for (int k = 1; k <= kNY; ++k) {
        TA(s, k) = 0.3f + 0.01f * k;
        TS(s, k) = -0.8f;
        for (int m = 1; m <= 12; ++m) {
          TA3(s, k, m) = 0.1f * m;
          TS3(s, k, m) = 0.05f * k;
        }
      }
    }
    R2s(1, 2) = 0.8f;    // station 1 ranks itself, then 2; 3 lies below the 0.01 limit
    R2s(1, 3) = 0.005f;
  }
  void run3() {
    const SeasonalDayTerms seasonal{TS, DS, tab.B12, tab.SB};
    intpt3d3(kNS, kNY, KY, F, L, IDX, R2s, DR, DC, DO, DA, MR, MC, MO, MA, FK, DCK, TA, &seasonal);
  }
  void run4() { intpt3d4(kNS, KY, F, L, IDX, R2s, DC, DR, MR, FK, DCK, TA3, &TS3, &DS); }
  float monthMean(const Real4& A, int s, int k, int m) const {
    float sum = 0.0f;
    for (int d = 1; d <= DCK(k, m); ++d) sum = sum + A(s, k, m, d);
    return sum / static_cast<float>(DCK(k, m));
  }
};

TEST(Intpt3d3, FlagsDecideTheArraysAndTheMonthsFollowTheirDays) {
  Fix f;
  // Station 1, kept year 5: July 3 flagged 6, 4 flagged 7, 5 flagged 8, 6 flagged 9; 29
  // February of the leap kept year 2 flagged 9 and 1 March 7. Station 1's section span ends
  // at kept year 14.
  f.FK(1, 5, 7, 3) = 6;
  f.FK(1, 5, 7, 4) = 7;
  f.FK(1, 5, 7, 5) = 8;
  f.FK(1, 5, 7, 6) = 9;
  f.FK(1, 2, 2, 29) = 9;
  f.FK(1, 2, 3, 1) = 7;
  f.L(1) = 14;
  const Fix before = f;
  f.run3();
  for (int d = 3; d <= 6; ++d) {
    const int flag = f.FK(1, 5, 7, d);
    SCOPED_TRACE(flag);
    const float e = before.DC(2, 5, 7, d) - kOffset;
    EXPECT_NEAR(f.DC(1, 5, 7, d), e, 1e-4f);
    const float v = f.DC(1, 5, 7, d) - f.TA(1, 5) - f.DS(184 + d - 3) * f.TS(1, 5);
    EXPECT_EQ(f.DA(1, 5, 7, d), v);
    EXPECT_EQ(f.DO(1, 5, 7, d), flag > 6 ? v : before.DR(1, 5, 7, d));
    EXPECT_EQ(f.DR(1, 5, 7, d), flag == 9 ? v : before.DR(1, 5, 7, d));
  }
  // 29 February takes the shape of 28 February (day 59), 1 March day 60.
  EXPECT_EQ(f.DA(1, 2, 2, 29), f.DC(1, 2, 2, 29) - f.TA(1, 2) - f.DS(59) * f.TS(1, 2));
  EXPECT_EQ(f.DA(1, 2, 3, 1), f.DC(1, 2, 3, 1) - f.TA(1, 2) - f.DS(60) * f.TS(1, 2));
  // Unflagged days keep every array, DA included (no reset to the pass's values).
  EXPECT_EQ(f.DA(1, 5, 7, 7), before.DA(1, 5, 7, 7));
  EXPECT_EQ(f.DC(1, 5, 7, 7), before.DC(1, 5, 7, 7));
  // Span years: every month is the mean of its days, slots 13 and 14 recomputed.
  for (int k : {2, 5, 14}) {
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(f.MR(1, k, m), f.monthMean(f.DR, 1, k, m));
      EXPECT_EQ(f.MC(1, k, m), f.monthMean(f.DC, 1, k, m));
      EXPECT_EQ(f.MO(1, k, m), f.monthMean(f.DO, 1, k, m));
      EXPECT_EQ(f.MA(1, k, m), f.monthMean(f.DA, 1, k, m));
    }
    float a = 0.0f, b = 0.0f;
    for (int m = 1; m <= 12; ++m) {
      a = a + f.MA(1, k, m);
      b = b + f.tab.B12(m) * f.MA(1, k, m);
    }
    EXPECT_EQ(f.MA(1, k, 13), a / 12.0f);
    EXPECT_EQ(f.MA(1, k, 14), b / f.tab.SB);
    EXPECT_EQ(f.MO(1, k, 13), 3.0f);
  }
  // Years outside the span: MO and DO are copies of MR and DR, the rest untouched.
  for (int k : {15, 16}) {
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(f.MO(1, k, m), 1.0f);
      EXPECT_EQ(f.MR(1, k, m), 1.0f);
      EXPECT_EQ(f.MC(1, k, m), 2.0f);
      EXPECT_EQ(f.MA(1, k, m), 4.0f);
      for (int d = 1; d <= f.DCK(k, m); ++d) {
        ASSERT_EQ(f.DO(1, k, m, d), before.DR(1, k, m, d));
        ASSERT_EQ(f.DR(1, k, m, d), before.DR(1, k, m, d));
        ASSERT_EQ(f.DA(1, k, m, d), before.DA(1, k, m, d));
      }
    }
  }
  EXPECT_EQ(f.DO(1, 2, 2, 30), -5.0f);  // days beyond the month are not copied
}

// The one-component form of talven3td: the annual term alone comes off, slot 14 is not
// written, and the cleaned months outside the span are the filled months.
TEST(Intpt3d3u, RefillsByFlagWithTheAnnualTermOnly) {
  Fix f;
  struct Day { int d, flag; bool cleaned, raw; };
  const Day days[] = {{3, 6, false, false}, {4, 7, true, false}, {5, 8, true, false}, {6, 9, true, true}};
  for (const Day& e : days) f.FK(1, 5, 7, e.d) = e.flag;
  f.L(1) = 14;
  const Fix before = f;
  intpt3d3u(kNS, kNY, f.KY, f.F, f.L, f.IDX, f.R2s, f.DR, f.DC, f.DO, f.DA, f.MR, f.MC, f.MO, f.MA, f.FK, f.DCK,
            f.TA);
  for (const Day& e : days) {
    SCOPED_TRACE(e.flag);
    EXPECT_NEAR(f.DC(1, 5, 7, e.d), before.DC(2, 5, 7, e.d) - kOffset, 1e-4f);
    const float v = f.DC(1, 5, 7, e.d) - f.TA(1, 5);
    EXPECT_EQ(f.DA(1, 5, 7, e.d), v);
    EXPECT_EQ(f.DO(1, 5, 7, e.d), e.cleaned ? v : before.DR(1, 5, 7, e.d));
    EXPECT_EQ(f.DR(1, 5, 7, e.d), e.raw ? v : before.DR(1, 5, 7, e.d));
  }
  for (int k : {5, 14}) {
    float a = 0.0f;
    for (int m = 1; m <= 12; ++m) a = a + f.MA(1, k, m);
    EXPECT_EQ(f.MA(1, k, 13), a / 12.0f);
    EXPECT_EQ(f.MA(1, k, 14), 4.0f);
    EXPECT_EQ(f.MC(1, k, 14), 2.0f);
  }
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(f.MO(1, 15, m), 4.0f);
}

// intpt3d4 fills only days flagged 7 to 9 inside the homogenized period and reads a
// neighbour's short-term day (flag 6), which intpt3d3 does not use; its one-component form
// intpt3d4u takes off the annual term of the month alone.
TEST(Intpt3d4, FillsOutlierAndMissingDaysFromShortTermNeighbourDays) {
  for (const bool oneComponent : {false, true}) {
    SCOPED_TRACE(oneComponent ? "intpt3d4u" : "intpt3d4");
    Fix f;
    f.F(1) = 3;
    f.L(1) = 12;
    f.FK(1, 6, 4, 10) = 6;
    f.FK(1, 6, 4, 11) = 8;
    f.FK(1, 6, 4, 12) = 9;
    f.FK(2, 6, 4, 12) = 6;  // the neighbour's day is a short-term inhomogeneity
    f.FK(3, 6, 4, 12) = 9;
    f.FK(1, 2, 5, 5) = 9;   // before the homogenized period
    const Fix before = f;
    if (oneComponent) {
      intpt3d4u(kNS, f.KY, f.F, f.L, f.IDX, f.R2s, f.DC, f.DR, f.MR, f.FK, f.DCK, f.TA3);
    } else {
      f.run4();
    }
    EXPECT_EQ(f.DC(1, 6, 4, 10), before.DC(1, 6, 4, 10));
    EXPECT_EQ(f.DR(1, 6, 4, 10), before.DR(1, 6, 4, 10));
    for (int d : {11, 12}) {
      EXPECT_NEAR(f.DC(1, 6, 4, d), before.DC(2, 6, 4, d) - kOffset, 1e-4f);
      const float e = f.DC(1, 6, 4, d);
      EXPECT_EQ(f.DR(1, 6, 4, d),
                oneComponent ? e - f.TA3(1, 6, 4) : e - f.TA3(1, 6, 4) - f.DS(90 + d) * f.TS3(1, 6, 4));
    }
    EXPECT_EQ(f.DC(1, 2, 5, 5), before.DC(1, 2, 5, 5));
    EXPECT_EQ(f.DR(1, 2, 5, 5), before.DR(1, 2, 5, 5));
    // Months of the homogenized period are the means of the days, filled or not; none elsewhere.
    for (int k = 1; k <= kNY; ++k) {
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(f.MR(1, k, m), k >= 3 && k <= 12 ? f.monthMean(f.DR, 1, k, m) : 1.0f) << k << " " << m;
      }
      EXPECT_EQ(f.MR(1, k, 13), 1.0f);
    }
  }
  // intpt3d3 does not take the flag-6 day: no neighbour contributes, the estimate is 0.
  Fix g;
  g.FK(1, 6, 4, 12) = 9;
  g.FK(2, 6, 4, 12) = 6;
  g.FK(3, 6, 4, 12) = 9;
  g.run3();
  EXPECT_EQ(g.DC(1, 6, 4, 12), 0.0f);
}

}  // namespace
}  // namespace homog
