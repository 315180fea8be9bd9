// Daily pre-homogenization in both forms (prehom3bd with corrigad, prehom3td with corrigud
// and intpt3d3u) on a generated daily network that went through the daily preparation of its
// form: a step removed from the reference values, the terms applied to days as to months,
// the flag rules of months and days, and the settings of the two passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

const std::string kNet = "PREHD";
constexpr int kNS = 6;
constexpr int kNY = 30;

// Mean over the months of kept years k1..k2 of station s minus station r in X.
float meanDifference(const Real3& X, int s, int r, int k1, int k2) {
  float sum = 0.0f;
  for (int k = k1; k <= k2; ++k)
    for (int m = 1; m <= 12; ++m) sum += X(s, k, m) - X(r, k, m);
  return sum / static_cast<float>(12 * (k2 - k1 + 1));
}

// The network of both forms, prepared by prepar3bd (two components) or prepar3ud (one, with
// talven3td's detection penalty factor 1.4, also the pre-detection one): station 3 steps by
// 1.5 from 1 January of year 16, station 2 has an outlier month; in March of kept year 20
// station 4 then loses eight days, in April seven.
struct Prepared {
  test::TempDir dir;
  test::SynthDailyNetwork net;
  DailyArrays a{kNS, kNY};
  const SeasonalTables tab = makeSeasonalTables();
  DailyParams mp;
  explicit Prepared(bool twoComponents) {
    test::SynthDailySetup setup = test::synthDailySetup(kNS, kNY, 303);
    setup.breaks = {{3, 16, 1, 1, 1.5f, 0.0f}};
    net = test::makeSynthDailyNetwork(setup);
    for (int d = 1; d <= 31; ++d) net.observed(2, 10, 7, d) += 6.0f;
    for (int d : {4, 5, 20}) net.observed(2, 10, 7, d) = kMissing;
    test::writeDailyFiles(net, kNet);
    a.ND = makeDayCounts(kNY, 1950);
    a.AD = makeDailyShape(tab.A12);
    if (!twoComponents) mp.detectPenalty = 1.4f;
    prepar3bd(kNS, kNY, a.K, a.KY, kNet, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xr, a.Xc, a.Dr, a.Da, a.Xn, a.Dn, a.NSEC,
              a.SF, a.SL, a.MEM, a.Q, a.DQ, a.DC, a.C, twoComponents ? &tab : nullptr, mp, a.ND, a.NDk, a.names,
              1950);
    for (int d = 1; d <= 8; ++d) a.DQ(4, 20, 3, d) = 9;
    for (int d = 1; d <= 7; ++d) a.DQ(4, 20, 4, d) = 9;
  }
};

TEST(DailyPrehom, RemovesAStepAndKeepsMonthsAndDaysInStep) {
  for (bool two : {true, false}) {
    SCOPED_TRACE(two ? "prehom3bd" : "prehom3td");
    Prepared p(two);
    DailyArrays& a = p.a;
    ASSERT_EQ(a.K, kNY);
    ASSERT_EQ(a.Q(4, 20, 3), 2);
    const Real3 Xr0 = a.Xr;
    // Months Xr (raw), Xc (filled), Xp (pre-homogenized, cleaned), Xref (pre-corrected);
    // days Dr (raw), Dp (pre-homogenized, cleaned), Da (filled).
    if (two) {
      prehom3bd(kNS, kNY, a.K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IQ, a.Xr, a.Xc, a.Xp, a.Xref, a.Dr, a.Dp, a.Da,
                a.Q, a.DQ, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.NDk, a.IDX, a.R2s, p.tab,
                a.AD, p.mp, test::exampleAttab());
    } else {
      prehom3td(kNS, kNY, a.K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IQ, a.Xr, a.Xc, a.Xp, a.Xref, a.Dr, a.Dp, a.Da,
                a.Q, a.DQ, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.NDk, a.IDX, a.R2s, p.mp,
                test::exampleAttab());
    }

    // The step of station 3 against station 1 is gone from the reference values.
    const float raw = meanDifference(Xr0, 3, 1, 16, 30) - meanDifference(Xr0, 3, 1, 1, 15);
    const float pre = meanDifference(a.Xref, 3, 1, 16, 30) - meanDifference(a.Xref, 3, 1, 1, 15);
    EXPECT_NEAR(raw, 1.5f, 0.2f);
    EXPECT_NEAR(pre, 0.0f, 0.25f);

    // The outlier month stays flagged on month and days, its missing days keep 9; its days
    // are refilled in the pre-homogenized days as in the filled ones, the missing ones in
    // the raw days too.
    EXPECT_EQ(a.Q(2, 10, 7), 8);
    for (int d = 1; d <= 31; ++d) {
      const bool missing = p.net.observed(2, 10, 7, d) < -98.0f;
      SCOPED_TRACE(d);
      EXPECT_EQ(a.DQ(2, 10, 7, d), missing ? 9 : 8);
      EXPECT_EQ(a.Dp(2, 10, 7, d), a.Da(2, 10, 7, d));
      EXPECT_NEAR(a.Dp(2, 10, 7, d), p.net.truth(2, 10, 7, d) - a.C(2, 7), 3.0f);
      if (missing) { EXPECT_EQ(a.Dr(2, 10, 7, d), a.Da(2, 10, 7, d)); }
    }
    // More than 7 missing days make the month missing; 7 do not.
    EXPECT_EQ(a.Q(4, 20, 3), 9);
    EXPECT_EQ(a.Q(4, 20, 4), 2);

    // Pre-homogenized days: the reader's days where not flagged above 6, months their means.
    // The one-component form never writes slot 14.
    for (int s = 1; s <= kNS; ++s) {
      for (int k = a.cF1(s); k <= a.cL1(s); ++k) {
        for (int m = 1; m <= 12; ++m) {
          float sum = 0.0f;
          for (int d = 1; d <= a.NDk(k, m); ++d) {
            if (a.DQ(s, k, m, d) <= 6) { ASSERT_EQ(a.Dp(s, k, m, d), a.Dr(s, k, m, d)); }
            sum = sum + a.Dp(s, k, m, d);
          }
          ASSERT_EQ(a.Xp(s, k, m), sum / static_cast<float>(a.NDk(k, m)));
        }
        if (!two) {
          ASSERT_EQ(a.Xref(s, k, 14), 0.0f);
          ASSERT_EQ(a.Xc(s, k, 14), 0.0f);
        }
      }
    }
  }
}

