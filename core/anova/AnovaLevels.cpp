// anovaLevels: segment levels of the network ANOVA model, relative to each station's last
// segment; AnovaDesign::reset and AnovaDesign::addSegment build the design it solves.
//   design  in   stations, time units, block boundaries, observed units per station and
//                segment table (see anova.h)
//   obs     in   sets of observations: obs[m](s, u) of station s in unit u, read where s is
//                observed (0 elsewhere)
//   level   out  level[m](g), g = 1..S, for each set m: level of segment g minus the level of
//                its station's last segment
// Normal equations, C block effects (unknowns 1..C) and S levels (C + 1..C + S):
// - time-effect rows: the units are walked in order with a running observation count; each
//   observed station adds 1 to (b, C + g) and its value to right-hand side b (b the block
//   of the unit, g the station's segment there); at a block's closing unit (b, b) is set to
//   the count of the block's observations and the count restarts;
// - segment rows: (C + g, C + g) = number of units of g, right-hand side C + g the sum of
//   its observations in unit order, (C + g, b) raised by 1 for each of its units.
// Units not marked observed take no part in either (they only close blocks). The segment of
// a station in a unit comes from a cursor over the station's segments, which the walk over
// the units moves forward. The matrix does not depend on the observations: one elimination
// serves every set (linsys with one right-hand side per set, each solved with the operations
// of a solve of its own).
// The equations fix the unknowns up to one constant (added to every effect, subtracted from
// every level); linsys returns one solution and the relative levels remove the constant.
// The matrix is sized by the call's own number of unknowns, C + S; more than kMaxUnknowns
// (the system's 9600) stop the run.
#include <cstddef>
#include <span>
#include <vector>

#include "core/anova/anova.h"
#include "core/statistics/statistics.h"

namespace homog {

void AnovaDesign::reset(int nstations, int nunits) {
  ns = nstations;
  units = nunits;
  boundary = Int1({Dim{0, nunits}});
  boundary(0) = 1;
  first = Int1({Dim{1, nstations}}, 1);
  last = Int1({Dim{1, nstations}}, 0);
  observed = Int1({Dim{1, nunits}}, 1);
  segments.clear();
}

int AnovaDesign::addSegment(int s, int firstUnit, int lastUnit) {
  segments.push_back(AnovaSegment{s, firstUnit, lastUnit});
  boundary(firstUnit - 1) = 1;
  boundary(lastUnit) = 1;
  return static_cast<int>(segments.size());
}

namespace {

// Segment of each station in the units of a walk in increasing order: 0 where none of the
// station's segments holds the unit, the last of them where several do. Segments that
// follow each other (each after the one before, none reaching back) are passed with a
// cursor; the segments of a station whose list is out of order are searched in full.
class SegmentCursor {
 public:
  explicit SegmentCursor(const AnovaDesign& d) : d_(d), own_(static_cast<std::size_t>(d.ns) + 1) {
    for (int g = 1; g <= static_cast<int>(d.segments.size()); ++g) {
      own_[static_cast<std::size_t>(segment(g).station)].push_back(g);
    }
    ordered_.assign(own_.size(), 1);
    next_.assign(own_.size(), 0);
    for (std::size_t s = 1; s < own_.size(); ++s) {
      const std::vector<int>& list = own_[s];
      for (std::size_t i = 1; i < list.size(); ++i) {
        const AnovaSegment& p = segment(list[i - 1]);
        const AnovaSegment& q = segment(list[i]);
        if (q.first <= p.last || q.last < q.first - 1) ordered_[s] = 0;
      }
    }
  }

  int at(int s, int u) {
    const std::vector<int>& list = own_[static_cast<std::size_t>(s)];
    if (ordered_[static_cast<std::size_t>(s)] != 0) {
      std::size_t& c = next_[static_cast<std::size_t>(s)];
      while (c < list.size() && segment(list[c]).last < u) ++c;
      return c < list.size() && segment(list[c]).first <= u ? list[c] : 0;
    }
    for (auto g = list.rbegin(); g != list.rend(); ++g) {
      if (segment(*g).first <= u && u <= segment(*g).last) return *g;
    }
    return 0;
  }

 private:
  const AnovaSegment& segment(int g) const { return d_.segments[static_cast<std::size_t>(g - 1)]; }

