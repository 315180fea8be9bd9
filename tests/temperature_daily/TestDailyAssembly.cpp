// The daily series assembly of talven3td: which network year takes which kept year's values
// and terms (corri3ue, corri3ud).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/support.h"
#include "temperature_daily/td.h"

namespace homog {
namespace {

constexpr int kNS = 2, kNY = 8, kK = 4;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Network years 1948..1955: kept years 3, 4, 6, 7. Years 1 and 2 are dropped before kept
// year 1, year 5 (1952, a leap year) before kept year 3 (1953, not one), year 8 follows the
// last kept year. Every value tells where it comes from; days a routine must not read are NaN.
struct Assembly {
  Int1 KY{{Dim{0, kNY}}, 0};
  Int2 ND = makeDayCounts(kNY, 1947);
  Real4 DCL{{Dim{1, kNS}, Dim{1, kK}, Dim{1, 12}, Dim{1, 31}}, kNaN};
  Real4 DC = DCL, TD = DCL, DA = DCL;
  Real4 DN{{Dim{1, kNS}, Dim{1, kNY}, Dim{1, 12}, Dim{1, 31}}, kNaN};
  Real4 Du = DN, Dh = DN;
  Real3 T1{{Dim{1, kNS}, Dim{1, kK}, Dim{1, 12}}};

  Assembly() {
    const int kept[kK + 1] = {0, 3, 4, 6, 7};
    for (int k = 1; k <= kK; ++k) KY(k) = kept[k];
    for (int s = 1; s <= kNS; ++s) {
      for (int k = 1; k <= kK; ++k) {
        for (int m = 1; m <= 12; ++m) {
          T1(s, k, m) = 10.0f * k + 0.5f * m;
          for (int d = 1; d <= ND(KY(k), m); ++d) {
            DCL(s, k, m, d) = 100.0f * k + m + 0.01f * d;
            DC(s, k, m, d) = DCL(s, k, m, d) + 0.25f;
            TD(s, k, m, d) = 1000.0f * k + 2.0f * m + 0.5f * d;
            DA(s, k, m, d) = 0.125f * k + 0.001f * d;
          }
        }
      }
      for (int y = 1; y <= kNY; ++y)
        for (int m = 1; m <= 12; ++m)
          for (int d = 1; d <= ND(y, m); ++d) DN(s, y, m, d) = y + 0.01f * m + 0.0001f * d;
    }
    DCL(2, 2, 3, 3) = kMissing;  // kept years are assembled whatever they hold
    DN(1, 2, 5, 5) = kMissing;   // missing days of dropped years stay as they are,
    DN(1, 5, 6, 6) = -98.0f;     // also -98 itself
  }
};

TEST(DailyAssembly, EveryNetworkYearTakesItsKeptYearOrTheNextOne) {
  Assembly a;
  corri3ue(kNS, kNY, kK, a.KY, a.ND, a.DCL, a.DC, a.DN, a.Du, a.Dh, a.T1);
  Real4 Dh2 = a.Dh;
  corri3ud(kNS, kNY, kK, a.KY, a.ND, a.DCL, a.Du, Dh2, a.TD, a.DA);

  enum Kind { Kept, Dropped, After };
  struct Year { int y; Kind kind; int k; };
  const Year years[] = {{1, Dropped, 1}, {2, Dropped, 1}, {3, Kept, 1}, {4, Kept, 2},
                        {5, Dropped, 3}, {6, Kept, 3},   {7, Kept, 4}, {8, After, 0}};
  for (const Year& e : years) {
    for (int s = 1; s <= kNS; ++s) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
          SCOPED_TRACE(testing::Message() << e.y << " " << s << " " << m << " " << d);
          if (d > a.ND(e.y, m)) {  // days beyond the month are not written
            EXPECT_TRUE(std::isnan(a.Du(s, e.y, m, d)) && std::isnan(Dh2(s, e.y, m, d)));
            continue;
          }
          const int k = e.k;
          const float raw = a.DN(s, e.y, m, d);
          switch (e.kind) {
            case Kept:
              EXPECT_EQ(a.Du(s, e.y, m, d), a.DCL(s, k, m, d));
              EXPECT_EQ(a.Dh(s, e.y, m, d), a.DC(s, k, m, d));
              EXPECT_EQ(Dh2(s, e.y, m, d), a.DCL(s, k, m, d) + a.TD(s, k, m, d) + a.DA(s, k, m, d));
              break;
            case Dropped: {
              EXPECT_EQ(a.Du(s, e.y, m, d), raw);
              const bool present = raw > -98.0f;
              EXPECT_EQ(a.Dh(s, e.y, m, d), present ? raw + a.T1(s, k, 1) : raw);
              // 29 February 1952 takes 28 February's adjustment of 1953.
              const int dk = m == 2 && d == 29 ? 28 : d;
              EXPECT_EQ(Dh2(s, e.y, m, d), present ? raw + a.TD(s, k, 1, 1) + a.DA(s, k, m, dk) : raw);
              break;
            }
            case After:
              EXPECT_EQ(a.Du(s, e.y, m, d), raw);
              EXPECT_EQ(a.Dh(s, e.y, m, d), raw);
              EXPECT_EQ(Dh2(s, e.y, m, d), raw);
              break;
          }
        }
      }
    }
  }
  EXPECT_EQ(a.ND(5, 2), 29);
  EXPECT_EQ(Dh2(1, 2, 5, 5), kMissing);
  EXPECT_EQ(Dh2(1, 5, 6, 6), -98.0f);
  EXPECT_EQ(Dh2(2, 4, 3, 3), kMissing + a.TD(2, 2, 3, 3) + a.DA(2, 2, 3, 3));
}

}  // namespace
}  // namespace homog
