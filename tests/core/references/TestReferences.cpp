// Tests of the correlation tables, the data-availability table, the reference sections and
// weights, and the difference series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/core.h"
#include "support/support.h"
#include "support/synthdiff.h"

namespace homog {
namespace {

// Kept-axis arrays of a small network: every year kept, every month flagged 2, station
// periods 1..ny unless changed.
struct Net {
  Net(int ns_, int ny_)
      : ns(ns_), ny(ny_), F1({Dim{1, ns_}}, 1), L1({Dim{1, ns_}}, ny_),
        Q({Dim{1, ns_}, Dim{1, ny_}, Dim{1, 12}}, 2), IQ({Dim{1, ns_}, Dim{1, ny_}, Dim{1, ny_}}),
        X({Dim{1, ns_}, Dim{1, ny_}, Dim{1, 14}}), R2({Dim{1, ns_}, Dim{1, ns_}}) {}
  // Values of a synthetic network's anomalies (slots 1..14).
  void fromSynth(unsigned seed, float localSd = 0.3f) {
    test::SynthSetup setup;
    setup.ns = ns;
    setup.ny = ny;
    setup.seed = seed;
    setup.localSd = localSd;
    X = test::synthAnomalies(test::makeSynthNetwork(setup));
  }
  void availability() { setiq(ns, F1, L1, Q, IQ, 9); }
  // Every off-diagonal entry r2, diagonal 0.
  void uniformR2(float r2) {
    for (int i = 1; i <= ns; ++i) {
      for (int j = 1; j <= ns; ++j) R2(i, j) = i == j ? 0.0f : r2;
    }
  }
  Real1 column(int cand) const {
    Real1 c({Dim{1, ns}});
    for (int j = 1; j <= ns; ++j) c(j) = R2(j, cand);
    return c;
  }
  int ns, ny;
  Int1 F1, L1;
  Int3 Q, IQ;
  Real3 X;
  Real2 R2;
};

// Section arrays of a network.
struct Sections {
  Sections(int ns, int ny)
      : NSEC({Dim{1, ns}}), SF({Dim{1, ns}, Dim{1, kMaxSections}}), SL({Dim{1, ns}, Dim{1, kMaxSections}}),
        MEM({Dim{1, ns}, Dim{1, kMaxSections}, Dim{1, ns}}), oF1({Dim{1, ns}}), oL1({Dim{1, ns}}),
        W({Dim{1, ns}, Dim{1, kMaxSections}, Dim{1, ns}}, -5.0f),
        D({Dim{1, ns}, Dim{1, kMaxSections}, Dim{1, ny}, Dim{1, 14}}, 123.0f),
        D2({Dim{1, ns}, Dim{1, kMaxSections}, Dim{1, ny}, Dim{1, 14}}, 123.0f) {}
  Int1 NSEC;
  Int2 SF, SL;
  Int3 MEM;
  Int1 oF1, oL1;
  Real3 W;
  Real4 D, D2;
};

// ---------------------------------------------------------------------------------------
// Data availability and correlation tables

TEST(Setiq, TwelveFlaggedMonthsFromEachStartUpToTheLastStart) {
  Net n(3, 30);
  n.L1(3) = 0;  // no period: nothing written
  for (int k = 1; k <= 30; ++k) {
    for (int m = 7; m <= 12; ++m) n.Q(2, k, m) = 9;  // station 2: 6 flagged months a year
  }
  n.IQ.fill(5);
  n.availability();
  for (int a = 1; a <= 30; ++a) {
    for (int b = a; b <= 30; ++b) {
      SCOPED_TRACE(testing::Message() << a << ".." << b);
      EXPECT_EQ(n.IQ(1, a, b), a <= 21 ? 1 : 0);
      EXPECT_EQ(n.IQ(2, a, b), a <= 21 && b > a ? 1 : 0);
      EXPECT_EQ(n.IQ(3, a, b), 5);
    }
  }
}

TEST(Spatr3, FiftyPairsAndTheThresholdAreInclusive) {
  for (const int overlap : {49, 50}) {
    SCOPED_TRACE(overlap);
    Net n(3, 20);
    n.fromSynth(11);
    n.L1(1) = 10;
    n.F1(2) = 5;
    int usable = 0;
    for (int k = 5; k <= 10; ++k) {
      for (int m = 1; m <= 12; ++m) {
        if (++usable > overlap) n.Q(2, k, m) = 9;
      }
    }
    n.Q(2, 12, 3) = 5;  // flag 5 is still usable
    Int2 idx({Dim{1, 3}, Dim{1, 3}});
    Real2 r2s({Dim{1, 3}, Dim{1, 3}});
    spatr3(3, n.F1, n.L1, n.X, n.Q, 0.4f, idx, r2s);
    // Station 2 has 50+ usable months of its own and ranks itself first.
    EXPECT_EQ(idx(2, 1), 2);
    EXPECT_NEAR(r2s(2, 1), 1.0f, 1e-4f);
    float r12 = 0.0f;
    for (int rank = 1; rank <= 3; ++rank) {
      if (idx(1, rank) == 2) r12 = r2s(1, rank);
    }
    if (overlap == 49) {
      EXPECT_EQ(r12, 0.0f);
      EXPECT_EQ(idx(1, 3), 2);  // zero values rank last, lower station first
    } else {
      EXPECT_GT(r12, 0.5f);
    }
  }

  // The threshold itself passes; a threshold just above r gives 0.
  Net n(2, 20);
  n.fromSynth(12);
  std::vector<float> a, b;
  for (int k = 1; k <= 20; ++k) {
    for (int m = 1; m <= 12; ++m) {
      a.push_back(n.X(1, k, m));
      b.push_back(n.X(2, k, m));
    }
  }
  std::vector<float> work(a.size());
  float r = 0.0f;
  korrel(a.data(), b.data(), work.data(), static_cast<int>(a.size()), r);
  Int2 idx({Dim{1, 2}, Dim{1, 2}});
  Real2 r2s({Dim{1, 2}, Dim{1, 2}});
  spatr3(2, n.F1, n.L1, n.X, n.Q, r, idx, r2s);
  EXPECT_EQ(idx(1, 2), 2);
  EXPECT_EQ(r2s(1, 2), r * r);
  spatr3(2, n.F1, n.L1, n.X, n.Q, std::nextafter(r, 2.0f), idx, r2s);
  EXPECT_EQ(r2s(1, 2), 0.0f);
}

TEST(Tkulbm3, NegativeCorrelationGivesZeroAndFlaggedMonthsLeaveNoIncrement) {
  Net n(3, 15);
  n.fromSynth(13);
  for (int k = 1; k <= 15; ++k) {
    for (int m = 1; m <= 12; ++m) n.X(3, k, m) = -n.X(1, k, m);
  }
  // A flag-7 month: neither its increment nor the next one may be used, so its value
  // cannot matter.
  n.Q(1, 3, 5) = 7;
  Real2 a({Dim{1, 3}, Dim{1, 3}}, 9.0f), b({Dim{1, 3}, Dim{1, 3}}, 9.0f);
  n.X(1, 3, 5) = 50.0f;
  tkulbm3(3, n.Q, n.F1, n.L1, n.X, a);
  n.X(1, 3, 5) = -50.0f;
  tkulbm3(3, n.Q, n.F1, n.L1, n.X, b);
  EXPECT_EQ(a(1, 2), b(1, 2));
  EXPECT_GT(a(1, 2), 0.5f);
  EXPECT_EQ(a(2, 1), a(1, 2));
  EXPECT_EQ(a(1, 3), 0.0f);
  EXPECT_EQ(a(3, 1), 0.0f);
  EXPECT_EQ(a(2, 3), 0.0f);  // station 2 against -station 1: negative r
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(a(i, i), 0.0f);
  // With flag 2 the outlier is used and changes the correlation.
  n.Q(1, 3, 5) = 2;
  tkulbm3(3, n.Q, n.F1, n.L1, n.X, b);
  EXPECT_LT(b(1, 2), a(1, 2) - 0.05f);
}

TEST(Tkulcm3, FirstPeriodsWhenMoreThan99PairsElseFallback) {
  Net n(2, 20);
  n.fromSynth(14, 0.8f);
  Real2 got({Dim{1, 2}, Dim{1, 2}}), want({Dim{1, 2}, Dim{1, 2}});
  Int1 F1w({Dim{1, 2}}, 3), L1w({Dim{1, 2}}, 0);
  struct Case {
    int firstYears, fallbackYears;  // common spans 3.., 1..
    bool usesFirst;
  };
  for (const Case c : {Case{9, 20, true}, Case{8, 20, false}, Case{7, 4, false}}) {
    SCOPED_TRACE(c.firstYears);
    L1w(1) = L1w(2) = 2 + c.firstYears;  // 9 years: 107 pairs; 8 years: 95
    n.L1(1) = n.L1(2) = c.fallbackYears;  // 4 years: 47 pairs
    tkulcm3(2, n.Q, n.F1, n.L1, F1w, L1w, n.X, got);
    if (c.usesFirst) {
      tkulbm3(2, n.Q, F1w, L1w, n.X, want);
    } else {
      tkulbm3(2, n.Q, n.F1, n.L1, n.X, want);
    }
    EXPECT_EQ(got(1, 2), want(1, 2));
    EXPECT_EQ(got(2, 1), want(1, 2));
    if (c.fallbackYears == 4) {
      EXPECT_EQ(got(1, 2), 0.0f);
    } else {
      EXPECT_GT(got(1, 2), 0.0f);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Reference windows and sections

TEST(Relcik, CountRulesForThreeFourAndFiveReferences) {
  struct Case {
    std::vector<float> r2;
    bool accepted;
  };
  const Case cases[] = {
      {{0.2f, 0.2f, 0.2f, 0.2f}, true},   // 4 of the four-reference level
      {{0.2f, 0.2f, 0.2f}, false},
      {{0.3f, 0.3f, 0.3f}, true},         // 3 of the three-reference level
      {{0.17f, 0.17f, 0.17f, 0.17f, 0.17f}, true},
      {{0.15f, 0.3f, 0.3f, 0.3f, 0.15f}, true},  // 0.15 below the minimum, 3 of 0.3 remain
      {{0.15f, 0.2f, 0.2f, 0.2f, 0.15f}, false},
  };
  for (const Case& c : cases) {
    const int ns = 1 + static_cast<int>(c.r2.size());
    Net n(ns, 30);
    n.availability();
    Real1 col({Dim{1, ns}}, 0.0f);
    for (int j = 2; j <= ns; ++j) col(j) = c.r2[static_cast<std::size_t>(j - 2)];
    float sum = -1.0f;
    int c1 = 0, c2 = 0;
    Int1 memb({Dim{1, ns}});
    relcik(ns, 1, n.F1, n.L1, n.IQ, col, 1, 9, 0.16f, 0.25f, 0.16f, sum, c1, c2, memb);
    SCOPED_TRACE(testing::Message() << ns - 1 << " references, first " << c.r2[0] << " second " << c.r2[1]);
    if (c.accepted) {
      float want = 0.0f;
      for (float v : c.r2) want += v >= 0.16f ? v : 0.0f;
      EXPECT_EQ(sum, want);
      EXPECT_EQ(c1, 1);
      EXPECT_EQ(c2, 30);
      for (int j = 2; j <= ns; ++j) EXPECT_EQ(memb(j), col(j) >= 0.16f ? 1 : 0);
      EXPECT_EQ(memb(1), 0);
    } else {
      EXPECT_EQ(sum, 0.0f);
    }
  }
}

TEST(Relcik, ReferenceWithTooFewFlaggedMonthsIsRemoved) {
  // References 2..6 of r^2 0.2; station 6 ends at 20 and has only 11 flag-2 months.
  for (const int refs : {5, 4}) {
    SCOPED_TRACE(refs);
    const int ns = refs + 1;
    Net n(ns, 30);
    n.L1(ns) = 20;
    int flagged = 0;
    for (int k = 1; k <= 20; ++k) {
      for (int m = 1; m <= 12; ++m) {
        if (++flagged > 11) n.Q(ns, k, m) = 9;
      }
    }
    n.availability();
    Real1 col({Dim{1, ns}}, 0.2f);
    col(1) = 0.0f;
    float sum = 0.0f;
    int c1 = 0, c2 = 0;
    Int1 memb({Dim{1, ns}});
    relcik(ns, 1, n.F1, n.L1, n.IQ, col, 1, 9, 0.16f, 0.25f, 0.16f, sum, c1, c2, memb);
    if (refs == 5) {
      // Four references remain; the sum keeps the removed station's r^2 and the common
      // period is recomputed without it.
      EXPECT_EQ(sum, 0.2f + 0.2f + 0.2f + 0.2f + 0.2f);
      EXPECT_EQ(c2, 30);
      EXPECT_EQ(memb(ns), 0);
      EXPECT_EQ(memb(2), 1);
    } else {
      EXPECT_EQ(sum, 0.0f);  // three of 0.2 do not suffice
    }
  }
}

// Sections of candidate 1 by relatin on the station periods of n, every other station with
// r^2 0.5 against it.
struct CandidateSections {
  explicit CandidateSections(Net n) : memb({Dim{1, kMaxSections}, Dim{1, n.ns}}) {
    n.availability();
    Real1 col({Dim{1, n.ns}}, 0.5f);
    col(1) = 0.0f;
    relatin(n.ns, 1, n.F1, n.L1, n.IQ, col, sf, sl, memb, nsec, 9, 0.16f, 0.25f, 0.16f);
  }
  Int1 sf{{Dim{1, kMaxSections}}}, sl{{Dim{1, kMaxSections}}};
  Int2 memb;
  int nsec = -1;
};

// Candidate 1 (period 1..40) with references 2..4 over years a1..a2 and 5..7 over b1..b2.
Net sevenStations(int a1, int a2, int b1, int b2) {
  Net n(7, 40);
  for (int j = 2; j <= 4; ++j) {
    n.F1(j) = a1;
    n.L1(j) = a2;
  }
  for (int j = 5; j <= 7; ++j) {
    n.F1(j) = b1;
    n.L1(j) = b2;
  }
  return n;
}

struct SectionRun : CandidateSections {
  SectionRun(int a1, int a2, int b1, int b2) : CandidateSections(sevenStations(a1, a2, b1, b2)) {}
};

TEST(Relatin, ReferencesBreakingOffKeepOnlyTheSectionsAfterTheGap) {
  SectionRun r(1, 18, 22, 40);
  ASSERT_EQ(r.nsec, 1);
  EXPECT_EQ(r.sf(1), 22);
  EXPECT_EQ(r.sl(1), 40);
  for (int j = 2; j <= 7; ++j) EXPECT_EQ(r.memb(1, j), j >= 5 ? 1 : 0);
}

TEST(Relatin, OverlappingChainAndPhaseTwoSectionSortedByScore) {
  // Phase 1: 1..25 (references 2..4), then the window from 25 - 9 + 1 = 17 gives 10..40
  // (5..7). Phase 2 adds 10..25 with all six references (sum 3 against 1.5).
  SectionRun r(1, 25, 10, 40);
  ASSERT_EQ(r.nsec, 3);
  // Scores: ln(96) x 3 = 13.7, ln(186) x 1.5 = 7.8, ln(150) x 1.5 = 7.5.
  EXPECT_EQ(r.sf(1), 10);
  EXPECT_EQ(r.sl(1), 25);
  EXPECT_EQ(r.sf(2), 10);
  EXPECT_EQ(r.sl(2), 40);
  EXPECT_EQ(r.sf(3), 1);
  EXPECT_EQ(r.sl(3), 25);
  for (int j = 2; j <= 7; ++j) {
    EXPECT_EQ(r.memb(1, j), 1);
    EXPECT_EQ(r.memb(2, j), j >= 5 ? 1 : 0);
    EXPECT_EQ(r.memb(3, j), j <= 4 ? 1 : 0);
  }
}

TEST(Relatin, CandidateWithoutAcceptedWindowGetsNoSection) {
  // References 5..7 cover only the candidate's last window 31..40, which is accepted; from
  // 33 on they cover none.
  SectionRun r(1, 8, 31, 40);
  ASSERT_EQ(r.nsec, 1);
  EXPECT_EQ(r.sf(1), 31);
  SectionRun none(1, 8, 33, 40);
  EXPECT_EQ(none.nsec, 0);
}

TEST(Relatin, SectionListStopsAtEighty) {
  // References 2..96 start with the candidate and end at 10, 11, ..., 104; 97..99 last the
  // whole period. Each window then ends one year later than the one before: 96 chained
  // windows, of which the first 80 are kept.
  Net n(99, 200);
  for (int j = 2; j <= 96; ++j) n.L1(j) = 8 + j;
  const CandidateSections r(n);
  ASSERT_EQ(r.nsec, kMaxSections);
  std::vector<bool> seen(81, false);
  for (int e = 1; e <= r.nsec; ++e) {
    EXPECT_EQ(r.sf(e), 1);
    ASSERT_GE(r.sl(e), 10);
    ASSERT_LE(r.sl(e), 89);
    seen[static_cast<std::size_t>(r.sl(e) - 9)] = true;
  }
  for (int i = 1; i <= 80; ++i) EXPECT_TRUE(seen[static_cast<std::size_t>(i)]) << i;
}

TEST(Relatin, GapAfterAFullListStillDiscardsTheEarlierSections) {
  // References 2..86 end at 10..94 (85 chained windows, more than the list holds), 87..89
  // last until 150 and 90..92 run from 155: the windows starting from 142 to 154 have no
  // references, so only the section after that gap stays.
  Net n(92, 200);
  for (int j = 2; j <= 86; ++j) n.L1(j) = 8 + j;
  for (int j = 87; j <= 89; ++j) n.L1(j) = 150;
  for (int j = 90; j <= 92; ++j) n.F1(j) = 155;
  const CandidateSections r(n);
  ASSERT_EQ(r.nsec, 1);
  EXPECT_EQ(r.sf(1), 155);
  EXPECT_EQ(r.sl(1), 200);
  for (int j = 2; j <= 92; ++j) EXPECT_EQ(r.memb(1, j), j >= 90 ? 1 : 0) << j;
}

// ---------------------------------------------------------------------------------------
// Weights

// Weights of station 1's one section over years 1..20 with references 2..ns, by refwe on the
// list 1..ns, with r^2 values r2 (refs) and values X of the net.
Real3 weights(Net& n, const std::vector<float>& r2) {
  const int ns = n.ns;
  Sections s(ns, n.ny);
  s.NSEC.fill(0);
  s.NSEC(1) = 1;
  s.SF(1, 1) = 1;
  s.SL(1, 1) = n.ny;
  for (int j = 2; j <= ns; ++j) {
    s.MEM(1, 1, j) = 1;
    n.R2(1, j) = n.R2(j, 1) = r2[static_cast<std::size_t>(j - 2)];
  }
  Int1 list({Dim{1, ns}});
  for (int i = 1; i <= ns; ++i) list(i) = i;
  refwe(ns, list, s.NSEC, s.SF, s.SL, s.MEM, n.X, n.R2, s.W);
  return s.W;
}

TEST(Refwe, FortyPercentCapInSinglePrecision) {
  Net n(4, 20);
  const Real3 w = weights(n, {0.64f, 0.16f, 0.16f});
  // In single precision the cap needs one more round than in exact arithmetic
  // (0.4 / 0.3 / 0.3).
  EXPECT_NEAR(w(1, 1, 2), 0.39683f, 2e-5f);
  EXPECT_NEAR(w(1, 1, 3), 0.30159f, 2e-5f);
  EXPECT_NEAR(w(1, 1, 4), 0.30159f, 2e-5f);
  EXPECT_EQ(w(1, 1, 1), -5.0f);  // non-members are not written

  // refw gives the same weights for the whole network.
  Sections s(4, 20);
  s.NSEC.fill(0);
  s.NSEC(1) = 1;
  s.SF(1, 1) = 1;
  s.SL(1, 1) = 20;
  for (int j = 2; j <= 4; ++j) s.MEM(1, 1, j) = 1;
  refw(4, s.NSEC, s.SF, s.SL, s.MEM, n.X, n.R2, s.W);
  for (int j = 2; j <= 4; ++j) EXPECT_EQ(s.W(1, 1, j), w(1, 1, j));
}

TEST(Refwe, TwoReferencesShareEquallyAndUnlistedStationsAreNoReferences) {
  Net n(4, 20);
  Sections s(4, 20);
  s.NSEC.fill(0);
  s.NSEC(1) = 1;
  s.SF(1, 1) = 1;
  s.SL(1, 1) = 20;
  for (int j = 2; j <= 4; ++j) s.MEM(1, 1, j) = 1;
  n.uniformR2(0.5f);
  n.R2(1, 2) = n.R2(2, 1) = 0.9f;
  Int1 list({Dim{1, 4}});
  list(1) = 1;
  list(2) = 2;
  list(3) = 4;  // station 3 left out
  refwe(3, list, s.NSEC, s.SF, s.SL, s.MEM, n.X, n.R2, s.W);
  EXPECT_EQ(s.W(1, 1, 2), 0.5f);
  EXPECT_EQ(s.W(1, 1, 4), 0.5f);
  EXPECT_EQ(s.W(1, 1, 3), -5.0f);
}

// Seven references: the candidate is a fixed combination of them, so least squares recovers
// the combination's weights (capped and clipped at 0).
TEST(Refwe, LeastSquaresWithSevenReferences) {
  struct Case {
    std::vector<float> combo;
    std::vector<float> want;  // negative: just check the weight is >= 0
  };
  const Case cases[] = {
      {{0.25f, 0.2f, 0.15f, 0.15f, 0.1f, 0.1f, 0.05f}, {0.25f, 0.2f, 0.15f, 0.15f, 0.1f, 0.1f, 0.05f}},
      // All combination weights negative: every least-squares weight is negative, S = 0,
      // so the references share equally.
      {{-0.2f, -0.2f, -0.1f, -0.1f, -0.2f, -0.1f, -0.1f}, {1 / 7.0f, 1 / 7.0f, 1 / 7.0f, 1 / 7.0f, 1 / 7.0f, 1 / 7.0f, 1 / 7.0f}},
      // A negative least-squares weight is clipped to 0.
      {{0.3f, 0.3f, 0.3f, 0.2f, 0.1f, 0.1f, -0.6f}, {-1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    Net n(8, 20);
    n.fromSynth(21, 1.0f);  // independent-ish references
    for (int k = 1; k <= 20; ++k) {
      for (int m = 1; m <= 12; ++m) {
        float v = 0.0f;
        for (int j = 2; j <= 8; ++j) v += c.combo[static_cast<std::size_t>(j - 2)] * n.X(j, k, m);
        n.X(1, k, m) = v;
      }
    }
    const Real3 w = weights(n, std::vector<float>(7, 0.3f));
    float sum = 0.0f;
    for (int j = 2; j <= 8; ++j) {
      const float want = c.want[static_cast<std::size_t>(j - 2)];
      if (want >= 0.0f) { EXPECT_NEAR(w(1, 1, j), want, 2e-3f) << j; }
      EXPECT_GE(w(1, 1, j), 0.0f);
      EXPECT_LE(w(1, 1, j), 0.4f + 1e-6f);
      sum += w(1, 1, j);
    }
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    if (c.want[0] < 0.0f) { EXPECT_EQ(w(1, 1, 8), 0.0f); }
  }
}

// The least-squares weights are those of the system built from kovar of every pair of series,
// each taken over the section's kept years with the months inside (year-major), solved by
// linsys and normalized in reference order; here no weight reaches the cap.
TEST(Refwe, LeastSquaresSystemFromKovarOfYearMajorSeries) {
  Net n(8, 20);
  n.fromSynth(22, 1.0f);
  const float combo[7] = {0.22f, 0.2f, 0.16f, 0.14f, 0.12f, 0.1f, 0.06f};
  for (int k = 1; k <= 20; ++k) {
    for (int m = 1; m <= 12; ++m) {
      float v = 0.3f * n.X(1, k, m);  // some noise of its own
      for (int j = 2; j <= 8; ++j) v += combo[j - 2] * n.X(j, k, m);
      n.X(1, k, m) = v;
    }
  }
  const int first = 3, last = 17;
  Sections s(8, 20);
  s.NSEC.fill(0);
  s.NSEC(1) = 1;
  s.SF(1, 1) = first;
  s.SL(1, 1) = last;
  for (int j = 2; j <= 8; ++j) s.MEM(1, 1, j) = 1;
  n.uniformR2(0.3f);
  refw(8, s.NSEC, s.SF, s.SL, s.MEM, n.X, n.R2, s.W);

  std::vector<std::vector<float>> series(9);
  for (int j = 1; j <= 8; ++j) {
    for (int k = first; k <= last; ++k) {
      for (int m = 1; m <= 12; ++m) series[static_cast<std::size_t>(j)].push_back(n.X(j, k, m));
    }
  }
  const int len = static_cast<int>(series[1].size());
  std::vector<float> A(49), b(7), raw(7);
  for (int h = 0; h < 7; ++h) {
    for (int k = 0; k < 7; ++k) {
      kovar(series[static_cast<std::size_t>(h + 2)].data(), series[static_cast<std::size_t>(k + 2)].data(), len,
            A[static_cast<std::size_t>(h + 7 * k)]);
    }
    kovar(series[static_cast<std::size_t>(h + 2)].data(), series[1].data(), len, b[static_cast<std::size_t>(h)]);
  }
  linsys(raw.data(), A.data(), b.data(), 7);
  float S = 0.0f, M = 0.0f;
  for (float r : raw) {
    ASSERT_GT(r, 0.0f);
    S += r;
    M = std::max(M, r);
  }
  ASSERT_LE(M, 0.4f * S);
  for (int j = 2; j <= 8; ++j) EXPECT_EQ(s.W(1, 1, j), raw[static_cast<std::size_t>(j - 2)] / S) << j;
}

// ---------------------------------------------------------------------------------------
// Difference series

TEST(Relati, DifferenceSeriesAreCandidateMinusWeightedReferences) {
  // Five stations, every off-diagonal r^2 0.5: each station with a period has one section
  // with the three other such stations, weights 1/3. Station 5 has no period.
  Net n(5, 15);
  n.fromSynth(31);
  n.L1(5) = 0;
  n.availability();
  n.uniformR2(0.5f);
  Net ref = n;
  ref.fromSynth(32);
  Sections s(5, 15);
  relati2(5, 15, n.F1, n.L1, s.oF1, s.oL1, n.IQ, n.X, ref.X, s.NSEC, s.SF, s.SL, s.MEM, s.D, n.R2,
          9, 0.16f, 0.25f, 0.16f);
  const float w = 0.5f / (0.5f + 0.5f + 0.5f);
  for (int st = 1; st <= 4; ++st) {
    SCOPED_TRACE(st);
    ASSERT_EQ(s.NSEC(st), 1);
    EXPECT_EQ(s.SF(st, 1), 1);
    EXPECT_EQ(s.SL(st, 1), 15);
    EXPECT_EQ(s.oF1(st), 1);
    EXPECT_EQ(s.oL1(st), 15);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(s.MEM(st, 1, j), j != st && j != 5 ? 1 : 0);
    for (int k = 1; k <= 15; ++k) {
      for (int c = 1; c <= 12; ++c) {
        float composite = 0.0f;
        for (int j = 1; j <= 4; ++j) {
          if (j != st) composite += w * ref.X(j, k, c);
        }
        EXPECT_NEAR(s.D(st, 1, k, c), n.X(st, k, c) - composite, 1e-5f);
      }
      EXPECT_EQ(s.D(st, 1, k, 13), 123.0f);
    }
    EXPECT_EQ(s.D(st, 2, 1, 1), 123.0f);
  }
  EXPECT_EQ(s.NSEC(5), 0);
  EXPECT_EQ(s.oF1(5), 15);
  EXPECT_EQ(s.oL1(5), 0);
  EXPECT_EQ(s.D(5, 1, 1, 1), 123.0f);

  // relati1 is relati2 with one array for both.
  Sections s1(5, 15), s2(5, 15);
  relati1(5, 15, n.F1, n.L1, s1.oF1, s1.oL1, n.IQ, n.X, s1.NSEC, s1.SF, s1.SL, s1.MEM, s1.D, n.R2,
          9, 0.16f, 0.25f, 0.16f);
  relati2(5, 15, n.F1, n.L1, s2.oF1, s2.oL1, n.IQ, n.X, n.X, s2.NSEC, s2.SF, s2.SL, s2.MEM, s2.D,
          n.R2, 9, 0.16f, 0.25f, 0.16f);
  for (int k = 1; k <= 15; ++k) {
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(s1.D(2, 1, k, c), s2.D(2, 1, k, c));
  }
}

TEST(Relati3b, TwoCandidatesOneCompositeFourteenComponents) {
  Net n(4, 15);
  n.fromSynth(41);
  n.availability();
  n.uniformR2(0.5f);
  Real3 cand2 = n.X;
  cand2(1, 3, 13) += 1.0f;
  for (const int last : {14, 13}) {
    SCOPED_TRACE(last);
    Sections s(4, 15);
    if (last == 14) {
      relati3b(4, 15, n.F1, n.L1, s.oF1, s.oL1, n.IQ, n.X, cand2, n.X, s.NSEC, s.SF, s.SL, s.MEM,
               s.D, s.D2, n.R2, 9, 0.4f, 0.25f, 0.16f);
    } else {  // the one-component form
      relati3u(4, 15, n.F1, n.L1, s.oF1, s.oL1, n.IQ, n.X, cand2, n.X, s.NSEC, s.SF, s.SL, s.MEM,
               s.D, s.D2, n.R2, 9, 0.4f, 0.25f, 0.16f);
    }
    ASSERT_EQ(s.NSEC(1), 1);
    for (int k = 1; k <= 15; ++k) {
      for (int c = 1; c <= last; ++c) {
        if (k == 3 && c == 13) {
          EXPECT_NEAR(s.D2(1, 1, k, c) - s.D(1, 1, k, c), 1.0f, 1e-5f);
        } else {
          EXPECT_EQ(s.D2(1, 1, k, c), s.D(1, 1, k, c));
        }
      }
      EXPECT_NEAR(s.D(1, 1, k, 13), n.X(1, k, 13) - (n.X(2, k, 13) + n.X(3, k, 13) + n.X(4, k, 13)) / 3.0f, 1e-5f);
      if (last == 13) { EXPECT_EQ(s.D(1, 1, k, 14), 123.0f); }
    }
  }
}

TEST(Relati3b, MinimumIsTheSquareOfTheThresholdInSinglePrecision) {
  // 0.4f * 0.4f = 0.16000001 > 0.16f: references of r^2 0.16f qualify for relati2 (minimum
  // 0.16f) but not for relati3b.
  Net n(5, 15);
  n.fromSynth(42);
  n.availability();
  n.uniformR2(0.16f);
  Sections a(5, 15), b(5, 15);
  relati2(5, 15, n.F1, n.L1, a.oF1, a.oL1, n.IQ, n.X, n.X, a.NSEC, a.SF, a.SL, a.MEM, a.D, n.R2, 9,
          0.16f, 0.25f, 0.16f);
  relati3b(5, 15, n.F1, n.L1, b.oF1, b.oL1, n.IQ, n.X, n.X, n.X, b.NSEC, b.SF, b.SL, b.MEM, b.D,
           b.D2, n.R2, 9, 0.4f, 0.25f, 0.16f);
  EXPECT_EQ(a.NSEC(1), 1);
  EXPECT_EQ(b.NSEC(1), 0);
}

TEST(Relatj, ListedReferencesOnlyByRowAndStation) {
  // Sub-network rows: row 2 is station 3, with references 1 (weight 1) and 2 (not listed).
  Net n(3, 12);
  n.fromSynth(51);
  Int1 list({Dim{1, 2}});
  list(1) = 1;
  list(2) = 3;
  Int1 nsec({Dim{1, 2}}, 0);
  Int2 sf({Dim{1, 2}, Dim{1, kMaxSections}}), sl({Dim{1, 2}, Dim{1, kMaxSections}});
  nsec(2) = 1;
  sf(2, 1) = 2;
  sl(2, 1) = 11;
  Int3 mem({Dim{1, 3}, Dim{1, kMaxSections}, Dim{1, 3}}, 0);
  Real3 w({Dim{1, 3}, Dim{1, kMaxSections}, Dim{1, 3}}, 0.0f);
  mem(3, 1, 1) = mem(3, 1, 2) = 1;
  w(3, 1, 1) = 1.0f;
  w(3, 1, 2) = 0.5f;
  Real4 d({Dim{1, 2}, Dim{1, kMaxSections}, Dim{1, 12}, Dim{1, 14}}, 123.0f);
  for (const int last : {13, 14}) {
    if (last == 14) {
      relatj(2, 2, 3, list, n.X, n.X, nsec, sf, sl, mem, w, d);
    } else {  // the one-component form
      relatju(2, 2, 3, list, n.X, n.X, nsec, sf, sl, mem, w, d);
    }
    for (int k = 2; k <= 11; ++k) {
      for (int c = 1; c <= last; ++c) EXPECT_EQ(d(2, 1, k, c), n.X(3, k, c) - n.X(1, k, c));
      if (last == 13) { EXPECT_EQ(d(2, 1, k, 14), 123.0f); }
    }
    EXPECT_EQ(d(2, 1, 1, 1), 123.0f);
    EXPECT_EQ(d(2, 1, 12, 1), 123.0f);
    EXPECT_EQ(d(1, 1, 5, 1), 123.0f);
  }
}

TEST(Relatj, CompositeSumsTheListedMembersInListOrderBitForBit) {
  // Many references of mixed magnitudes (the rounding depends on the order of the sums),
  // sections of different members, station 5 a member but not listed.
  constexpr int NS = 9, NY = 30;
  std::mt19937 gen(77);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  Real3 X({Dim{1, NS}, Dim{1, NY}, Dim{1, 14}});
  for (std::size_t i = 0; i < X.size(); ++i) X.data()[i] = u(gen) * (i % 3 == 0 ? 1000.0f : 1.0f);
  Int1 list({Dim{1, NS - 1}});
  for (int l = 1, j = 1; j <= NS; ++j)
    if (j != 5) list(l++) = j;
  const int nlist = NS - 1, row = 3, st = list(row);
  Int1 nsec({Dim{1, nlist}}, 0);
  Int2 sf({Dim{1, nlist}, Dim{1, 3}}), sl({Dim{1, nlist}, Dim{1, 3}});
  Int3 mem({Dim{1, NS}, Dim{1, 3}, Dim{1, NS}}, 0);
  Real3 w({Dim{1, NS}, Dim{1, 3}, Dim{1, NS}}, 0.0f);
  nsec(row) = 3;
  const int spans[3][2] = {{1, 30}, {4, 9}, {12, 12}};
  for (int e = 1; e <= 3; ++e) {
    sf(row, e) = spans[e - 1][0];
    sl(row, e) = spans[e - 1][1];
    for (int j = 1; j <= NS; ++j) {
      if (j == st || (e == 2 && j % 2 == 0)) continue;
      mem(st, e, j) = 1;
      w(st, e, j) = 0.05f + 0.3f * std::fabs(u(gen));
    }
  }
  for (const auto& [first, last] : {std::pair{1, 14}, std::pair{1, 13}, std::pair{13, 14}}) {
    Real4 d({Dim{1, nlist}, Dim{1, 3}, Dim{1, NY}, Dim{1, 14}}, 123.0f);
    relatj(nlist, row, st, list, X, X, nsec, sf, sl, mem, w, d, last, first);
    for (int e = 1; e <= 3; ++e) {
      for (int k = 1; k <= NY; ++k) {
        for (int c = 1; c <= 14; ++c) {
          float composite = 0.0f;
          for (int l = 1; l <= nlist; ++l)
            if (mem(st, e, list(l)) == 1) composite += w(st, e, list(l)) * X(list(l), k, c);
          const bool written = k >= sf(row, e) && k <= sl(row, e) && c >= first && c <= last;
          ASSERT_EQ(d(row, e, k, c), written ? X(st, k, c) - composite : 123.0f) << e << " " << k << " " << c;
        }
      }
    }
  }
}

TEST(Relszorb, SampleDeviationOfComponentsThirteenAndFourteenAndOfThirteenAlone) {
  Int1 nsec({Dim{1, 1}}, 2);
  Int2 sf({Dim{1, 1}, Dim{1, kMaxSections}}), sl({Dim{1, 1}, Dim{1, kMaxSections}});
  sf(1, 1) = 3;
  sl(1, 1) = 12;  // 10 kept years
  sf(1, 2) = 1;
  sl(1, 2) = 4;
  Real4 d({Dim{1, 1}, Dim{1, kMaxSections}, Dim{1, 15}, Dim{1, 14}}, 0.0f);
  for (int k = 1; k <= 15; ++k) {
    d(1, 1, k, 13) = 2.5f;                  // constant
    d(1, 1, k, 14) = k <= 12 ? 0.0f : 9.0f;  // years outside the section do not count
    d(1, 2, k, 13) = static_cast<float>(k);
    d(1, 2, k, 14) = static_cast<float>(2 * k);
  }
  Real2 sd13({Dim{1, 1}, Dim{1, kMaxSections}}), sd14({Dim{1, 1}, Dim{1, kMaxSections}}, -1.0f);
  relszorb(1, nsec, sf, sl, d, sd13, &sd14);
  EXPECT_NEAR(sd13(1, 1), std::sqrt(10.0f / 9.0f * 1e-6f), 1e-8f);
  EXPECT_NEAR(sd14(1, 1), std::sqrt(10.0f / 9.0f * 1e-6f), 1e-8f);
  EXPECT_NEAR(sd13(1, 2), 1.2909944f, 1e-5f);  // 1, 2, 3, 4
  EXPECT_NEAR(sd14(1, 2), 2.5819889f, 1e-5f);
  Real2 only13({Dim{1, 1}, Dim{1, kMaxSections}});
  sd14.fill(-1.0f);
  relszoru(1, nsec, sf, sl, d, only13);
  EXPECT_EQ(only13(1, 2), sd13(1, 2));
}

// The chain on a synthetic network with one station of an unrelated region: it correlates
// poorly, gets no section and is nobody's reference.
TEST(Relati, PoorlyCorrelatedStationGetsNoSection) {
  Net n(8, 40);
  n.fromSynth(61);
  Net other(8, 40);
  other.fromSynth(62);
  for (int k = 1; k <= 40; ++k) {
    for (int c = 1; c <= 14; ++c) n.X(5, k, c) = other.X(5, k, c);
  }
  n.availability();
  tkulbm3(8, n.Q, n.F1, n.L1, n.X, n.R2);
  EXPECT_LT(n.R2(5, 1), 0.16f);
  EXPECT_GT(n.R2(2, 1), 0.5f);
  Sections s(8, 40);
  relati1(8, 40, n.F1, n.L1, s.oF1, s.oL1, n.IQ, n.X, s.NSEC, s.SF, s.SL, s.MEM, s.D, n.R2, 9,
          0.16f, 0.25f, 0.16f);
  EXPECT_EQ(s.NSEC(5), 0);
  EXPECT_EQ(s.oF1(5), 40);
  EXPECT_EQ(s.oL1(5), 0);
  Real3 w({Dim{1, 8}, Dim{1, kMaxSections}, Dim{1, 8}}, 0.0f);
  refw(8, s.NSEC, s.SF, s.SL, s.MEM, n.X, n.R2, w);
  for (int st = 1; st <= 8; ++st) {
    if (st == 5) continue;
    ASSERT_GE(s.NSEC(st), 1) << st;
    for (int e = 1; e <= s.NSEC(st); ++e) {
      EXPECT_EQ(s.MEM(st, e, 5), 0);
      EXPECT_EQ(s.MEM(st, e, st), 0);
      float sum = 0.0f;
      for (int j = 1; j <= 8; ++j) {
        if (s.MEM(st, e, j) == 1) sum += w(st, e, j);
      }
      EXPECT_NEAR(sum, 1.0f, 1e-5f);
      // The difference series is small compared with the station's own anomalies.
      float dev = 0.0f, own = 0.0f;
      for (int k = s.SF(st, e); k <= s.SL(st, e); ++k) {
        dev += std::fabs(s.D(st, e, k, 1));
        own += std::fabs(n.X(st, k, 1));
      }
      EXPECT_LT(dev, 0.6f * own);
    }
  }
}

}  // namespace
}  // namespace homog
