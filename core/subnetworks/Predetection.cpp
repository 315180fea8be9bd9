// Predetection::store, Predetection::restore: one station's pre-detection taken from, or
// put back into, the rows of position i of a sub-network (PredetectionRows, subnetworks.h).
//   r  in (store) / out (restore)  the sub-network's detection lists and difference series:
//      spanF(i), spanL(i), cnt(i), yl(i, 0..cnt + 1), sec, dx2 (and dy2) (i, 1..cnt), and
//      D(i, e, y, 13..) over the kept years y of each section e (nsec, sf, sl in)
//   i  in  position of the station in the sub-network
#include "core/subnetworks/subnetworks.h"

namespace homog {

namespace {

// Visits the stored difference-series entries in one fixed order.
template <class Visit>
void sectionValues(const PredetectionRows& r, int i, Visit visit) {
  const int last = r.dy2 != nullptr ? 14 : 13;
  for (int e = 1; e <= r.nsec(i); ++e)
    for (int y = r.sf(i, e); y <= r.sl(i, e); ++y)
      for (int k = 13; k <= last; ++k) visit(e, y, k);
}

}  // namespace

void Predetection::store(const PredetectionRows& r, int i) {
  made = true;
  spanF = r.spanF(i);
  spanL = r.spanL(i);
  cnt = r.cnt(i);
  yl.clear();
  sec.clear();
  dx2.clear();
  dy2.clear();
  d.clear();
  for (int j = 0; j <= cnt + 1; ++j) yl.push_back(r.yl(i, j));
  for (int j = 1; j <= cnt; ++j) {
    sec.push_back(r.sec(i, j));
    dx2.push_back(r.dx2(i, j));
    if (r.dy2 != nullptr) dy2.push_back((*r.dy2)(i, j));
  }
  sectionValues(r, i, [&](int e, int y, int k) { d.push_back(r.D(i, e, y, k)); });
}

void Predetection::restore(const PredetectionRows& r, int i) const {
  r.spanF(i) = spanF;
  r.spanL(i) = spanL;
  r.cnt(i) = cnt;
  for (int j = 0; j <= cnt + 1; ++j) r.yl(i, j) = yl[static_cast<std::size_t>(j)];
  for (int j = 1; j <= cnt; ++j) {
    const std::size_t b = static_cast<std::size_t>(j - 1);
    r.sec(i, j) = sec[b];
    r.dx2(i, j) = dx2[b];
    if (r.dy2 != nullptr) (*r.dy2)(i, j) = dy2[b];
  }
  std::size_t at = 0;
  sectionValues(r, i, [&](int e, int y, int k) { r.D(i, e, y, k) = d[at++]; });
}

}  // namespace homog
