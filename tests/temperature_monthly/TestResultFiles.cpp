// Result files: s, t, h, j, m, the list of breaks, the anomaly files and the
// spatial-correlation file, on a small hand-made network of three stations.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/support.h"
#include "temperature_monthly/tm.h"

namespace homog {
namespace {

// Three stations, 12 network years of which year 6 is not kept (K = 11). Station 1 has its
// station period on kept years 1..11 and homogenized period 3..10; station 2 has a station
// period but no homogenized period; station 3 has no station period.
struct Fixture {
  RunSettings rs;
  MonthlyArrays a{3, 12};
  Fixture() {
    rs.network = "ABCDE";
    rs.ns = 3;
    rs.ny = 12;
    rs.firstYear = 1951;
    rs.baseYear = 1950;
    rs.outlierFiltering = 1;
    for (int i = 1; i <= 7; ++i) rs.item[i] = 1;
    rs.oneColumn = 1;
    a.K = 11;
    for (int k = 1; k <= 11; ++k) a.KY(k) = k < 6 ? k : k + 1;
    const int per[4][4] = {{0, 0, 0, 0}, {1, 11, 3, 10}, {1, 11, 0, 0}, {1, 0, 0, 0}};
    for (int s = 1; s <= 3; ++s) {
      a.F1(s) = per[s][0];
      a.L1(s) = per[s][1];
      a.F1n(s) = s == 3 ? 12 : a.KY(per[s][0]);
      a.L1n(s) = s == 3 ? 0 : a.KY(per[s][1]);
      a.cF1(s) = per[s][2] == 0 ? 11 : per[s][2];
      a.cL1(s) = per[s][3];
      a.CNT(s) = -1;
      a.names[static_cast<std::size_t>(s)] = std::string("Station ") + char('0' + s) + std::string(31, ' ');
      for (int m = 1; m <= 12; ++m) a.C(s, m) = 10.0f + m;
      for (int y = 1; y <= 12; ++y) {
        for (int m = 1; m <= 12; ++m) {
          a.Xh(s, y, m) = 0.5f;
          a.Xn(s, y, m) = 0.25f;
          const bool inPeriod = s < 3 && y >= a.F1n(s) && y <= a.L1n(s);
          a.Qn(s, y, m) = inPeriod ? 2 : 0;
        }
      }
      for (int k = 1; k <= 11; ++k)
        for (int m = 1; m <= 12; ++m) a.Q(s, k, m) = 2;
    }
    a.CNT(1) = 1;
    a.PY(1, 1) = 5;
    a.PM(1, 1) = 7;
    a.R1(1, 1) = 0.61f;
    a.R2b(1, 1) = -0.2f;
    a.CNT(2) = 0;
  }
  void write() {
    finalout3(3, 12, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT, a.cF1, a.cL1, a.PY, a.PM, a.R1, a.R2b, a.Xh, a.Q,
              a.Qn, a.C, a.names);
  }
};

std::vector<std::string> lines(const std::string& file) { return test::splitLines(test::readFile(file)); }

TEST(Finalout3, ObservedStationGivesEqualSeriesAndCodesByPeriod) {
  test::TempDir dir;
  Fixture f;
  f.write();
  const auto s = lines("ABCDE01s.txt"), t = lines("ABCDE01t.txt"), h = lines("ABCDE01h.txt");
  ASSERT_EQ(s.size(), 13u);
  EXPECT_EQ(s[0], "Station 1" + std::string(31, ' '));
  EXPECT_EQ(s, t);
  EXPECT_EQ(s, h);
  EXPECT_EQ(s[1], "1951     11.5   12.5   13.5   14.5   15.5   16.5   17.5   18.5   19.5   20.5   21.5   22.5");
  const auto j = lines("ABCDE01j.txt");
  EXPECT_EQ(j[1], "1951   2   2   2   2   2   2   2   2   2   2   2   2");  // station period, not homogenized
  EXPECT_EQ(j[3], "1953   1   1   1   1   1   1   1   1   1   1   1   1");  // kept year 3
  EXPECT_EQ(j[6], "1956   2   2   2   2   2   2   2   2   2   2   2   2");  // not a kept year
  EXPECT_EQ(j[12], "1962   2   2   2   2   2   2   2   2   2   2   2   2");
  EXPECT_EQ(lines("ABCDE03j.txt")[1], "1951   0   0   0   0   0   0   0   0   0   0   0   0");
  // One-column file: the network years of the homogenized period, non-kept year 6 included.
  const auto m = lines("ABCDE01m.txt");
  EXPECT_EQ(m.size(), 1u + 9u * 12u);
  EXPECT_EQ(m[1], "1953  1   11.5");
  EXPECT_EQ(lines("ABCDE02m.txt").size(), 1u);
}

TEST(Finalout3, FilledAndMissingMonths) {
  for (int completed = 0; completed <= 1; ++completed) {
    test::TempDir dir;
    Fixture f;
    f.rs.item[3] = completed;
    f.a.Qn(1, 1, 2) = 6;    // filled outside the homogenized period
    f.a.Qn(1, 4, 3) = 5;    // filled inside
    f.a.Xh(1, 7, 4) = -999.9f;  // still missing: stays missing in every series
    f.a.Qn(1, 7, 4) = 9;
    f.write();
    const auto s = lines("ABCDE01s.txt"), t = lines("ABCDE01t.txt"), j = lines("ABCDE01j.txt");
    EXPECT_EQ(s[1].substr(13, 7), " -999.9");
    EXPECT_EQ(t[1].substr(13, 7), " -999.9");
    EXPECT_EQ(s[4].substr(20, 7), " -999.9");
    EXPECT_EQ(t[4].substr(20, 7), "   13.5");
    EXPECT_EQ(t[7].substr(27, 7), " -999.9");
    EXPECT_EQ(j[1].substr(8, 4), completed ? "   6" : "   9");
    EXPECT_EQ(j[4].substr(12, 4), "   5");
    if (completed) {
      const auto h = lines("ABCDE01h.txt");
      EXPECT_EQ(h[1].substr(13, 7), "   12.5");
      EXPECT_EQ(h[7].substr(27, 7), " -999.9");
    }
  }
}

TEST(Finalout3, ListOfBreaksWithOutlierRecords) {
  test::TempDir dir;
  Fixture f;
  const int flags[] = {7, 7, 2, 7, 7, 7, 8};
  for (int m = 1; m <= 7; ++m) f.a.Q(1, 2, m) = flags[m - 1];
  f.a.Q(1, 11, 12) = 7;  // a run still open at the end of the station period
  f.write();
  const auto b = lines("ABCDEbrk.txt");
  const std::vector<std::string> want = {
      "  1  1951-1962  1953-1961   1  4  Station 1" + std::string(31, ' '),
      "  1  1955  7   0.61  -0.20",
      "  1  1952  1  2",
      "  2  1952  4  3",
      "  3  1952  7  1",
      "  4  1962 12  1",
      "",
      "  2  1951-1962     0-   0   0  0  Station 2" + std::string(31, ' '),
      "",
      "  3     0-   0     0-   0  -1  0  Station 3" + std::string(31, ' '),
      ""};
  EXPECT_EQ(b, want);
}

// The one-size form: the same files, and break records that stop after the annual shift.
TEST(Final3u, BreakRecordsCarryTheAnnualShiftOnly) {
  test::TempDir dir;
  Fixture f;
  f.a.CNT(1) = 2;
  f.a.PY(1, 1) = 1;
  f.a.PM(1, 1) = 7;
  f.a.R1(1, 1) = -0.35f;
  f.a.PY(1, 2) = 9;  // kept year 9 is network year 10
  f.a.PM(1, 2) = 12;
  f.a.R1(1, 2) = 1.004f;
  f.a.R2b(1, 1) = f.a.R2b(1, 2) = -0.2f;  // not a size of this form
  final3u(3, 12, f.a.KY, f.rs, f.a.F1, f.a.L1, f.a.F1n, f.a.L1n, f.a.CNT, f.a.cF1, f.a.cL1, f.a.PY, f.a.PM, f.a.R1,
          f.a.Xh, f.a.Q, f.a.Qn, f.a.C, f.a.names);
  const auto b = lines("ABCDEbrk.txt");
  ASSERT_GE(b.size(), 4u);
  EXPECT_EQ(b[0], "  1  1951-1962  1953-1961   2  0  Station 1" + std::string(31, ' '));
  EXPECT_EQ(b[1], "  1  1951  7  -0.35");
  EXPECT_EQ(b[2], "  2  1960 12   1.00");
  EXPECT_EQ(b[3], "");
  EXPECT_EQ(lines("ABCDE01t.txt")[1].substr(0, 13), "1951     11.5");
}

TEST(Finalout3, HeaderWithoutOutlierFilteringAndOnlyRequestedFiles) {
  test::TempDir dir;
  Fixture f;
  f.rs.outlierFiltering = 0;
  for (int i : {1, 3, 4}) f.rs.item[i] = 0;
  f.rs.oneColumn = 0;
  f.write();
  EXPECT_EQ(lines("ABCDEbrk.txt")[0], "  1  1951-1962  1953-1961   1  Station 1" + std::string(31, ' '));
  EXPECT_TRUE(test::fileExists("ABCDE02t.txt"));
  for (const char* name : {"ABCDE01s.txt", "ABCDE01h.txt", "ABCDE01j.txt", "ABCDE01m.txt"})
    EXPECT_FALSE(test::fileExists(name)) << name;
}

TEST(Finalout3, FatalStops) {
  {
    test::TempDir dir;
    Fixture f;
    f.rs.item[5] = 0;  // the outlier limit holds without the list of breaks too
    for (int k = 1; k <= 11; ++k)
      for (int m = 1; m <= 12; m += 2) f.a.Q(1, k, m) = 8;
    f.a.Q(1, 11, 2) = 8;  // 67 records: below the limit
    EXPECT_NO_THROW(f.write());
    Fixture g;
    g.rs.item[5] = 0;
    g.a.L1(1) = 0;
    EXPECT_NO_THROW(g.write());
  }
  {
    test::TempDir dir;
    Fixture f;
    // 12 x 11 = 132 single outliers plus 132 x ... : reach 301 with a longer period.
    MonthlyArrays big(1, 30);
    RunSettings rs = f.rs;
    rs.ns = 1;
    rs.ny = 30;
    big.K = 30;
    for (int k = 1; k <= 30; ++k) big.KY(k) = k;
    big.F1(1) = 1;
    big.L1(1) = 30;
    big.F1n(1) = 1;
    big.L1n(1) = 30;
    big.cL1(1) = 0;
    big.cF1(1) = 30;
    big.CNT(1) = -1;
    int n = 0;
    for (int k = 1; k <= 30; ++k)
      for (int m = 1; m <= 12; ++m) big.Q(1, k, m) = (++n <= 301) ? 8 : 2;
    try {
      finalout3(1, 30, big.KY, rs, big.F1, big.L1, big.F1n, big.L1n, big.CNT, big.cF1, big.cL1, big.PY, big.PM,
                big.R1, big.R2b, big.Xh, big.Q, big.Qn, big.C, big.names);
      FAIL() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, "  More than 300 outliers(?) in series:  1");
    }
    big.Q(1, 30, 12) = 2;
    big.Q(1, 26, 1) = 2;  // 300 records: allowed
    EXPECT_NO_THROW(finalout3(1, 30, big.KY, rs, big.F1, big.L1, big.F1n, big.L1n, big.CNT, big.cF1, big.cL1,
                              big.PY, big.PM, big.R1, big.R2b, big.Xh, big.Q, big.Qn, big.C, big.names));
  }
  {
    test::TempDir dir;
    Fixture f;
    std::filesystem::create_directory("ABCDE02t.txt");
    try {
      f.write();
      FAIL() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, "  I/O error in writing the results, series:  2");
    }
    EXPECT_EQ(lines("ABCDE01t.txt").size(), 13u);  // written before the stop
  }
}

