// Network ANOVA: the one normal-equation assembly and the yearly pre-homogenization model.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// The network ANOVA model that every ANOVA of the system fits: observation c(s, u) of station
// s in time unit u = common time effect of the time block holding u + level of the
// homogeneous segment of s holding u. Time units 1..U cover the coherent period (years,
// months or days); a block runs from the unit after a boundary unit to the next boundary
// unit, unit 0 being the preset boundary before the period (marking every unit gives one
// effect per unit). Unknowns: the C block effects, then the S segment levels.
struct AnovaSegment {
  int station = 0;
  int first = 0;  // first and last unit of the segment, inclusive
  int last = 0;
};
struct AnovaDesign {
  int ns = 0;
  int units = 0;
  Int1 boundary;     // 0..U: 1 at a unit that closes a block
  Int1 first, last;  // per station 1..ns: the units in which it is observed (last < first: none)
  Int1 observed;     // 1..U: 1 at a unit whose observations enter the equations (all by
                     // default); a model of some calendar months only clears the others, which
                     // still close their blocks. A last block without observed units has no
                     // effect.
  std::vector<AnovaSegment> segments;  // segment g at index g - 1, stations in order

  // Empty design of ns stations on units 1..U (only unit 0 marked, no station observed,
  // every unit observed).
  void reset(int nstations, int nunits);
  // Appends segment g of station s over units first..last and marks first - 1 and last as
  // boundaries; returns g. A unit held by several segments of a station (a list out of
  // order) belongs to the last of them.
  int addSegment(int s, int firstUnit, int lastUnit);
};
// Observations of a design, read in place from a caller's real array whose first index is
// the station: the value of station s in unit u is the element at at[u] + (s - 1) x stride of
// data, at[u] being the position of station 1's element for the unit (Array::offset). Only
// the units first(s)..last(s) of each station are read; the model takes 0 elsewhere.
struct AnovaObservations {
  template <class A>
  AnovaObservations(const A& values, int units)
      : data(values.data()), stride(values.stride(0)), stations(values.hi(0)),
        at(static_cast<std::size_t>(units) + 1, 0) {}
  float operator()(int s, int u) const {
#ifdef HOMOG_BOUNDS_CHECK
    if (s < 1 || s > stations) arrayBoundsFailure(1, s, 1, stations);
    if (u < 1 || u >= static_cast<int>(at.size())) arrayBoundsFailure(2, u, 1, static_cast<int>(at.size()) - 1);
#endif
    return data[at[static_cast<std::size_t>(u)] + (s - 1) * stride];
  }
  const float* data;
  std::ptrdiff_t stride;
  int stations;
  std::vector<std::ptrdiff_t> at;  // 1..U
};
// Assembles and solves the normal equations of the design for each set of observations
// obs[m] and returns in level[m](1..S) every segment's level relative to the last segment of
// its station (the one ending at the station's last observed unit), which is 0; the sets
// share one elimination. More than kMaxUnknowns unknowns (C + S) stop the run: " The total
// number of breaks is too high (?)".
inline constexpr int kMaxUnknowns = 9600;
void anovaLevels(const AnovaDesign& design, std::span<const AnovaObservations> obs, std::span<Real1> level);
// One set of observations.
inline void anovaLevels(const AnovaDesign& design, const AnovaObservations& obs, Real1& level) {
  anovaLevels(design, std::span<const AnovaObservations>(&obs, 1), std::span<Real1>(&level, 1));
}

// Time axis of a break-list design over the kept years PF..PL of the coherent period: units
// 1..U are its months, or its days when a kept-year day-count table is given. The end of kept
// year PF - 1 is unit 0, the preset boundary.
struct AnovaTimeAxis {
  int PF = 1, PL = 0;
  const Int2* days = nullptr;  // kept-year day-count table (kept year, month); null: months
  std::vector<int> before;     // units before kept year y at index y - PF, units() last
  AnovaTimeAxis(int pf, int pl, const Int2* dck = nullptr);
  int units() const { return before.back(); }
  // Unit of month m (day d on a day axis) of kept year y; on a day axis every position in a
  // year before PF is unit 0 (the only one a list holds is the end of kept year PF - 1).
  int unit(int y, int m, int d = 0) const;
  // Unit of the last month (day) of kept year y.
  int lastUnit(int y) const;
};
// Design of the break lists on the axis: stations with a break count of 0 or more take part
// over cF1..cL1; segment j of a station runs from the unit after entry j - 1 of the year and
// month (and, on a day axis, day PD) lists to entry j.
void anovaBreakDesign(const AnovaTimeAxis& axis, int NS, const Int1& count, const Int1& cF1,
                      const Int1& cL1, const Int2& PY, const Int2& PM, const Int2* PD,
                      AnovaDesign& design);

// Component of a network ANOVA: the monthly values themselves (annual shifts) or their centred
// seasonal index (seasonal shifts).
enum class AnovaComponent { Annual, Seasonal };
// Month-precise ANOVA of the observations X (station, kept year, month) over the homogenized
// periods: the month design of the break lists and the relative level of every segment.
void anovaMonthFit(int NS, int PF, int PL, const Int1& count, const Int1& cF1, const Int1& cL1,
                   const Int2& PY, const Int2& PM, const Real3& X, AnovaDesign& design,
                   Real1& level);
