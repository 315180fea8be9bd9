// gapFillDays: neighbour estimates of the days of one station-year that need filling.
//   s, NS     in      candidate station, number of stations (ranks 1..NS)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   scheme    in      overlap windows, admission counts and estimate rules of the filling
//   step      in      window step of the filling (gapTiers)
//   outsideInTiers, outsideStep  in  as gapEstimate
//   m, d      out     the month 1..12 and the day 1..days() being estimated; days, fill,
//                     use, term and store read them
//   days      in      number of days of month m
//   fill      in      whether day d of month m needs an estimate
//   use, term in      as gapEstimate, for that day
//   store     in      receives the sums of the estimate of that day
//   tiers     in-out  work area; the tiers of station s are built at the first day to fill
#include "core/gapfill/gapfill.h"

namespace homog {

void gapFillDays(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                 bool outsideInTiers, bool outsideStep, int& m, int& d, const std::function<int()>& days,
                 const std::function<bool()>& fill, const std::function<GapUse(int n)>& use,
                 const std::function<float(const GapEntry& e, float w)>& term,
                 const std::function<void(const GapSums& g)>& store, GapTiers& tiers) {
  bool built = false;
  for (m = 1; m <= 12; ++m) {
    const int nd = days();
    for (d = 1; d <= nd; ++d) {
      if (!fill()) continue;
      if (!built) {
        gapTiers(s, NS, IDX, R2s, scheme.windows, scheme.adm, step, tiers);
        built = true;
      }
      store(gapEstimate(tiers, scheme.rules, outsideInTiers, outsideStep, use, term));
    }
  }
}

}  // namespace homog
