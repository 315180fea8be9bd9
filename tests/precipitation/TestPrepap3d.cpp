// Daily precipitation reader and preparation: complete months and -0.1 days, kept years,
// station periods and climatology, file errors, the first daily ratio gap filling with the
// rescue of incomplete months, and the preparation with the outlier filter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

const std::string kNet = "RAIND";

// The preparation's (and the reader's) outputs for one run on the files in the current
// directory.
struct Prep {
  Prep(int ns, int ny, int firstYear)
      : NS(ns), NY(ny), base(firstYear - 1), KY({Dim{0, ny}}), F1({Dim{1, ns}}), L1({Dim{1, ns}}),
        F1n({Dim{1, ns}}), L1n({Dim{1, ns}}), IQ({Dim{1, ns}, Dim{1, ny}, Dim{1, ny}}), P(Real3::ones(ns, ny, 12)),
        Pr(Real3::ones(ns, ny, 12)), X(Real3::ones(ns, ny, 14)), Dk(Real4::ones(ns, ny, 12, 31)),
        Dn(Real4::ones(ns, ny, 12, 31)), Q(Int3::ones(ns, ny, 12)), DQk(Flag4::ones(ns, ny, 12, 31)),
        DQn(Flag4::ones(ns, ny, 12, 31)), ND(makeDayCounts(ny, base)), NDk(Int2::ones(ny, 12)),
        C(Real2::ones(ns, 12)), type(Int1::ones(12)), names(static_cast<std::size_t>(ns) + 1) {
    for (int m = 1; m <= 12; ++m) type(m) = 1;
  }
  void read() {
    elokep3d(NS, NY, K, KY, kNet, F1, L1, F1n, L1n, Pr, Dk, Dn, X, Q, DQk, DQn, C, ND, NDk, names, 9, base);
  }
  void prepare(int outliers) {
    prepap3d(NS, NY, K, KY, kNet, F1, L1, F1n, L1n, IQ, P, Dk, Dn, X, Q, DQk, DQn, ND, NDk, C, 1, type, 9, 0.4f,
             0.25f, 0.16f, names, base, outliers);
  }
  int NS, NY, base, K = 0;
  Int1 KY, F1, L1, F1n, L1n;
  Int3 IQ;
  Real3 P, Pr, X;
  Real4 Dk, Dn;
  Int3 Q;
  Flag4 DQk, DQn;
  Int2 ND, NDk;
  Real2 C;
  Int1 type;
  std::vector<std::string> names;
};

test::SynthPrecipDailyNetwork network(int ns, int ny, unsigned seed = 5) {
  return test::makeSynthPrecipDailyNetwork(test::synthPrecipDailySetup(ns, ny, seed));
}

std::string fileOf(int s) { return stationFileName(kNet, s, "d.txt"); }

float monthSum(const test::SynthPrecipDailyNetwork& net, int s, int y, int m) {
  float sum = 0.0f;
  for (int d = 1; d <= net.days.ND(y, m); ++d) sum = sum + net.days.observed(s, y, m, d);
  return sum;
}