  const AnovaDesign& d_;
  std::vector<std::vector<int>> own_;  // segments of each station, in design order
  std::vector<char> ordered_;
  std::vector<std::size_t> next_;      // cursor: the first segment not ending before the unit
};

}  // namespace

void anovaLevels(const AnovaDesign& d, std::span<const AnovaObservations> obs, std::span<Real1> level) {
  const int U = d.units;
  const int S = static_cast<int>(d.segments.size());

  // Time blocks: a unit belongs to the block of the unit before it, plus one after a
  // boundary. The last unit of the period always closes its block, so C is the number of
  // blocks (the last unit is a boundary whenever a station's period ends with the period).
  Int1 block({Dim{0, U}});
  for (int u = 1; u <= U; ++u) block(u) = block(u - 1) + (d.boundary(u - 1) != 0 ? 1 : 0);
  int C = U >= 1 ? block(U) : 0;
  // Units after the last boundary that carry no observation form no block.
  if (C >= 1) {
    bool any = false;
    for (int u = U; u >= 1 && block(u) == C; --u) any = any || d.observed(u) != 0;
    if (!any) --C;
  }
  const int n = C + S;
  if (n > kMaxUnknowns) fatal(Record() << " The total number of breaks is too high (?)");
  const int sets = static_cast<int>(obs.size());
  for (Real1& lv : level) lv = Real1({Dim{1, S}});
  if (n == 0) return;

  std::vector<float> A(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0f);
  std::vector<float> rhs(static_cast<std::size_t>(n) * static_cast<std::size_t>(sets), 0.0f);
  std::vector<float> sol(rhs.size(), 0.0f);
  auto a = [&](int i, int j) -> float& {
    return A[static_cast<std::size_t>(i - 1) +
             static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(n)];
  };
  // Right-hand side i of set m (0-based).
  auto r = [&](int m, int i) -> float& { return rhs[static_cast<std::size_t>(m * n + i - 1)]; };

  // Time-effect equations.
  SegmentCursor segmentOf(d);
  int count = 0;
  for (int u = 1; u <= U; ++u) {
    const int b = block(u);
    for (int s = 1; s <= d.ns && d.observed(u) != 0; ++s) {
      if (u < d.first(s) || u > d.last(s)) continue;
      ++count;
      a(b, C + segmentOf.at(s, u)) += 1.0f;
      for (int m = 0; m < sets; ++m) r(m, b) += obs[m](s, u);
    }
    if ((d.boundary(u) != 0 || u == U) && b <= C) {
      a(b, b) = static_cast<float>(count);
      count = 0;
    }
  }

  // Segment equations.
  for (int g = 1; g <= S; ++g) {
    const AnovaSegment& sg = d.segments[static_cast<std::size_t>(g - 1)];
    int units = 0;
    for (int m = 0; m < sets; ++m) r(m, C + g) = 0.0f;
    for (int u = sg.first; u <= sg.last; ++u) {
      if (d.observed(u) == 0) continue;
      ++units;
      a(C + g, block(u)) += 1.0f;
      const bool inside = u >= d.first(sg.station) && u <= d.last(sg.station);
      for (int m = 0; m < sets; ++m) r(m, C + g) += inside ? obs[m](sg.station, u) : 0.0f;
    }
    a(C + g, C + g) = static_cast<float>(units);
  }

  linsys(sol.data(), A.data(), rhs.data(), n, sets);
  for (int m = 0; m < sets; ++m) {
    for (int g = 1; g <= S; ++g) level[m](g) = sol[static_cast<std::size_t>(m * n + C + g - 1)];
  }

  // Relative levels: each station's last segment (ending at its last observed unit) is
  // subtracted from the station's segments in increasing order, itself last.
  int firstOfStation = 1;
  for (int g = 1; g <= S; ++g) {
    const AnovaSegment& sg = d.segments[static_cast<std::size_t>(g - 1)];
    if (g > 1 && d.segments[static_cast<std::size_t>(g - 2)].station != sg.station) {
      firstOfStation = g;
    }
    if (sg.last != d.last(sg.station)) continue;
    for (Real1& lv : level) {
      const float ref = lv(g);
      for (int h = firstOfStation; h <= g; ++h) lv(h) = lv(h) - ref;
    }
  }
}

}  // namespace homog
