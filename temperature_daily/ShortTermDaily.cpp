// shortTermDaily: short-term daily anomaly list of every station, with the correction of the
// anomalies dated to the day (the body of daily1b and daily1u).
//   NS        in      number of stations
//   K         in      number of kept years
//   KY        in      kept-year map
//   F1, L1    in      station period (kept indices)
//   cF1, cL1  in      homogenized period (cL1 = 0: none)
//   Q         in      quality flags (station, kept year, month)
//   DQ        in-out  day flags (station, kept year, month, day): 2 becomes 4; days of a dated
//                     window 4 outside the anomaly (up to its last day only when
//                     walkEndsAtAnomaly), and of a corrected anomaly 4 on its first day and 3
//                     after it; the days of an anomaly left uncorrected keep their flags
//   DCI       in-out  daily confidence indicators (network axis): 2 becomes 4
//   CM        in      correlation matrix (diagonal 0)
//   Dr        in      reader daily anomalies (kept axis)
//   Dp        in-out  pre-homogenized daily anomalies: Dr + correction over a corrected window;
//                     Dr on the days of the run months of an uncorrected one that become 4
//   Dc        in-out  corrected daily anomalies: the references; U + correction over a
//                     corrected window of the candidate, U where Dp gets Dr
//   Du, Dh    in-out  uncorrected and homogenized daily series (network axis): the values
//                     written to Dp and Dc, at network year KY(kept year)
//   cnt       out     number of list entries per station
//   dates     out     (station, entry, 1..6): start kept year, month, day, end kept year,
//                     month, day
//   sizes     out     (station, entry): anomaly minus the other days, -999.9 when not estimated
//   expected  in      expected value U of station s on day d of month m of kept year y (the
//                     reader's anomaly with the first-stage correction)
//   DCn, DCk  in      day-count table (network years) and its kept-year form
//   shortest  in      shortest inhomogeneity length (months)
//   walkEndsAtAnomaly  in  the dating walk stops at the anomaly's last day, so the later days
//                     of the window keep their flags (else they become 4)
// U is taken over the station period. Month states: -1 outside the homogenized period, 2 flag
// 7 or 8, 0 flag 9, 1 otherwise; a 0 next to another 0 or -1 becomes -1, so only a lone
// missing month inside a run belongs to it. A run opens at a 2 and ends at the next 1 or -1
// (a lone trailing 0 excluded); a run still open at the last kept month is not listed. A run
// shorter than `shortest` with more than 3 good months (flag <= 6) within 4 months before and
// after it inside the homogenized period, and with 3 references, is dated to the day; others
// are listed from day 1 of the first month to the last day of the last month.
#include <algorithm>
#include <vector>

#include "temperature_daily/td.h"