TEST(Elokep3d, CompleteMonthsAreSummedAndADayOfMinusPointOneMakesAMonthIncomplete) {
  test::TempDir dir;
  auto net = network(5, 14);
  net.days.observed(2, 3, 5, 17) = -0.1f;  // invalid: the month is incomplete
  net.days.observed(2, 4, 5, 1) = 0.0f;    // a dry day is valid
  test::writeDailyFiles(net.days, kNet, 10);
  Prep r(5, 14, 1961);
  r.read();
  EXPECT_EQ(r.K, 14);
  EXPECT_EQ(r.names[1], std::string("Rain_01") + std::string(33, ' '));
  EXPECT_EQ(r.NDk(4, 2), 29);  // 1964
  EXPECT_EQ(r.F1(2), 1);
  EXPECT_EQ(r.L1(2), 14);
  EXPECT_EQ(r.Q(2, 3, 5), 9);
  EXPECT_FLOAT_EQ(r.Pr(2, 3, 5), kMissing);
  EXPECT_FLOAT_EQ(r.X(2, 3, 5), kMissing);
  EXPECT_EQ(r.DQn(2, 3, 5, 17), 9);
  EXPECT_EQ(r.DQk(2, 3, 5, 17), 9);
  EXPECT_EQ(r.DQk(2, 3, 5, 16), 2);  // valid days of an incomplete month inside the period
  EXPECT_EQ(r.DQn(2, 3, 5, 16), 0);  // the network axis keeps the reader's 0
  EXPECT_EQ(r.Q(2, 4, 5), 2);
  EXPECT_FLOAT_EQ(r.Pr(2, 4, 5), monthSum(net, 2, 4, 5));
  float sum = 0.0f;
  for (int y = 1; y <= 14; ++y) {
    if (y != 3) sum += precipTransform(monthSum(net, 2, y, 5));
  }
  EXPECT_FLOAT_EQ(r.C(2, 5), sum / 13.0f);
  EXPECT_FLOAT_EQ(r.X(2, 4, 5), precipTransform(monthSum(net, 2, 4, 5)) - r.C(2, 5));
  EXPECT_FLOAT_EQ(r.Dn(2, 3, 5, 17), -0.1f);
}

TEST(Elokep3d, KeptYearsCountCompleteMonthsAndAStationWithoutPeriodKeepsTheDefaults) {
  test::TempDir dir;
  auto net = network(4, 14);
  // Year 2: stations 3 and 4 have one missing day in 4 months each (8 complete months):
  // only 2 stations count, the year is dropped.
  for (int s = 3; s <= 4; ++s)
    for (int m = 1; m <= 4; ++m) net.days.observed(s, 2, m, 9) = kMissing;
  // Station 4 has only 9 years: no period.
  for (int y = 6; y <= 14; ++y)
    for (int m = 1; m <= 12; ++m) net.days.observed(4, y, m, 3) = kMissing;
  test::writeDailyFiles(net.days, kNet);
  Prep r(4, 14, 1961);
  r.read();
  EXPECT_EQ(r.K, 13);
  EXPECT_EQ(r.KY(2), 3);
  EXPECT_EQ(r.F1(4), 1);
  EXPECT_EQ(r.L1(4), 0);
  EXPECT_EQ(r.F1n(4), 14);
  EXPECT_EQ(r.L1n(4), 0);
  EXPECT_FLOAT_EQ(r.C(4, 7), 0.0f);
  EXPECT_EQ(r.Q(4, 1, 7), 0);
  EXPECT_EQ(r.DQk(4, 1, 7, 1), 0);
}

TEST(Elokep3d, FileErrorsStopWithTheirMessages) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> edit;
    const char* record;
  };
  // One record per month: line 1 + (y - 1) x 12 + m.
  auto line = [](int y, int m) { return static_cast<std::size_t>(1 + (y - 1) * 12 + (m - 1)); };
  const Case cases[] = {
      {"month out of sequence", [&](auto& l) { l[line(3, 5)].replace(4, 3, "  6"); },
       "  Error when the input file is readRAIND02d.txt 2 3"},
      {"wrong year", [&](auto& l) { l[line(1, 1)].replace(0, 4, "1950"); },
       "  Error when the input file is readRAIND02d.txt 2 1"},
      {"unreadable day", [&](auto& l) { l[line(4, 7)].replace(10, 4, "   x"); },
       "  Error when the input file is readRAIND02d.txt 2 4"},
      {"a value after the last December", [](auto& l) { l.push_back("  1.5"); },
       "  Longer file than expected, series : 2"},
      {"file ends inside year 8", [&](auto& l) { l.resize(line(8, 6)); }, "  Unexpected EOF in series:  2 8"},
      {"file ends after the name", [](auto& l) { l.resize(1); }, "  Unexpected EOF in series:  2 1"},
      {"empty file", [](auto& l) { l.clear(); }, "  Unexpected EOF in series:  2 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::writeDailyFiles(network(5, 12).days, kNet);
    std::vector<std::string> lines = test::splitLines(test::readFile(fileOf(2)));
    c.edit(lines);
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    test::writeFile(fileOf(2), text);
    Prep r(5, 12, 1961);
    try {
      r.read();
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, c.record);
    }
  }
}

