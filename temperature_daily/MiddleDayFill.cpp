// middleDayFill: the day loop of the daily gap fillings between the preparation and the final
// stage (the body of intpt3d3 and intpt3d4).
//   NS        in      number of stations
//   K         in      number of kept years (bounds the window steps)
//   KY        in      kept-year map (0..)
//   F, L      in      per station the kept years filled and the window limits (section
//                     spans or homogenized periods); F > L: none
//   IDX, R2s  in      neighbour ranking (station, rank)
//   DC        in-out  corrected daily anomalies: window and neighbour values; every filled
//                     day receives the estimate
//   FK        in      day flags
//   DCK       in      kept-year day-count table
//   limit     in      a day is filled when its flag is above `limit`; common days of the
//                     windows have flags of at most `limit` in both stations
//   usable    in      neighbour day usable: flag 2 only (false) or any flag up to `limit`
//   store     in      receives station, kept year, month, day, day of the year (without
//                     29 February) and the estimate of every filled day
//   year      in      called after the days of each year of F..L
// Tiers of prehomGapScheme with day counts (tier 1 above 199 common days after any step or
// with at least 50 in the complete window 13, the others with at least 50): step v takes the
// kept year k - v + 1 when it is not before F(s), inside the neighbour's F..L and less than R
// network years before the filled year, then k + v likewise after; the neighbour is inside
// when k lies in its F..L, else outside (outside step, floor 0.4).
#include "temperature_daily/td.h"

namespace homog {

void middleDayFill(int NS, int K, const Int1& KY, const Int1& F, const Int1& L, const Int2& IDX, const Real2& R2s,
                   Real4& DC, const Flag4& FK, const Int2& DCK, int limit, bool usable,
                   const std::function<void(int s, int k, int m, int d, int t, float e)>& store,
                   const std::function<void(int s, int k)>& year) {
  static const GapScheme scheme = prehomGapScheme(GapAdmission{199, 50});
  int s = 0, k = 0, y = 0, m = 0, d = 0;
  const GapStep step = [&](std::span<const int> nbrs, int R, int v, std::vector<GapCommon>& acc) {
    auto add = [&](int j) {
      commonDays(
          acc, nbrs, [&](int n) { return F(n) <= j && j <= L(n); }, s, DC, j, FK, j, DCK, j, limit,
          GapCommonForm::Difference);
    };
    const int lo = k - v + 1, up = k + v;
    if (lo >= 1 && F(s) <= lo && KY(lo) > y - R) add(lo);
    if (up <= K && up <= L(s) && KY(up) < y + R) add(up);
  };
  const std::function<GapUse(int)> use = [&](int n) {
    const int flag = FK(n, k, m, d);
    if (usable ? flag > limit : flag != 2) return GapUse::None;
    return F(n) <= k && k <= L(n) ? GapUse::Inside : GapUse::Outside;
  };
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    return w * (DC(e.n, k, m, d) - e.a);
  };

  GapTiers tiers;
  for (s = 1; s <= NS; ++s) {
    for (k = F(s); k <= L(s); ++k) {
      y = KY(k);
      gapFillDays(
          s, NS, IDX, R2s, scheme, step, false, true, m, d, [&] { return DCK(k, m); },
          [&] { return FK(s, k, m, d) > limit; }, use, term,
          [&](const GapSums& g) {
            const float e = g.E / g.D;
            DC(s, k, m, d) = e;
            store(s, k, m, d, dayOfYear(m, d), e);
          },
          tiers);
      year(s, k);
    }
  }
}

}  // namespace homog