TEST(AnomalyFiles, RawAndHomogenized) {
  test::TempDir dir;
  Fixture f;
  for (int m = 1; m <= 2; ++m) f.a.Qn(1, 3, m) = 9;  // 10 present months: their mean
  for (int m = 1; m <= 3; ++m) f.a.Qn(1, 4, m) = 9;  // 9: no annual value
  f.a.Xn(1, 3, 3) = 2.75f;
  f.a.Xh(1, 5, 1) = 6.5f;
  anomfile('b', f.rs, f.a.KY, f.a.cF1, f.a.cL1, f.a.names, f.a.Xn, &f.a.Qn);
  anomfile('f', f.rs, f.a.KY, f.a.cF1, f.a.cL1, f.a.names, f.a.Xh, nullptr);
  const auto b = lines("ABCDE01b.txt"), h = lines("ABCDE01f.txt");
  ASSERT_EQ(b.size(), 1u + 9u);  // network years 3..11 of the homogenized period
  EXPECT_EQ(b[1], "1953     0.50      0.2    0.2    2.8    0.2    0.2    0.2    0.2    0.2    0.2    0.2    0.2    0.2");
  EXPECT_EQ(b[2].substr(0, 13), "1954  -999.90");
  EXPECT_EQ(h[3].substr(0, 13), "1955     1.00");
  EXPECT_EQ(lines("ABCDE02b.txt").size(), 1u);
  EXPECT_TRUE(test::fileExists("ABCDE03f.txt"));
}

TEST(CorrelationFile, HeadersAndRoots) {
  test::TempDir dir;
  Fixture f;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) f.a.R2(i, j) = (i == j || i == 3 || j == 3) ? 0.0f : 0.81f;
  corrfile(f.rs, f.a.F1n, f.a.L1n, f.a.names, f.a.R2);
  const auto r = lines("ABCDEr1.dat");
  ASSERT_EQ(r.size(), 15u);
  EXPECT_EQ(r[0], "");
  EXPECT_EQ(r[1], " 1 1951-1962  Station 1" + std::string(31, ' '));
  EXPECT_EQ(r[2], " 1  0.000  Station 1" + std::string(31, ' '));
  EXPECT_EQ(r[3], " 2  0.900  Station 2" + std::string(31, ' '));
  EXPECT_EQ(r[11], " 3    0-   0  Station 3" + std::string(31, ' '));
}

}  // namespace
}  // namespace homog
