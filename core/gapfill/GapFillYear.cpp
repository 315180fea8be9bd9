// gapFillYear: neighbour estimates of the months of one station-year that need filling.
//   s, NS     in      candidate station, number of stations (ranks 1..NS)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   scheme    in      overlap windows, admission counts and estimate rules of the filling
//   step      in      window step of the filling (gapTiers)
//   outsideInTiers, outsideStep  in  as gapEstimate
//   m         out     the month being estimated, 1..12; fill, use, term and store read it
//   fill      in      whether month m needs an estimate
//   use, term in      as gapEstimate, for month m
//   store     in      receives the sums of the estimate of month m
//   tiers     in-out  work area; the tiers of station s are built at the first month to fill
// The months are gapFillDays with one unit per month.
#include "core/gapfill/gapfill.h"

namespace homog {

void gapFillYear(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                 bool outsideInTiers, bool outsideStep, int& m, const std::function<bool()>& fill,
                 const std::function<GapUse(int n)>& use,
                 const std::function<float(const GapEntry& e, float w)>& term,
                 const std::function<void(const GapSums& g)>& store, GapTiers& tiers) {
  int d = 0;
  gapFillDays(s, NS, IDX, R2s, scheme, step, outsideInTiers, outsideStep, m, d, [] { return 1; }, fill, use,
              term, store, tiers);
}

}  // namespace homog
