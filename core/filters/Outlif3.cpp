// outlif3: single-month outlier filter of the difference series.
//   NS    in      number of stations
//   NY    in      number of kept years
//   NSEC  in      reference sections per station (0 = none: the station is left untouched)
//   SF,SL in      first and last kept index of each section
//   D     in-out  difference series (station, section, kept year, component); months 1..12
//                 of every section move by the reset amount of each confirmed outlier
//   Q     in-out  quality flags; a confirmed outlier gets 8 (a missing month keeps its 9)
// Each month is tested against 5 standard deviations of its calendar month (pooled with the
// two neighbouring calendar months) in the first section covering its year. A candidate with
// a same-sign candidate within 9 months is re-tested against 4 standard deviations of the
// surrounding months of the section; the others are confirmed directly. A confirmed month's
// difference value is reset to its calendar-month mean, every other section moving by the
// same amount.
#include <cmath>
#include <cstdlib>

#include "core/filters/filters.h"

namespace homog {

void outlif3(int NS, int NY, const Int1& NSEC, const Int2& SF, const Int2& SL, Real4& D, Int3& Q) {
  const int npos = 12 * NY;
  Int2 LQ({Dim{1, NY}, Dim{1, 12}});
  Int1 YM({Dim{1, NY}});
  Int1 W({Dim{1, npos}});
  Real2 R({Dim{1, NY}, Dim{1, 12}});
  Int2 done({Dim{1, NY}, Dim{1, 12}});  // reset already applied
  Real1 V({Dim{1, npos}});

  for (int s = 1; s <= NS; ++s) {
    for (int y = 1; y <= NY; ++y)
      for (int m = 1; m <= 12; ++m) LQ(y, m) = Q(s, y, m);
    const int nsec = NSEC(s);
    if (nsec == 0) continue;
    YM.fill(0);
    W.fill(0);
    R.fill(0.0f);
    done.fill(0);

    // Candidate pass: each kept year in the first section that covers it.
    for (int k = 1; k <= nsec; ++k) {
      const int sf = SF(s, k), sl = SL(s, k);
      float mean[13], sd[13];
      pooledMonthStats(D, s, k, sf, sl, mean, sd);
      for (int y = sf; y <= sl; ++y) {
        if (YM(y) == 1) continue;
        YM(y) = 1;
        for (int m = 1; m <= 12; ++m) {
          const float x = D(s, k, y, m);
          const float threshold = 5.0f * sd[m];
          if (std::fabs(x - mean[m]) > threshold) LQ(y, m) = 8;
          if (LQ(y, m) == 8) {
            const int p = monthPos(y, m);
            W(p) = x < 0.0f ? -8 : 8;
            R(y, m) = mean[m] - x;
          }
        }
      }
    }

    // Pairing: a candidate with a same-sign candidate within 9 months becomes code 7.
    for (int p = 1; p <= npos; ++p) {
      if (W(p) == 0) continue;
      const int q1 = p - 9 > 1 ? p - 9 : 1;
      const int q2 = p + 9 < npos ? p + 9 : npos;
      for (int q = q1; q <= q2; ++q) {
        if (q == p) continue;
        const int diff = W(q) - W(p);
        if (diff >= -1 && diff <= 1) {
          const int code = W(q) < 0 ? -7 : 7;
          W(p) = code;
          W(q) = code;
        }
      }
    }

    // Confirmation pass: a year in the first section covering it and, when it was an end
    // year there, once more in the first later section in which it is an inner year.
    YM.fill(0);
    for (int k = 1; k <= nsec; ++k) {
      const int sf = SF(s, k), sl = SL(s, k);
      const int lo = (sf - 1) * 12 + 1, hi = sl * 12;
      for (int y = sf; y <= sl; ++y)
        for (int m = 1; m <= 12; ++m) V(monthPos(y, m)) = D(s, k, y, m);
      for (int y = sf; y <= sl; ++y) {
        if (YM(y) == 2) continue;
        if (YM(y) == 1 && (y == sf || y == sl)) continue;
        YM(y) = (sf < y && y < sl) ? 2 : 1;
        for (int m = 1; m <= 12; ++m) {
          const int p = monthPos(y, m);
          if (std::abs(W(p)) == 7) {
            const int r1 = p - 9 > lo ? p - 9 : lo;
            const int r2 = p + 9 < hi ? p + 9 : hi;
            float sum = 0.0f, sumsq = 0.0f;
            int cnt = 0;
            for (int r = r1; r <= r2; ++r) {
              if (r == p) continue;
              sum = sum + V(r);
              sumsq = sumsq + V(r) * V(r);
              ++cnt;
            }
            const float fc = static_cast<float>(cnt);
            const float wmean = sum / fc;
            float v = sumsq / fc - wmean * wmean;
            if (v < 0.0f) v = 0.0f;
            const float wsd = std::sqrt(v);
            LQ(y, m) = 4.0f * wsd > std::fabs(V(p) - wmean) ? 2 : 8;
          }
          if (LQ(y, m) == 8) {
            // A missing month keeps its flag: it must not later count as observed.
            if (Q(s, y, m) != 9) Q(s, y, m) = 8;
            if (done(y, m) == 0) {
              done(y, m) = 1;
              for (int j = 1; j <= nsec; ++j) D(s, j, y, m) = D(s, j, y, m) + R(y, m);
            }
          }
        }
      }
    }
  }
}

}  // namespace homog
