// Daily result files and list of breaks on a small hand-made network of three stations.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

std::string repeat(const std::string& field, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += field;
  return r;
}

std::vector<std::string> lines(const std::string& file) { return test::splitLines(test::readFile(file)); }

// Five network years 1999..2003 (2000 a leap year), of which network year 3 (2001) is not
// kept: K = 4. Station 1 has the station period 1999..2003 and the homogenized period on kept
// years 2..3 (network years 2..4, the dropped year included); station 2 has a station period
// but no homogenized period and was not examined; station 3 has no station period. Every
// anomaly is 0.5 and the climatology of month m is 10 + m; observed days carry code 4.
struct Fixture {
  static constexpr int NS = 3, NY = 5;
  RunSettings rs;
  DailyArrays a{NS, NY};

  Fixture() {
    a.Dh = a.dailyValues();  // the driver creates it at the first-stage assembly
    rs.network = "ABCDE";
    rs.ns = NS;
    rs.ny = NY;
    rs.firstYear = 1999;
    rs.baseYear = 1998;
    for (int i = 1; i <= 11; ++i) rs.item[i] = 1;
    rs.oneColumn = 1;
    const int kept[] = {0, 1, 2, 4, 5};
    for (int k = 1; k <= 4; ++k) a.KY(k) = kept[k];
    a.ND = makeDayCounts(NY, rs.baseYear);
    for (int s = 1; s <= NS; ++s) {
      a.names[static_cast<std::size_t>(s)] = std::string("Station ") + char('0' + s) + std::string(31, ' ');
      a.F1n(s) = s == 3 ? 0 : 1;
      a.L1n(s) = s == 3 ? 0 : 5;
      a.cF1(s) = s == 1 ? 2 : 1;
      a.cL1(s) = s == 1 ? 3 : 0;
      a.CNT(s) = -1;
      for (int m = 1; m <= 12; ++m) a.C(s, m) = 10.0f + static_cast<float>(m);
      for (int y = 1; y <= NY; ++y)
        for (int m = 1; m <= 12; ++m)
          for (int d = 1; d <= 31; ++d) {
            a.Dh(s, y, m, d) = 0.5f;
            a.DC(s, y, m, d) = s == 3 ? 0 : 4;
          }
    }
    a.CNT(1) = 1;
    a.PY(1, 1) = 2;
    a.PM(1, 1) = 7;
    a.PD(1, 1) = 15;
    a.R1(1, 1) = 0.61f;
    a.R2b(1, 1) = -0.2f;
    a.sdCNT(1) = 2;
    const int dates[2][6] = {{2, 3, 1, 3, 3, 20}, {4, 11, 30, 4, 12, 2}};
    for (int j = 1; j <= 2; ++j)
      for (int e = 1; e <= 6; ++e) a.sdDATE(1, j, e) = dates[j - 1][e - 1];
    a.sdSIZE(1, 1) = 1.3f;
    a.sdSIZE(1, 2) = kMissing;  // dated, not corrected
  }
  void write() {
    final3bd(NS, NY, a.KY, rs, a.F1n, a.L1n, a.cF1, a.cL1, a.CNT, a.PY, a.PM, a.PD, a.R1, &a.R2b, a.C, a.Dh, a.DC,
             a.sdCNT, a.sdDATE, a.sdSIZE, a.ND, a.names);
  }
};

const std::string kName1 = "Station 1" + std::string(31, ' ');

TEST(Final3bd, RecordLayoutsOfEveryFile) {
  test::TempDir dir;
  Fixture f;
  f.write();
  // u, v, g: one record per year and month with the days of the month (28, 29 or 31).
  for (const char* file : {"ABCDE01u.txt", "ABCDE01v.txt", "ABCDE01g.txt"}) {
    const auto u = lines(file);
    ASSERT_EQ(u.size(), 1u + 5u * 12u) << file;
    EXPECT_EQ(u[0], kName1);
    EXPECT_EQ(u[1], "1999  1" + repeat("   11.5", 31)) << file;
    EXPECT_EQ(u[2], "1999  2" + repeat("   12.5", 28)) << file;
    EXPECT_EQ(u[14], "2000  2" + repeat("   12.5", 29)) << file;
    EXPECT_EQ(u[4], "1999  4" + repeat("   14.5", 30)) << file;
  }
  // s, t, h: the monthly layout of the monthly programs.
  const std::string year = "  11.5   12.5   13.5   14.5   15.5   16.5   17.5   18.5   19.5   20.5   21.5   22.5";
  for (const char* file : {"ABCDE01s.txt", "ABCDE01t.txt", "ABCDE01h.txt"}) {
    const auto s = lines(file);
    ASSERT_EQ(s.size(), 6u) << file;
    EXPECT_EQ(s[2], "2000   " + year) << file;
  }
  // i through "(33I4)": observed days of the kept years of the homogenized period print 1,
  // those of the dropped year 2001 inside it and of the years outside it 4. j: the monthly
  // code through "(33I4)" with 13 integers.
  const auto i = lines("ABCDE01i.txt");
  EXPECT_EQ(i[13], "2000   1" + repeat("   1", 31));
  EXPECT_EQ(i[26], "2001   2" + repeat("   4", 28));
  EXPECT_EQ(i[1], "1999   1" + repeat("   4", 31));
  const auto j = lines("ABCDE01j.txt");
  EXPECT_EQ(j[1], "1999" + repeat("   4", 12));
  EXPECT_EQ(j[2], "2000" + repeat("   1", 12));
  EXPECT_EQ(lines("ABCDE03j.txt")[1], "1999" + repeat("   0", 12));
  // m and n: the network years 2000..2002 of the homogenized period, 2001 included.
  const auto m = lines("ABCDE01m.txt");
  ASSERT_EQ(m.size(), 1u + 3u * 12u);
  EXPECT_EQ(m[1], "2000  1   11.5");
  EXPECT_EQ(m[36], "2002 12   22.5");
  const auto n = lines("ABCDE01n.txt");
  ASSERT_EQ(n.size(), 1u + 366u + 365u + 365u);
  EXPECT_EQ(n[1], "2000  1  1   11.5");
  EXPECT_EQ(n[60], "2000  2 29   12.5");
  EXPECT_EQ(lines("ABCDE02m.txt"), std::vector<std::string>{"Station 2" + std::string(31, ' ')});
  EXPECT_EQ(lines("ABCDE02n.txt").size(), 1u);
}

