// Result files of talvep3d: final daily codes, monthly totals and codes from the days, the
// daily and monthly files, the one-column files and the list of breaks.
#include <gtest/gtest.h>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// Two stations, network years 1899..1901 (all kept; 1900 has a 28-day February); station 1
// homogenized over 1899-1900 with one break, station 2 without homogenized period. Every
// day holds 1.0 mm and code 2 unless a case sets it.
struct Writer {
  Writer()
      : KY({Dim{0, 3}}), F1({Dim{1, 2}}, 1), L1({Dim{1, 2}}, 3), F1n({Dim{1, 2}}, 1), L1n({Dim{1, 2}}, 3),
        cF1({Dim{1, 2}}), cL1({Dim{1, 2}}), cnt({Dim{1, 2}}), PY({Dim{1, 2}, Dim{0, 120}}),
        PM({Dim{1, 2}, Dim{0, 120}}), S1(Real2::ones(2, 120)), Dh(Real4::ones(2, 3, 12, 31)),
        Q(Int3::ones(2, 3, 12)), DC(Flag4::ones(2, 3, 12, 31)), ND(makeDayCounts(3, 1898)), names(3) {
    for (int k = 0; k <= 3; ++k) KY(k) = k;
    cF1(1) = 1;
    cL1(1) = 2;
    cF1(2) = 3;
    cL1(2) = 0;
    cnt(1) = 1;
    cnt(2) = -1;
    PY(1, 1) = 1;
    PM(1, 1) = 6;
    S1(1, 1) = 0.25f;
    for (int s = 1; s <= 2; ++s)
      for (int y = 1; y <= 3; ++y)
        for (int m = 1; m <= 12; ++m) {
          Q(s, y, m) = 2;
          for (int d = 1; d <= 31; ++d) {
            Dh(s, y, m, d) = 1.0f;
            DC(s, y, m, d) = 2;
          }
        }
    Q(1, 2, 9) = 8;
    names[1] = "Rain_one" + std::string(32, ' ');
    names[2] = "Rain_two" + std::string(32, ' ');
    rs.network = "RAINW";
    rs.baseYear = 1898;
    rs.outlierFiltering = 1;
    rs.oneColumn = 1;
    for (int i = 1; i <= 10; ++i) rs.item[i] = 1;
    // Station 1, January 1899: 7 filled days; March 1899: 8 filled days of codes 3..8;
    // April 1901 (outside): one filled day of 5.5 mm.
    for (int d = 1; d <= 7; ++d) DC(1, 1, 1, d) = 5;
    const int march[8] = {3, 4, 5, 6, 7, 8, 8, 4};
    for (int d = 1; d <= 8; ++d) DC(1, 1, 3, d) = march[d - 1];
    DC(1, 3, 4, 10) = 5;
    Dh(1, 3, 4, 10) = 5.5f;
  }
  void run() {
    finalupd(2, 3, KY, rs, F1, L1, F1n, L1n, cF1, cL1, cnt, PY, PM, S1, Dh, Q, DC, ND, names);
  }
  std::vector<std::string> lines(int s, const char* file) const {
    return test::splitLines(test::readFile(stationFileName("RAINW", s, file)));
  }
  Int1 KY, F1, L1, F1n, L1n, cF1, cL1, cnt;
  Int2 PY, PM;
  Real2 S1;
  Real4 Dh;
  Int3 Q;
  Flag4 DC;
  Int2 ND;
  std::vector<std::string> names;
  RunSettings rs;
};

// Field i (1-based) of a record of fixed width w after a lead of l characters.
std::string field(const std::string& rec, int lead, int w, int i) {
  return rec.substr(static_cast<std::size_t>(lead + (i - 1) * w), static_cast<std::size_t>(w));
}

