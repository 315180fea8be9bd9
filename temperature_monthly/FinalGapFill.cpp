// finalGapFill: final gap filling on the network axis with the confidence indicators of
// the filled months (support classes 3 to 8); the two-component form is intpt33.
//   NS        in      number of stations
//   NY        in      number of network years
//   K         in      number of kept years
//   KY        in      kept-year map (0..)
//   F1, L1    in      station period, kept indices; a station with L1 = 0 is skipped
//   cF1, cL1  in      homogenized period, kept indices (cL1 = 0: none)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   XK        in-out  kept-axis anomalies of the final correction; source of the first copy
//                     into XN; filled months of kept years get the raw-scale value
//   XC        in      kept-axis anomalies after the first network correction (window values)
//   XN        in-out  network-axis anomalies; station-period kept years overwritten from XK,
//                     every filled month gets the raw-scale value
//   XH        in      network-axis homogenized anomalies (neighbour values of the estimate)
//   Q         in      kept-axis quality flags
//   C         in-out  confidence indicators (network axis)
//   TA        in      annual correction terms (station, kept year, month)
//   form      in      seasonal terms TS and shape A (two-component), the months to fill,
//                     the optional kept-axis array XO (one-component)
// Tiers: windows 13, 26, 200 on network years counting only kept years inside both
// homogenized periods (r^2, 0.9 r^2, 0.7 r^2); inside increments 0.7, 0.63, 0.49; outside
// neighbours with 0.7, 0.74, 0.85 of their weight and increments 0.49, 0.47, 0.42; limits
// 7.5, 2.4, 2.4 (5 separates the strong and medium classes after tier 2), 1.5 for the weak
// classes; divisor floor 0.4 in the weak case. The raw-scale value takes off the terms of
// the year's own kept index and month; a dropped year those of the next kept year, January,
// a year after the last kept year those of kept year K, December.
#include "temperature_monthly/tm.h"

namespace homog {

namespace {

const GapScheme& scheme33() {
  static const GapScheme sc = finalFillScheme({99, 30});
  return sc;
}

}  // namespace

void finalGapFill(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
                  const Int1& cL1, const Int2& IDX, const Real2& R2s, Real3& XK, const Real3& XC, Real3& XN,
                  const Real3& XH, const Int3& Q, Int3& C, const Real3& TA, const FinalFillForm& form) {
  // Kept index of each network year, 0 for a dropped year.
  Int1 inv({Dim{1, NY}}, 0);
  for (int k = 1; k <= K; ++k) inv(KY(k)) = k;

  for (int s = 1; s <= NS; ++s) {
    for (int k = F1(s); k <= L1(s); ++k) {
      for (int m = 1; m <= 12; ++m) {
        C(s, KY(k), m) = Q(s, k, m);
        XN(s, KY(k), m) = XK(s, k, m);
      }
    }
  }

  auto inHom = [&](int st, int j) { return j >= 1 && cF1(st) <= j && j <= cL1(st); };

  int s = 0, y = 0, ky = 0, m = 0;
  const GapStep step = gapStepEach([&](int n, int R, int v, GapCommon& acc) {
    auto add = [&](int z) {
      const int j = inv(z);
      if (!inHom(s, j) || !inHom(n, j)) return;
      for (int mm = 1; mm <= 12; ++mm) {
        if (Q(n, j, mm) <= 2 && Q(s, j, mm) <= 2) {
          acc.c = acc.c + 1;
          acc.a = acc.a + XC(n, j, mm) - XC(s, j, mm);
        }
      }
    };
    if (y - v + 1 >= 1) add(y - v + 1);
    if (y + v <= NY && v < R) add(y + v);
  });
  const std::function<GapUse(int)> use = [&](int n) {
    if (C(n, y, m) != 2) return GapUse::None;
    return inHom(n, ky) ? GapUse::Inside : GapUse::Outside;
  };
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    return w * (XH(e.n, y, m) - e.a);
  };
  auto toFill = [&](int code) { return form.fillUnlessObserved ? code != 2 : code > 6; };

  GapTiers tiers;
  int kt = 0, mt = 0;
  finalFillYears(NS, NY, K, L1, inv, s, y, ky, kt, mt, [&] {
    const bool inside = inHom(s, ky);
    gapFillYear(
        s, NS, IDX, R2s, scheme33(), step, !inside, inside, m, [&] { return toFill(C(s, y, m)); }, use, term,
        [&](const GapSums& g) {
          const float e = g.E / g.D;
          const int tm = ky != 0 ? m : mt;
          float v = e - TA(s, kt, tm);
          if (form.TS) v = v - (*form.A)(m) * (*form.TS)(s, kt, tm);
          XN(s, y, m) = v;
          if (ky != 0) {
            if (form.XO && Q(s, ky, m) > 6) (*form.XO)(s, ky, m) = v;
            XK(s, ky, m) = v;
          }
          C(s, y, m) = gapSupportClass(g, inside);
        },
        tiers);
  });

  // Months of short-term inhomogeneities count as observed.
  for (int st = 1; st <= NS; ++st) {
    for (int k = F1(st); k <= L1(st); ++k) {
      for (int mm = 1; mm <= 12; ++mm) {
        if (Q(st, k, mm) == 6) C(st, KY(k), mm) = 2;
      }
    }
  }
}

}  // namespace homog
