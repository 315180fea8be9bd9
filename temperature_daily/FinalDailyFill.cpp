// finalDailyFill: final daily gap filling on the network axis with the daily codes of the
// filled days (the body of intpt3d5 and intpt3d5u).
//   NS, NY, K  in      number of stations, network years, kept years
//   KY         in      kept-year map (0..)
//   L1         in      last kept index of each station period; a station with 0 is skipped
//   cF1, cL1   in      homogenized periods (kept indices; cL1 = 0: none)
//   IDX, R2s   in      neighbour ranking (station, rank)
//   DP         in-out  pre-homogenized daily anomalies (kept axis): a filled day of a kept
//                      year gets the raw-scale value
//   DC         in      corrected daily anomalies (kept axis): the window differences
//   DU         in-out  uncorrected daily series (network axis): every filled day gets the
//                      raw-scale value
//   DH         in      homogenized daily series (network axis): the neighbour values
//   FK         in      day flags (kept axis)
//   DCI        in-out  daily confidence indicators (network axis): the day flags of every
//                      kept year of every station are copied in first; a filled day gets its
//                      code 5 to 8
//   DCN, DCK   in      day-count table and its kept-year form
//   value      in      raw-scale value of the estimate e of station s on day d of month m:
//                      e less the correction terms of kept year kt and month tm (see below)
// Every day coded 5 or more is filled, network years NY down to 1. Tiers: windows 13, 26, 200
// on network years that are kept years inside both homogenized periods (r^2, 0.9 r^2,
// 0.7 r^2), common days while both day flags are below 5, tier 1 after any step with more
// than 199 of them or after the complete window 13 with at least 50, the others with at
// least 50. A neighbour day counts when coded 3 or 4: inside neighbours with increments 0.7,
// 0.63, 0.49; outside neighbours with 0.7, 0.74, 0.85 of their weight and increments 0.49,
// 0.47, 0.42 (in the tiers for a year outside the station's homogenized period, after tier 3
// otherwise); limits 7.5, 2.4, 2.4; divisor floor 0.4. Codes: 5 (year inside the homogenized
// period) or 6 with enough support, 7 below it, 8 with a weight sum below 0.01. The value
// stored is value(s, kt, tm, m, d, estimate): (kt, tm) is the year's kept index and the month
// of the day; a dropped year takes January of the next kept year, a year after the last kept
// year December of kept year K.
#include "temperature_daily/td.h"

namespace homog {

namespace {

const GapScheme& scheme3d5() {
  static const GapScheme sc = finalFillScheme({199, 50});
  return sc;
}

}  // namespace

void finalDailyFill(int NS, int NY, int K, const Int1& KY, const Int1& L1, const Int1& cF1, const Int1& cL1,
                    const Int2& IDX, const Real2& R2s, Real4& DP, const Real4& DC, Real4& DU, const Real4& DH,
                    const Flag4& FK, Flag4& DCI, const Int2& DCN, const Int2& DCK,
                    const std::function<float(int s, int kt, int tm, int m, int d, float e)>& value) {
  // Kept index of each network year, 0 for a dropped year.
  Int1 inv({Dim{1, NY}}, 0);
  for (int k = 1; k <= K; ++k) inv(KY(k)) = k;
  for (int k = 1; k <= K; ++k) {
    for (int s = 1; s <= NS; ++s) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DCN(KY(k), m); ++d) DCI(s, KY(k), m, d) = FK(s, k, m, d);
      }
    }
  }

  auto inHom = [&](int st, int j) { return j >= 1 && cF1(st) <= j && j <= cL1(st); };
  int s = 0, y = 0, ky = 0, m = 0, d = 0;
  const GapStep step = [&](std::span<const int> nbrs, int R, int v, std::vector<GapCommon>& acc) {
    auto add = [&](int z) {
      const int j = inv(z);
      if (!inHom(s, j)) return;
      commonDays(
          acc, nbrs, [&](int n) { return inHom(n, j); }, s, DC, j, FK, j, DCK, j, 4, GapCommonForm::Difference);
    };
    if (y - v + 1 >= 1) add(y - v + 1);
    if (y + v <= NY && v < R) add(y + v);
  };
  const std::function<GapUse(int)> use = [&](int n) {
    const int c = DCI(n, y, m, d);
    if (c != 3 && c != 4) return GapUse::None;
    return inHom(n, ky) ? GapUse::Inside : GapUse::Outside;
  };
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    return w * (DH(e.n, y, m, d) - e.a);
  };

  GapTiers tiers;
  int kt = 0, mt = 0;
  finalFillYears(NS, NY, K, L1, inv, s, y, ky, kt, mt, [&] {
    const bool inside = inHom(s, ky);
    gapFillDays(
        s, NS, IDX, R2s, scheme3d5(), step, !inside, inside, m, d, [&] { return DCN(y, m); },
        [&] { return DCI(s, y, m, d) >= 5; }, use, term,
        [&](const GapSums& g) {
          const int tm = ky != 0 ? m : mt;
          const float v = value(s, kt, tm, m, d, g.E / g.D);
          DU(s, y, m, d) = v;
          if (ky != 0) DP(s, ky, m, d) = v;
          DCI(s, y, m, d) = gapSupportClass(g, inside, GapClasses::Daily);
        },
        tiers);
  });
}

}  // namespace homog
