// ratioFillDays: ratio estimates of the days of one station-year that need filling, on the
// core's neighbour scheme (gapFillDays): a tier entry contributes weight x (neighbour value /
// neighbour mean) x candidate mean, the neighbour mean raised to 1.0 when it is not above
// 1.0; in the weak case a weight sum below the floor is made up to it with the climatology
// factor 2.71828^(C(s, m) / days()), the climatology spread over the days of the month.
//   s, NS     in      candidate station, number of stations (ranks 1..NS)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   scheme    in      windows, admission counts, class weights, support increments, stop
//                     sums and floor
//   step      in      window step of the filling: adds the common values (entry sums: a the
//                     neighbour's, b the candidate's)
//   outsideInTiers, outsideStep  in  as gapEstimate
//   m, d      out     the month 1..12 and the day 1..days() being estimated; days, fill,
//                     use, value and store read them
//   days      in      number of days of month m (1: one value per month)
//   fill      in      whether day d of month m needs an estimate
//   use       in      how neighbour n takes part in that day
//   value     in      neighbour n's value on that day
//   C         in      station climatology (station, month)
//   store     in      receives the estimate of that day and its sums (codes of the final
//                     fillings)
//   tiers     in-out  work area
#include "precipitation/pr.h"

namespace homog {

void ratioFillDays(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                   bool outsideInTiers, bool outsideStep, int& m, int& d, const std::function<int()>& days,
                   const std::function<bool()>& fill, const std::function<GapUse(int n)>& use,
                   const std::function<float(int n)>& value, const Real2& C,
                   const std::function<void(float e, const GapSums& g)>& store, GapTiers& tiers) {
  const std::function<float(const GapEntry&, float)> term = [&](const GapEntry& e, float w) {
    const float neighbourMean = e.a > 1.0f ? e.a : 1.0f;
    return w * value(e.n) / neighbourMean * e.b;
  };
  gapFillDays(
      s, NS, IDX, R2s, scheme, step, outsideInTiers, outsideStep, m, d, days, fill, use, term,
      [&](const GapSums& g) {
        float S = g.E;
        if (g.D > g.W) S = S + (g.D - g.W) * precipFactor(C(s, m) / static_cast<float>(days()));
        store(S / g.D, g);
      },
      tiers);
}

}  // namespace homog
