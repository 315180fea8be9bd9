// First-stage network ANOVA with month-precise breaks (anova1e, anova2e) and the move of the
// first-stage daily values to the network axis (corri3be), on a synthetic network with known
// annual and seasonal steps whose days vary around their month.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/support.h"
#include "support/synthdiff.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

constexpr int kNS = 5;
constexpr int kNY = 40;
constexpr int kFirstYear = 1951;  // kept year 2 is the leap year 1952
constexpr float kSentinel = 77.0f;

// Every network year kept; homogenized periods PF..PL; one section per station over all years.
struct Net {
  SeasonalTables tab = makeSeasonalTables();
  Real1 AD = makeDailyShape(tab.A12);
  Int2 DCK = makeDayCounts(kNY, kFirstYear - 1);
  int PF = 1, PL = kNY;
  const Dim S{1, kNS}, Y{1, kNY}, L{0, kBreakSlots}, B{1, kBreakSlots};
  Int1 F0{{S}, 1}, FP{{S}}, LP{{S}}, count{{S}, 0}, NSEC{{S}, 1};
  Int2 PY{{S, L}}, PM{{S, L}}, SF{{S, Dim{1, kMaxSections}}, 1}, SL{{S, Dim{1, kMaxSections}}, kNY};
  Real3 X, Xc{{S, Y, Dim{1, 14}}, kSentinel}, T1{{S, Y, Dim{1, 12}}, kSentinel}, T2 = T1;
  Real4 DV{{S, Y, Dim{1, 12}, Dim{1, 31}}, kSentinel}, DVa = DV, DVc = DV;
  Real4 D{{S, Dim{1, 1}, Y, Dim{1, 14}}}, Da{{S, Dim{1, 1}, Y, Dim{1, 14}}, kSentinel}, Dc = Da;
  Real2 size{{S, B}, kSentinel};

  explicit Net(const std::vector<test::SynthBreak>& breaks, int pf = 1, int pl = kNY) : PF(pf), PL(pl) {
    test::SynthSetup setup = test::synthSetup(kNS, kNY, 515, kFirstYear);
    setup.localSd = 0.05f;
    setup.breaks = breaks;
    X = test::synthAnomalies(test::makeSynthNetwork(setup));
    for (int s = 1; s <= kNS; ++s) {
      FP(s) = PF;
      LP(s) = PL;
      PY(s, 0) = PF - 1;
      PM(s, 0) = 12;
      for (int y = 1; y <= kNY; ++y) {
        for (int m = 1; m <= 12; ++m) {
          for (int d = 1; d <= DCK(y, m); ++d) DV(s, y, m, d) = X(s, y, m) + 0.01f * static_cast<float>(d - 16);
        }
        for (int c = 1; c <= 14; ++c) D(s, 1, y, c) = 0.01f * static_cast<float>(s + y + c);
      }
    }
    for (const test::SynthBreak& b : breaks) {
      const int j = ++count(b.station);
      PY(b.station, j) = b.year;
      PM(b.station, j) = b.month;
    }
    for (int s = 1; s <= kNS; ++s) {
      PY(s, count(s) + 1) = PL;
      PM(s, count(s) + 1) = 12;
    }
  }
  void annual(int pass) {
    anova1e(kNS, kNY, PF, PL, F0, FP, LP, count, PY, PM, X, Xc, DV, DVa, NSEC, SF, SL, D, Da, T1, size, DCK, pass);
  }
  void seasonal(int pass) {
    anova2e(kNS, kNY, PF, PL, F0, FP, LP, count, PY, PM, Xc, DVa, DVc, NSEC, SF, SL, Da, Dc, T2, DCK, tab.A12, AD,
            tab.B12, tab.SB, pass);
  }
};

bool before(int y, int m, int by, int bm) { return y < by || (y == by && m <= bm); }

TEST(Anova1e, SizesTermsAndCorrectedValuesOfAnAnnualStep) {
  Net n({{2, 20, 6, 0.5f, 0.0f}});
  n.annual(1);
  EXPECT_NEAR(n.size(2, 1), 0.5f, 0.03f);  // after minus before
  EXPECT_EQ(n.size(2, 2), kSentinel);
  EXPECT_EQ(n.size(1, 1), kSentinel);      // stations without breaks have no sizes
  for (int s = 1; s <= kNS; ++s) {
    for (int y = 1; y <= kNY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(testing::Message() << s << " " << y << " " << m);
        const float t = n.T1(s, y, m);
        if (s == 2 && before(y, m, 20, 6)) {
          EXPECT_NEAR(t, 0.5f, 0.03f);  // brings the earlier segment up to the latest
        } else {
          EXPECT_EQ(t, 0.0f);
        }
        EXPECT_EQ(n.Xc(s, y, m), n.X(s, y, m) + t);
        for (int d = 1; d <= n.DCK(y, m); ++d) EXPECT_EQ(n.DVa(s, y, m, d), n.DV(s, y, m, d) + t);
        for (int d = n.DCK(y, m) + 1; d <= 31; ++d) EXPECT_EQ(n.DVa(s, y, m, d), kSentinel);
        EXPECT_EQ(n.Da(s, 1, y, m), n.D(s, 1, y, m) + t);
      }
      EXPECT_EQ(n.Xc(s, y, 13), kSentinel);
      EXPECT_EQ(n.Da(s, 1, y, 13), kSentinel);  // components 13 and 14 are never written
      EXPECT_EQ(n.Da(s, 1, y, 14), kSentinel);
    }
  }
  // Pass code 2: same terms, the corrected difference series keep every bit.
  Net p({{2, 20, 6, 0.5f, 0.0f}});
  p.Da.fill(-3.25f);
  const Real4 keep = p.Da;
  p.annual(2);
  EXPECT_EQ(p.T1(2, 1, 1), n.T1(2, 1, 1));
  for (std::size_t i = 0; i < keep.size(); ++i) ASSERT_EQ(p.Da.data()[i], keep.data()[i]);
}

