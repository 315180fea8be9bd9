// shortTermFilter: short-term inhomogeneity filter of the difference series, both forms.
//   NS, NY      in      number of stations, number of kept years
//   F1, L1      in      station period (kept indices)
//   NSEC        in      reference sections per station (0 = none: empty list, flags kept)
//   SF, SL      in      first and last kept index of each section
//   D           in      difference series; months 1..12 of every section are read
//   Q           in-out  quality flags: 6 for the months of a run of shortestLen..longestShort
//                       months, 7 for a shorter run when outlierSwitch = 1
//   CNT         out     number of entries of the short-term IH list (at most 180, or the
//                       extent of POS when smaller); a start entry added to a list holding
//                       capacity - 1 or more entries, or an end entry to a full list, is fatal
//   POS         out     month position of each entry: the month before a run (start entry)
//                       or its last month (end entry)
//   SIZE        out     squared standardized difference of the run to that side's window
//   SEC         out     section in which the run was found
//   seasonal    in      seasonal terms (two-component form), or nullptr (one-component form)
//   shortestLen in      shortest inhomogeneity length (5)
//   longestShort in     longest short-term anomaly (24)
//   compSpan    in      comparison span in years (2)
//   threshold   in      short-term anomaly threshold (25.0)
//   exponent    in      effective-length exponent (0.8)
//   outlierSwitch in    1 = outlier filtering on (runs from 2 months searched, flag 7 set)
// Runs are found one at a time, strongest first, in the standardized run means of every
// section: a run must stand out as a block against the comparison windows before and after
// it (higher or lower than both). In the two-component form the ends of a found run are
// re-placed by mestrei. Each found run is removed from the run means of every section and
// the lengths searched around its start are limited before the next search.
#include <cmath>

#include "core/filters/filters.h"
#include "core/segmentation/segmentation.h"