// Break sizes size(s, j) = level after minus level before of every station in the design.
void anovaBreakSizes(const AnovaDesign& design, const Real1& level, Real2& size);
// Significance value (tproba) of break j of station s from the lengths in years of its two
// segments (years + months / 12, + days / 365.25 with a day list PD) and |size(s, j)|.
float breakSignificance(int s, int j, const Int2& PY, const Int2& PM, const Int2* PD, const Real2& size,
                        const Real2& sd, const SignificanceTable& att);
// T(s, y, m) = -level(g) over the months of segment g of a month design from kept year PF.
void anovaMonthTerm(const AnovaDesign& design, const Real1& level, int g, int PF, Real3& T);

// Centred seasonal index of months 1..12 of kept years cF1..cL1 of every station with a
// homogenized period, from months 1..12 of X: the 13-month window of summer-minus-winter
// weighted values (end months half weight) over the divisor; the first and last half-years
// take the nearest computed value. idx is (station, kept year, month).
void centredSeasonalIndex(int NS, const Int1& cF1, const Int1& cL1, const Real3& X,
                          const Real1& B, float divisor, Real3& idx);

// Early-years extension of a station's monthly correction term into the kept years
// fromYear..cF1 - 1 (term(s, y, m)): nothing when the January term Q of cF1 is below 0.1 in
// magnitude (returns false); otherwise the value V (the 30-year mean of the term when the
// period spans at least 30 kept years and has the sign of Q, bounded by |Q|; else 0) before
// cF1 - 3 and a 36-month blend from V to Q in the three years before cF1 (returns true).
// With a month-type table, only the months m of type(m) == set are read and written (Q the
// first of them in cF1, the 30-year mean over them): a season set of the precipitation
// programs.
bool earlyYearsExtension(Real3& term, int s, int cF1, int cL1, int fromYear, const Int1* type = nullptr,
                         int set = 0);
// The extension values from Q (the term at the start of cF1) and R (the 30-year mean, 0 for
// a shorter period): V and the blend entries 1..36 of the three years before cF1; false
// (nothing written) when |Q| < 0.1. R of the other sign than Q counts as 0. The blend's share
// of Q is (Q i) / 36, or Q (i / 36) with weightFirst.
bool earlyYearsBlend(float Q, float R, float& V, float blend[37], bool weightFirst = false);

// Yearly model of the pre-homogenization on one slot of X (13 the annual component, 14 the
// seasonal component, or a calendar month): adjustment adj(s, y) of every station and kept
// year 1..NY that brings each segment of the detection year list to the level of the
// station's last segment, with the early-years extension back to first0. List ends are used
// as they arrive.
// Several slots of one design (adj[m] for slots[m]) share the elimination.
void anovaYearly(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
                 const Int1& cL1, const Int1& count, const Int2& years, const Real3& X,
                 std::span<Real2> adj, std::span<const int> slots);
inline void anovaYearly(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
                        const Int1& cL1, const Int1& count, const Int2& years, const Real3& X,
                        Real2& adj, int slot) {
  anovaYearly(NS, NY, PF, PL, first0, cF1, cL1, count, years, X, std::span<Real2>(&adj, 1),
              std::span<const int>(&slot, 1));
}
// The yearly model on the slot chosen by the last argument (13, or a calendar month 1..12),
// for the one-component programs; K is the number of kept years of the run. Stations with a
// break count of -1 take no part.
void anova1ho(int NS, int K, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, const Int2& years, const Real3& X, Real2& adj,
              int slot);
// How corcalm places the breaks in its month models and where its early years begin.
struct MonthlyTermRule {
  // false: every calendar month takes the stored break years (the months are not read);
  // true: calendar month f takes the stored year minus 1 where the stored month is below f,
  // the last kept year in which month f lies before the shift.
  bool monthShiftedYears = false;
  // false: the early years run from kept year 1; true: from each station-period start.
  bool extendFromPeriodStart = false;
};
// Monthly correction terms TM(s, y, m) of the one-component programs: for each calendar
// month, anova1ho on that month of every leave-one-out sub-network (one per station with a
// homogenized period, cL1 != 0) with the second-pass break years BY (and months BM, as the
// rule says), the estimates combined over those sub-networks, then smoothMonthlyTerms; the
// months of a sub-network whose year lists agree share one elimination. Every term is 0 when
// PL - PF <= 8 and at stations without a homogenized period.
void corcalm(int NS, int K, int PF, int PL, const Int1& first0, const Int1& cF1,
             const Int1& cL1, const Int1& cnt, const Int2& BY, const Int2& BM, const Real3& X,
             Real3& TM, const MonthlyTermRule& rule = {});
// Monthly correction terms TM(s, y, 1..12) of station s from its combined monthly terms
// comb(s, y, 1..12) (slots 13 and 14 are written: January and February of the next kept
// year): smoothed along the month sequence with 0.3, 0.4, 0.3, extended into the kept years
// fromYear..cF1 - 1 and freed of each kept year's 12-month mean.
void smoothMonthlyTerms(int s, int K, int cF1, int cL1, Real3& comb, Real3& TM, int fromYear);
// Annual adjustment of a leave-one-out sub-network from slot 13.
void anova1ev(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, const Int2& years, const Real3& X, Real2& adj);
// Seasonal adjustment from slot 14; first rewrites the list ends of years (cF1 - 1, cL1)
// when the coherent period spans at least 10 kept years.
void anova2ev(int NS, int NY, int PF, int PL, const Int1& first0, const Int1& cF1,
              const Int1& cL1, const Int1& count, Int2& years, const Real3& X, Real2& adj);

}  // namespace homog
