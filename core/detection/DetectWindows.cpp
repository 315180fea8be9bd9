// detectWindows: the window search of the break detection for one station, shared by the
// two-component and the one-component detections (the model is the window segmenter).
//   st       in   station (row of the section and year-list arrays)
//   first    in   first kept year of the searched period
//   last     in   last kept year of the searched period
//   nsec     in   number of reference sections (station)
//   sf, sl   in   first and last kept year of each section (station, section)
//   margin   in   break context margin: years that a window reaches into examined years
//   segment  in   segments one window of one section (see core.h)
//   yl       out  detection year list, row st: entry 0 = first - 1, breaks 1..count in
//                 ascending order, entry count + 1 = last
//   found    out  count, both shifts and section of every break, in list order
// Sections are searched in index order, each clipped to the period. A window opens at every
// year not yet examined that lies at least 5 years before the end of the section's span; it
// reaches back and forward up to the margin into examined years, never across a found break.
#include <utility>
#include <vector>

#include "core/detection/detection.h"

namespace homog {

void detectWindows(int st, int first, int last, const Int1& nsec, const Int2& sf,
                   const Int2& sl, int margin, const WindowSegmenter& segment, Int2& yl,
                   DetectedBreaks& found) {
  // Marks of the years: 0 not examined, 1 examined by a window, 2 last year before a break.
  std::vector<int> mark(static_cast<std::size_t>(last >= first ? last - first + 1 : 0), 0);
  auto markOf = [&](int y) -> int& { return mark[static_cast<std::size_t>(y - first)]; };

  // Local year list, entries 0..count + 1, with parallel shifts and sections (1..count).
  std::vector<int> years{first - 1, last};
  std::vector<float> shiftA{0.0f}, shiftB{0.0f};
  std::vector<int> sec{0};
  int count = 0;

  Int1 pos({Dim{1, kYearListSlots}});
  Real1 da({Dim{1, kYearListSlots}});
  Real1 db({Dim{1, kYearListSlots}});

  for (int g = 1; g <= nsec(st); ++g) {
    const int h = sf(st, g) > first ? sf(st, g) : first;
    const int o = sl(st, g) < last ? sl(st, g) : last;
    for (int e = h; e <= o - 5; ++e) {
      if (markOf(e) != 0) continue;

      // Window start: the margin below the nearest examined year, but after a found break.
      int c = h;
      for (int y = e - 1; y >= h; --y) {
        if (markOf(y) > 0) {
          c = y - margin > h ? y - margin : h;
          for (int z = y; z >= c; --z) {
            if (markOf(z) == 2) {
              c = z + 1;
              break;
            }
          }
          break;
        }
      }
      // Window end: the margin above the nearest examined year, ending at a found break.
      int end = o;
      for (int y = e + 1; y <= o; ++y) {
        if (markOf(y) > 0) {
          end = y + margin < o ? y + margin : o;
          for (int z = y; z <= end - 1; ++z) {
            if (markOf(z) == 2) {
              end = z;
              break;
            }
          }
          break;
        }
      }
      for (int y = c; y <= end; ++y)
        if (markOf(y) == 0) markOf(y) = 1;

      const int nb = segment.segment(g, c, end, pos, da, db);
      if (nb <= 0) continue;

      // Insertion point: the list interval that holds the first new break.
      const int p1 = pos(1) + c - 1;
      int at = count;
      for (int i = 0; i <= count; ++i) {
        if (years[static_cast<std::size_t>(i)] < p1 && p1 < years[static_cast<std::size_t>(i) + 1]) {
          at = i;
          break;
        }
      }
      for (int f = 1; f <= nb; ++f) {
        const int y = pos(f) + c - 1;
        const std::size_t j = static_cast<std::size_t>(at + f);
        years.insert(years.begin() + static_cast<std::ptrdiff_t>(j), y);
        shiftA.insert(shiftA.begin() + static_cast<std::ptrdiff_t>(j), da(f));
        shiftB.insert(shiftB.begin() + static_cast<std::ptrdiff_t>(j), db(f));
        sec.insert(sec.begin() + static_cast<std::ptrdiff_t>(j), g);
        markOf(y) = 2;
      }
      count += nb;
    }
  }

  for (int i = 0; i <= count + 1; ++i) yl(st, i) = years[static_cast<std::size_t>(i)];
  found.count = count;
  found.shiftA = std::move(shiftA);
  found.shiftB = std::move(shiftB);
  found.sec = std::move(sec);
}

}  // namespace homog
