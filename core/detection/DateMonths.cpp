// dateMonths: dates every break of every station to the month, shared by the month datings
// of the two-component and the one-component detections (the model is the splitter).
//   ns      in   number of stations
//   cnt     in   break counts (station); -1 skips the station
//   yl      in   detection year list (station, 0..70): kept year y of the last year before
//                each break, entries 1..cnt
//   pos     out  month positions (station, 0..120): entries 1..cnt
//   nsec    in   number of reference sections (station)
//   sf, sl  in   first and last kept year of each section (station, section)
//   d       in   difference series (station, section, kept year, component): 1..12 read
//   split   in   chooses the split d of a 48-month window (see core.h)
// A break is dated by the first section (lowest index) that holds its year y with room for
// the window, first < y < last - 1: the window is the 48 months of the years y - 1 .. y + 2,
// and the month position is 12 y + d - 24 (d = 24 dates the break to December of year y).
// A break that no section holds that way is dated to December of its year, 12 y.
#include <vector>

#include "core/detection/detection.h"

namespace homog {

void dateMonths(int ns, const Int1& cnt, const Int2& yl, Int2& pos, const Int1& nsec,
                const Int2& sf, const Int2& sl, const Real4& d, MonthSplitter& split) {
  Real1 window({Dim{1, 48}});
  for (int s = 1; s <= ns; ++s) {
    const int nb = cnt(s);
    if (nb < 0) continue;
    std::vector<int> dated(static_cast<std::size_t>(nb) + 1, 0);
    for (int g = 1; g <= nsec(s); ++g) {
      for (int b = 1; b <= nb; ++b) {
        const int y = yl(s, b);
        if (dated[static_cast<std::size_t>(b)] != 0 || !(sf(s, g) < y && y < sl(s, g) - 1))
          continue;
        for (int k = 0; k < 4; ++k)
          for (int m = 1; m <= 12; ++m) window(k * 12 + m) = d(s, g, y - 1 + k, m);
        const int dsplit = split.split(s, g, window);
        pos(s, b) = 12 * y + dsplit - 24;
        dated[static_cast<std::size_t>(b)] = 1;
      }
    }
    for (int b = 1; b <= nb; ++b)
      if (dated[static_cast<std::size_t>(b)] == 0) pos(s, b) = 12 * yl(s, b);
  }
}

}  // namespace homog
