// secondaryDetection: secondary detection of short-term inhomogeneities between the known
// breaks, both forms (the window segmentation is the parameter).
//   NS          in      number of stations
//   CNT2        out     number of entries of the new short-term IH list (at most 80)
//   POS2        out     month position of each new boundary (last month of a segment)
//   SIZE2       out     size of each entry: square of the pass's largest standardized
//                       5-month mean
//   SEC2        out     section in which the boundary was found
//   CNT         in      break count (-1 = station not examined: empty list, flags kept)
//   BY, BM      in      kept index and month of break-list entries 1..CNT+1
//   cF1         in      first kept index of the homogenized period
//   NSEC, SF, SL in     reference sections
//   D           in      difference series; months 1..12 of every section are read
//   Q           in-out  quality flags: 6 for the months of a listed run, 7 for a shorter run
//                       when outlierSwitch = 1
//   segment     in      segmentation of a standardized window (0, 1 or 2 breaks)
//   shortestLen in      shortest inhomogeneity length (5)
//   halfWidth   in      secondary window half-width in months (30)
//   threshold1  in      start threshold of the standardized 5-month mean (2.0)
//   threshold2  in      start threshold of the 10-month mean (1.4)
//   outlierSwitch in    1 = outlier filtering on
// Per station, pass after pass: the most conspicuous 5-month (else 10-month) stretch among
// the months not yet examined gives a centre; a window of up to halfWidth months on each
// side, cut at known breaks, found boundaries and the section ends, is segmented, and the
// boundaries found become list entries. The passes end when no stretch reaches a start
// threshold, the window is shorter than 24 months, or the segmentation finds no break.
#include <cmath>
#include <vector>

#include "core/filters/filters.h"
#include "core/statistics/statistics.h"

