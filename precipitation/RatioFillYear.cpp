// ratioFillYear: ratio estimates of the months of one station-year that need filling:
// ratioFillDays with one value per month, so that the weak case's climatology factor is
// 2.71828^C(s, m).
//   s, NS     in      candidate station, number of stations (ranks 1..NS)
//   IDX, R2s  in      neighbour ranking (station, rank)
//   scheme    in      windows, class weights, support increments, stop sums and floor
//   step      in      window step of the filling: adds common months with ratioCommonYear
//                     (entry sums: a the neighbour's, b the candidate's)
//   outsideInTiers, outsideStep  in  as gapEstimate
//   m         out     the month being estimated; fill, use, value and store read it
//   fill      in      whether month m needs an estimate
//   use       in      how neighbour n takes part in month m
//   value     in      neighbour n's sum in month m
//   C         in      station climatology (station, month)
//   store     in      receives the estimate of month m and its sums (codes of the final fillings)
//   tiers     in-out  work area
#include "precipitation/pr.h"

namespace homog {

void ratioFillYear(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                   bool outsideInTiers, bool outsideStep, int& m, const std::function<bool()>& fill,
                   const std::function<GapUse(int n)>& use, const std::function<float(int n)>& value,
                   const Real2& C, const std::function<void(float e, const GapSums& g)>& store, GapTiers& tiers) {
  int d = 0;
  ratioFillDays(s, NS, IDX, R2s, scheme, step, outsideInTiers, outsideStep, m, d, [] { return 1; }, fill, use,
                value, C, store, tiers);
}

}  // namespace homog
