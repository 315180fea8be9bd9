// Result files of talvep3 on a small hand-made network: the series and confidence codes by
// period, the list of breaks with one or two factors, the outlier records, the one-column
// values, the stations without homogenized or station period and the outlier limit.
#include <gtest/gtest.h>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// Three stations, 12 network years of which year 6 is not kept (K = 11). Station 1 has its
// station period on kept years 1..11 and homogenized period 3..10 with one break; station 2
// a station period but no homogenized period; station 3 no station period.
struct Fixture {
  RunSettings rs;
  PrecipArrays a{3, 12};
  Fixture() {
    rs.network = "PRFIX";
    rs.ns = 3;
    rs.ny = 12;
    rs.firstYear = 1951;
    rs.baseYear = 1950;
    rs.outlierFiltering = 1;
    for (int i = 1; i <= 6; ++i) rs.item[i] = 1;
    rs.oneColumn = 1;
    a.K = 11;
    for (int k = 1; k <= 11; ++k) a.KY(k) = k < 6 ? k : k + 1;
    const int per[4][4] = {{0, 0, 0, 0}, {1, 11, 3, 10}, {1, 11, 0, 0}, {12, 0, 0, 0}};
    for (int s = 1; s <= 3; ++s) {
      a.F1(s) = per[s][0];
      a.L1(s) = per[s][1];
      a.F1n(s) = s == 3 ? 12 : a.KY(per[s][0]);
      a.L1n(s) = s == 3 ? 0 : a.KY(per[s][1]);
      a.hF1(s) = per[s][2] == 0 ? 12 : per[s][2];
      a.hL1(s) = per[s][3];
      a.names[static_cast<std::size_t>(s)] = std::string("Station ") + char('0' + s) + std::string(31, ' ');
      for (int y = 1; y <= 12; ++y) {
        for (int m = 1; m <= 12; ++m) {
          a.Ph(s, y, m) = 25.4f;
          a.Qn(s, y, m) = s < 3 && y >= a.F1n(s) && y <= a.L1n(s) ? 2 : 0;
        }
      }
      for (int k = 1; k <= 11; ++k)
        for (int m = 1; m <= 12; ++m) a.Q(s, k, m) = 2;
      a.CNT(s) = s == 1 ? 1 : -1;
    }
    a.PY1(1, 1) = 5;
    a.PM1(1, 1) = 7;
    a.S1(1, 1) = 0.2f;
    a.S2(1, 1) = 0.0f;
    // Filled months: inside (kept year 4, March) and outside (network year 1, May) the
    // homogenized period; a missing month at network year 11, June; an outlier at kept year 8.
    a.Qn(1, 4, 3) = 4;
    a.Qn(1, 1, 5) = 5;
    a.Ph(1, 11, 6) = -999.9f;
    a.Qn(1, 11, 6) = 9;
    a.Q(1, 8, 2) = 8;
  }
  void write(bool two) {
    if (two) {
      finalbp3(3, 12, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT, a.hF1, a.hL1, a.PY1, a.PM1, a.S1, a.S2, a.Ph, a.Q,
               a.Qn, a.names);
    } else {
      finalup3(3, 12, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT, a.hF1, a.hL1, a.PY1, a.PM1, a.S1, a.Ph, a.Q, a.Qn,
               a.names);
    }
  }
};

std::vector<std::string> lines(const std::string& file) { return test::splitLines(test::readFile(file)); }

TEST(Finalbp3, SeriesAndCodesByPeriod) {
  for (bool completed : {true, false}) {
    test::TempDir dir;
    Fixture f;
    f.rs.item[3] = completed ? 1 : 0;
    f.write(true);
    const auto s = lines("PRFIX01s.txt"), t = lines("PRFIX01t.txt"), j = lines("PRFIX01j.txt");
    EXPECT_EQ(s[0], "Station 1" + std::string(31, ' '));
    // Kept year 4 is network year 4: filled inside the homogenized period.
    EXPECT_EQ(s[4].substr(20, 7), " -999.9");
    EXPECT_EQ(t[4].substr(20, 7), "   25.4");
    EXPECT_EQ(j[4], "1954   1   1   4   1   1   1   1   1   1   1   1   1");
    // Network year 1 lies outside (homogenized years 3..11): filled May is dropped from t.
    EXPECT_EQ(s[1].substr(34, 7), " -999.9");
    EXPECT_EQ(t[1].substr(34, 7), " -999.9");
    EXPECT_EQ(j[1], completed ? "1951   2   2   2   2   5   2   2   2   2   2   2   2"
                              : "1951   2   2   2   2   9   2   2   2   2   2   2   2");
    EXPECT_EQ(j[6], "1956   2   2   2   2   2   2   2   2   2   2   2   2");  // not a kept year
    if (completed) {
      EXPECT_EQ(lines("PRFIX01h.txt")[1].substr(34, 7), "   25.4");
    }
  }
}