TEST(Anova2e, SeasonalTermKeepsEveryYearsMean) {
  Net n({{3, 15, 9, 0.0f, 0.8f}});
  n.annual(1);
  n.seasonal(1);
  float gain = 0.0f;
  for (int m = 1; m <= 12; ++m) gain += n.tab.A12(m) * n.tab.B12(m);
  gain /= n.tab.SB;
  EXPECT_NEAR(n.T2(3, 5, 1), 0.8f * gain, 0.05f);
  EXPECT_EQ(n.T2(3, 30, 1), 0.0f);
  EXPECT_EQ(n.T2(1, 5, 1), 0.0f);
  for (int y = 1; y <= kNY; ++y) {
    // Days: shape(t) x term less the yearly mean, so the year's sum of corrections is 0.
    double sum = 0.0;
    int t = 0;
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= n.DCK(y, m); ++d) {
        if (!(m == 2 && d == 29)) ++t;
        sum += n.DVc(3, y, m, d) - n.DVa(3, y, m, d);
      }
    }
    EXPECT_EQ(t, 365);
    EXPECT_NEAR(sum, 0.0, 2e-4) << y;
    // Months of the difference series: A(m) x term less the 12-month mean.
    float mean = 0.0f;
    for (int m = 1; m <= 12; ++m) mean += n.tab.A12(m) * n.T2(3, y, m);
    mean /= 12.0f;
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(n.Dc(3, 1, y, m), n.Da(3, 1, y, m) + n.tab.A12(m) * n.T2(3, y, m) - mean);
  }
  // 29 February of the leap kept year 2 takes the shape of 28 February; 1 March is day 60.
  ASSERT_EQ(n.DCK(2, 2), 29);
  const float c28 = n.DVc(3, 2, 2, 28) - n.DVa(3, 2, 2, 28), c29 = n.DVc(3, 2, 2, 29) - n.DVa(3, 2, 2, 29);
  EXPECT_NEAR(c29, c28, 1e-6f);
  EXPECT_NE(n.T2(3, 2, 2), 0.0f);
  float ymean = 0.0f;
  {
    float s = 0.0f;
    int t = 0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= n.DCK(2, m); ++d) {
        if (!(m == 2 && d == 29)) ++t;
        s += n.AD(t) * n.T2(3, 2, m);
      }
    ymean = s / 366.0f;
  }
  EXPECT_EQ(n.DVc(3, 2, 3, 1), n.DVa(3, 2, 3, 1) + n.AD(60) * n.T2(3, 2, 3) - ymean);
  EXPECT_EQ(n.DVc(3, 2, 2, 29), n.DVa(3, 2, 2, 29) + n.AD(59) * n.T2(3, 2, 2) - ymean);

  // Pass code 2 leaves the corrected difference series as they were.
  Net p({{3, 15, 9, 0.0f, 0.8f}});
  p.annual(2);
  const Real4 keep = p.Dc;
  p.seasonal(2);
  for (std::size_t i = 0; i < keep.size(); ++i) ASSERT_EQ(p.Dc.data()[i], keep.data()[i]);
}

// A coherent period of 9 kept years: copies and zero terms, sizes and difference series untouched.
TEST(Anova1e, ShortCoherentPeriodOnlyCopies) {
  Net n({{2, 5, 6, 0.5f, 0.0f}}, 1, 9);
  n.annual(1);
  n.seasonal(1);
  for (int s = 1; s <= kNS; ++s) {
    for (int y = 1; y <= kNY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(n.T1(s, y, m), 0.0f);
        EXPECT_EQ(n.T2(s, y, m), 0.0f);
        EXPECT_EQ(n.Xc(s, y, m), n.X(s, y, m));
        for (int d = 1; d <= n.DCK(y, m); ++d) EXPECT_EQ(n.DVc(s, y, m, d), n.DV(s, y, m, d));
        EXPECT_EQ(n.Da(s, 1, y, m), kSentinel);
        EXPECT_EQ(n.Dc(s, 1, y, m), kSentinel);
      }
    }
  }
  EXPECT_EQ(n.size(2, 1), kSentinel);
}

