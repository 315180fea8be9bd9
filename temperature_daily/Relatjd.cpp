// relatjd: daily difference series of one station around a break month.
//   NS      in   number of stations
//   st      in   the station
//   cF1     in   first kept year of each homogenized period
//   cL1     in   last kept year of each homogenized period
//   CM      in   correlation matrix (squared correlations; diagonal 0)
//   cand    in   candidate daily values (station, kept year, month, day)
//   ref     in   reference daily values (station, kept year, month, day)
//   series  out  series(1..n): the days of month positions first..last in order
//   first   in   first month position of the window
//   last    in   last month position of the window
//   DCk     in   kept-year day-count table
//   n       out  number of days
//   nref    out  number of references; with none (no weighted mean) n = 0 and series is not
//                written
// References: every station r with CM(r, st) >= 0.01 whose homogenized period covers the kept
// years of the whole window, weight CM(r, st). Each day: candidate minus the sum of weight x
// reference over the references in station order, divided by the sum of the weights.
#include "temperature_daily/td.h"

namespace homog {

void relatjd(int NS, int st, const Int1& cF1, const Int1& cL1, const Real2& CM, const Real4& cand,
             const Real4& ref, Real1& series, int first, int last, const Int2& DCk, int& n, int& nref) {
  const int y1 = keptOfPos(first), y2 = keptOfPos(last);
  std::vector<int> refs;
  float wsum = 0.0f;
  for (int r = 1; r <= NS; ++r) {
    if (CM(r, st) < 0.01f || cF1(r) > y1 || cL1(r) < y2) continue;
    refs.push_back(r);
    wsum = wsum + CM(r, st);
  }
  nref = static_cast<int>(refs.size());
  n = 0;
  if (nref == 0) return;
  for (int q = first; q <= last; ++q) {
    const int y = keptOfPos(q), m = monthOfPos(q);
    for (int d = 1; d <= DCk(y, m); ++d) {
      float sum = 0.0f;
      for (int r : refs) sum = sum + CM(r, st) * ref(r, y, m, d);
      series(++n) = cand(st, y, m, d) - sum / wsum;
    }
  }
}

}  // namespace homog