TEST(Elokep3d, MissingFileStopsWithUnexpectedEofAndIsNotCreated) {
  test::TempDir dir;
  test::writeDailyFiles(network(5, 12).days, kNet);
  std::remove(fileOf(3).c_str());
  Prep r(5, 12, 1961);
  try {
    r.read();
    ADD_FAILURE() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  Unexpected EOF in series:  3 0");
  }
  EXPECT_FALSE(test::fileExists(fileOf(3)));
}

TEST(RatioCommonDays, AMonthEndsAtItsFirstUnusableDay) {
  Int2 ND = makeDayCounts(1, 1999);
  Flag4 F = Flag4::ones(2, 1, 12, 31);
  Real4 V = Real4::ones(2, 1, 12, 31);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) {
      F(1, 1, m, d) = F(2, 1, m, d) = 2;
      V(1, 1, m, d) = 1.0f;
      V(2, 1, m, d) = 3.0f;
    }
  for (int d = 3; d <= 31; ++d) F(2, 1, 1, d) = 9;  // neighbour invalid from day 3 of January
  F(1, 1, 2, 1) = 9;                                 // candidate's 1 February unusable
  const int neighbour[] = {2};
  std::vector<GapCommon> acc(3);
  commonDays(acc, neighbour, [](int) { return true; }, 1, V, 1, F, 1, ND, 1, 2, GapCommonForm::TwoSums);
  EXPECT_EQ(acc[2].c, 366 - 31 - 29 + 2);
  EXPECT_FLOAT_EQ(acc[2].a, 3.0f * acc[2].c);
  EXPECT_FLOAT_EQ(acc[2].b, 1.0f * acc[2].c);
}

// A network read and filled by intpt31pd with the ranking of the preparation.
struct Filled {
  explicit Filled(const test::SynthPrecipDailyNetwork& net) : r(net.setup.ns, net.setup.ny, net.setup.firstYear) {
    test::writeDailyFiles(net.days, kNet);
    r.read();
    const Dim S{1, r.NS};
    IDX = Int2({S, S});
    R2s = Real2({S, S});
    spatr3(r.NS, r.F1, r.L1, r.X, r.Q, 0.4f, IDX, R2s);
    intpt31pd(r.NS, r.K, r.KY, r.F1, r.L1, r.F1n, r.L1n, IDX, R2s, r.C, r.Pr, r.P, r.Dk, r.Dn, r.Q, r.DQk, r.DQn,
              r.ND, r.NDk);
  }
  Prep r;
  Int2 IDX;
  Real2 R2s;
};

