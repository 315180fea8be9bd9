// hopontu: one-component month dating. On the 48-month window of every break (dateMonths)
// the split is the best two-mean split of ssebrku within the search width around the
// window's middle; the split starts at 24 (December of the break year), which stands when no
// split beats ssebrku's start cost.
//   ns      in   number of stations
//   cnt     in   break counts (station); -1 skips the station
//   yl      in   detection year list (station, 0..70); read only
//   pos     out  month positions (station, 0..120): entries 1..cnt
//   nsec    in   number of reference sections (station)
//   sf, sl  in   first and last kept year of each section (station, section)
//   d       in   difference series (station, section, kept year, component): 1..12 read
//   width   in   dating search width w (24): splits 24 - w/2 .. 24 + w/2
#include "core/detection/detection.h"
#include "core/segmentation/segmentation.h"

namespace homog {

namespace {

class TwoMeanSplitter final : public MonthSplitter {
 public:
  explicit TwoMeanSplitter(int width) : width_(width) {}
  int split(int /*s*/, int /*g*/, const Real1& window) override {
    int i = 24;
    ssebrku(window, 48, width_, i);
    return i;
  }

 private:
  int width_;
};

}  // namespace

void hopontu(int ns, const Int1& cnt, const Int2& yl, Int2& pos, const Int1& nsec,
             const Int2& sf, const Int2& sl, const Real4& d, int width) {
  TwoMeanSplitter split(width);
  dateMonths(ns, cnt, yl, pos, nsec, sf, sl, d, split);
}

}  // namespace homog
