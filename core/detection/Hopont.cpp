// hopont: two-component month dating. On the 48-month window of every break (dateMonths) the
// values are standardized with the mean and sample standard deviation of all monthly values
// of the section; for every split d = 24 - w/2 .. 24 + w/2 a level plus the seasonal shape is
// fitted (szezil) to the months 1..d and d + 1..48 separately, and the split of the smallest
// summed residual wins (the earliest on a tie).
//   ns      in   number of stations
//   cnt     in   break counts (station); -1 skips the station
//   yl      in   detection year list (station, 0..70)
//   pos     out  month positions (station, 0..120): entries 1..cnt
//   nsec    in   number of reference sections (station)
//   sf, sl  in   first and last kept year of each section (station, section)
//   d       in   difference series (station, section, kept year, component): 1..12 read
//   shape   in   seasonal shape (1..12)
//   width   in   dating search width w (24)
#include <algorithm>
#include <vector>

#include "core/detection/detection.h"
#include "core/segmentation/segmentation.h"
#include "core/statistics/statistics.h"

namespace homog {

namespace {

// The seasonal-fit splitter of one dating call; keeps the statistics of the section last
// asked for.
class SeasonalSplitter final : public MonthSplitter {
 public:
  SeasonalSplitter(const Int2& sf, const Int2& sl, const Real4& d, const Real1& shape, int width)
      : sf_(sf),
        sl_(sl),
        d_(d),
        shape_(shape),
        // Splits stay inside the window (both parts keep at least one month).
        lo_(std::max(24 - width / 2, 1)),
        hi_(std::min(24 + width / 2, 47)) {}

  int split(int s, int g, const Real1& window) override {
    if (s != curS_ || g != curG_) {
      const int n = 12 * (sl_(s, g) - sf_(s, g) + 1);
      all_.resize(static_cast<std::size_t>(n));
      std::size_t i = 0;
      for (int k = sf_(s, g); k <= sl_(s, g); ++k)
        for (int m = 1; m <= 12; ++m) all_[i++] = d_(s, g, k, m);
      atlszor(all_.data(), n, mean_, sd_);
      curS_ = s;
      curG_ = g;
    }
    for (int t = 1; t <= 48; ++t) z_(t) = (window(t) - mean_) / sd_;

    float best = 1.0e9f;
    int bestD = lo_;
    for (int dd = lo_; dd <= hi_; ++dd) {
      float left = 0.0f, right = 0.0f, level = 0.0f, amp = 0.0f;
      for (int t = 1; t <= dd; ++t) months_(t) = monthOfPos(t);
      szezil(z_, months_, dd, shape_, left, level, amp);
      const int nr = 48 - dd;
      for (int t = 1; t <= nr; ++t) {
        part_(t) = z_(dd + t);
        months_(t) = monthOfPos(dd + t);
      }
      szezil(part_, months_, nr, shape_, right, level, amp);
      const float total = left + right;
      if (total < best) {
        best = total;
        bestD = dd;
      }
    }
    return bestD;
  }

 private:
  const Int2& sf_;
  const Int2& sl_;
  const Real4& d_;
  const Real1& shape_;
  const int lo_, hi_;  // range of the split d
  int curS_ = 0, curG_ = 0;
  float mean_ = 0.0f, sd_ = 1.0f;
  std::vector<float> all_;
  Real1 z_{{Dim{1, 48}}};     // standardized window
  Real1 part_{{Dim{1, 48}}};  // values after the split, from 1
  Int1 months_{{Dim{1, 48}}};
};

}  // namespace

void hopont(int ns, const Int1& cnt, const Int2& yl, Int2& pos, const Int1& nsec,
            const Int2& sf, const Int2& sl, const Real4& d, const Real1& shape, int width) {
  SeasonalSplitter split(sf, sl, d, shape, width);
  dateMonths(ns, cnt, yl, pos, nsec, sf, sl, d, split);
}

}  // namespace homog