namespace homog {

namespace {

constexpr int kMaxRun = 36;    // run lengths kept in the run means
constexpr int kMaxTried = 30;  // longest searched run (0.8 x the initial length limit 38)
constexpr int kInitialLimit = 38;

// Run means of all sections of one station, laid out (run length, start position, section)
// with the run length varying fastest; start positions reach 36 months before the first and
// one month after the last position, where the comparison windows may look.
struct RunMeans {
  RunMeans(int npos, int nsec) : a({Dim{1, kMaxRun}, Dim{-kMaxRun, npos + 1}, Dim{1, nsec}}) {}
  float& operator()(int k, int L, int p) { return a(L, p, k); }
  Real3 a;
};

void addEntry(int s, Int1& CNT, Int2& POS, Real2& SIZE, Int2& SEC, int limit, int pos, float size,
              int sec) {
  if (CNT(s) >= limit) fatal(Record() << " Too many short-term IHs (?) in series: " << s);
  CNT(s) = CNT(s) + 1;
  POS(s, CNT(s)) = pos;
  SIZE(s, CNT(s)) = size;
  SEC(s, CNT(s)) = sec;
}

}  // namespace

void shortTermFilter(int NS, int NY, const Int1& F1, const Int1& L1, const Int1& NSEC,
                     const Int2& SF, const Int2& SL, const Real4& D, Int3& Q, Int1& CNT,
                     Int2& POS, Real2& SIZE, Int2& SEC, const ShortTermSeasonal* seasonal,
                     int shortestLen, int longestShort, int compSpan, float threshold,
                     float exponent, int outlierSwitch) {
  const int npos = 12 * NY;
  int maxNsec = 1;
  for (int s = 1; s <= NS; ++s) maxNsec = NSEC(s) > maxNsec ? NSEC(s) : maxNsec;
  RunMeans M(npos, maxNsec);
  Int2 T({Dim{1, kMaxTried}, Dim{1, npos}});
  Int1 LEN({Dim{1, npos + 4 * kMaxRun}});
  // Prefix sums of the summer-minus-winter weights by month position (exact: multiples of 0.5).
  Real1 Bsum({Dim{0, npos}});
  if (seasonal) {
    Bsum(0) = 0.0f;
    for (int q = 1; q <= npos; ++q) Bsum(q) = Bsum(q - 1) + seasonal->B12(monthOfPos(q));
  }
  const int Lmin = outlierSwitch == 1 ? 2 : shortestLen;
  // List capacity: 180 entries, or fewer when the list arrays are smaller.
  const int capacity = POS.hi(1) < kMaxShortTerm ? POS.hi(1) : kMaxShortTerm;
  const int span = 12 * compSpan;
  // Length factors: effective length raised to the exponent, for every possible length.
  float power[kMaxRun + 1];
  for (int L = 1; L <= kMaxRun; ++L) power[L] = std::pow(static_cast<float>(L), exponent);

  for (int s = 1; s <= NS; ++s) {
    CNT(s) = 0;
    const int nsec = NSEC(s);
    if (nsec == 0) continue;
    const int C = (F1(s) - 1) * 12 + 1;
    const int E = L1(s) * 12;
    LEN.fill(kInitialLimit);
    for (int k = 1; k <= nsec; ++k)
      for (int p = -kMaxRun; p <= npos + 1; ++p)
        for (int L = 1; L <= kMaxRun; ++L) M(k, L, p) = 0.0f;
    int minSF = NY, maxSL = 0;
    for (int k = 1; k <= nsec; ++k) {
      if (SF(s, k) < minSF) minSF = SF(s, k);
      if (SL(s, k) > maxSL) maxSL = SL(s, k);
    }

    // Run means of every section, standardized.
    for (int k = 1; k <= nsec; ++k) {
      const int sf = SF(s, k), sl = SL(s, k);
      const int lo = (sf - 1) * 12 + 1, hi = sl * 12;
      // Sums of the months r..r+L-1 that lie in the section, added in month order.
      for (int r = lo; r <= hi; ++r) {
        float sum = 0.0f;
        for (int L = 1; L <= kMaxRun; ++L) {
          const int q = r + L - 1;
          if (q <= hi) sum = sum + D(s, k, keptOfPos(q), monthOfPos(q));
          M(k, L, r) = sum;
        }
      }
      // Overall statistics and pooled calendar-month statistics (divisor = number of values).
      float tsum = 0.0f, tsumsq = 0.0f;
      for (int y = sf; y <= sl; ++y) {
        for (int m = 1; m <= 12; ++m) {
          const float x = D(s, k, y, m);
          tsum = tsum + x;
          tsumsq = tsumsq + x * x;
        }
      }
      const float nall = static_cast<float>(12 * (sl - sf + 1));
      const float mean = tsum / nall;
      float v = tsumsq / nall - mean * mean;
      if (v < 0.0f) v = 0.0f;
      float sd = std::sqrt(v);
      if (sd < 0.001f) sd = 0.001f;
      float cmean[13], csd[13];
      pooledMonthStats(D, s, k, sf, sl, cmean, csd);
      for (int r = lo; r <= hi; ++r) {
        for (int L = 1; L <= kMaxRun; ++L) {
          const float fl = static_cast<float>(L);
          if (L >= shortestLen) {
            M(k, L, r) = (M(k, L, r) / fl - mean) / sd;
          } else {
            float a = 0.0f, b = 0.0f;
            for (int q = r; q <= r + L - 1; ++q) {
              a = a + cmean[monthOfPos(q)];
              b = b + csd[monthOfPos(q)];
            }
            a = a / fl;
            b = b / fl;
            M(k, L, r) = (M(k, L, r) / fl - a) / b;
          }
        }
      }
    }

    // Search passes. Each pass lowers the length limit at the start it finds, so no start
    // is found more than a dozen times; the cap only guards against a logic fault.
    const int maxPasses = 16 * (E - C + 1) + 16;
    for (int pass = 0; pass < maxPasses; ++pass) {
      for (int p = C; p <= E; ++p)
        for (int L = 1; L <= kMaxTried; ++L) T(L, p) = 0;
      float best = 0.0f, bDev = 0.0f, bDb = 0.0f, bDa = 0.0f;
      int bP = 0, bL = 0, bK = 0, bB = 0, bA = 0;
      for (int k = 1; k <= nsec; ++k) {
        const int sf = SF(s, k), sl = SL(s, k);
        const int hi = sl * 12;
        for (int y = sf; y <= sl; ++y) {
          if (y < sf + compSpan && sf > minSF) continue;
          for (int m = 1; m <= 12; ++m) {
            const int p = monthPos(y, m);
            const int Lmax = static_cast<int>(0.8f * static_cast<float>(LEN(p)));
            for (int L = Lmin; L <= Lmax; ++L) {
              const int e = p + L - 1;
              if (e > hi) break;
              if (e + span > hi && sl < maxSL) break;
              if (y == sf && m >= 2 && L >= 2) break;
              if (hi - 12 < e && e < hi && L >= 2) continue;
              if (T(L, p) == 1) continue;
              // Comparison windows before and after the run.
              int nb = span, na = span;
              int b = p - nb, a = e + na;
              if (y < sf + compSpan) {
                nb = 12 * (y - sf);
                b = p - nb;
              }
              if (y == sf) {
                na = span > 36 ? span : 36;
                a = e + na;
              }
              if (e + span > hi) {
                na = 12 * ((hi - e) / 12);
                a = e + na;
              }
              if (e + 12 > hi) {
                nb = span > 36 ? span : 36;
                b = p - nb;
              }
              // Effective length.
              float f;
              if (seasonal) {
                const float bw = std::fabs(Bsum(e) - Bsum(p - 1));
                int leff = static_cast<int>(static_cast<float>(L) -
                                            seasonal->seasonalWeight * bw / seasonal->SB);
                if (leff < 1) leff = 1;
                f = power[leff];
              } else {
                f = power[L];
              }
              T(L, p) = 1;
              const float vb = nb > 0 ? M(k, nb, b) : 0.0f;
              const float va = na > 0 ? M(k, na, e + 1) : 0.0f;
              const float run = M(k, L, p);
              const float ref =
                  nb + na > 0
                      ? (static_cast<float>(nb) * vb + static_cast<float>(na) * va) /
                            static_cast<float>(nb + na)
                      : 0.0f;
              const float dev = run - ref;
              const float score = dev * dev * f;
              if (score < threshold) continue;
              const float db = nb >= 1 ? run - vb : 0.0f;
              const float da = na >= 1 ? va - run : 0.0f;
              if (nb >= 1 && na >= 1) {
                if ((db >= 0.0f) == (da >= 0.0f)) continue;
                if (db * db * f < threshold) continue;
                if (da * da * f < threshold) continue;
              }
              if (score > best) {
                best = score;
                bDev = dev;
                bDb = db;
                bDa = da;
                bP = p;
                bL = L;
                bK = k;
                bB = b;
                bA = a;
              }
            }
          }
        }
      }
      if (best < threshold) break;

      int p = bP, L = bL;
      float dev = bDev, db = bDb, da = bDa;
      if (seasonal) {
        // Re-place the run's ends inside the window of its comparison months.
        int b = bB, a = bA;
        if (b < C + 3) b = C;
        if (a > E - 3) a = E;
        const int n = a - b + 1;
        Real1 X({Dim{1, n}});
        for (int i = 1; i <= n; ++i) X(i) = M(bK, 1, b + i - 1);
        int p1 = bP - b + 1, p2 = bP + bL - b;
        if (p1 <= 3) p1 = 1;
        if (p2 > n - 3) p2 = n;
        const int m0 = (b - 1) % 12;
        int nbrk = 0;
        Int1 bnd({Dim{1, 3}});
        mestrei(X, n, p1, p2, m0, seasonal->A12, nbrk, bnd, seasonal->seasonalMinSeg,
                seasonal->halfWidth);
        int pn = b + bnd(1);
        int ln = bnd(2) - bnd(1);
        if (nbrk == 1) {
          ln = a - pn + 1;
          if (bP < pn) {
            ln = pn - b;
            pn = b;
          }
        }
        // A re-placed run that fills the whole window has nothing to compare with: the run
        // of the search stands then.
        if (ln >= seasonal->seasonalMinSeg && ln < n) {
          const int i1 = pn - b + 1, i2 = pn - b + ln;
          float sIn = 0.0f, sBefore = 0.0f, sAfter = 0.0f;
          for (int i = i1; i <= i2; ++i) sIn = sIn + X(i);
          for (int i = 1; i < i1; ++i) sBefore = sBefore + X(i);
          for (int i = i2 + 1; i <= n; ++i) sAfter = sAfter + X(i);
          const int cBefore = i1 - 1, cAfter = n - i2;
          const float inMean = sIn / static_cast<float>(ln);
          p = pn;
          L = ln;
          dev = inMean - (sBefore + sAfter) / static_cast<float>(cBefore + cAfter);
          db = cBefore > 0 ? inMean - sBefore / static_cast<float>(cBefore) : 0.0f;
          da = cAfter > 0 ? inMean - sAfter / static_cast<float>(cAfter) : 0.0f;
        }
      }
      const int e = p + L - 1;

      // Remove the run from the run means of every section.
      const int r1 = p - 35 > C ? p - 35 : C;
      const int r2 = e < E ? e : E;
      for (int j = 1; j <= nsec; ++j) {
        for (int L2 = 1; L2 <= kMaxRun; ++L2) {
          for (int r = r1; r <= r2; ++r) {
            const int end = e + 1 < r + L2 ? e + 1 : r + L2;
            const int o = end - (p > r ? p : r);
            if (o > 0)
              M(j, L2, r) =
                  M(j, L2, r) - static_cast<float>(o) * dev / static_cast<float>(L2);
          }
        }
      }

      // Limit the lengths searched around the provisional start.
      const int h = static_cast<int>(0.8f * static_cast<float>(L));
      for (int q = (bP - h > C ? bP - h : C); q <= bP + h; ++q)
        if (bL < LEN(q)) LEN(q) = bL;

      if (L > longestShort) continue;

      for (int q = p; q <= e; ++q) {
        const int y = keptOfPos(q), m = monthOfPos(q);
        if (L >= shortestLen) {
          if (Q(s, y, m) <= 5) Q(s, y, m) = 6;
          if (q == p) {
            if (p > C && std::fabs(db) > 0.1f)
              addEntry(s, CNT, POS, SIZE, SEC, capacity - 1, p - 1, db * db, bK);
            if (e < E && std::fabs(da) > 0.1f)
              addEntry(s, CNT, POS, SIZE, SEC, capacity, e, da * da, bK);
          }
        } else if (outlierSwitch == 1) {
          if (Q(s, y, m) <= 6) Q(s, y, m) = 7;
        }
      }
    }
  }
}

}  // namespace homog
