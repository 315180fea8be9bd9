// elok3a: reads the monthly station files of a network, chooses the kept years, trims each
// station period and turns the values into anomalies of the station climatology.
//   NS, NY       in   number of stations and of network years
//   K, KY        out  number of kept years and kept-year map (KY(0) = 0; KY(1) = NY if none)
//   network      in   network name, prefix of the file names "<network><ss>.txt"
//   F1, L1       out  station period as kept indices (none: 1, 0)
//   F1n, L1n     out  station period as network years (none: NY, 0)
//   Xn           out  network-axis values (slots 1..12), anomalies where present
//   X            out  kept-axis copies of Xn (slots 1..12; 13 and 14 untouched)
//   Q, Qn        out  kept-axis and network-axis quality flags: 9 missing, 0 present,
//                     2 present inside the station period
//   C            out  station climatology per calendar month (0 without a period)
//   names        out  station names (40 characters), index 1..NS
//   minLen       in   minimum period length L (at least L + 1 kept years)
//   baseYear     in   first year - 1
// A station file that does not exist, cannot be opened or read, or has no readable
// station-name record ends the run with a run-time error that says so and names the file; no
// file is created. A year record that cannot be read, also one holding a value the
// reals refuse, stops the run with the read error of the file.
#include <algorithm>

#include "core/input/input.h"

namespace homog {

void elok3a(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1,
            Int1& F1n, Int1& L1n, Real3& Xn, Real3& X, Int3& Q, Int3& Qn, Real2& C,
            std::vector<std::string>& names, int minLen, int baseYear) {
  for (int s = 1; s <= NS; ++s) readMonthlyStation(s, NY, network, baseYear, -98.0f, false, Xn, Qn, names);

  // Kept years: more than 2 stations with more than 8 values above -98.
  keptYears(NS, NY, K, KY, [&](int s, int y, int m) { return Xn(s, y, m) > -98.0f; });
  for (int k = 1; k <= K; ++k) {
    for (int s = 1; s <= NS; ++s) {
      for (int m = 1; m <= 12; ++m) {
        X(s, k, m) = Xn(s, KY(k), m);
        Q(s, k, m) = Qn(s, KY(k), m);
      }
    }
  }

  for (int s = 1; s <= NS; ++s) {
    for (int m = 1; m <= 12; ++m) C(s, m) = 0.0f;
    // Data ends: first and last kept year with a value above -98.
    if (!stationPeriod(s, NY, K, KY, Qn, minLen, [&](int k, int m) { return X(s, k, m) > -98.0f; }, F1, L1, F1n,
                       L1n)) {
      continue;
    }
    const int v = F1(s), w = L1(s);

    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      int n = 0;
      for (int Y = KY(v); Y <= KY(w); ++Y) {
        if (Qn(s, Y, m) == 0) {
          sum += Xn(s, Y, m);
          ++n;
          Qn(s, Y, m) = 2;
        }
      }
      C(s, m) = sum / static_cast<float>(n);
      for (int y = 1; y <= NY; ++y) {
        if (Qn(s, y, m) <= 2) Xn(s, y, m) = Xn(s, y, m) - C(s, m);
      }
      for (int k = 1; k <= K; ++k) {
        X(s, k, m) = Xn(s, KY(k), m);
        Q(s, k, m) = Qn(s, KY(k), m);
      }
    }
  }
}

}  // namespace homog
