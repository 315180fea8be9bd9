// Daily factor corrections of talvep3d: the pre-homogenization applier corripd and the final
// correction corrigpd (kept years, dropped years with the next kept year's factor, days after
// the last kept year, missing days).
#include <gtest/gtest.h>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

// One station, network years 1..5 from 1903, kept years 2 (1904, a 29-day February) and 4;
// snowy months December to February.
struct Fixture {
  Fixture() : ND(makeDayCounts(5, 1902)), KY({Dim{0, 5}}), type(Int1::ones(12)) {
    KY(0) = 0;
    KY(1) = 2;
    KY(2) = 4;
    for (int m = 1; m <= 12; ++m) type(m) = (m == 12 || m <= 2) ? 2 : 1;
    Dk = Real4::ones(1, 5, 12, 31);
    Dn = Real4::ones(1, 5, 12, 31);
    for (int y = 1; y <= 5; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) Dn(1, y, m, d) = static_cast<float>(d);
    for (int k = 1; k <= 2; ++k)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) Dk(1, k, m, d) = Dn(1, KY(k), m, d);
  }
  Int2 ND;
  Int1 KY, type;
  Real4 Dk, Dn;
};

TEST(Corrigpd, KeptDroppedAndLateDays) {
  Fixture f;
  Real3 TL = Real3::ones(1, 5, 12);
  for (int k = 1; k <= 2; ++k)
    for (int m = 1; m <= 12; ++m) TL(1, k, m) = 0.01f * static_cast<float>(m) + 0.1f * static_cast<float>(k);
  f.Dn(1, 1, 7, 4) = -0.01f;   // missing in a dropped year
  f.Dn(1, 3, 7, 5) = -0.005f;  // above -0.01: corrected
  f.Dk(1, 1, 5, 6) = kMissing;  // kept years multiply every day
  f.Dn(1, 5, 3, 7) = -5.0f;
  Real4 Dh = Real4::ones(1, 5, 12, 31);
  Dh(1, 2, 2, 30) = 77.0f;
  corrigpd(1, 5, 2, f.KY, f.type, f.Dk, f.Dn, Dh, f.ND, TL);
  struct Case {
    int y, m, d;
    float expected;
  };
  const Case cases[] = {
      {2, 5, 3, precipFactor(TL(1, 1, 5)) * 3.0f},       // kept year 1, its own month
      {2, 5, 6, precipFactor(TL(1, 1, 5)) * kMissing},   // a missing kept day is multiplied
      {2, 2, 29, precipFactor(TL(1, 1, 2)) * 29.0f},     // 29 February 1904
      {1, 7, 3, precipFactor(TL(1, 1, 3)) * 3.0f},       // dropped: March, the first ordinary month
      {1, 12, 3, precipFactor(TL(1, 1, 1)) * 3.0f},      // dropped: January, the first snowy month
      {1, 7, 4, kMissing},
      {3, 7, 5, precipFactor(TL(1, 2, 3)) * -0.005f},    // next kept year is kept year 2
      {5, 3, 7, -5.0f},                                   // after the last kept year: copied
      {5, 8, 9, 9.0f},
  };
  for (const Case& c : cases) {
    if (c.d > f.ND(c.y, c.m)) continue;
    EXPECT_FLOAT_EQ(Dh(1, c.y, c.m, c.d), c.expected) << c.y << " " << c.m << " " << c.d;
  }
  EXPECT_FLOAT_EQ(Dh(1, 2, 2, 30), 77.0f);  // beyond February's days: untouched
}

TEST(Corripd, KeptDaysAreMultipliedAndSummedAndDroppedMissingDaysBecomeMissing) {
  Fixture f;
  Real2 T1 = Real2::ones(1, 5), T2 = Real2::ones(1, 5);
  T1(1, 1) = 0.2f;
  T2(1, 1) = -0.3f;
  T1(1, 2) = 0.05f;
  T2(1, 2) = 0.4f;
  Real2 C = Real2::ones(1, 12);
  for (int m = 1; m <= 12; ++m) C(1, m) = 0.1f * static_cast<float>(m);
  f.Dn(1, 1, 3, 2) = -0.1f;
  f.Dn(1, 3, 1, 2) = 0.0f;
  Int1 F1({Dim{1, 1}}), L1({Dim{1, 1}});
  F1(1) = 1;
  L1(1) = 2;
  Real3 XP = Real3::ones(1, 5, 14);
  Real4 DCk = Real4::ones(1, 5, 12, 31), DCn = Real4::ones(1, 5, 12, 31);
  corripd(1, 5, 2, f.KY, F1, L1, C, XP, f.Dk, DCk, f.Dn, DCn, f.ND, T1, &T2, &f.type);
  // Kept year 1 (1904): February has 29 days, type 2; day 29 is corrected and counted.
  float sum = 0.0f;
  for (int d = 1; d <= 29; ++d) {
    EXPECT_FLOAT_EQ(DCk(1, 1, 2, d), f.Dk(1, 1, 2, d) * precipFactor(-0.3f));
    EXPECT_FLOAT_EQ(DCn(1, 2, 2, d), DCk(1, 1, 2, d));
    sum = sum + DCk(1, 1, 2, d);
  }
  EXPECT_FLOAT_EQ(XP(1, 1, 2), precipTransform(sum) - C(1, 2));
  EXPECT_FLOAT_EQ(DCk(1, 1, 2, 30), 0.0f);  // days 30 and 31 of February are not touched
  EXPECT_FLOAT_EQ(DCk(1, 1, 7, 31), 31.0f * precipFactor(0.2f));
  // Dropped years take the next kept year's term of the month's type.
  EXPECT_FLOAT_EQ(DCn(1, 1, 3, 2), kMissing);
  EXPECT_FLOAT_EQ(DCn(1, 1, 3, 3), 3.0f * precipFactor(0.2f));
  EXPECT_FLOAT_EQ(DCn(1, 3, 1, 2), 0.0f);
  EXPECT_FLOAT_EQ(DCn(1, 3, 12, 5), 5.0f * precipFactor(0.4f));
  EXPECT_FLOAT_EQ(DCn(1, 3, 6, 5), 5.0f * precipFactor(0.05f));
  // After the last kept year the days are copied.
  EXPECT_FLOAT_EQ(DCn(1, 5, 6, 5), 5.0f);
}

}  // namespace
}  // namespace homog
