// elokep3a: reads the monthly precipitation station files, chooses the kept years, trims
// each station period and forms the climatology and the log anomalies of the transformed sums.
//   NS, NY      in   number of stations and of network years
//   K, KY       out  number of kept years and kept-year map (KY(0) = 0; KY(1) = NY if none)
//   network     in   network name, prefix of the file names "<network><ss>.txt"
//   F1, L1      out  station period as kept indices (none: NY, 0)
//   F1n, L1n    out  station period as network years (none: NY, 0)
//   Pn          out  network-axis monthly sums as read, missing ones included
//   Pr          out  raw kept-axis monthly sums: Pn of the kept years
//   X           out  raw log anomalies (slots 1..12): transformed sum less the climatology,
//                    kept years of the station period only
//   Q, Qn       out  kept-axis and network-axis flags: 9 missing (below -0.1), 0 present,
//                    2 present inside the station period (network years F1n..L1n on Qn)
//   C           out  climatology of the transformed present sums per calendar month over the
//                    network years of the station period (0 without a period)
//   names       out  station names (one free-format item, 40 characters), index 1..NS
//   minLen      in   minimum period length L (at least L + 1 kept years)
//   baseYear    in   first year - 1
// A value of exactly -0.1 is present but counts neither for the kept years nor for a
// station's first and last data year.
#include "precipitation/pr.h"

namespace homog {

void elokep3a(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Real3& Pn, Real3& Pr, Real3& X, Int3& Q, Int3& Qn, Real2& C,
              std::vector<std::string>& names, int minLen, int baseYear) {
  for (int s = 1; s <= NS; ++s) readMonthlyStation(s, NY, network, baseYear, -0.1f, true, Pn, Qn, names);

  // Kept years: more than 2 stations with more than 8 values above -0.1.
  keptYears(NS, NY, K, KY, [&](int s, int y, int m) { return Pn(s, y, m) > -0.1f; });
  for (int k = 1; k <= K; ++k) {
    for (int s = 1; s <= NS; ++s) {
      for (int m = 1; m <= 12; ++m) {
        Pr(s, k, m) = Pn(s, KY(k), m);
        Q(s, k, m) = Qn(s, KY(k), m);
      }
    }
  }

  std::vector<float> work(static_cast<std::size_t>(NY) + 1);
  for (int s = 1; s <= NS; ++s) {
    F1(s) = NY;
    L1(s) = 0;
    F1n(s) = NY;
    L1n(s) = 0;
    for (int m = 1; m <= 12; ++m) C(s, m) = 0.0f;

    // Data years: first and last kept year with a sum above -0.1.
    int v = 0, w = 0;
    for (int k = 1; k <= K; ++k) {
      bool any = false;
      for (int m = 1; m <= 12; ++m) {
        if (Pr(s, k, m) > -0.1f) any = true;
      }
      if (any) {
        if (v == 0) v = k;
        w = k;
      }
    }
    if (v == 0) continue;
    if (!trimStationPeriod(s, v, w, minLen, KY, Qn)) continue;
    F1(s) = v;
    L1(s) = w;
    F1n(s) = KY(v);
    L1n(s) = KY(w);

    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      int n = 0;
      for (int Y = KY(v); Y <= KY(w); ++Y) {
        float& t = work[static_cast<std::size_t>(Y)];
        if (Qn(s, Y, m) != 0) {
          t = kMissing;
          continue;
        }
        t = precipTransform(Pn(s, Y, m));
        sum += t;
        ++n;
        Qn(s, Y, m) = 2;
      }
      C(s, m) = sum / static_cast<float>(n);
      for (int Y = KY(v); Y <= KY(w); ++Y) {
        if (Qn(s, Y, m) == 2) work[static_cast<std::size_t>(Y)] -= C(s, m);
      }
      for (int k = v; k <= w; ++k) {
        X(s, k, m) = work[static_cast<std::size_t>(KY(k))];
        if (Q(s, k, m) == 0) Q(s, k, m) = 2;
      }
    }
  }
}

}  // namespace homog
