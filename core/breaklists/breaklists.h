// Break lists: merge, network thinning, reduction and removal of insignificant breaks.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Break lists (station first): counts (NS), month positions (NS, 0:120) with the list ends at
// entry 0 and count + 1, per-break sizes, sections and classes (NS, 1:120); candidate lists
// (NS, 1:180); detection year lists (NS, 0:70) with per-break arrays (NS, 1:70). A count of -1
// marks a station without homogenized period.

// Merges the candidate breaks of every station into its break list, sorted by month position;
// of two entries closer than m months the higher class (then the smaller size) goes. Writes
// the list ends; more than 119 breaks at a station is fatal. Counts and classes may be passed
// as the same array for before and after the merge.
void noredin(int ns, int K, const Int1& cF1, const Int1& cL1, const Int1& candCnt,
             const Int1& cntBefore, Int1& cntAfter, const Int2& candPos, Int2& pos,
             const Real2& candSize, Real2& size, const Int2& candSec, Int2& sec,
             const Int2& candCls, const Int2& clsBefore, Int2& clsAfter, int m);

// Thins the breaks that at least half of the active stations (less 0.1) show within w months
// of one another (class 2 first, then 1, then 0; smallest break weight first), then converts
// entries 1..count + 1 into break years and months (entry 0 is left to the caller).
// Fatal when no break can be removed or the network holds 7200 list entries.
void noredun(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& size, Int2& sec, Int2& cls, int w);
// The same thinning and conversion for a list without sections and classes (every break of
// one class), as the second-pass break merge of the one-component programs uses it.
void noredun(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& size, int w);

// Second-pass break list of the one-component programs: merges breaks of a station at most
// 2w months apart into one (at the place of the larger shift, with the summed shift), squares
// the shifts, writes the list ends, thins and converts as the one-class noredun, and sets
// entry 0 of the year and month lists to (cF1 - 1, 12). Stations with count -1 are left as
// they are. Lists (station, 0..70), shifts (station, 1..70).
void noredut(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Int2& py, Int2& pm, Real2& shift, int w);

// Reduces the pre-detected breaks of a sub-network (one component): removes per station the
// least significant break while its significance value is at or below the threshold, then
// thins breaks shared year by year. The input list stays unchanged; the output list gets
// the count and positions (positions only for stations with a clipped period). Passing the
// input count and positions as the output reduces the list in place.
void noreduy2(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, const Int1& cntIn,
              const Int2& posIn, const Real2& size, const Int2& sec, const Real2& sd,
              Int1& cntOut, Int2& posOut, float threshold, const SignificanceTable& att);

// Reduces the pre-detected breaks of a sub-network (one component) in place: the
// significance reduction per station, then the thinning of breaks shared year by year.
// Stations with count -1 are left untouched and are never active; size and sec are work
// arrays reduced along. everyStation = false limits the significance reduction to stations
// with a clipped period (noreduy2).
void noreduy(int ns, const Int1& cF1, const Int1& cL1, int PF, int PL, Int1& cnt, Int2& pos,
             Real2& size, Int2& sec, const Real2& sd, float threshold,
             const SignificanceTable& att, bool everyStation = true);

// Removes the breaks judged insignificant (keep flag 0): of a run of consecutive insignificant
// breaks only the least significant goes. Keep flag count + 1 must hold 1. Common body of
// every such removal: the year, month and keep lists move down here (entries up to count + 1),
// moveDown(s, i) moves the caller's other per-break lists from entry i + 1 to i, and
// removed(s, j), when given, is told of each removal before the lists move (j: the break's
// place in the station's list at that moment, earlier stations already compacted).
void removeInsignificantBreaks(int ns, Int1& cnt, Int2& py, Int2& pm, Int2& keep, const Real2& val,
                               const std::function<void(int s, int i)>& moveDown,
                               const std::function<void(int s, int j)>& removed = nullptr);
void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Real2& size1, Real2& size2, Int2& keep,
            const Real2& val);
