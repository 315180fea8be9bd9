// hocomp: gives outlier-flagged months next to a detected break their observed values back
// when these fit the level of the other side of the break at least as well as the replaced
// values. The outlier filters judged those months against a series that still held the
// break, so months between the year turn and the true break date look like outliers.
//   ns     in      number of stations
//   cnt    in      break counts (station); -1 skips the station
//   yl     in      detection year list (station, 0..70): kept year of the last year before
//                  each break, entries 1..cnt
//   nsec   in      number of reference sections (station)
//   sf, sl in      first and last kept year of each section (station, section)
//   d      in-out  difference series (station, section, kept year, component), working form;
//                  months 1..12 of restored months are overwritten in every section
//   ds     in      saved difference series, built from the values before outlier replacement
//   xs     in      saved monthly values (station, kept year, slot)
//   x      in-out  monthly values; months 1..12 of restored months are overwritten
//   q      in-out  quality flags (station, kept year, month): restored months become 2
//   days   in      when given, days 1..DCK(k, m) of each restored month are copied from the
//                  saved daily values into the daily value array, after the month itself
// A break is treated once, in the first section (lowest index) that holds it with two
// years on either side; the means of that section decide for both runs.
#include <cmath>
#include <vector>

#include "core/detection/detection.h"

namespace homog {

namespace {

bool isOutlierFlag(int flag) { return flag == 7 || flag == 8; }

// Restores month m of kept year k of station s from the saved copies.
void restoreMonth(int s, int k, int m, const Int1& nsec, Real4& d, const Real4& ds,
                  const Real3& xs, Real3& x, Int3& q, const DayRestore* days) {
  q(s, k, m) = 2;
  for (int e = 1; e <= nsec(s); ++e) d(s, e, k, m) = ds(s, e, k, m);
  x(s, k, m) = xs(s, k, m);
  if (days == nullptr) return;
  for (int dd = 1; dd <= (*days->DCK)(k, m); ++dd) (*days->days)(s, k, m, dd) = (*days->saved)(s, k, m, dd);
}

// Mean of the 24 monthly values of section g in kept years k and k + 1.
float twoYearMean(const Real4& d, int s, int g, int k) {
  float sum = 0.0f;
  for (int y = k; y <= k + 1; ++y)
    for (int m = 1; m <= 12; ++m) sum = sum + d(s, g, y, m);
  return sum / 24.0f;
}

// Scans the months of kept year k in the given order for a run of outlier months (flags 7
// and 8; missing months are skipped) that ends at the first ordinary month. Returns the
// ending month, or 0 when the scan reaches its last month without an ordinary one; n, u and
// v receive the run's size and the sums of its working and saved difference values.
int scanRun(const Real4& d, const Real4& ds, const Int3& q, int s, int g, int k, int from,
            int to, int step, int& n, float& u, float& v) {
  n = 0;
  u = 0.0f;
  v = 0.0f;
  for (int m = from; m != to + step; m += step) {
    const int flag = q(s, k, m);
    if (flag == 9) continue;
    if (isOutlierFlag(flag)) {
      ++n;
      u = u + d(s, g, k, m);
      v = v + ds(s, g, k, m);
      continue;
    }
    if (flag < 7) return m;
  }
  return 0;
}

}  // namespace

void hocomp(int ns, const Int1& cnt, const Int2& yl, const Int1& nsec, const Int2& sf,
            const Int2& sl, Real4& d, const Real4& ds, const Real3& xs, Real3& x, Int3& q,
            const DayRestore* days) {
  for (int s = 1; s <= ns; ++s) {
    const int nb = cnt(s);
    if (nb < 0) continue;
    std::vector<int> handled(static_cast<std::size_t>(nb) + 1, 0);
    for (int g = 1; g <= nsec(s); ++g) {
      for (int b = 1; b <= nb; ++b) {
        const int f = yl(s, b);
        if (!(sf(s, g) < f && f < sl(s, g) - 1) || handled[b] != 0) continue;
        handled[b] = 1;
        const float before = twoYearMean(d, s, g, f - 1);
        const float after = twoYearMean(d, s, g, f + 1);

        // Run after the break: January to November of year f + 1.
        int n = 0;
        float u = 0.0f, v = 0.0f;
        int end = scanRun(d, ds, q, s, g, f + 1, 1, 11, 1, n, u, v);
        if (end != 0 && n > 0) {
          u = u / static_cast<float>(n);
          v = v / static_cast<float>(n);
          if (std::fabs(before - u) >= std::fabs(before - v)) {
            for (int m = 1; m < end; ++m)
              if (isOutlierFlag(q(s, f + 1, m))) restoreMonth(s, f + 1, m, nsec, d, ds, xs, x, q, days);
          }
        }

        // Run before the break: December down to February of year f.
        end = scanRun(d, ds, q, s, g, f, 12, 2, -1, n, u, v);
        if (end != 0 && n > 0) {
          u = u / static_cast<float>(n);
          v = v / static_cast<float>(n);
          if (std::fabs(after - u) >= std::fabs(after - v)) {
            for (int m = end + 1; m <= 12; ++m)
              if (isOutlierFlag(q(s, f, m))) restoreMonth(s, f, m, nsec, d, ds, xs, x, q, days);
          }
        }
      }
    }
  }
}

}  // namespace homog
