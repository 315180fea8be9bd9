// relatid: daily difference series of a station over a window of months around a short-term
// anomaly run.
//   NS      in      number of stations
//   st      in      the station
//   cF1     in      first kept year of each homogenized period
//   cL1     in      last kept year of each homogenized period
//   Q       in      quality flags (station, kept year, month)
//   CM      in      correlation matrix (diagonal 0)
//   U       in      expected daily values of station st (kept year, month, day)
//   Dc      in      corrected daily anomalies of every station (references)
//   series  out     series(1..n)
//   a, b    in      first and last month position of the window
//   X, Y    in      first and last month position of the run
//   DCk     in      kept-year day-count table
//   n       out     number of days of the series
//   f0      out     day of the series that is day 1 of month X
//   l0      out     day of the series that is the last day of month Y
//   sd      out     sample standard deviation of the series (atlszor)
//   ok      in-out  the caller sets 1; 0 on return with fewer than 3 references, and then
//                   nothing else is written
// A month of the window is usable when its kept year lies in cF1(st)..cL1(st), its flag is
// not 9, and its flag is at most 6 or it lies inside the run. References: every station r
// with CM(r, st) >= 0.01 whose homogenized period covers every usable month and whose flag is
// at most 6 in each of them, weight CM(r, st); each day is U minus the weighted mean of the
// references' values of that date, summed in station order.
#include <vector>

#include "temperature_daily/td.h"

namespace homog {

void relatid(int NS, int st, const Int1& cF1, const Int1& cL1, const Int3& Q, const Real2& CM, const Real3& U,
             const Real4& Dc, Real1& series, int a, int b, int X, int Y, const Int2& DCk, int& n, int& f0, int& l0,
             float& sd, int& ok) {
  std::vector<int> usable;
  for (int p = a; p <= b; ++p) {
    const int y = keptOfPos(p), m = monthOfPos(p);
    if (y < cF1(st) || y > cL1(st) || Q(st, y, m) == 9) continue;
    if (Q(st, y, m) <= 6 || (p >= X && p <= Y)) usable.push_back(p);
  }
  std::vector<int> refs;
  float wsum = 0.0f;
  for (int r = 1; r <= NS; ++r) {
    if (CM(r, st) < 0.01f) continue;
    bool covers = true;
    for (int p : usable) {
      const int y = keptOfPos(p);
      if (y < cF1(r) || y > cL1(r) || Q(r, y, monthOfPos(p)) > 6) {
        covers = false;
        break;
      }
    }
    if (!covers) continue;
    refs.push_back(r);
    wsum = wsum + CM(r, st);
  }
  if (refs.size() < 3) {
    ok = 0;
    return;
  }
  n = 0;
  for (int p : usable) {
    const int y = keptOfPos(p), m = monthOfPos(p);
    for (int d = 1; d <= DCk(y, m); ++d) {
      float sum = 0.0f;
      for (int r : refs) sum = sum + CM(r, st) * Dc(r, y, m, d);
      series(++n) = U(y, m, d) - sum / wsum;
      if (p == X && d == 1) f0 = n;
      if (p == Y && d == DCk(y, m)) l0 = n;
    }
  }
  float mean = 0.0f;
  atlszor(series.data(), n, mean, sd);
}

}  // namespace homog