TEST(Finalbp3, ListOfBreaksInBothSeasonModes) {
  for (bool two : {true, false}) {
    test::TempDir dir;
    Fixture f;
    f.write(two);
    const auto b = lines("PRFIXbrk.txt");
    ASSERT_EQ(b.size(), 8u);
    EXPECT_EQ(b[0], "  1  1951-1962  1953-1961   1  1  Station 1" + std::string(31, ' '));
    EXPECT_EQ(b[1], two ? "  1  1955  7   1.22   1.00" : "  1  1955  7   1.22");
    EXPECT_EQ(b[2], "  1  1959  2");  // outlier record: kept year 8 is network year 9
    EXPECT_EQ(b[3], "");
    EXPECT_EQ(b[4], "  2  1951-1962     0-   0  -1  0  Station 2" + std::string(31, ' '));
    EXPECT_EQ(b[6], "  3     0-   0     0-   0  -1  0  Station 3" + std::string(31, ' '));
  }
  test::TempDir dir;
  Fixture f;
  f.rs.outlierFiltering = 0;
  f.write(true);
  const auto b = lines("PRFIXbrk.txt");
  EXPECT_EQ(b[0], "  1  1951-1962  1953-1961   1  Station 1" + std::string(31, ' '));
  EXPECT_EQ(b[2], "");
}

TEST(Finalbp3, OneColumnValuesAndStationsWithoutHomogenizedPeriod) {
  test::TempDir dir;
  Fixture f;
  f.write(true);
  const auto m = lines("PRFIX01m.txt");
  ASSERT_EQ(m.size(), 1u + 9 * 12);  // network years 3..11
  EXPECT_EQ(m[1], "1953  1   2500");
  EXPECT_EQ(m[1 + 8 * 12 + 5], "1961  6 -99900");
  EXPECT_EQ(lines("PRFIX02m.txt").size(), 1u);
  // Station 2 has no homogenized period: its filled months leave t.
  f.a.Qn(2, 7, 1) = 3;
  f.write(true);
  EXPECT_EQ(lines("PRFIX02t.txt")[7].substr(6, 7), " -999.9");
}

TEST(Finalbp3, MoreThanThreeHundredOutliersStop) {
  // One station observed over 30 kept years; 300 months flagged 8 are listed, 301 stop the
  // run even without the list of breaks.
  for (int outliers : {300, 301}) {
    test::TempDir dir;
    RunSettings rs;
    rs.network = "PROUT";
    rs.ns = 1;
    rs.ny = 30;
    rs.baseYear = 1900;
    rs.outlierFiltering = 1;
    rs.item[5] = outliers == 300 ? 1 : 0;
    PrecipArrays a{1, 30};
    a.K = 30;
    for (int k = 0; k <= 30; ++k) a.KY(k) = k;
    a.F1(1) = a.hF1(1) = 1;
    a.L1(1) = a.hL1(1) = 30;
    a.F1n(1) = 1;
    a.L1n(1) = 30;
    a.CNT(1) = 0;
    for (int k = 1; k <= 30; ++k)
      for (int m = 1; m <= 12; ++m) a.Q(1, k, m) = monthPos(k, m) <= outliers ? 8 : 2;
    auto write = [&] {
      finalup3(1, 30, a.KY, rs, a.F1, a.L1, a.F1n, a.L1n, a.CNT, a.hF1, a.hL1, a.PY1, a.PM1, a.S1, a.Ph, a.Q, a.Qn,
               a.names);
    };
    if (outliers == 300) {
      write();
      const auto b = lines("PROUTbrk.txt");
      EXPECT_EQ(b.size(), 302u);
      EXPECT_EQ(b[300], "300  1925 12");
    } else {
      try {
        write();
        FAIL() << "no stop";
      } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.record, "  More than 300 outliers(?) in series:  1");
      }
    }
  }
}

}  // namespace
}  // namespace homog