// The extension reaches back to the station-period start, days included; earlier kept years
// keep term 0 and their copies.
TEST(Anova1e, EarlyYearsExtensionStopsAtTheStationPeriodStart) {
  Net n({{2, 20, 6, 0.5f, 0.0f}});
  n.FP(2) = 6;
  n.PY(2, 0) = 5;
  n.F0(2) = 4;
  n.annual(1);
  const float Q = n.T1(2, 6, 1);
  ASSERT_GT(std::fabs(Q), 0.1f);
  for (int m = 1; m <= 12; ++m) {
    for (int y = 1; y <= 3; ++y) {
      EXPECT_EQ(n.T1(2, y, m), 0.0f);
      EXPECT_EQ(n.Xc(2, y, m), n.X(2, y, m));
      EXPECT_EQ(n.DVa(2, y, m, 10), n.DV(2, y, m, 10));
    }
    for (int y = 4; y <= 5; ++y) {
      EXPECT_NE(n.T1(2, y, m), 0.0f);
      EXPECT_EQ(n.Xc(2, y, m), n.X(2, y, m) + n.T1(2, y, m));
      for (int d = 1; d <= n.DCK(y, m); ++d) EXPECT_EQ(n.DVa(2, y, m, d), n.DV(2, y, m, d) + n.T1(2, y, m));
    }
  }
  EXPECT_EQ(n.T1(2, 5, 12), Q);  // the blend reaches Q in the month before the period
  // The difference series were corrected before the extension: years 4 and 5 unchanged.
  EXPECT_EQ(n.Da(2, 1, 4, 3), n.D(2, 1, 4, 3));
}

TEST(Corri3be, KeptDroppedAndLateYears) {
  // 2 stations, 8 network years from 1951 (1952 and 1956 leap), kept years at 3, 4 and 7.
  const int NS = 2, NY = 8, K = 3;
  const Int2 ND = makeDayCounts(NY, 1950);
  const Real1 AD = makeDailyShape(makeSeasonalTables().A12);
  Int1 KY({Dim{0, NY}});
  KY(1) = 3;
  KY(2) = 4;
  KY(3) = 7;
  const Dim S{1, NS}, Y{1, NY}, M{1, 12}, DD{1, 31};
  Real4 DU({S, Y, M, DD}), DC = DU, DN = DU, Du({S, Y, M, DD}, kSentinel), Dh = Du;
  Real3 T1({S, Y, M}), T2 = T1;
  for (int s = 1; s <= NS; ++s)
    for (int y = 1; y <= NY; ++y)
      for (int m = 1; m <= 12; ++m) {
        T1(s, y, m) = 0.1f * y + 0.001f * m;  // January terms differ from the others
        T2(s, y, m) = 0.5f * s + y;
        for (int d = 1; d <= 31; ++d) {
          DU(s, y, m, d) = 100.0f * s + y + 0.01f * m + 0.0001f * d;
          DC(s, y, m, d) = -DU(s, y, m, d);
          DN(s, y, m, d) = 10.0f * s + y + 0.01f * m + 0.0001f * d;
        }
      }
  DN(1, 1, 3, 5) = kMissing;
  DN(1, 2, 4, 6) = -98.0f;  // not above -98: left as it is
  DN(2, 8, 5, 7) = kMissing;
  corri3be(NS, NY, K, KY, ND, DU, DC, DN, Du, Dh, T1, &T2, &AD);
  for (int s = 1; s <= NS; ++s) {
    for (int k = 1; k <= K; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= ND(KY(k), m); ++d) {
          EXPECT_EQ(Du(s, KY(k), m, d), DU(s, k, m, d));
          EXPECT_EQ(Dh(s, KY(k), m, d), DC(s, k, m, d));
        }
    // Dropped years 1, 2 (before the first kept year) take kept year 1's January terms, 5, 6
    // kept year 3's.
    for (auto [y, k] : {std::pair{1, 1}, {2, 1}, {5, 3}, {6, 3}}) {
      int t = 0;
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= ND(y, m); ++d) {
          if (!(m == 2 && d == 29)) ++t;
          const float raw = DN(s, y, m, d);
          EXPECT_EQ(Du(s, y, m, d), raw);
          EXPECT_EQ(Dh(s, y, m, d), raw > -98.0f ? raw + T1(s, k, 1) + AD(t) * T2(s, k, 1) : raw);
        }
    }
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= ND(8, m); ++d) {
        EXPECT_EQ(Du(s, 8, m, d), DN(s, 8, m, d));
        EXPECT_EQ(Dh(s, 8, m, d), DN(s, 8, m, d));
      }
    EXPECT_EQ(Dh(s, 1, 2, 29), kSentinel);  // no 29 February in 1951
  }
  EXPECT_EQ(Dh(1, 1, 3, 5), kMissing);
  EXPECT_EQ(Dh(2, 8, 5, 7), kMissing);
  EXPECT_EQ(Dh(1, 2, 4, 6), -98.0f);
  // 29 February of the dropped leap year 1952 uses the shape of 28 February.
  EXPECT_EQ(Dh(1, 2, 2, 29) - DN(1, 2, 2, 29), Dh(1, 2, 2, 28) - DN(1, 2, 2, 28));
}

}  // namespace
}  // namespace homog