TEST(Final3bd, ListOfBreaksWithDaysAndShortTermAnomalies) {
  test::TempDir dir;
  Fixture f;
  f.write();
  const std::vector<std::string> want = {
      "  1  1999-2003  2000-2002   1  2  " + kName1,
      "  1  2000  7 15   0.61  -0.20",
      "  1  2000  3  1  2002  3 20     1.3",
      "  2  2003 11 30  2003 12  2  -999.9",
      "",
      "  2  1999-2003     0-   0  -1  0  Station 2" + std::string(31, ' '),
      "",
      "  3     0-   0     0-   0  -1  0  Station 3" + std::string(31, ' '),
      ""};
  EXPECT_EQ(lines("ABCDEbrk.txt"), want);
  EXPECT_EQ(f.a.sdDATE(1, 1, 4), 2002);  // converted in the list itself
}

// Filled days (codes above 4) and missing days, with and without the completed series.
TEST(Final3bd, FilledAndMissingDays) {
  for (int completed = 0; completed <= 1; ++completed) {
    SCOPED_TRACE(completed);
    test::TempDir dir;
    Fixture f;
    f.rs.item[3] = f.rs.item[6] = completed;
    f.a.DC(1, 1, 3, 5) = 6;  // filled, outside the homogenized period
    f.a.Dh(1, 1, 3, 5) = 1.5f;
    for (int d = 1; d <= 7; ++d) f.a.DC(1, 2, 4, d) = 5;  // 7 filled days inside: month kept
    for (int d = 1; d <= 8; ++d) f.a.DC(1, 2, 5, d) = 5;  // 8: no value without gap filling
    f.a.Dh(1, 4, 6, 10) = kMissing;  // still missing inside the homogenized period
    f.a.DC(1, 4, 6, 10) = 9;
    f.a.Dh(1, 4, 7, 3) = -98.0f;  // -98 is missing too, as in the readers
    f.a.DC(1, 4, 7, 3) = 9;
    f.a.DC(2, 3, 1, 2) = 7;  // filled day of a station without homogenized period
    f.write();
    const auto u = lines("ABCDE01u.txt"), v = lines("ABCDE01v.txt"), i = lines("ABCDE01i.txt");
    EXPECT_EQ(u[3].substr(7 + 4 * 7, 7), " -999.9");
    EXPECT_EQ(v[3].substr(7 + 4 * 7, 7), " -999.9");
    EXPECT_EQ(i[3].substr(8 + 4 * 4, 4), completed ? "   6" : "   9");
    EXPECT_EQ(v[16].substr(7, 7), "   14.5");  // filled inside: shown in v
    EXPECT_EQ(u[16].substr(7, 7), " -999.9");
    const auto s = lines("ABCDE01s.txt"), t = lines("ABCDE01t.txt"), j = lines("ABCDE01j.txt");
    EXPECT_EQ(s[1].substr(20, 7), " -999.9");  // March 1999: a filled day outside
    EXPECT_EQ(t[1].substr(20, 7), " -999.9");
    EXPECT_EQ(s[2].substr(27, 7), "   14.5");  // April 2000: 7 filled days
    EXPECT_EQ(j[2].substr(16, 4), "   1");
    EXPECT_EQ(s[2].substr(34, 7), " -999.9");  // May 2000: 8 filled days
    EXPECT_EQ(t[2].substr(34, 7), "   15.5");
    EXPECT_EQ(j[2].substr(20, 4), "   5");
    // The missing day: -999.9 in every daily series, its month -999.9 in s, t and h.
    const int jun2002 = 1 + 3 * 12 + 5;
    EXPECT_EQ(v[jun2002].substr(7 + 9 * 7, 7), " -999.9");
    EXPECT_EQ(t[4].substr(41, 7), " -999.9");
    EXPECT_EQ(s[4].substr(41, 7), " -999.9");
    EXPECT_EQ(v[jun2002 + 1].substr(7 + 2 * 7, 7), " -999.9");
    EXPECT_EQ(t[4].substr(48, 7), " -999.9");
    if (completed) {
      const auto g = lines("ABCDE01g.txt"), h = lines("ABCDE01h.txt");
      EXPECT_EQ(g[3].substr(7 + 4 * 7, 7), "   14.5");
      EXPECT_EQ(g[jun2002].substr(7 + 9 * 7, 7), " -999.9");
      EXPECT_EQ(h[1].substr(20, 7), "   13.5");  // (30 x 13.5 + 14.5) / 31, to one decimal
      EXPECT_EQ(h[4].substr(41, 7), " -999.9");
    }
    const auto v2 = lines("ABCDE02v.txt"), t2 = lines("ABCDE02t.txt");
    EXPECT_EQ(v2[25].substr(7 + 7, 7), " -999.9");
    EXPECT_EQ(t2[3].substr(6, 7), " -999.9");
    EXPECT_EQ(lines("ABCDE02i.txt")[25].substr(8 + 4, 4), completed ? "   7" : "   9");
  }
}

