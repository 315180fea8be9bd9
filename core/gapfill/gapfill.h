// Gap filling: the neighbour scheme that every gap filling runs on.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Neighbour scheme shared by the gap fillings. For one station-year the ranked neighbours
// (while r^2 >= 0.01) are tried in overlap windows of increasing width; a neighbour joins
// the tier of the first window in which it shares enough values with the candidate, with
// the offset of those values. A month is then estimated from the offset-corrected values of
// the tier entries, tier by tier, until the support sum (weights plus increments) reaches
// the tier's limit; past the last limit (the weak case) the divisor is at least a floor.

// One overlap window: window i of the list gives tier i, with weight factor x r^2.
struct GapWindow {
  int R = 0;
  float weight = 1.0f;
};
// Common-value counts for admission: tier 1 after any step of any window with more than
// `tier1Above`; the tier of any later window after a step with at least `atLeast`; tier 1
// when the first window is complete with at least `atLeast`.
struct GapAdmission {
  int tier1Above = 99;
  int atLeast = 30;
};
// Common values of one neighbour in one window: count and two sums (the difference sum of
// the temperature fillings in a; b is free for schemes that keep two sums).
struct GapCommon {
  int c = 0;
  float a = 0.0f;
  float b = 0.0f;
};
// Tier entry: neighbour, weight, the window sums divided by the count.
struct GapEntry {
  int n = 0;
  float w = 0.0f;
  float a = 0.0f;
  float b = 0.0f;
};
struct GapTiers {
  std::vector<GapEntry> tier[5];  // tiers 1..4, entries in the order they joined
  // Work area of gapTiers: the neighbours examined, and per station the counts of the first
  // step of the first window and of the window being walked.
  std::vector<int> nbrs;
  std::vector<GapCommon> first, walk;
  void clear() {
    for (auto& t : tier) t.clear();
  }
};
// Adds step v (lower year, then upper year) of window R of every neighbour n of nbrs to its
// counts acc[n] (acc is indexed by station).
using GapStep = std::function<void(std::span<const int> nbrs, int R, int v, std::vector<GapCommon>& acc)>;
// The step of a filling that walks one neighbour at a time: pair(n, R, v, acc[n]) for every
// neighbour n of the list, in its order.
GapStep gapStepEach(std::function<void(int n, int R, int v, GapCommon& acc)> pair);

// Builds the tiers of station s: ranks 1..NS of IDX/R2s, the windows in order. The first step
// of the first window is taken for all examined neighbours in one call of step, every later
// step for one neighbour.
void gapTiers(int s, int NS, const Int2& IDX, const Real2& R2s, const std::vector<GapWindow>& windows,
              const GapAdmission& adm, const GapStep& step, GapTiers& tiers);

// What the common days of a window add up: the differences neighbour - candidate in a (the
// temperature fillings), or the neighbour's values in a and the candidate's in b (the ratio
// fillings).
enum class GapCommonForm { Difference, TwoSums };
// Adds the common days of one year to acc[n] of every neighbour n of nbrs for which take(n)
// holds: in every month mm the days 1..ND(row, mm) up to the first on which the flag F (year
// z) of n or of candidate s exceeds limit; c counts them, the sums read V (year j). The days
// are walked once for all neighbours, each summing as a walk of its pair alone.
void commonDays(std::vector<GapCommon>& acc, std::span<const int> nbrs, const std::function<bool(int n)>& take,
                int s, const Real4& V, int j, const Flag4& F, int z, const Int2& ND, int row, int limit,
                GapCommonForm form);