TEST(Intpt31pd, IncompleteMonthsAreRescuedWithAtMostSevenMissingDaysCarryingAQuarter) {
  test::TempDir dir;
  auto net = network(6, 20, 9);
  auto& o = net.days.observed;
  // Station 3, year 5: July with 7 missing days, August with 8, September with 7 missing
  // days on which the neighbours are very wet while its valid days are dry.
  for (int d = 1; d <= 7; ++d) o(3, 5, 7, 2 * d) = kMissing;
  for (int d = 1; d <= 8; ++d) o(3, 5, 8, 2 * d) = kMissing;
  for (int d = 1; d <= 30; ++d) o(3, 5, 9, d) = 0.0f;
  for (int d = 1; d <= 7; ++d) {
    o(3, 5, 9, d) = kMissing;
    for (int s : {1, 2, 4, 5, 6}) o(s, 5, 9, d) = 80.0f;
  }
  Filled f(net);
  const Prep& r = f.r;
  for (int m : {7, 8, 9}) {
    SCOPED_TRACE(m);
    float sum = 0.0f;
    for (int d = 1; d <= r.NDk(5, m); ++d) sum = sum + r.Dk(3, 5, m, d);
    EXPECT_FLOAT_EQ(r.P(3, 5, m), sum);
    EXPECT_GE(r.Dk(3, 5, m, 2), 0.0f);  // the estimate replaced -999.9
    EXPECT_EQ(r.DQk(3, 5, m, 2), 9);   // the day flags stay
  }
  EXPECT_EQ(r.Q(3, 5, 7), 2);
  EXPECT_EQ(r.Q(3, 5, 8), 9);
  EXPECT_EQ(r.Q(3, 5, 9), 9);
  EXPECT_GT(r.P(3, 5, 9), 30.0f);
  // Observed days are not re-estimated.
  EXPECT_FLOAT_EQ(r.Dk(3, 5, 7, 1), o(3, 5, 7, 1));
  EXPECT_FLOAT_EQ(r.P(3, 5, 6), monthSum(net, 3, 5, 6));
}

TEST(Intpt31pd, ADayWithoutSupportGetsTheClimatologyOfTheMonthSpreadOverItsDays) {
  test::TempDir dir;
  auto net = network(5, 14, 21);
  for (int d = 1; d <= 3; ++d) net.days.observed(2, 6, 4, d) = kMissing;
  Filled f(net);
  Prep& r = f.r;
  // Station 2 refilled with a ranking in which only itself has a correlation.
  for (int rank = 1; rank <= r.NS; ++rank) {
    f.IDX(2, rank) = rank == 1 ? 2 : (rank <= 2 ? 1 : rank);
    f.R2s(2, rank) = rank == 1 ? 1.0f : 0.0f;
  }
  for (int d = 1; d <= 3; ++d) r.DQk(2, 6, 4, d) = 9;
  intpt31pd(r.NS, r.K, r.KY, r.F1, r.L1, r.F1n, r.L1n, f.IDX, f.R2s, r.C, r.Pr, r.P, r.Dk, r.Dn, r.Q, r.DQk, r.DQn,
            r.ND, r.NDk);
  EXPECT_FLOAT_EQ(r.Dk(2, 6, 4, 2), std::pow(2.71828f, r.C(2, 4) / 30.0f));
}

TEST(Prepap3d, OutlierMonthIsReplacedDayByDayAndTheSumsAreTheDaysTotals) {
  test::TempDir dir;
  auto setup = test::synthPrecipDailySetup(8, 25, 33);
  setup.missingDayRate = 0.01;
  auto net = test::makeSynthPrecipDailyNetwork(setup);
  // Station 4, July of year 12: every day ten times too wet.
  for (int d = 1; d <= 31; ++d) net.days.observed(4, 12, 7, d) = 10.0f * net.days.truth(4, 12, 7, d) + 5.0f;
  for (int d = 1; d <= 31; ++d) net.days.observed(4, 12, 7, d) = std::round(net.days.observed(4, 12, 7, d) * 10.0f) / 10.0f;
  test::writeDailyFiles(net.days, kNet);
  Prep r(8, 25, 1961);
  r.prepare(1);
  ASSERT_EQ(r.K, 25);
  EXPECT_EQ(r.Q(4, 12, 7), 8);
  float sum = 0.0f;
  for (int d = 1; d <= 31; ++d) {
    EXPECT_EQ(r.DQk(4, 12, 7, d), 8);
    sum = sum + r.Dk(4, 12, 7, d);
  }
  EXPECT_FLOAT_EQ(r.P(4, 12, 7), sum);
  EXPECT_LT(r.P(4, 12, 7), 0.5f * monthSum(net, 4, 12, 7));
  // Every month of every station period has a usable sum, and the log values follow them.
  for (int s = 1; s <= 8; ++s)
    for (int k = r.F1(s); k <= r.L1(s); ++k)
      for (int m = 1; m <= 12; ++m) {
        ASSERT_GE(r.P(s, k, m), 0.0f) << s << " " << k << " " << m;
        ASSERT_FLOAT_EQ(r.X(s, k, m), precipTransform(r.P(s, k, m)) - r.C(s, m));
      }
}

