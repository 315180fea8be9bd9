// Tests of the common-day walk of the daily gap fillings: the walk of many neighbours at once
// sums every neighbour exactly as a walk of that pair alone (month ends, gaps, flag limits,
// both forms of sums), and the tiers built with the first step of all neighbours at once are
// the tiers of a neighbour-by-neighbour build.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/support.h"

namespace homog {
namespace {

// A generated daily network of 20 stations (more lanes than one vector block) and 8 years
// with scattered missing days and months; flags 2 for a value, 9 for a gap, and some days
// marked 4, 6 or 7 so that the limits 2, 4 and 6 end different months.
struct DailyFixture {
  DailyFixture() {
    test::SynthDailySetup setup = test::synthDailySetup(ns, ny, 41);
    setup.missingDayRate = 0.01;
    setup.missingMonthRate = 0.02;
    const test::SynthDailyNetwork net = test::makeSynthDailyNetwork(setup);
    ND = net.ND;
    V = net.observed;
    F = Flag4({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}, Dim{1, 31}}, 9);
    test::SynthNormal u(7);
    for (int s = 1; s <= ns; ++s) {
      for (int y = 1; y <= ny; ++y) {
        for (int m = 1; m <= 12; ++m) {
          for (int d = 1; d <= ND(y, m); ++d) {
            if (V(s, y, m, d) <= -98.0f) continue;
            const double r = u.uniform();
            F(s, y, m, d) = r < 0.005 ? 4 : r < 0.01 ? 6 : r < 0.015 ? 7 : 2;
          }
        }
      }
    }
  }
  // The walk of one pair, day by day: the definition the lanes must follow.
  void pairWalk(GapCommon& acc, int n, int s, int y, int limit, GapCommonForm form) const {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= ND(y, m); ++d) {
        if (F(n, y, m, d) > limit || F(s, y, m, d) > limit) break;
        acc.c = acc.c + 1;
        if (form == GapCommonForm::Difference) {
          acc.a = acc.a + V(n, y, m, d) - V(s, y, m, d);
        } else {
          acc.a = acc.a + V(n, y, m, d);
          acc.b = acc.b + V(s, y, m, d);
        }
      }
    }
  }

  static constexpr int ns = 20, ny = 8;
  Int2 ND;
  Real4 V;
  Flag4 F;
};

void expectSame(const GapCommon& got, const GapCommon& want, int n) {
  EXPECT_EQ(got.c, want.c) << "neighbour " << n;
  EXPECT_EQ(got.a, want.a) << "neighbour " << n;  // to the bit
  EXPECT_EQ(got.b, want.b) << "neighbour " << n;
}

TEST(CommonDays, AllNeighboursAtOnceSumAsEachPairAlone) {
  const DailyFixture f;
  const std::vector<int> all = [] {
    std::vector<int> v(DailyFixture::ns);
    std::iota(v.begin(), v.end(), 1);
    return v;
  }();
  const std::vector<int> scattered = {17, 3, 9, 12, 5};  // unordered, gaps between the lanes
  // Some neighbours do not take the first year; every neighbour takes the second.
  auto takeFirst = [](int n) { return n % 5 != 0; };
  auto takeAll = [](int) { return true; };
  for (const GapCommonForm form : {GapCommonForm::Difference, GapCommonForm::TwoSums}) {
    for (const int limit : {2, 4, 6}) {
      for (const int s : {1, 8, 20}) {
        for (const std::vector<int>* nbrs : {&all, &scattered}) {
          const int y = 2 + s % 5;
          std::vector<GapCommon> lanes(DailyFixture::ns + 1);
          commonDays(lanes, *nbrs, takeFirst, s, f.V, y, f.F, y, f.ND, y, limit, form);
          commonDays(lanes, *nbrs, takeAll, s, f.V, y + 1, f.F, y + 1, f.ND, y + 1, limit, form);
          SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(form) << ", limit " << limit
                                          << ", candidate " << s << ", " << nbrs->size() << " neighbours");
          for (const int n : *nbrs) {
            GapCommon want;
            if (takeFirst(n)) f.pairWalk(want, n, s, y, limit, form);
            f.pairWalk(want, n, s, y + 1, limit, form);
            expectSame(lanes[static_cast<std::size_t>(n)], want, n);
            // The same routine walking the neighbour alone.
            std::vector<GapCommon> alone(DailyFixture::ns + 1);
            const int one[] = {n};
            commonDays(alone, one, takeFirst, s, f.V, y, f.F, y, f.ND, y, limit, form);
            commonDays(alone, one, takeAll, s, f.V, y + 1, f.F, y + 1, f.ND, y + 1, limit, form);
            expectSame(alone[static_cast<std::size_t>(n)], want, n);
          }
        }
      }
    }
  }
}

