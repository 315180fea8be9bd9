// anovaYearly: yearly network ANOVA of the pre-homogenization on slots of a monthly value
// array.
//   NS      in   number of stations of the (sub-)network
//   NY      in   number of kept years of the run (bounds the clearing of adj)
//   PF, PL  in   coherent period (kept indices)
//   first0  in   first kept year of each station period before the clipping to [PF, PL]
//   cF1     in   first kept year of each clipped period
//   cL1     in   last kept year of each clipped period (0: excluded)
//   count   in   break count per station (-1: excluded, no segment and no extension)
//   years   in   detection year list (station, 0..70): entry j the last kept year before
//                break j; entries 0 and count + 1 the list ends, used as they arrive
//   X       in   monthly value array (station, kept year, slot)
//   adj     out  adj[m]: adjustment (station, kept year) of slot slots[m] for stations
//                1..NS, kept years 1..NY
//   slots   in   slots of X that are modelled
// One time effect per kept year of [PF, PL], one level per segment (segment j of a station
// covers years(j - 1) + 1..years(j)); nothing is fitted when the period has fewer than 10
// kept years. adj = -(level relative to the station's last segment) in every year of every
// segment. Early years: when cL1 - cF1 > 28 and cF1 differs from first0, Z = adj(cF1),
// |Z| >= 0.1, and the mean M of adj over cF1..cF1 + 29 has the sign of Z, the years
// first0..cF1 - 1 get sign(M) min(|Z|, |M|). The slots share the design, and so one
// elimination of its normal equations (anovaLevels).
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "core/anova/anova.h"

namespace homog {

namespace {

// Adjustments of one slot from its relative levels, then the early-years extension.
void adjust(int NS, const Int1& first0, const Int1& cF1, const Int1& cL1, const Int1& count,
            const AnovaDesign& d, const Real1& level, int PF, Real2& adj) {
  for (int g = 1; g <= static_cast<int>(d.segments.size()); ++g) {
    const AnovaSegment& sg = d.segments[static_cast<std::size_t>(g - 1)];
    for (int u = sg.first; u <= sg.last; ++u) adj(sg.station, u + PF - 1) = -level(g);
  }

  for (int s = 1; s <= NS; ++s) {
    if (count(s) < 0 || !(cL1(s) - cF1(s) > 28) || cF1(s) == first0(s)) continue;
    const float Z = adj(s, cF1(s));
    if (std::fabs(Z) < 0.1f) continue;
    float sum = 0.0f;
    for (int y = cF1(s); y <= cF1(s) + 29; ++y) sum += adj(s, y);
    const float M = sum / 30.0f;
    if ((M >= 0.0f) != (Z >= 0.0f)) continue;
    const float E = std::copysign(std::fmin(std::fabs(Z), std::fabs(M)), M);
    for (int y = first0(s); y <= cF1(s) - 1; ++y) adj(s, y) = E;
  }
}

}  // namespace

void anovaYearly(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
                 const Int1& cL1, const Int1& count, const Int2& years, const Real3& X,
                 std::span<Real2> adjs, std::span<const int> slots) {
  for (Real2& adj : adjs) {
    for (int s = 1; s <= NS; ++s) {
      for (int y = 1; y <= NY; ++y) adj(s, y) = 0.0f;
    }
  }
  const int Y = PL - PF + 1;
  if (Y <= 9) return;

  // One effect per kept year: every unit closes its own block.
  AnovaDesign d;
  d.reset(NS, Y);
  for (int u = 1; u <= Y; ++u) d.boundary(u) = 1;
  // The observations of each slot are read in place from X.
  const std::size_t sets = slots.size();
  std::vector<AnovaObservations> obs(sets, AnovaObservations(X, Y));
  for (std::size_t m = 0; m < sets; ++m) {
    for (int u = 1; u <= Y; ++u) obs[m].at[static_cast<std::size_t>(u)] = X.offset(1, u + PF - 1, slots[m]);
  }
  for (int s = 1; s <= NS; ++s) {
    const int n = count(s);
    if (n < 0 || cL1(s) == 0) continue;
    d.first(s) = cF1(s) - PF + 1;
    d.last(s) = cL1(s) - PF + 1;
    for (int j = 1; j <= n + 1; ++j) d.addSegment(s, years(s, j - 1) + 1 - PF + 1, years(s, j) - PF + 1);
  }
  std::vector<Real1> levels(sets);
  anovaLevels(d, obs, levels);

  for (std::size_t m = 0; m < sets; ++m) {
    adjust(NS, first0, cF1, cL1, count, d, levels[m], PF, adjs[m]);
  }
}

}  // namespace homog