// The second neighbour ranking leaves out only the incomplete months: a complete month of
// valid days just above -0.1 (its sum far below -0.1) is ranked, a rescued month is not.
TEST(Prepap3d, TheSecondRankingLeavesOutOnlyIncompleteMonths) {
  test::TempDir dir;
  auto setup = test::synthPrecipDailySetup(6, 20, 17);
  setup.missingDayRate = 0.003;
  auto net = test::makeSynthPrecipDailyNetwork(setup);
  for (int d = 1; d <= 5; ++d) net.days.observed(2, 8, 3, 2 * d) = kMissing;  // rescued
  test::writeDailyFiles(net.days, kNet);
  // Station 3, July of year 5: every day -0.05 (valid), so the month is complete with a sum
  // of -1.55.
  std::string text = test::readFile(fileOf(3));
  const std::string record = test::dailyRecord(net.days, 3, 5, 7);
  const auto at = text.find(record);
  ASSERT_NE(at, std::string::npos);
  std::string dry = "1965  7";
  for (int d = 1; d <= 31; ++d) dry += " -0.05";
  text.replace(at, record.size(), dry);
  test::writeFile(fileOf(3), text);
  Prep got(6, 20, 1961);
  got.prepare(1);

  // The same steps with the ranking flags taken from the months' completeness.
  Prep want(6, 20, 1961);
  want.read();
  const Dim S{1, 6};
  Int2 IDX({S, S});
  Real2 R2s({S, S});
  spatr3(6, want.F1, want.L1, want.X, want.Q, 0.4f, IDX, R2s);
  intpt31pd(6, want.K, want.KY, want.F1, want.L1, want.F1n, want.L1n, IDX, R2s, want.C, want.Pr, want.P, want.Dk,
            want.Dn, want.Q, want.DQk, want.DQn, want.ND, want.NDk);
  ASSERT_EQ(want.KY(5), 5);
  ASSERT_EQ(want.KY(8), 8);
  ASSERT_EQ(want.Q(3, 5, 7), 2);
  ASSERT_EQ(want.Q(2, 8, 3), 2);
  Real3 Xr = want.X;
  precipOutlierFilter(6, 20, want.K, want.F1, want.L1, want.IQ, want.C, 1, want.P, want.X, want.Q, 9, 0.4f, 0.25f,
                      0.16f);
  Int3 Qr = want.Q;
  for (int s = 1; s <= 6; ++s)
    for (int k = 1; k <= want.K; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= want.NDk(k, m); ++d)
          if (net.days.observed(s, want.KY(k), m, d) <= -0.1f) Qr(s, k, m) = 9;
  spatr3(6, want.F1, want.L1, Xr, Qr, 0.4f, IDX, R2s);
  intpt31pd(6, want.K, want.KY, want.F1, want.L1, want.F1n, want.L1n, IDX, R2s, want.C, want.Pr, want.P, want.Dk,
            want.Dn, want.Q, want.DQk, want.DQn, want.ND, want.NDk);
  int filled = 0;
  for (int s = 1; s <= 6; ++s)
    for (int k = 1; k <= want.K; ++k)
      for (int m = 1; m <= 12; ++m) {
        ASSERT_EQ(got.P(s, k, m), want.P(s, k, m)) << s << " " << k << " " << m;
        for (int d = 1; d <= want.NDk(k, m); ++d) {
          ASSERT_EQ(got.Dk(s, k, m, d), want.Dk(s, k, m, d)) << s << " " << k << " " << m << " " << d;
          if (want.DQk(s, k, m, d) == 9) ++filled;
        }
      }
  EXPECT_GT(filled, 0);
}

}  // namespace
}  // namespace homog
