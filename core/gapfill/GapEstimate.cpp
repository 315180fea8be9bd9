// gapEstimate: neighbour estimate of one month from the tiers of its station-year.
//   tiers           in  tier entries (gapTiers)
//   rules           in  per tier: support increments, outside weight factor, support limit;
//                       the divisor floor
//   outsideInTiers  in  outside entries contribute in the tier passes
//   outsideStep     in  in the weak case, the outside entries of every tier are added
//                       (tier 1 first) when they did not count in the tier passes
//   use             in  how neighbour n takes part in this month: None, Inside or Outside
//   term            in  contribution of an entry with effective weight w
//   returns             the sums E, W, S, the divisor D and the stage reached
// Tier t is consulted while W + S stays below the limit of tier t - 1; the weak case
// follows the last tier when W + S is still below its limit, and only there the divisor is
// raised to the floor. An entry contributes only with a tier weight above 0.01; an inside
// entry adds w to W and its increment to S, an outside entry f w and the outside increment.
#include "core/gapfill/gapfill.h"

namespace homog {

GapSums gapEstimate(const GapTiers& tiers, const GapRules& rules, bool outsideInTiers, bool outsideStep,
                    const std::function<GapUse(int n)>& use,
                    const std::function<float(const GapEntry& e, float w)>& term) {
  GapSums g;
  auto add = [&](const GapEntry& e, int t, bool inside) {
    const GapTierRule& rule = rules.tier[t];
    const float w = inside ? e.w : rule.outFactor * e.w;
    g.E = g.E + term(e, w);
    g.W = g.W + w;
    g.S = g.S + (inside ? rule.inc : rule.outInc);
  };
  for (int t = 1; t <= rules.nTiers; ++t) {
    for (const GapEntry& e : tiers.tier[t]) {
      if (!(e.w > 0.01f)) continue;
      const GapUse u = use(e.n);
      if (u == GapUse::Inside) {
        add(e, t, true);
      } else if (u == GapUse::Outside && outsideInTiers) {
        add(e, t, false);
      }
    }
    if (g.W + g.S >= rules.tier[t].limit) {
      g.stage = t;
      g.D = g.W;
      return g;
    }
  }
  if (outsideStep && !outsideInTiers) {
    for (int t = 1; t <= rules.nTiers; ++t) {
      for (const GapEntry& e : tiers.tier[t]) {
        if (e.w > 0.01f && use(e.n) == GapUse::Outside) add(e, t, false);
      }
    }
  }
  g.stage = rules.nTiers + 1;
  g.D = g.W < rules.floor ? rules.floor : g.W;
  return g;
}

}  // namespace homog