TEST(CommonDays, AYearTheNeighbourDoesNotTakeLeavesItsCountsAlone) {
  const DailyFixture f;
  const int nbrs[] = {2, 3};
  std::vector<GapCommon> lanes(DailyFixture::ns + 1);
  lanes[2] = GapCommon{7, 1.5f, 0.0f};
  commonDays(lanes, nbrs, [](int n) { return n == 3; }, 1, f.V, 1, f.F, 1, f.ND, 1, 2, GapCommonForm::Difference);
  expectSame(lanes[2], GapCommon{7, 1.5f, 0.0f}, 2);
  EXPECT_GT(lanes[3].c, 0);
}

// Tiers of every station-year of the fixture with the windows of the first daily filling
// (6, 13, 200 on network years). Stations 4 and 11 keep only 11 and 7 days of each January,
// so as neighbours they are never admitted after the first step: they are walked on, into
// the end of window 6 or into window 13.
TEST(GapTiers, TheFirstStepOfAllNeighboursAtOnceGivesTheTiersOfEachAlone) {
  DailyFixture f;
  for (const int n : {4, 11}) {
    for (int y = 1; y <= DailyFixture::ny; ++y) {
      f.F(n, y, 1, n == 4 ? 12 : 8) = 9;
      for (int m = 2; m <= 12; ++m) f.F(n, y, m, 1) = 9;
    }
  }
  const int ns = DailyFixture::ns, ny = DailyFixture::ny;
  Int2 IDX({Dim{1, ns}, Dim{1, ns}});
  Real2 R2s({Dim{1, ns}, Dim{1, ns}});
  for (int s = 1; s <= ns; ++s) {
    for (int r = 1; r <= ns; ++r) {
      IDX(s, r) = (s + r * 7 - 8) % ns + 1;  // a permutation of the stations, s first
      R2s(s, r) = r < 18 ? 1.0f - 0.05f * static_cast<float>(r) : 0.005f;  // ranks 18.. not examined
    }
  }
  const std::vector<GapWindow> windows = {{6, 1.0f}, {13, 0.9f}, {200, 0.7f}};
  const GapAdmission adm{199, 50};
  int s = 0, y = 0;
  auto years = [&](int R, int v, const std::function<void(int z)>& add) {
    if (y - v + 1 >= 1) add(y - v + 1);
    if (v < R && y + v <= ny) add(y + v);
  };
  const GapStep lanes = [&](std::span<const int> nbrs, int R, int v, std::vector<GapCommon>& acc) {
    years(R, v, [&](int z) {
      commonDays(
          acc, nbrs, [](int) { return true; }, s, f.V, z, f.F, z, f.ND, z, 2, GapCommonForm::Difference);
    });
  };
  const GapStep pairs = gapStepEach([&](int n, int R, int v, GapCommon& acc) {
    years(R, v, [&](int z) { f.pairWalk(acc, n, s, z, 2, GapCommonForm::Difference); });
  });
  GapTiers got, want;
  int later = 0;  // neighbours admitted after a later step or window
  for (s = 1; s <= ns; ++s) {
    for (y = 1; y <= ny; ++y) {
      gapTiers(s, ns, IDX, R2s, windows, adm, lanes, got);
      gapTiers(s, ns, IDX, R2s, windows, adm, pairs, want);
      for (int t = 1; t <= 3; ++t) {
        ASSERT_EQ(got.tier[t].size(), want.tier[t].size()) << "station " << s << ", year " << y << ", tier " << t;
        for (std::size_t e = 0; e < got.tier[t].size(); ++e) {
          const GapEntry& g = got.tier[t][e];
          const GapEntry& w = want.tier[t][e];
          EXPECT_EQ(g.n, w.n);
          EXPECT_EQ(g.w, w.w);
          EXPECT_EQ(g.a, w.a);
          if (g.n == 4 || g.n == 11) ++later;
        }
      }
    }
  }
  EXPECT_GT(later, 0);
}

}  // namespace
}  // namespace homog
