// significanceCycles: sizes and tests the breaks of one season set: the network ANOVA of the
// set, the significance value of every break, the removal of insignificant breaks, again
// until every remaining break is significant.
//   NS, K     in      number of stations and of kept years
//   PF, PL    in      coherent period
//   cF1, cL1  in      homogenized period
//   cnt, PY, PM, sec  in-out  the set's lists (count -1: not examined)
//   X         in      log anomalies (slots 1..12)
//   type, set in      month-type table and set number (1 ordinary or annual, 2 snowy)
//   SD        in      section standard deviations of the set's component (13 for set 1,
//                     14 for set 2)
//   att       in      significance table; threshold in: significance threshold (0.566)
//   ncand, idx in-out the set's candidate count and index list (season mode 2)
//   keep, val work    keep flags and significance values (shared by both sets)
//   size      out     break sizes of the last ANOVA
//   flat      out     the sizes of the last cycle in station and list order
//   TL        in-out  log correction: the set's months written by the last ANOVA
// A break's segment lengths A and B are the year distances (kept years plus months / 12) to
// the neighbouring entries; a value below the threshold (strictly) is insignificant.
#include <cmath>

#include "precipitation/pr.h"

namespace homog {

void significanceCycles(int NS, int K, int PF, int PL, const Int1& cF1, const Int1& cL1, Int1& cnt, Int2& PY,
                        Int2& PM, Int2& sec, const Real3& X, const Int1& type, int set, const Real2& SD,
                        const SignificanceTable& att, float threshold, int& ncand, Int1& idx, Int2& keep,
                        Real2& val, Real2& size, Real1& flat, Real3& TL) {
  for (;;) {
    anovap(NS, K, PF, PL, cnt, cF1, cL1, PY, PM, X, type, set, TL, size);
    bool insignificant = false;
    int k = 0;
    for (int i = 1; i <= NS; ++i) {
      for (int q = 1; q <= cnt(i); ++q) {
        flat(++k) = size(i, q);
        keep(i, q) = 1;
        const float A = static_cast<float>(PY(i, q) - PY(i, q - 1)) + static_cast<float>(PM(i, q) - PM(i, q - 1)) / 12.0f;
        const float B = static_cast<float>(PY(i, q + 1) - PY(i, q)) + static_cast<float>(PM(i, q + 1) - PM(i, q)) / 12.0f;
        tproba(A, B, std::fabs(size(i, q)), SD(i, sec(i, q)), att, val(i, q));
        if (val(i, q) < threshold) {
          keep(i, q) = 0;
          insignificant = true;
        }
      }
      if (cnt(i) >= 0) keep(i, cnt(i) + 1) = 1;
    }
    if (!insignificant) return;
    kiveszp(NS, cnt, PY, PM, sec, ncand, idx, keep, val);
  }
}

}  // namespace homog
