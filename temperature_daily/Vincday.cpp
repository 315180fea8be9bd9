// vincday: daily values of one station from its monthly values.
//   K    in   number of kept years (at least 1)
//   NDk  in   kept-year day-count table (kept year, month)
//   MV   in   monthly values (kept year 1..K, month 1..12)
//   DV   out  daily values (kept year, month, day), days 1..NDk(k, m)
// The months of all kept years form one chain n = 12 (k - 1) + m (successive kept years are
// chained even across dropped network years); midMonthValues gives its mid-month values x.
// The mid-month day is day 16, day 15 in February; the interval ending at the mid-month day
// of month m has L(m) days (31, 30, 31, 31, 30, 31, 30, 31, 31, 30, 31, 30: March counts 31).
// Between a = x(n - 1) and b = x(n): a day t days after the earlier mid-month day l gets
// ((L - t) a + t b) / L, a day t days before the later mid-month day h gets
// (t a + (L - t) b) / L; the days before the first and after the last mid-month day are flat.
#include "temperature_daily/td.h"

namespace homog {

namespace {

constexpr int kMidDay[13] = {0, 16, 15, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
constexpr int kInterval[13] = {0, 31, 30, 31, 31, 30, 31, 30, 31, 31, 30, 31, 30};

}  // namespace

void vincday(int K, const Int2& NDk, const Real2& MV, Real3& DV) {
  const int N = 12 * K;
  Real1 v({Dim{1, N}}), x({Dim{1, N}});
  for (int k = 1; k <= K; ++k)
    for (int m = 1; m <= 12; ++m) v(monthPos(k, m)) = MV(k, m);
  midMonthValues(N, v, x);

  for (int n = 2; n <= N; ++n) {
    const int k = keptOfPos(n), m = monthOfPos(n);
    const int kp = keptOfPos(n - 1), mp = monthOfPos(n - 1);  // the month before
    const float a = x(n - 1), b = x(n);
    const int L = kInterval[m];
    const float Lf = static_cast<float>(L);
    const int l = kMidDay[mp], h = kMidDay[m];
    for (int f = l + 1; f <= NDk(kp, mp); ++f) {
      const int t = f - l;
      DV(kp, mp, f) = (static_cast<float>(L - t) * a + static_cast<float>(t) * b) / Lf;
    }
    for (int f = 1; f <= h; ++f) {
      const int t = h - f;
      DV(k, m, f) = (static_cast<float>(t) * a + static_cast<float>(L - t) * b) / Lf;
    }
  }
  for (int f = 1; f <= kMidDay[1]; ++f) DV(1, 1, f) = x(1);
  for (int f = kMidDay[12] + 1; f <= NDk(K, 12); ++f) DV(K, 12, f) = x(N);
}

}  // namespace homog