// The same with a break day list (station, 0..120) compacted along with the years and months.
void kivesz(int ns, Int1& cnt, Int2& py, Int2& pm, Int2& pd, Real2& size1, Real2& size2,
            Int2& keep, const Real2& val);

// Classes of a merge of the break lists: in the first merge the short-term IH candidates are
// class 2 and the detected breaks class 1; in the second the existing breaks are the merged
// list (count and classes) and the new candidates class 0.
void mergeClasses(int ns, bool first, const Int1& stCnt, Int2& stCls, Int1& cntDet, Int2& clsDet, const Int1& cnt,
                  const Int2& cls);

// Break-list merge of the temperature drivers on their run arrays (MonthlyArrays,
// DailyArrays): with first, the ends of the short-term inhomogeneities (class 2) and the
// detected breaks (class 1) merged into the break list (noredin), thinned and converted
// (noredun), and the list starts set (cF1 - 1, December); otherwise the merged list keeps its
// classes as the existing list and the new short-term entries (the secondary detection's,
// class 0) are merged and thinned into it.
//   a (in-out) run arrays: candidate list st*, detection list CNTdet, POS, SIZE, SEC, CLSdet,
//     merged list CNT, PY, PM, SIZE, SEC, CLS; cF1, cL1, PF, PL, K in
//   mp (in) shortest inhomogeneity length and simultaneity window
template <class RunArrays>
void mergeBreakList(RunArrays& a, const MethodParams& mp, bool first) {
  const int NS = a.ns;
  mergeClasses(NS, first, a.stCNT, a.stCLS, a.CNTdet, a.CLSdet, a.CNT, a.CLS);
  noredin(NS, a.K, a.cF1, a.cL1, a.stCNT, a.CNTdet, a.CNT, a.stPOS, a.POS, a.stSIZE, a.SIZE, a.stSEC, a.SEC,
          a.stCLS, a.CLSdet, a.CLS, mp.shortestIH);
  noredun(NS, a.cF1, a.cL1, a.PF, a.PL, a.CNT, a.POS, a.PY, a.PM, a.SIZE, a.SEC, a.CLS, mp.simultaneityWindow);
  if (first) {
    for (int s = 1; s <= NS; ++s) {
      a.PY(s, 0) = a.cF1(s) - 1;
      a.PM(s, 0) = 12;
    }
  }
}

// Lists of the final annual (1) and seasonal (2) rounds: entries 0..count + 1 of the merged
// break list, with the day lists when pd is not null.
void roundLists(int ns, const Int1& cnt, const Int2& py, const Int2& pm, const Int2* pd, Int1& cnt1, Int2& py1,
                Int2& pm1, Int2* pd1, Int1& cnt2, Int2& py2, Int2& pm2, Int2* pd2);

// The final section of station s that holds kept year y: the first whose interior holds it,
// else the first that contains it; 0 when none does (the section of a class-2 break whose
// stored section does not serve).
int sectionHolding(const Int1& nsec, const Int2& sf, const Int2& sl, int s, int y);

// Annual and seasonal standard deviation of every break (sd1, sd2) from the section
// deviations of the final sections: the break's own section; for a class-2 break its stored
// section when that is a final section containing its kept year, else the final section
// holding the year; 0 without one. sd14 and sd2 null: the annual deviation only.
void breakDeviations(int ns, const Int1& cnt, const Int2& py, const Int2& cls, const Int2& sec, const Int1& nsec,
                     const Int2& sf, const Int2& sl, const Real2& sd13, const Real2* sd14, Real2& sd1, Real2* sd2);

// Annual and seasonal result sizes (r1, r2) of the merged break list from the lists of the
// final annual and seasonal rounds (matched by kept year and month); a break that both
// rounds removed (both sizes below 0.0001 in magnitude) leaves the list, the day list pd
// (may be null) moving along.
void resultSizes(int ns, Int1& cnt, Int2& py, Int2& pm, Int2* pd, const Int1& cnt1, const Int2& py1,
                 const Int2& pm1, const Real2& s1, const Int1& cnt2, const Int2& py2, const Int2& pm2,
                 const Real2& s2, Real2& r1, Real2& r2);

}  // namespace homog
