// Season-set ANOVA of the precipitation programs, the significance cycles, the factor
// corrections of the final and the pre-homogenization stages, and the sub-network ANOVA.
#include <gtest/gtest.h>

#include <cmath>

#include "precipitation/pr.h"
#include "support/support.h"
#include "support/synthprecip.h"

namespace homog {
namespace {

// Log anomalies of a 60-year synthetic network (November to March snowy) with a break of
// the snowy months of station 3 after December of year 30, and the set lists of one break
// there (set 2) or of none.
struct SetAnova {
  SetAnova() {
    int mode = 0;
    type = test::synthMonthTypes(11, 3, mode);
    test::SynthPrecipSetup setup = test::snowySynthPrecipSetup(8, 60, 17);
    setup.breaks = {{3, 30, 12, 1.4f, true}};
    net = test::makeSynthPrecipNetwork(setup);
    X = test::synthPrecipLogValues(net, false, &type);
    const Dim S{1, 8};
    cF1 = Int1({S}, 1);
    cL1 = Int1({S}, 60);
    cnt = Int1({S});
    PY = Int2({S, Dim{0, kBreakSlots}});
    PM = PY;
    sec = Int2({S, Dim{1, kBreakSlots}}, 1);
    size = Real2({S, Dim{1, kBreakSlots}}, 9.0f);
    TL = Real3({S, Dim{1, 60}, Dim{1, 12}}, 7.0f);
  }
  // Lists of set `set`: no breaks but at station 3 in set 2 (after December of year 30).
  void lists(int set) {
    for (int s = 1; s <= 8; ++s) {
      cnt(s) = 0;
      PY(s, 0) = 0;
      PM(s, 0) = 12;
      PY(s, 1) = 60;
      PM(s, 1) = set == 1 ? 10 : 12;
    }
    if (set == 2) {
      cnt(3) = 1;
      PY(3, 1) = 30;
      PM(3, 1) = 12;
      PY(3, 2) = 60;
      PM(3, 2) = 12;
    }
  }
  test::SynthPrecipNetwork net;
  Int1 type;
  Real3 X;
  Int1 cF1, cL1, cnt;
  Int2 PY, PM, sec;
  Real2 size;
  Real3 TL;
};

TEST(Anovap, SizesTheBreakOfItsSetAndWritesOnlyItsMonths) {
  SetAnova a;
  a.lists(2);
  anovap(8, 60, 1, 60, a.cnt, a.cF1, a.cL1, a.PY, a.PM, a.X, a.type, 2, a.TL, a.size);
  EXPECT_NEAR(a.size(3, 1), std::log(1.4f), 0.08f);
  for (int m = 1; m <= 12; ++m) {
    for (int y : {1, 30, 31, 60}) {
      if (a.type(m) == 1) {
        EXPECT_EQ(a.TL(3, y, m), 7.0f) << y << " " << m;  // months of the other set untouched
      } else {
        // Before the break the correction brings the level up to the last segment's.
        EXPECT_FLOAT_EQ(a.TL(3, y, m), y <= 30 ? a.size(3, 1) : 0.0f) << y << " " << m;
      }
    }
  }
  // Set 1 holds no break: every station has one segment and corrections 0.
  a.lists(1);
  anovap(8, 60, 1, 60, a.cnt, a.cF1, a.cL1, a.PY, a.PM, a.X, a.type, 1, a.TL, a.size);
  for (int s = 1; s <= 8; ++s)
    for (int m = 4; m <= 10; ++m) EXPECT_EQ(a.TL(s, 20, m), 0.0f);
}

TEST(Anovap, CoherentPeriodOfNineYearsFitsNothing) {
  SetAnova a;
  a.lists(2);
  anovap(8, 60, 20, 28, a.cnt, a.cF1, a.cL1, a.PY, a.PM, a.X, a.type, 2, a.TL, a.size);
  EXPECT_EQ(a.TL(3, 5, 1), 0.0f);
  EXPECT_EQ(a.TL(3, 5, 6), 7.0f);
  EXPECT_EQ(a.size(3, 1), 9.0f);
}

// The ordinary set (April to October) of a station whose homogenized period starts at kept
// year 21, after the coherent period's start: its list starts in October of year 20 (December
// moved back to the set's last month), and the corrections of its set months reach back to
// kept year 1 by the early extension: z the April correction of year 21, V the 30-year mean
// (0 when the period spans 29 years or fewer), a 36-month ramp from V to z before year 21.
TEST(Anovap, LateStationOfTheOrdinarySetAndItsEarlyExtension) {
  struct Case {
    const char* name;
    int cL1;
    bool brk;  // the break after June of year 40 is listed
  };
  const Case cases[] = {
      {"30 years or more: V is the 30-year mean", 60, true},
      {"29 years: V = 0, the ramp alone", 49, true},
      {"no break: z = 0, nothing extended", 60, false},
  };
  int mode = 0;
  const Int1 type = test::synthMonthTypes(11, 3, mode);
  test::SynthPrecipSetup setup = test::snowySynthPrecipSetup(8, 60, 23);
  setup.breaks = {{5, 40, 6, 1.4f, false}};
  const Real3 X = test::synthPrecipLogValues(test::makeSynthPrecipNetwork(setup), false, &type);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Dim S{1, 8};
    Int1 cF1({S}, 1), cL1({S}, 60), cnt({S}, 0);
    Int2 PY({S, Dim{0, kBreakSlots}}), PM(PY);
    Real2 size({S, Dim{1, kBreakSlots}}, 9.0f);
    Real3 TL({S, Dim{1, 60}, Dim{1, 12}}, 7.0f);
    for (int s = 1; s <= 8; ++s) {
      PY(s, 0) = 0;
      PM(s, 0) = 12;
      PY(s, 1) = 60;
      PM(s, 1) = 10;
    }
    cF1(5) = 21;
    cL1(5) = c.cL1;
    PY(5, 0) = 20;
    PM(5, 0) = 10;
    int n = 0;
    if (c.brk) {
      PY(5, ++n) = 40;
      PM(5, n) = 6;
    }
    cnt(5) = n;
    PY(5, n + 1) = c.cL1;
    PM(5, n + 1) = 10;
    anovap(8, 60, 1, 60, cnt, cF1, cL1, PY, PM, X, type, 1, TL, size);

    const float z = TL(5, 21, 4);
    if (c.brk) {
      EXPECT_NEAR(size(5, 1), std::log(1.4f), 0.08f);
      EXPECT_FLOAT_EQ(z, size(5, 1));
      EXPECT_FLOAT_EQ(TL(5, 40, 6), z);
      EXPECT_EQ(TL(5, 40, 7), 0.0f);
    } else {
      EXPECT_EQ(z, 0.0f);
    }
    float V = 0.0f;
    if (c.cL1 - 21 > 28) {
      float sum = 0.0f;
      for (int y = 21; y <= 50; ++y)
        for (int m = 4; m <= 10; ++m) sum += TL(5, y, m);
      V = sum / 210.0f;
    }
    for (int y = 1; y <= 20; ++y)
      for (int m = 1; m <= 12; ++m) {
        float want = 7.0f;  // snowy months, Nov. and Dec. of year 20 included, are not the set's
        if (type(m) == 1) {
          const int i = 12 * (y - 18) + m;
          want = i < 1 ? V : (std::fabs(z) > std::fabs(V) ? z * i / 36.0f + V * (1.0f - i / 36.0f) : z);
        }
        EXPECT_NEAR(TL(5, y, m), want, 1e-5f) << y << " " << m;
      }
  }
}

TEST(SignificanceCycles, ThresholdIsStrictAndSegmentsRunBetweenEntries) {
  // Station 3's break between list entries, its homogenized period from the year after the
  // first entry to the last entry: A and B are the year distances, months / 12 included.
  struct Case {
    const char* what;
    int y0, m0, y1, m1, y2, m2;  // the entries before, at and after the break
    float A, B;
  };
  const Case cases[] = {
      {"a December break between December entries", 25, 12, 30, 12, 39, 12, 5.0f, 9.0f},
      {"a June break between December entries", 27, 12, 30, 6, 34, 12, 2.5f, 4.5f},
  };
  Real2 SD({Dim{1, 8}, Dim{1, kMaxSections}}, 0.1f);
  const SignificanceTable att = test::exampleAttab();
  Int1 idx({Dim{1, kMaxCandidates}});
  idx(1) = 7;
  Int2 keep({Dim{1, 8}, Dim{1, kBreakSlots}});
  Real2 val({Dim{1, 8}, Dim{1, kBreakSlots}});
  Real1 flat({Dim{1, kMaxCandidates}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetAnova a;
    a.lists(2);
    a.cF1(3) = c.y0 + 1;
    a.cL1(3) = c.y2;
    a.PY(3, 0) = c.y0;
    a.PM(3, 0) = c.m0;
    a.PY(3, 1) = c.y1;
    a.PM(3, 1) = c.m1;
    a.PY(3, 2) = c.y2;
    a.PM(3, 2) = c.m2;
    auto cycles = [&](float threshold) {
      SetAnova b = a;
      int ncand = 1;
      significanceCycles(8, 60, 1, 60, b.cF1, b.cL1, b.cnt, b.PY, b.PM, b.sec, b.X, b.type, 2, SD, att, threshold,
                         ncand, idx, keep, val, b.size, flat, b.TL);
      return b.cnt(3);
    };
    ASSERT_EQ(cycles(0.566f), 1);
    float expected = 0.0f;
    tproba(c.A, c.B, std::fabs(flat(1)), 0.1f, att, expected);
    const float v = val(3, 1);
    EXPECT_EQ(v, expected);
    EXPECT_EQ(keep(3, 2), 1);  // the list end closes a run
    EXPECT_EQ(cycles(v), 1);   // a value equal to the threshold is significant
    EXPECT_EQ(cycles(std::nextafter(v, 100.0f)), 0);
  }
}

// Kept years 1, 2, 4 of network years 1..5 (year 3 dropped, year 5 after the last kept year).
struct Axis {
  Axis() : KY({Dim{0, 5}}), type({Dim{1, 12}}, 1) {
    KY(1) = 1;
    KY(2) = 2;
    KY(3) = 4;
    for (int m : {1, 2, 3, 11, 12}) type(m) = 2;
  }
  Int1 KY, type;
};

TEST(Corrigp3, DroppedYearsTakeTheNextKeptYearsFirstMonthOfTheType) {
  Axis ax;
  const Dim S{1, 1}, Y{1, 5}, M{1, 12};
  Real3 P({S, Y, M}, 10.0f), Pn({S, Y, M}, 20.0f), Ph({S, Y, M}), TL({S, Y, M});
  for (int k = 1; k <= 3; ++k)
    for (int m = 1; m <= 12; ++m) TL(1, k, m) = 0.01f * static_cast<float>(10 * k + m);
  Pn(1, 3, 7) = -999.9f;
  corrigp3(1, 5, 3, ax.KY, ax.type, P, Pn, Ph, TL);
  EXPECT_FLOAT_EQ(Ph(1, 2, 6), 10.0f * precipFactor(TL(1, 2, 6)));
  EXPECT_FLOAT_EQ(Ph(1, 4, 6), 10.0f * precipFactor(TL(1, 3, 6)));
  EXPECT_FLOAT_EQ(Ph(1, 3, 3), 20.0f * precipFactor(TL(1, 3, 1)));   // March: January's factor
  EXPECT_FLOAT_EQ(Ph(1, 3, 6), 20.0f * precipFactor(TL(1, 3, 4)));   // June: April's factor
  EXPECT_FLOAT_EQ(Ph(1, 3, 12), 20.0f * precipFactor(TL(1, 3, 1)));
  EXPECT_LT(Ph(1, 3, 7), 0.0f);                                       // a missing value stays negative
  EXPECT_EQ(Ph(1, 5, 6), 20.0f);                                      // after the last kept year
}

TEST(Corrip3, TermsOfTheMonthsTypeAndDroppedYears) {
  Axis ax;
  const Dim S{1, 1}, Y{1, 5}, M{1, 12};
  Real3 P({S, Y, M}, 40.0f), PC({S, Y, M}), Pn({S, Y, M}, 50.0f), PCn({S, Y, M}), XP({S, Y, Dim{1, 14}});
  Real2 C({S, M}, 1.0f), T1({S, Y}), T2({S, Y});
  for (int k = 1; k <= 3; ++k) {
    T1(1, k) = 0.1f * static_cast<float>(k);
    T2(1, k) = -0.1f * static_cast<float>(k);
  }
  Pn(1, 3, 6) = -0.1f;
  Int1 F1({S}, 1), L1({S}, 3);
  corrip3(1, 5, 3, ax.KY, F1, L1, C, XP, P, PC, Pn, PCn, T1, &T2, &ax.type);
  EXPECT_FLOAT_EQ(PC(1, 2, 6), 40.0f * precipFactor(0.2f));
  EXPECT_FLOAT_EQ(PC(1, 2, 1), 40.0f * precipFactor(-0.2f));
  EXPECT_FLOAT_EQ(XP(1, 2, 1), precipTransform(PC(1, 2, 1)) - 1.0f);
  EXPECT_FLOAT_EQ(PCn(1, 4, 6), PC(1, 3, 6));
  EXPECT_FLOAT_EQ(PCn(1, 3, 7), 50.0f * precipFactor(0.3f));  // the next kept year's term
  EXPECT_FLOAT_EQ(PCn(1, 3, 2), 50.0f * precipFactor(-0.3f));
  EXPECT_EQ(PCn(1, 3, 6), -999.9f);                           // -0.1 or below in a dropped year
  EXPECT_EQ(PCn(1, 5, 6), 50.0f);
  corrip3u(1, 5, 3, ax.KY, F1, L1, C, XP, P, PC, Pn, PCn, T1);
  EXPECT_FLOAT_EQ(PC(1, 2, 1), 40.0f * precipFactor(0.2f));
}

TEST(Anovapy, EarlyExtensionToKeptYearOneNeedsThirtyYears) {
  // Member 1 starts at kept year 5 with a step of 0.5 after year 12; members 2 to 4 cover
  // kept years 1..50 without breaks.
  for (int span : {28, 29}) {
    const int n = 4, K = 50;
    const Dim R{1, n};
    Int1 cF1({R}, 1), cL1({R}, K), cnt({R}, 0);
    Int2 yl({R, Dim{0, kYearListSlots}});
    Real3 Xs({R, Dim{1, K}, Dim{13, 14}});
    test::SynthNormal rnd(3);
    for (int y = 1; y <= K; ++y) {
      const float common = 0.3f * static_cast<float>(rnd());
      for (int e = 1; e <= n; ++e) Xs(e, y, 13) = common + 0.02f * static_cast<float>(rnd()) + (e == 1 && y > 12 ? 0.5f : 0.0f);
    }
    cF1(1) = 5;
    cL1(1) = 5 + span;
    cnt(1) = 1;
    for (int e = 1; e <= n; ++e) {
      yl(e, 0) = cF1(e) - 1;
      yl(e, cnt(e) + 1) = cL1(e);
    }
    yl(1, 1) = 12;
    Real2 term({R, Dim{1, K}});
    anovapy(n, K, 1, K, cF1, cL1, cnt, yl, Xs, 13, term);
    EXPECT_NEAR(term(1, 5), 0.5f, 0.05f);
    float mean = 0.0f;
    for (int y = 5; y <= 34; ++y) mean += term(1, y);
    mean /= 30.0f;
    for (int y = 1; y <= 4; ++y) EXPECT_FLOAT_EQ(term(1, y), span == 29 ? mean : 0.0f) << span << " " << y;
  }
}

}  // namespace
}  // namespace homog