// The one-component model recording the settings of each pass.
class RecordingModel : public OneComponentModel {
 public:
  using OneComponentModel::OneComponentModel;
  void size(PrehomSubnet& sub, const Real4& D, const PrehomPass& pp, const SignificanceTable& att,
            Real2* adj) const override {
    if (passes.empty() || passes.back().penalty != pp.penalty || passes.back().threshold[0] != pp.threshold[0]) {
      passes.push_back(pp);
    }
    OneComponentModel::size(sub, D, pp, att, adj);
  }
  void fill(int, int, const Int1&, const Int1&, const Int1&, Real3&, Real3&, Real3&, Real3&, const Int3&,
            const Int2&, const Real2&, const Real2*) const override {}
  mutable std::vector<PrehomPass> passes;
};

TEST(DailyPrehom, OneComponentPassOneTimesTheFirstPassMultiplierThenThePlainSettings) {
  Prepared p(false);
  DailyArrays& a = p.a;
  const RecordingModel model(p.mp);
  prehomPasses(model, kNS, kNY, a.K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IQ, a.Xr, a.Xc, a.Xp, a.Xref, a.Q, a.stCNT,
               a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.IDX, a.R2s, p.mp, 1, test::exampleAttab());
  ASSERT_EQ(model.passes.size(), 2u);
  EXPECT_EQ(model.passes[0].penalty, 1.4f * 1.4f);  // 1.96 in single precision
  // The reduction removes a break whose value is at or below the threshold: a value of
  // exactly 2.31 goes in pass 1, since 1.4 x 1.65 rounds to 2.31 itself.
  EXPECT_EQ(model.passes[0].threshold[0], 2.31f);
  EXPECT_EQ(model.passes[1].penalty, 1.4f);
  EXPECT_EQ(model.passes[1].threshold[0], 1.65f);
}

// corrigad: the months as corriga, the days of the station period by the daily shape (29
// February takes 28 February's), other years copied; corrigud the same with the annual term
// alone, slot 14 untouched.
TEST(Corrigad, AppliesTheTermsToMonthsAndDays) {
  for (bool two : {true, false}) {
    SCOPED_TRACE(two ? "corrigad" : "corrigud");
    const int NS = 1, K = 4;
    const Dim S{1, NS}, Y{1, K};
    Int1 F1({S}, 2), L1({S}, 3);
    Int2 DCK({Y, Dim{1, 12}}, 30);
    DCK(2, 2) = 29;
    Real3 XP({S, Y, Dim{1, 14}}, 1.0f), XW({S, Y, Dim{1, 14}}, 2.0f), XK({S, Y, Dim{1, 14}}, -1.0f), XC = XK;
    Real4 DW({S, Y, Dim{1, 12}, Dim{1, 31}}, 3.0f), DK({S, Y, Dim{1, 12}, Dim{1, 31}}, -1.0f);
    Real2 TA({S, Y}), TS({S, Y});
    for (int k = 1; k <= K; ++k) {
      TA(1, k) = 0.1f * k;
      TS(1, k) = two ? -0.5f * k : 0.0f;
    }
    const SeasonalTables tab = makeSeasonalTables();
    const Real1 AD = makeDailyShape(tab.A12);
    if (two) {
      corrigad(NS, K, F1, L1, XP, XW, XK, XC, DW, DK, TA, &TS, DCK, &tab.A12, &AD);
    } else {
      corrigud(NS, K, F1, L1, XP, XW, XK, XC, DW, DK, TA, DCK);
    }
    for (int k = 1; k <= K; ++k) {
      const bool in = k >= 2 && k <= 3;
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(XC(1, k, m), in ? 2.0f + TA(1, k) + tab.A12(m) * TS(1, k) : 2.0f);
        EXPECT_EQ(XK(1, k, m), in ? 1.0f + TA(1, k) + tab.A12(m) * TS(1, k) : -1.0f);
        for (int d = 1; d <= DCK(k, m); ++d) {
          EXPECT_EQ(DK(1, k, m, d), in ? 3.0f + TA(1, k) + AD(dayOfYear(m, d)) * TS(1, k) : 3.0f);
        }
        EXPECT_EQ(DK(1, k, m, 31), -1.0f);
      }
      EXPECT_EQ(XC(1, k, 13), in ? 2.0f + TA(1, k) : 2.0f);
      EXPECT_EQ(XC(1, k, 14), !two ? -1.0f : in ? 2.0f + TS(1, k) : 2.0f);
    }
    EXPECT_EQ(DK(1, 2, 2, 29), 3.0f + TA(1, 2) + AD(59) * TS(1, 2));
  }
}

}  // namespace
}  // namespace homog
