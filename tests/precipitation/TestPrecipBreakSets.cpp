// Precipitation detection and break sets: the split into season sets, the detection on
// season series (one and two), the candidate limit, the thinning of a set with its index
// list, the removal of insignificant breaks and the merged break list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "precipitation/pr.h"
#include "support/support.h"
#include "support/synthprecip.h"

namespace homog {
namespace {

TEST(Separp, SplitsDatedBreaksIntoSeasonSets) {
  int mode = 0;
  const Int1 type = test::synthMonthTypes(11, 3, mode);  // November to March snowy
  ASSERT_EQ(mode, 2);
  struct {
    int pos, set1, set2;
  } cases[] = {
      {monthPos(5, 6), monthPos(5, 6), monthPos(5, 3)},     // June: set 2 at March
      {monthPos(5, 1), monthPos(4, 10), monthPos(5, 1)},    // January: set 1 at October before
      {monthPos(5, 12), monthPos(5, 10), monthPos(5, 12)},  // December (a list end)
      {monthPos(5, 4), monthPos(5, 4), monthPos(5, 3)},
      {0, 0, 0},
  };
  Int1 cnt({Dim{1, 1}}, 3);
  Int2 pos({Dim{1, 1}, Dim{0, kBreakSlots}}), p1 = pos, p2 = pos;
  for (const auto& c : cases) {
    for (int j = 0; j <= 4; ++j) pos(1, j) = c.pos;
    separp(1, cnt, pos, p1, p2, type);
    EXPECT_EQ(p1(1, 2), c.set1) << c.pos;
    EXPECT_EQ(p2(1, 2), c.set2) << c.pos;
  }
}

// Difference series of a synthetic precipitation network against its true series: one
// section per station over all years, references all other stations.
struct Detection {
  Detection(const test::SynthPrecipSetup& setup, const Int1* type)
      : net(test::makeSynthPrecipNetwork(setup)), ns(setup.ns), ny(setup.ny), S{1, ns}, NSEC({S}),
        SF({S, Dim{1, kMaxSections}}), SL({S, Dim{1, kMaxSections}}), D({S, Dim{1, kMaxSections}, Dim{1, ny}, Dim{1, 14}}),
        cF1(Int1({S}, 1)), cL1(Int1({S}, ny)), cnt({S}), pos1({S, Dim{0, kBreakSlots}}), pos2(pos1),
        candSt({Dim{1, kMaxCandidates}}), candPos(candSt), idx1(candSt), idx2(candSt), size({S, Dim{1, kBreakSlots}}),
        sec({S, Dim{1, kBreakSlots}}) {
    std::vector<test::SynthSection> secs;
    for (int s = 1; s <= ns; ++s) secs.push_back({s, 1, ny, {}});
    test::synthDifferences(test::synthPrecipLogValues(net, false, type), test::synthPrecipLogValues(net, true, type),
                           ns, secs, NSEC, SF, SL, D);
  }
  void run(int mode, const Int1& type, float penalty) {
    homogfop(ns, cnt, cF1, cL1, pos1, pos2, candSt, candPos, idx1, idx2, ncand, NSEC, SF, SL, D, size, sec, mode, type,
             24, 9, 1.5f, penalty);
  }
  test::SynthPrecipNetwork net;
  int ns, ny;
  Dim S;
  Int1 NSEC;
  Int2 SF, SL;
  Real4 D;
  Int1 cF1, cL1, cnt;
  Int2 pos1, pos2;
  Int1 candSt, candPos, idx1, idx2;
  int ncand = -1;
  Real2 size;
  Int2 sec;
};

test::SynthPrecipSetup brokenSetup() {
  test::SynthPrecipSetup setup = test::snowySynthPrecipSetup(8, 60, 91);
  setup.breaks = {{3, 30, 6, 1.4f, false}, {6, 20, 12, 0.7f, false}};
  return setup;
}

// Whether station s's list (entries 1..count) holds a position within 12 months of p.
bool near(const Int2& pos, int count, int s, int p) {
  for (int j = 1; j <= count; ++j)
    if (std::abs(pos(s, j) - p) <= 12) return true;
  return false;
}

TEST(Homogfop, AnnualSeriesFindsAndDatesTheBreaks) {
  Int1 type({Dim{1, 12}}, 1);
  Detection d(brokenSetup(), nullptr);
  d.cL1(8) = 0;  // not examined
  d.run(1, type, 1.4f);
  EXPECT_EQ(d.ncand, 0);
  EXPECT_EQ(d.cnt(8), -1);
  EXPECT_TRUE(near(d.pos1, d.cnt(3), 3, monthPos(30, 6))) << d.cnt(3);
  EXPECT_TRUE(near(d.pos1, d.cnt(6), 6, monthPos(20, 12))) << d.cnt(6);
  for (int s : {1, 2, 4, 5, 7}) EXPECT_EQ(d.cnt(s), 0) << s;
  EXPECT_EQ(d.pos1(3, 0), 0);
  EXPECT_EQ(d.pos1(3, d.cnt(3) + 1), 60 * 12);
  EXPECT_GT(d.size(3, 1), 0.04f);  // squared shift of about ln 1.4
}

TEST(Homogfop, SeasonSeriesFillTheCandidateListAndBothSets) {
  int mode = 0;
  const Int1 type = test::synthMonthTypes(11, 3, mode);
  auto setup = brokenSetup();
  setup.breaks.push_back({5, 40, 12, 1.6f, true});  // snowy months only
  Detection d(setup, &type);
  d.run(2, type, 1.0f);
  EXPECT_TRUE(near(d.pos2, d.cnt(5), 5, monthPos(40, 12)));
  int k = 0;
  for (int s = 1; s <= d.ns; ++s) {
    for (int j = 1; j <= d.cnt(s); ++j) {
      ++k;
      EXPECT_EQ(d.candSt(k), s);
      EXPECT_EQ(d.idx1(k), k);
      EXPECT_EQ(d.idx2(k), k);
      // Each set holds a month of its own type at or before the candidate's month.
      const int p = d.candPos(k);
      EXPECT_EQ(type(monthOfPos(d.pos1(s, j))), 1);
      EXPECT_EQ(type(monthOfPos(d.pos2(s, j))), 2);
      EXPECT_TRUE(d.pos1(s, j) == p || d.pos2(s, j) == p);
      EXPECT_LE(std::max(d.pos1(s, j), d.pos2(s, j)), p);
    }
  }
  EXPECT_EQ(d.ncand, k);
  EXPECT_GE(k, 3);
}

TEST(Homogfop, WindowShorterThanSixYearsGivesNoBreak) {
  Int1 type({Dim{1, 12}}, 1);
  auto setup = brokenSetup();
  setup.breaks = {{3, 30, 12, 3.0f, false}};
  for (int years : {5, 6}) {
    Detection d(setup, nullptr);
    d.cF1(3) = 28;
    d.cL1(3) = 27 + years;
    d.run(1, type, 1.4f);
    EXPECT_EQ(d.cnt(3), years == 5 ? 0 : 1) << years;
  }
}

TEST(Homogfop, CandidateListStopsBeforeItsLimit) {
  // 99 stations whose season series alternate every 3 years: over 40 breaks each.
  const int ns = 99, ny = 200;
  const Dim S{1, ns};
  Int1 NSEC({S}, 1), cF1({S}, 1), cL1({S}, ny), cnt({S});
  Int2 SF({S, Dim{1, kMaxSections}}, 1), SL({S, Dim{1, kMaxSections}}, ny);
  Real4 D({S, Dim{1, 1}, Dim{1, ny}, Dim{1, 14}});
  test::SynthNormal rnd(5);
  for (int s = 1; s <= ns; ++s)
    for (int y = 1; y <= ny; ++y)
      for (int c = 1; c <= 14; ++c) D(s, 1, y, c) = (((y - 1) / 3) % 2 == 0 ? 1.0f : -1.0f) + 0.1f * float(rnd());
  Int2 pos1({S, Dim{0, kBreakSlots}}), pos2 = pos1, sec({S, Dim{1, kBreakSlots}});
  Int1 candSt({Dim{1, kMaxCandidates}}), candPos = candSt, idx1 = candSt, idx2 = candSt;
  Real2 size({S, Dim{1, kBreakSlots}});
  int mode = 0, ncand = 0;
  const Int1 type = test::synthMonthTypes(11, 3, mode);
  try {
    homogfop(ns, cnt, cF1, cL1, pos1, pos2, candSt, candPos, idx1, idx2, ncand, NSEC, SF, SL, D, size, sec, 2, type, 24,
             9, 1.0f, 1.0f);
    FAIL() << "no stop: " << ncand;
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  The total number of breaks is too high (?)");
  }
}

// Set lists of the thinning: station rows with month positions (list ends included).
struct SetLists {
  explicit SetLists(int n)
      : ns(n), S{1, n}, cF1({S}, 1), cL1({S}, 20), cntIn({S}), cntOut({S}), pos({S, Dim{0, kBreakSlots}}), py(pos), pm(pos),
        size({S, Dim{1, kBreakSlots}}, 1.0f), secIn({S, Dim{1, kBreakSlots}}), secOut(secIn), idx({Dim{1, kMaxCandidates}}) {}
  // Station s with breaks at the given positions (section of break j = j).
  void station(int s, std::vector<int> p) {
    cntIn(s) = static_cast<int>(p.size());
    pos(s, 0) = (cF1(s) - 1) * 12;
    for (int j = 1; j <= cntIn(s); ++j) {
      pos(s, j) = p[static_cast<std::size_t>(j - 1)];
      secIn(s, j) = j;
      ++ncand;
      idx(ncand) = 100 + ncand;
    }
    pos(s, cntIn(s) + 1) = cL1(s) * 12;
  }
  void thin(int PF = 1, int PL = 20) {
    noredup(ns, cF1, cL1, PF, PL, cntIn, cntOut, pos, py, pm, size, secIn, secOut, ncand, ncandOut, idx, 2);
  }
  int ns;
  Dim S;
  Int1 cF1, cL1, cntIn, cntOut;
  Int2 pos, py, pm;
  Real2 size;
  Int2 secIn, secOut;
  Int1 idx;
  int ncand = 0, ncandOut = 0;
};

TEST(Noredup, HalfOfTheActiveStationsSharingABreakAreThinned) {
  // 2 stations: one break within 2 months suffices; 3 stations: two are needed.
  {
    SetLists l(2);
    l.station(1, {100});
    l.station(2, {});
    l.thin();
    EXPECT_EQ(l.cntOut(1), 0);
    EXPECT_EQ(l.ncandOut, 0);
  }
  {
    SetLists l(3);
    l.station(1, {100});
    l.station(2, {});
    l.station(3, {});
    l.thin();
    EXPECT_EQ(l.cntOut(1), 1);
    EXPECT_EQ(l.py(1, 1), 9);
    EXPECT_EQ(l.pm(1, 1), 4);
    EXPECT_EQ(l.py(1, 0), 0);  // position 0: kept year 0, December
    EXPECT_EQ(l.pm(1, 0), 12);
    EXPECT_EQ(l.cntIn(1), 1);  // the input stays for the other set
  }
}

TEST(Noredup, SmallestWeightGoesAndTheIndexListFollows) {
  // Breaks of stations 2 and 3 at nearly the same month; station 3's lies far from its
  // neighbouring entries and weighs more; station 2's first break goes.
  SetLists l(4);
  l.station(1, {50});
  l.station(2, {101, 150});
  l.station(3, {102});
  l.station(4, {});
  // Weights: 1 x (150 - 0) at station 2 against 1 x (240 - 0) at station 3.
  l.thin();
  EXPECT_EQ(l.cntOut(2), 1);
  EXPECT_EQ(l.pos(2, 1), 150);
  EXPECT_EQ(l.secOut(2, 1), 2);
  EXPECT_EQ(l.cntOut(3), 1);
  EXPECT_EQ(l.ncandOut, 3);
  EXPECT_EQ(l.idx(1), 101);
  EXPECT_EQ(l.idx(2), 103);  // station 2's first candidate (102) is gone
  EXPECT_EQ(l.idx(3), 104);
}

TEST(Noredup, EdgesAndInactiveStationsAreNotThinned) {
  // Scanned months PF x 12 + 3 .. PL x 12 - 3: a lone active station loses every break in
  // reach of them and keeps the others.
  {
    SetLists l(1);
    l.station(1, {24, 26, 226, 228});
    l.thin(2, 19);
    ASSERT_EQ(l.cntOut(1), 2);
    EXPECT_EQ(l.pos(1, 1), 24);
    EXPECT_EQ(l.pos(1, 2), 228);
  }
  // Station 2 ends at kept year 10 (month 120): from month 118 on it is not active, and its
  // break at 117 does not count against the two stations left there.
  SetLists l(3);
  l.station(1, {});
  l.cL1(2) = 10;
  l.station(2, {117});
  l.station(3, {});
  l.thin();
  EXPECT_EQ(l.cntOut(2), 1);
}

// The removal condition holds but no break can be chosen: a scanned month where no station is
// active (0 >= 0 - 0.1), or a break in reach whose weight is not below 100000000.
TEST(Noredup, NoBreakToRemoveStops) {
  struct Case {
    const char* name;
    std::function<void(SetLists&)> make;
  };
  const Case cases[] = {
      {"no active station from month 94 to 146",
       [](SetLists& l) {
         l.cL1(1) = 8;
         l.station(1, {});
         l.cF1(2) = 13;
         l.station(2, {});
       }},
      {"weight 10000000 x 240",
       [](SetLists& l) {
         l.station(1, {100});
         l.station(2, {});
         l.size(1, 1) = 10000000.0f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLists l(2);
    c.make(l);
    try {
      l.thin();
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.record, "  Multiple high breaks at the same position (?)");
    }
  }
}

TEST(Noredup, SetOfFourThousandEntriesStops) {
  // 100 stations of 39 breaks and an end entry each; no month is scanned (PF = PL).
  SetLists l(100);
  for (int s = 1; s <= 100; ++s) {
    l.cL1(s) = 200;
    std::vector<int> p;
    for (int j = 1; j <= 39; ++j) p.push_back(12 * j);
    l.station(s, p);
  }
  try {
    l.thin(10, 10);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.record, "  The total number of breaks is too high (?)");
  }
  l.cntIn(100) = 38;
  l.pos(100, 39) = 2400;
  l.thin(10, 10);
  EXPECT_EQ(l.cntOut(100), 38);
}

TEST(Kiveszp, OneBreakOfARunGoesAndTheIndexListFollows) {
  const Dim S{1, 2};
  Int1 cnt({S});
  Int2 py({S, Dim{0, kBreakSlots}}), pm(py), sec({S, Dim{1, kBreakSlots}}), keep(sec);
  Real2 val({S, Dim{1, kBreakSlots}});
  Int1 idx({Dim{1, kMaxCandidates}});
  // Station 1: breaks 1, 2 insignificant (0.3, 0.2), 3 significant; station 2: break 2 alone.
  cnt(1) = 3;
  cnt(2) = 3;
  const float v[2][3] = {{0.3f, 0.2f, 0.9f}, {0.9f, 0.1f, 0.8f}};
  for (int s = 1; s <= 2; ++s) {
    for (int j = 1; j <= 4; ++j) {
      py(s, j) = 10 * j;
      pm(s, j) = j;
      if (j <= 3) {
        sec(s, j) = j;
        val(s, j) = v[s - 1][j - 1];
        keep(s, j) = v[s - 1][j - 1] < 0.566f ? 0 : 1;
      }
    }
    keep(s, 4) = 1;
  }
  int ncand = 6;
  for (int r = 1; r <= 6; ++r) idx(r) = 10 + r;
  kiveszp(2, cnt, py, pm, sec, ncand, idx, keep, val);
  EXPECT_EQ(cnt(1), 2);
  EXPECT_EQ(py(1, 1), 10);  // the smaller value (break 2) went
  EXPECT_EQ(py(1, 2), 30);
  EXPECT_EQ(sec(1, 2), 3);
  EXPECT_EQ(py(1, 3), 40);  // list end moved down
  EXPECT_EQ(cnt(2), 2);
  EXPECT_EQ(py(2, 2), 30);
  ASSERT_EQ(ncand, 4);
  const int expected[4] = {11, 13, 14, 16};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(idx(r), expected[r - 1]);
}

TEST(MergeSeasonSets, CandidatesOfEitherSetWithTheirSizes) {
  const Dim S{1, 3};
  Int1 cL1({S}, 10), cnt({S});
  cL1(3) = 0;
  Int1 candSt({Dim{1, kMaxCandidates}}), candPos(candSt), idx1(candSt), idx2(candSt);
  Real1 flat1({Dim{1, kMaxCandidates}}), flat2(flat1);
  // Candidates: station 1 at 24 and 25, station 2 at 60. Set 1 keeps 1 and 3, set 2 keeps 2 and 3.
  const int st[3] = {1, 1, 2}, p[3] = {24, 25, 60};
  for (int c = 1; c <= 3; ++c) {
    candSt(c) = st[c - 1];
    candPos(c) = p[c - 1];
  }
  idx1(1) = 1;
  idx1(2) = 3;
  idx2(1) = 2;
  idx2(2) = 3;
  flat1(1) = 0.1f;
  flat1(2) = 0.3f;
  flat2(1) = -0.2f;
  flat2(2) = 0.4f;
  Int2 PY({S, Dim{0, kBreakSlots}}), PM(PY);
  Real2 s1({S, Dim{1, kBreakSlots}}), s2(s1);
  mergeSeasonSets(3, cL1, candSt, candPos, 3, idx1, 2, idx2, 2, flat1, flat2, cnt, PY, PM, s1, s2);
  EXPECT_EQ(cnt(1), 2);
  EXPECT_EQ(cnt(2), 1);
  EXPECT_EQ(cnt(3), -1);
  EXPECT_EQ(PY(1, 1), 2);
  EXPECT_EQ(PM(1, 1), 12);
  EXPECT_EQ(PY(1, 2), 3);
  EXPECT_EQ(PM(1, 2), 1);
  EXPECT_FLOAT_EQ(s1(1, 1), 0.1f);
  EXPECT_FLOAT_EQ(s2(1, 1), 0.0f);  // kept only by set 1
  EXPECT_FLOAT_EQ(s1(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(s2(1, 2), -0.2f);
  EXPECT_FLOAT_EQ(s1(2, 1), 0.3f);
  EXPECT_FLOAT_EQ(s2(2, 1), 0.4f);
}

}  // namespace
}  // namespace homog