namespace homog {

void secondaryDetection(int NS, Int1& CNT2, Int2& POS2, Real2& SIZE2, Int2& SEC2,
                        const Int1& CNT, const Int2& BY, const Int2& BM, const Int1& cF1,
                        const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D,
                        Int3& Q, const WindowSegmentation& segment, int shortestLen,
                        int halfWidth, float threshold1, float threshold2, int outlierSwitch) {
  const int npos = 12 * D.hi(2);
  Int1 A({Dim{1, npos}});  // boundary marks
  Int1 U({Dim{1, npos}});  // months already inside a segmented window
  Real1 S({Dim{1, npos}});
  Int1 P({Dim{1, kBreakSlots + 1}});
  Int1 bnd({Dim{1, 3}});
  std::vector<float> freeValues;
  // Marks outside the month positions of the run count as 0: the window cut may look
  // before the first or after the last month.
  auto markAt = [&](int q) { return q >= 1 && q <= npos ? A(q) : 0; };

  for (int s = 1; s <= NS; ++s) {
    CNT2(s) = 0;
    const int cnt = CNT(s);
    if (cnt < 0) continue;
    A.fill(0);
    U.fill(0);
    for (int j = 1; j <= cnt + 1; ++j) P(j) = (BY(s, j) - 1) * 12 + BM(s, j);
    const int nsec = NSEC(s);

    for (int pass = 0; pass <= npos; ++pass) {
      // Search for the most conspicuous stretch among the free months.
      float max1 = 0.0f, max2 = 0.0f;
      int c1 = 0, c2 = 0;
      for (int k = 1; k <= nsec; ++k) {
        const int Kk = (SF(s, k) - 1) * 12, Lk = SL(s, k) * 12;
        for (int r = Kk + 1; r <= Lk; ++r) S(r) = 0.0f;
        freeValues.clear();
        for (int y = SF(s, k); y <= SL(s, k); ++y) {
          for (int m = 1; m <= 12; ++m) {
            const int q = monthPos(y, m);
            if (U(q) == 1) continue;
            const float x = D(s, k, y, m);
            freeValues.push_back(x);
            for (int r = q - 4; r <= q; ++r)
              if (r > Kk) S(r) = S(r) + 0.2f * x;
          }
        }
        if (freeValues.size() <= 39) continue;
        float mean, sd;
        atlszor(freeValues.data(), static_cast<int>(freeValues.size()), mean, sd);
        for (int r = Kk + 1; r <= Lk - 4; ++r) {
          if (U(r) == 1) continue;
          const float z = std::fabs((S(r) - mean) / sd);
          if (z > max1) {
            max1 = z;
            c1 = r + 2;
          }
          if (r > Kk + 5) {
            const float t = std::fabs(0.5f * (S(r) + S(r - 5)));
            if (t > max2) {
              max2 = t;
              c2 = r;
            }
          }
        }
      }
      int c;
      if (max1 >= threshold1) {
        c = c1;
      } else if (max2 >= threshold2) {
        c = c2;
      } else {
        break;
      }

      for (int j = 1; j <= cnt + 1; ++j)
        if (P(j) >= 1 && P(j) <= npos) A(P(j)) = 1;

      // Section of the window: the first one leaving a margin around the centre.
      int ks = 0;
      for (int g : {20, 10, 2}) {
        for (int k = 1; k <= nsec && ks == 0; ++k) {
          const int Kk = (SF(s, k) - 1) * 12, Lk = SL(s, k) * 12;
          if (Kk + g < c && c <= Lk - g) ks = k;
        }
        if (ks != 0) break;
      }
      if (ks == 0) break;  // cannot happen: the centre's own section qualifies at 2
      const int Kk = (SF(s, ks) - 1) * 12, Lk = SL(s, ks) * 12;
      freeValues.clear();
      for (int y = SF(s, ks); y <= SL(s, ks); ++y) {
        for (int m = 1; m <= 12; ++m) {
          const float x = D(s, ks, y, m);
          S(monthPos(y, m)) = x;
          freeValues.push_back(x);
        }
      }
      float mean, sd;
      atlszor(freeValues.data(), static_cast<int>(freeValues.size()), mean, sd);

      // Window, cut at the nearest marks and section ends on each side.
      int w1 = c - halfWidth, w2 = c + halfWidth;
      for (int q = c - halfWidth + 1; q <= c - 1; ++q)
        if (markAt(q) == 1 || q == Kk) w1 = q;
      for (int q = c + halfWidth - 1; q >= c; --q)
        if (markAt(q) == 1 || q == Lk) w2 = q;
      const int n = w2 - w1;
      if (n < 24) break;
      Real1 X({Dim{1, n}});
      for (int i = 1; i <= n; ++i) {
        X(i) = (S(w1 + i) - mean) / sd;
        U(w1 + i) = 1;
      }
      const int m0 = w1 % 12;
      int nbrk = 0;
      segment(X, n, m0, nbrk, bnd);
      if (nbrk == 0) break;
      if (CNT2(s) + nbrk > 80)
        fatal(Record() << " Secondary D: Too many short-term IHs, in series " << s);

      // The run between the boundaries, or between the one boundary and the nearer of the
      // known positions around it.
      int b1 = w1 + bnd(1), b2 = 0;
      A(b1) = 1;
      bool beyondList = false;
      if (nbrk == 2) {
        b2 = w1 + bnd(2);
        A(b2) = 1;
      } else {
        int j = 1;
        while (j <= cnt + 1 && P(j) <= b1) ++j;
        if (j > cnt + 1) {
          beyondList = true;  // after the list end: listed alone, without flags
        } else {
          const int next = P(j);
          const int prev = j > 1 ? P(j - 1) : 12 * cF1(s);
          if (b1 - prev < next - b1) {
            b2 = b1;
            b1 = prev;
          } else {
            b2 = next;
          }
        }
      }
      const float size = max1 * max1;
      if (beyondList || b2 - b1 >= shortestLen) {
        for (int i = 1; i <= nbrk; ++i) {
          CNT2(s) = CNT2(s) + 1;
          POS2(s, CNT2(s)) = w1 + bnd(i);
          SIZE2(s, CNT2(s)) = size;
          SEC2(s, CNT2(s)) = ks;
        }
        if (cnt + CNT2(s) > kMaxBreaks)
          fatal(Record() << " Secondary D: Too many total IHs, in series " << s);
        if (!beyondList) {
          for (int q = b1 + 1; q <= b2; ++q) {
            int& flag = Q(s, keptOfPos(q), monthOfPos(q));
            if (flag <= 5) flag = 6;
          }
        }
      } else if (outlierSwitch == 1) {
        for (int q = b1 + 1; q <= b2; ++q) {
          int& flag = Q(s, keptOfPos(q), monthOfPos(q));
          if (flag <= 6) flag = 7;
        }
      }
    }
  }
}

}  // namespace homog