TEST(Final3ud, OneSizePerBreakRecordOtherwiseTheFilesOfFinal3bd) {
  // Station 1 with a second break, after 31 January of kept year 3 (network year 4, 2002).
  auto run = [](bool oneSize) {
    test::TempDir dir;
    Fixture f;
    f.a.CNT(1) = 2;
    f.a.PY(1, 2) = 3;
    f.a.PM(1, 2) = 1;
    f.a.PD(1, 2) = 31;
    f.a.R1(1, 2) = -0.45f;
    f.a.R2b(1, 2) = 0.3f;
    if (oneSize) {
      final3ud(Fixture::NS, Fixture::NY, f.a.KY, f.rs, f.a.F1n, f.a.L1n, f.a.cF1, f.a.cL1, f.a.CNT, f.a.PY, f.a.PM,
               f.a.PD, f.a.R1, f.a.C, f.a.Dh, f.a.DC, f.a.sdCNT, f.a.sdDATE, f.a.sdSIZE, f.a.ND, f.a.names);
    } else {
      f.write();
    }
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      const std::string name = e.path().filename().string();
      files[name] = test::readFile(name);
    }
    return files;
  };
  auto one = run(true);
  const auto two = run(false);
  ASSERT_EQ(one.size(), two.size());
  const std::vector<std::string> breaks = {"  1  1999-2003  2000-2002   2  2  " + kName1, "  1  2000  7 15   0.61",
                                           "  2  2002  1 31  -0.45"};
  const auto brk = test::splitLines(one["ABCDEbrk.txt"]);
  ASSERT_GE(brk.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(brk.begin(), brk.begin() + 3), breaks);
  EXPECT_EQ(brk[3], "  1  2000  3  1  2002  3 20     1.3");
  const auto brk2 = test::splitLines(two.at("ABCDEbrk.txt"));
  EXPECT_EQ(brk2[2], "  2  2002  1 31  -0.45   0.30");
  ASSERT_EQ(brk.size(), brk2.size());
  for (std::size_t i = 3; i < brk.size(); ++i) EXPECT_EQ(brk[i], brk2[i]) << i;
  for (const auto& [name, text] : two) {
    if (name != "ABCDEbrk.txt") {
      EXPECT_EQ(one[name], text) << name;
    }
  }
}

TEST(Final3bd, OnlyRequestedFilesAndWriteError) {
  {
    test::TempDir dir;
    Fixture f;
    for (int i = 1; i <= 11; ++i) f.rs.item[i] = (i == 2 || i == 5 || i == 8 || i == 9) ? 1 : 0;
    f.rs.oneColumn = 0;
    f.write();
    for (const char* name : {"ABCDE01v.txt", "ABCDE01t.txt", "ABCDE01j.txt", "ABCDEbrk.txt"})
      EXPECT_TRUE(test::fileExists(name)) << name;
    for (const char* name : {"ABCDE01u.txt", "ABCDE01g.txt", "ABCDE01s.txt", "ABCDE01h.txt", "ABCDE01i.txt",
                             "ABCDE01m.txt", "ABCDE01n.txt"})
      EXPECT_FALSE(test::fileExists(name)) << name;
  }
  test::TempDir dir;
  Fixture f;
  std::filesystem::create_directory("ABCDE02v.txt");
  try {
    f.write();
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  I/O error in writing the results, series:  2");
  }
  EXPECT_EQ(lines("ABCDE01v.txt").size(), 61u);  // written before the stop
}

}  // namespace
}  // namespace homog