namespace homog {

void shortTermDaily(int NS, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& cF1,
                    const Int1& cL1, const Int3& Q, Flag4& DQ, Flag4& DCI, const Real2& CM, const Real4& Dr,
                    Real4& Dp, Real4& Dc, Real4& Du, Real4& Dh, Int1& cnt, Int3& dates, Real2& sizes,
                    const std::function<float(int s, int y, int m, int d)>& expected, const Int2& DCn,
                    const Int2& DCk, int shortest, bool walkEndsAtAnomaly) {
  const int P = 12 * K;
  Real3 U({Dim{1, std::max(K, 1)}, Dim{1, 12}, Dim{1, 31}});
  Int1 ST({Dim{0, P + 1}});
  Real1 series({Dim{1, 366}}), corr({Dim{1, 366}});

  for (int s = 1; s <= NS; ++s) {
    for (int y = 1; y <= (K >= 1 ? KY(K) : 0); ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DCn(y, m); ++d) {
          if (DCI(s, y, m, d) == 2) DCI(s, y, m, d) = 4;
        }
      }
    }
    for (int y = 1; y <= K; ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DCk(y, m); ++d) {
          if (DQ(s, y, m, d) == 2) DQ(s, y, m, d) = 4;
        }
      }
    }
    cnt(s) = 0;
    if (cL1(s) == 0) continue;

    for (int y = F1(s); y <= L1(s); ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DCk(y, m); ++d) {
          U(y, m, d) = expected(s, y, m, d);
        }
      }
    }

    auto inHom = [&](int y) { return y >= cF1(s) && y <= cL1(s); };
    for (int p = 1; p <= P; ++p) {
      const int y = keptOfPos(p), m = monthOfPos(p);
      if (!inHom(y)) {
        ST(p) = -1;
      } else {
        const int q = Q(s, y, m);
        ST(p) = q == 7 || q == 8 ? 2 : q == 9 ? 0 : 1;
      }
    }
    ST(0) = -1;
    ST(P + 1) = -1;
    for (int p = 1; p <= P + 1; ++p) {
      if (ST(p) <= 0 && ST(p - 1) <= 0) ST(p) = ST(p - 1) = -1;
    }

    bool on = false;
    int S = 0;
    for (int p = 1; p <= P; ++p) {
      if (ST(p) == 2) {
        on = true;
        ++S;
        continue;
      }
      if (ST(p) == 0) {
        if (on) ++S;
        continue;
      }
      if (!on) continue;

      // The run X..Y ends before p.
      const int e = cnt(s) + 1;
      if (e > 300) fatal(Record() << " More than 300 outliers(?) in series: " << s);
      cnt(s) = e;
      sizes(s, e) = kMissing;
      const int X = p - S;
      const int Y = ST(p - 1) == 0 ? p - 2 : p - 1;
      on = false;
      S = 0;
      const int a = std::max(1, X - 4), b = std::min(P, Y + 4);
      int good = 0;
      for (int q = X - 1; q >= a && keptOfPos(q) >= cF1(s); --q) {
        if (Q(s, keptOfPos(q), monthOfPos(q)) <= 6) ++good;
      }
      for (int q = Y + 1; q <= b && keptOfPos(q) <= cL1(s); ++q) {
        if (Q(s, keptOfPos(q), monthOfPos(q)) <= 6) ++good;
      }

      int ok = 0, n = 0, f0 = 0, l0 = 0;
      float sdW = 0.0f;
      if (good > 3 && Y - X + 1 < shortest) {
        ok = 1;
        relatid(NS, s, cF1, cL1, Q, CM, U, Dc, series, a, b, X, Y, DCk, n, f0, l0, sdW, ok);
      }
      if (ok == 0) {
        dates(s, e, 1) = keptOfPos(X);
        dates(s, e, 2) = monthOfPos(X);
        dates(s, e, 3) = 1;
        dates(s, e, 4) = keptOfPos(Y);
        dates(s, e, 5) = monthOfPos(Y);
        dates(s, e, 6) = DCk(keptOfPos(Y), monthOfPos(Y));
        continue;
      }

      int s0 = 0, e0 = 0;
      float sdIn = 0.0f;
      mestreud(series, n, f0, l0, s0, e0, corr, sdIn);
      const bool corrected = 2.0f * sdW > sdIn;

      // The months of the series, days numbered t = 1..n as in the series. A day outside the
      // anomaly becomes a valid day (4); so does its first day when the anomaly is corrected.
      // When it is not, the days of the run months that become valid get their observations
      // back in place of the estimates that the earlier fillings gave the outlier months, and
      // the anomaly's days, its first one included, keep their flags for the final filling.
      auto flagOf = [&](int q) { return Q(s, keptOfPos(q), monthOfPos(q)); };
      auto outsideRun = [&](int q) { return q < X || q > Y; };
      const int lastBefore = corrected ? s0 : s0 - 1;
      int t = 0;
      bool ended = false;
      for (int q = a; q <= b && !ended; ++q) {
        const int y = keptOfPos(q), m = monthOfPos(q), f = flagOf(q);
        if (!inHom(y) || f == 9 || (f > 6 && outsideRun(q))) continue;
        for (int d = 1; d <= DCk(y, m) && !ended; ++d) {
          ++t;
          if ((t <= lastBefore || t > e0) && DQ(s, y, m, d) <= 8) {
            DQ(s, y, m, d) = 4;
            if (!corrected && !outsideRun(q)) {
              Dp(s, y, m, d) = Dr(s, y, m, d);
              Dc(s, y, m, d) = U(y, m, d);
              Du(s, KY(y), m, d) = Dp(s, y, m, d);
              Dh(s, KY(y), m, d) = Dc(s, y, m, d);
            }
          }
          if (t == s0) {
            dates(s, e, 1) = y;
            dates(s, e, 2) = m;
            dates(s, e, 3) = d;
          }
          if (t == e0) {
            dates(s, e, 4) = y;
            dates(s, e, 5) = m;
            dates(s, e, 6) = d;
            ended = walkEndsAtAnomaly;
          }
        }
      }

      if (!corrected) continue;
      sizes(s, e) = (e0 < n ? corr(e0 + 1) : 0.0f) - corr(e0);
      // The window months again, those flagged 9 included: their days keep the number of the
      // last numbered day and take its correction (0 before the first).
      t = 0;
      for (int q = a; q <= b; ++q) {
        const int y = keptOfPos(q), m = monthOfPos(q), f = flagOf(q);
        if (!inHom(y) || (f > 6 && f != 9 && outsideRun(q))) continue;
        for (int d = 1; d <= DCk(y, m); ++d) {
          if (f != 9) ++t;
          const float c = t >= 1 ? corr(t) : 0.0f;
          if (t > s0 && t <= e0 && DQ(s, y, m, d) <= 8) DQ(s, y, m, d) = 3;
          Dp(s, y, m, d) = Dr(s, y, m, d) + c;
          Dc(s, y, m, d) = U(y, m, d) + c;
          Du(s, KY(y), m, d) = Dp(s, y, m, d);
          Dh(s, KY(y), m, d) = Dc(s, y, m, d);
        }
      }
    }
  }
}

}  // namespace homog
