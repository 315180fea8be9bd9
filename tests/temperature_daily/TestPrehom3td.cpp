// Daily pre-homogenization of talven3td (prehom3td with corrigud and intpt3d3u) on a generated
// daily network that went through prepar3ud: a step removed from the pre-corrected values,
// the days refilled by their flags, and the settings of the two passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

const std::string kNet = "PRETD";
constexpr int kNS = 6;
constexpr int kNY = 30;

// talven3td's method parameters: the detection penalty factor 1.4 is also the pre-detection one.
DailyParams oneComponentParams() {
  DailyParams mp;
  mp.detectPenalty = 1.4f;
  return mp;
}

// Station 3 steps by 1.5 from 1 January of year 16; station 2 has an outlier month.
struct Prepared {
  test::TempDir dir;
  test::SynthDailyNetwork net;
  DailyArrays a{kNS, kNY};
  DailyParams mp = oneComponentParams();
  Prepared() {
    test::SynthDailySpec spec = test::synthDailySpec(kNS, kNY, 303);
    spec.breaks = {{3, 16, 1, 1, 1.5f, 0.0f}};
    net = test::makeSynthDailyNetwork(spec);
    for (int d = 1; d <= 31; ++d) net.observed(2, 10, 7, d) += 6.0f;
    for (int d : {4, 5, 20}) net.observed(2, 10, 7, d) = kMissing;
    test::writeDailyFiles(net, kNet);
    a.ND = makeDayCounts(kNY, 1950);
    prepar3ud(kNS, kNY, a.K, a.KY, kNet, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Xr, a.Xc, a.Dr, a.Da, a.Xn, a.Dn, a.NSEC,
              a.SF, a.SL, a.MEM, a.Q, a.DQ, a.DC, a.C, mp, a.ND, a.NDk, a.names, 1950);
  }
};

float meanDifference(const Real3& X, int s, int r, int k1, int k2) {
  float sum = 0.0f;
  for (int k = k1; k <= k2; ++k)
    for (int m = 1; m <= 12; ++m) sum += X(s, k, m) - X(r, k, m);
  return sum / static_cast<float>(12 * (k2 - k1 + 1));
}

TEST(Prehom3td, RemovesAStepAndRefillsTheFlaggedDays) {
  Prepared p;
  DailyArrays& a = p.a;
  ASSERT_EQ(a.K, kNY);
  const Real3 Xr0 = a.Xr;
  // The daily arrays of talven3td: raw Dr, cleaned Dp, filled Da; months Xr, Xc (filled),
  // Xp (cleaned), Xref (pre-corrected).
  prehom3td(kNS, kNY, a.K, a.KY, a.F1, a.L1, a.cF1, a.cL1, a.IQ, a.Xr, a.Xc, a.Xp, a.Xref, a.Dr, a.Dp, a.Da, a.Q,
            a.DQ, a.stCNT, a.stPOS, a.stSIZE, a.stSEC, a.NSEC, a.SF, a.SL, a.MEM, a.NDk, a.IDX, a.R2s, p.mp,
            test::exampleAttab());

  const float raw = meanDifference(Xr0, 3, 1, 16, 30) - meanDifference(Xr0, 3, 1, 1, 15);
  const float pre = meanDifference(a.Xref, 3, 1, 16, 30) - meanDifference(a.Xref, 3, 1, 1, 15);
  EXPECT_NEAR(raw, 1.5f, 0.2f);
  EXPECT_NEAR(pre, 0.0f, 0.25f);

  // The outlier month stays flagged; its days are refilled in the cleaned days (flag 8), the
  // missing ones in the raw days too.
  EXPECT_EQ(a.Q(2, 10, 7), 8);
  for (int d = 1; d <= 31; ++d) {
    const bool missing = p.net.observed(2, 10, 7, d) < -98.0f;
    SCOPED_TRACE(d);
    EXPECT_EQ(a.DQ(2, 10, 7, d), missing ? 9 : 8);
    EXPECT_EQ(a.Dp(2, 10, 7, d), a.Da(2, 10, 7, d));
    EXPECT_NEAR(a.Dp(2, 10, 7, d), p.net.truth(2, 10, 7, d) - a.C(2, 7), 3.0f);
    if (missing) { EXPECT_EQ(a.Dr(2, 10, 7, d), a.Da(2, 10, 7, d)); }
  }
  // Cleaned days are the raw days wherever not flagged above 6, cleaned months their means;
  // slot 14 is never written.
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
      ASSERT_EQ(a.Xref(s, k, 14), 0.0f);
      ASSERT_EQ(a.Xc(s, k, 14), 0.0f);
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

TEST(Prehom3td, PassOneTimesTheFirstPassMultiplierThenThePlainSettings) {
  Prepared p;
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

}  // namespace
}  // namespace homog