// Estimate rules per tier t = 1..nTiers.
struct GapTierRule {
  float inc = 0.0f;        // support increment of an inside neighbour
  float outFactor = 1.0f;  // weight factor of an outside neighbour
  float outInc = 0.0f;     // support increment of an outside neighbour
  float limit = 0.0f;      // the next tier (or the weak case) only while W + S < limit
};
struct GapRules {
  int nTiers = 0;
  GapTierRule tier[5];  // 1..nTiers
  float floor = 0.4f;   // divisor floor of the weak case
};
// How a tier entry takes part in the estimate of the month being filled.
enum class GapUse { None, Inside, Outside };
// Sums of one estimate: E weighted values, W weights, S support, D the divisor (W, or the
// floor in the weak case); stage = tier after which the support reached its limit, or
// nTiers + 1 in the weak case.
struct GapSums {
  float E = 0.0f, W = 0.0f, S = 0.0f, D = 0.0f;
  int stage = 0;
};
// use(n): None (neighbour value unusable), Inside or Outside. term(e, w): contribution of
// entry e with effective weight w (w x offset-corrected neighbour value). Outside entries
// count in the tiers when outsideInTiers; otherwise, in the weak case and when outsideStep,
// the outside entries of every tier are added after the last tier. Entries contribute only
// with a tier weight above 0.01.
GapSums gapEstimate(const GapTiers& tiers, const GapRules& rules, bool outsideInTiers, bool outsideStep,
                    const std::function<GapUse(int n)>& use,
                    const std::function<float(const GapEntry& e, float w)>& term);

// Classes of the final gap fillings (three tiers): monthly 3..8; daily 5..8 only, with no
// class for the strongest support and none between 1.5 and 2.4.
enum class GapClasses { Monthly, Daily };
// Confidence indicator of a month (or day) filled by a final gap filling.
int gapSupportClass(const GapSums& g, bool inside, GapClasses classes = GapClasses::Monthly);

// The constants of one gap filling: its windows, admission counts and estimate rules.
struct GapScheme {
  std::vector<GapWindow> windows;
  GapAdmission adm;
  GapRules rules;
};
// The scheme of the gap fillings inside the pre-homogenization (windows 13, 26, 200), with
// the admission counts of its time resolution.
GapScheme prehomGapScheme(const GapAdmission& adm);
// The scheme of the final gap fillings: prehomGapScheme with the outside increments 0.49,
// 0.47, 0.42.
GapScheme finalFillScheme(const GapAdmission& adm);
// The walk of the final gap fillings: year() for every station s with L1(s) != 0 and network
// year y = NY..1 (nothing when K = 0), with ky = inv(y) (0: dropped) and the term position
// (kt, mt) of a dropped year: January of the next kept year, after the last kept year
// December of kept year K (kt = ky in a kept year).
void finalFillYears(int NS, int NY, int K, const Int1& L1, const Int1& inv, int& s, int& y, int& ky, int& kt,
                    int& mt, const std::function<void()>& year);
// Estimates the months m = 1..12 of one station-year for which fill() holds (gapEstimate on
// the tiers of station s, built at the first of them) and hands each estimate to store. m is
// the loop month that fill, use, term and store read.
void gapFillYear(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                 bool outsideInTiers, bool outsideStep, int& m, const std::function<bool()>& fill,
                 const std::function<GapUse(int n)>& use,
                 const std::function<float(const GapEntry& e, float w)>& term,
                 const std::function<void(const GapSums& g)>& store, GapTiers& tiers);
// As gapFillYear for the days of one station-year: m = 1..12 and d = 1..days() of month m;
// fill, use, term and store read the loop month m and day d. The tiers are built at the first
// day to fill.
void gapFillDays(int s, int NS, const Int2& IDX, const Real2& R2s, const GapScheme& scheme, const GapStep& step,
                 bool outsideInTiers, bool outsideStep, int& m, int& d, const std::function<int()>& days,
                 const std::function<bool()>& fill, const std::function<GapUse(int n)>& use,
                 const std::function<float(const GapEntry& e, float w)>& term,
                 const std::function<void(const GapSums& g)>& store, GapTiers& tiers);
// Slot 13 of X(s, k, .) = mean of slots 1..12; with weights B, slot 14 = sum of B(c) x slot c
// over SB (B = nullptr: slot 14 is left as it is).
void yearComponents(Real3& X, int s, int k, const Real1* B, float SB);

}  // namespace homog