TEST(Finalupd, MonthlyTotalsAndCodesFromTheDays) {
  test::TempDir dir;
  Writer w;
  w.run();
  // Records: name, then per year the yearly record; the daily files one record per month.
  const auto s = w.lines(1, "s.txt"), t = w.lines(1, "t.txt"), h = w.lines(1, "h.txt"), j = w.lines(1, "j.txt");
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(j[0].substr(0, 8), "Rain_one");
  struct Case {
    int y, m;
    const char *s, *t, *h, *j;
  };
  const Case cases[] = {
      {1, 1, "   31.0", "   31.0", "   31.0", "   1"},  // 7 filled days: code 1, totals everywhere
      {1, 3, " -999.9", "   31.0", "   31.0", "   3"},  // 8 filled days: the 8th highest code
      {1, 2, "   28.0", "   28.0", "   28.0", "   1"},
      {3, 4, " -999.9", " -999.9", "   34.5", "   2"},  // outside: one filled day
      {3, 5, "   31.0", "   31.0", "   31.0", "   2"},  // outside, observed: code 2 stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.y << " " << c.m);
    EXPECT_EQ(field(s[static_cast<std::size_t>(c.y)], 6, 7, c.m), c.s);
    EXPECT_EQ(field(t[static_cast<std::size_t>(c.y)], 6, 7, c.m), c.t);
    EXPECT_EQ(field(h[static_cast<std::size_t>(c.y)], 6, 7, c.m), c.h);
    EXPECT_EQ(field(j[static_cast<std::size_t>(c.y)], 4, 4, c.m), c.j);
  }
  EXPECT_EQ(j[1].size(), 52u);  // year and 12 codes
  // The outside filled day: u and v print -999.9, g the value; its code stays with a
  // completed series requested.
  const std::size_t apr1901 = 1 + 2 * 12 + 3;
  EXPECT_EQ(field(w.lines(1, "u.txt")[apr1901], 7, 7, 10), " -999.9");
  EXPECT_EQ(field(w.lines(1, "v.txt")[apr1901], 7, 7, 10), " -999.9");
  EXPECT_EQ(field(w.lines(1, "g.txt")[apr1901], 7, 7, 10), "    5.5");
  EXPECT_EQ(field(w.lines(1, "i.txt")[apr1901], 8, 4, 10), "   5");
  EXPECT_EQ(field(w.lines(1, "i.txt")[apr1901], 8, 4, 11), "   2");
  // Inside the homogenized period observed days become 1, filled ones keep their code.
  EXPECT_EQ(w.lines(1, "i.txt")[1].substr(0, 8 + 4 * 8), "1899   1   5   5   5   5   5   5   5   1");
  EXPECT_EQ(field(w.lines(1, "u.txt")[1], 7, 7, 1), " -999.9");
  EXPECT_EQ(field(w.lines(1, "u.txt")[1], 7, 7, 8), "    1.0");
  // February 1900 ends after day 28 in the daily and the code records.
  const std::size_t feb1900 = 1 + 12 + 1;
  EXPECT_EQ(w.lines(1, "v.txt")[feb1900].size(), 7u + 28u * 7u);
  EXPECT_EQ(w.lines(1, "i.txt")[feb1900].size(), 8u + 28u * 4u);
  // One-column files: the homogenized period only, station 2 the name alone.
  const auto m1 = w.lines(1, "m.txt"), n1 = w.lines(1, "n.txt");
  ASSERT_EQ(m1.size(), 1u + 24u);
  EXPECT_EQ(m1[1], "1899  1   3100");
  EXPECT_EQ(n1.size(), 1u + 365u + 365u);
  EXPECT_EQ(n1[1], "1899  1  1    1.0");
  EXPECT_EQ(w.lines(2, "m.txt").size(), 1u);
  EXPECT_EQ(w.lines(2, "n.txt").size(), 1u);
  // Station 2 has no homogenized period: no code becomes 1.
  EXPECT_EQ(field(w.lines(2, "i.txt")[1], 8, 4, 1), "   2");
  // List of breaks: one factor per break, the outlier of September 1900.
  const auto brk = test::splitLines(test::readFile("RAINWbrk.txt"));
  ASSERT_GE(brk.size(), 4u);
  EXPECT_EQ(brk[1], "  1  1899  6   1.28");
  EXPECT_EQ(brk[2], "  1  1900  9");
}

// The outside filled day keeps its code when either completed series (item 3 daily, item 6
// monthly) is requested, and is coded 9 only when neither is.
TEST(Finalupd, WithoutCompletedSeriesTheOutsideFilledDayIsCodedNine) {
  struct Case {
    int item3, item6;
    const char* code;
  };
  const Case cases[] = {{0, 0, "   9"}, {1, 0, "   5"}, {0, 1, "   5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.item3 << " " << c.item6);
    test::TempDir dir;
    Writer w;
    w.rs.item[3] = c.item3;
    w.rs.item[6] = c.item6;
    w.run();
    EXPECT_EQ(test::fileExists(stationFileName("RAINW", 1, "g.txt")), c.item3 == 1);
    EXPECT_EQ(test::fileExists(stationFileName("RAINW", 1, "h.txt")), c.item6 == 1);
    EXPECT_EQ(field(w.lines(1, "i.txt")[1 + 2 * 12 + 3], 8, 4, 10), c.code);
    EXPECT_EQ(field(w.lines(1, "j.txt")[3], 4, 4, 4), "   2");
  }
}

// The final correction leaves -999.9 for a day of a dropped year that is valid as read but
// not above -0.01 (here June 1899 of station 1, coded 2): the day is missing in every daily
// series and coded 9 in the i file, and its month is missing in s, t and h, never summed into
// a total; the month's code is still the 8th largest of its day codes.
TEST(Finalupd, ADayStillMissingIsNeverSummed) {
  test::TempDir dir;
  Writer w;
  w.Dh(1, 1, 6, 5) = kMissing;
  w.run();
  for (const char* file : {"s.txt", "t.txt", "h.txt"}) EXPECT_EQ(field(w.lines(1, file)[1], 6, 7, 6), " -999.9") << file;
  EXPECT_EQ(field(w.lines(1, "t.txt")[1], 6, 7, 7), "   31.0");
  EXPECT_EQ(field(w.lines(1, "j.txt")[1], 4, 4, 6), "   1");
  const std::size_t jun1899 = 1 + 5;
  for (const char* file : {"u.txt", "v.txt", "g.txt"}) {
    EXPECT_EQ(field(w.lines(1, file)[jun1899], 7, 7, 5), " -999.9") << file;
    EXPECT_EQ(field(w.lines(1, file)[jun1899], 7, 7, 6), "    1.0") << file;
  }
  EXPECT_EQ(w.lines(1, "m.txt")[6], "1899  6 -99900");
  EXPECT_EQ(field(w.lines(1, "i.txt")[jun1899], 8, 4, 5), "   9");
  EXPECT_EQ(field(w.lines(1, "i.txt")[jun1899], 8, 4, 6), "   1");
}

}  // namespace
}  // namespace homog
