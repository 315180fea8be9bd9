// trimStationPeriod: trims the data ends of one station to its dense stretch.
//   s      in      station
//   v, w   in-out  first and last kept index with data; on success the trimmed period
//   L      in      minimum period length (the period keeps at least L + 1 kept years)
//   KY     in      kept-year map
//   Qn     in      network-axis flags (0 present; non-kept network years count too)
//   returns false when no period remains
// Each end moves inward one kept year at a time until, counted from that end over at most 20
// network years, the present months reach 4 in the first year and 3 more in every further
// year, up to a total above 59 (a start window that never exceeds 59 drops the station, an
// end window is accepted). Then at least 114 present months, 9 of each calendar month.
#include <algorithm>

#include "core/input/input.h"

namespace homog {

namespace {

int presentMonths(const Int3& Qn, int s, int y) {
  int n = 0;
  for (int m = 1; m <= 12; ++m) {
    if (Qn(s, y, m) == 0) ++n;
  }
  return n;
}

}  // namespace

bool trimStationPeriod(int s, int& v, int& w, int L, const Int1& KY, const Int3& Qn) {
  // Start: move it forward while the first years are too sparse.
  for (;;) {
    if (w - v < L) return false;
    const int y0 = KY(v);
    const int yEnd = std::min(y0 + 19, KY(w));
    int count = 0;
    int verdict = 0;  // 1 start moves, 2 start accepted
    for (int Y = y0; Y <= yEnd; ++Y) {
      count += presentMonths(Qn, s, Y);
      if (count < 3 * (Y - y0) + 4) {
        verdict = 1;
        break;
      }
      if (count > 59) {
        verdict = 2;
        break;
      }
    }
    if (verdict == 0) return false;
    if (verdict == 2) break;
    ++v;
  }
  // End: the mirror image; an exhausted walk accepts the end.
  for (;;) {
    if (w - v < L) return false;
    const int y0 = KY(w);
    const int yEnd = std::max(y0 - 19, KY(v));
    int count = 0;
    bool moved = false;
    for (int Y = y0; Y >= yEnd; --Y) {
      count += presentMonths(Qn, s, Y);
      if (count < 3 * (y0 - Y) + 4) {
        moved = true;
        break;
      }
      if (count > 59) break;
    }
    if (!moved) break;
    --w;
  }
  // Density: at least 114 present months, at least 9 of every calendar month.
  int total = 0;
  int perMonth[13] = {};
  for (int Y = KY(v); Y <= KY(w); ++Y) {
    for (int m = 1; m <= 12; ++m) {
      if (Qn(s, Y, m) == 0) {
        ++total;
        ++perMonth[m];
      }
    }
  }
  if (total < 114) return false;
  for (int m = 1; m <= 12; ++m) {
    if (perMonth[m] < 9) return false;
  }
  return true;
}

}  // namespace homog
