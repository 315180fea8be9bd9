// elok3d: reads the daily station files of a network, forms monthly means from the days,
// chooses the kept years, trims each station period, turns months and days into anomalies of
// the station climatology, fills the missing days of the station periods from the neighbours
// and delivers the values and flags on both axes.
//   NS, NY      in   number of stations and of network years
//   K, KY       out  number of kept years and kept-year map (KY(0) = 0; KY(1) = NY if none)
//   network     in   network name, prefix of the file names "<network><ss>d.txt"
//   F1, L1      out  station period as kept indices (none: 1, 0)
//   F1n, L1n    out  station period as network years (none: NY, 0)
//   X           out  kept-axis monthly values (slots 1..12): inside the station period the
//                    mean of the gap-filled days, outside it the network-axis value
//   Dk          out  kept-axis daily values: gap-filled inside the station period, as read
//                    (anomalies where valid) outside it
//   Xn          out  network-axis monthly means, anomalies where present (slots 1..12)
//   Dn          out  network-axis daily anomalies after the first daily gap filling
//   Q           out  kept-axis quality flags: 9 missing month, 0 present, 2 present inside
//                    the station period
//   DQk, DQn    out  day flags on the kept and the network axis: 9 missing, 0 valid, 2 valid
//                    inside the station period
//   C           out  station climatology per calendar month (0 without a period)
//   minLen      in   minimum period length
//   neighbourR  in   neighbour correlation threshold of the ranking of the gap filling
//   ND          in   day-count table of the network years
//   NDk         out  kept-year day-count table: NDk(k, m) = ND(KY(k), m)
//   names       out  station names (40 characters), index 1..NS
//   baseYear    in   first year - 1
// A month has a mean when at least ND - 7 of its days are valid (above -98). A missing
// station file reads as an empty one and stops the run with " Unexpected EOF in series: ",
// the station and year index 0; it is not created. A file that exists but cannot be opened,
// or a record that cannot be read (also one holding a value the reals refuse), stops the run
// with the read error of the file.
#include "temperature_daily/td.h"

namespace homog {

namespace {

// Reads station s into the raw days R and the monthly means Xn with their flags Fn and the
// day codes DQn (9 missing, 0 valid).
void readStation(int s, int NY, const std::string& network, int baseYear, const Int2& ND, Real4& R, Real3& Xn,
                 Int3& Fn, Flag4& DQn, std::vector<std::string>& names) {
  readDailyStation(s, NY, network, baseYear, ND, R, names, [&](int y, int m) {
    const int nd = ND(y, m);
    Xn(s, y, m) = kMissing;
    Fn(s, y, m) = 9;
    float sum = 0.0f;
    int count = 0;
    for (int d = 1; d <= nd; ++d) {
      DQn(s, y, m, d) = 9;
      if (R(s, y, m, d) > -98.0f) {
        sum = sum + R(s, y, m, d);
        DQn(s, y, m, d) = 0;
        ++count;
      }
    }
    if (count >= nd - 7) {
      Fn(s, y, m) = 0;
      Xn(s, y, m) = sum / static_cast<float>(count);
    }
  });
}

}  // namespace

void elok3d(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
            Int1& L1n, Real3& X, Real4& Dk, Real3& Xn, Real4& Dn, Int3& Q, Flag4& DQk, Flag4& DQn, Real2& C,
            int minLen, float neighbourR, const Int2& ND, Int2& NDk, std::vector<std::string>& names,
            int baseYear) {
  const Dim S{1, NS}, Y{1, NY}, M{1, 12};
  Real4 R({S, Y, M, Dim{1, 31}});  // the days as read, anomalies where valid
  Int3 Fn({S, Y, M});              // network-axis month flags: 0 with a mean, 9 without
  Real3 Xk({S, Y, Dim{1, 14}});    // kept-axis monthly anomalies for the neighbour ranking
  Int2 IDX({S, S});
  Real2 R2s({S, S});
  for (int s = 1; s <= NS; ++s) readStation(s, NY, network, baseYear, ND, R, Xn, Fn, DQn, names);

  // Kept years: more than 2 stations with more than 8 months that have a mean.
  keptYears(NS, NY, K, KY, [&](int s, int y, int m) { return Fn(s, y, m) == 0; });
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int m = 1; m <= 12; ++m) NDk(k, m) = ND(y, m);
    for (int s = 1; s <= NS; ++s) {
      for (int m = 1; m <= 12; ++m) {
        Q(s, k, m) = Fn(s, y, m);
        for (int d = 1; d <= NDk(k, m); ++d) DQk(s, k, m, d) = DQn(s, y, m, d);
      }
    }
  }

  for (int s = 1; s <= NS; ++s) {
    for (int m = 1; m <= 12; ++m) C(s, m) = 0.0f;
    // Data ends: first and last kept year with a month that has a mean.
    if (!stationPeriod(s, NY, K, KY, Fn, minLen, [&](int k, int m) { return Q(s, k, m) == 0; }, F1, L1, F1n,
                       L1n)) {
      continue;
    }
    const int v = F1(s), w = L1(s);

    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      int n = 0;
      for (int y = KY(v); y <= KY(w); ++y) {
        if (Fn(s, y, m) == 0) {
          sum = sum + Xn(s, y, m);
          ++n;
        }
      }
      C(s, m) = sum / static_cast<float>(n);
      for (int y = 1; y <= NY; ++y) {
        if (Fn(s, y, m) == 0) Xn(s, y, m) = Xn(s, y, m) - C(s, m);
        const bool inside = F1n(s) <= y && y <= L1n(s);
        for (int d = 1; d <= ND(y, m); ++d) {
          if (DQn(s, y, m, d) != 0) continue;
          R(s, y, m, d) = R(s, y, m, d) - C(s, m);
          if (inside) DQn(s, y, m, d) = 2;
        }
      }
      for (int k = 1; k <= K; ++k) Xk(s, k, m) = Xn(s, KY(k), m);
      for (int k = v; k <= w; ++k) {
        if (Q(s, k, m) == 0) Q(s, k, m) = 2;
        for (int d = 1; d <= NDk(k, m); ++d) DQk(s, k, m, d) = DQn(s, KY(k), m, d);
      }
    }
  }

  // First daily gap filling, with neighbours ranked on the kept-axis monthly anomalies.
  spatr3(NS, F1, L1, Xk, Q, neighbourR, IDX, R2s);
  intpt3d1(NS, NY, F1n, L1n, IDX, R2s, R, Dn, ND, DQn);

  // Kept axis: gap-filled days and their means inside the station period, else as read.
  for (int s = 1; s <= NS; ++s) {
    for (int m = 1; m <= 12; ++m) {
      for (int k = 1; k <= K; ++k) {
        const int y = KY(k);
        const int nd = ND(y, m);
        if (y < F1n(s) || y > L1n(s)) {
          X(s, k, m) = Xn(s, y, m);
          for (int d = 1; d <= nd; ++d) Dk(s, k, m, d) = R(s, y, m, d);
        } else {
          float sum = 0.0f;
          for (int d = 1; d <= nd; ++d) {
            Dk(s, k, m, d) = Dn(s, y, m, d);
            sum = sum + Dk(s, k, m, d);
          }
          X(s, k, m) = sum / static_cast<float>(nd);
        }
      }
    }
  }
}

}  // namespace homog
