// elokep3d: reads the daily precipitation station files, builds the monthly sums of the
// complete months, chooses the kept years, trims each station period and forms the
// climatology and the log anomalies of the transformed sums.
//   NS, NY      in   number of stations and of network years
//   K, KY       out  number of kept years and kept-year map (KY(0) = 0; KY(1) = NY if none)
//   network     in   network name, prefix of the file names "<network><ss>d.txt"
//   F1, L1      out  station period as kept indices (none: 1, 0)
//   F1n, L1n    out  station period as network years (none: NY, 0)
//   Pr          out  raw kept-axis monthly sums: the sum of the days of a complete month,
//                    else -999.9
//   Dk, Dn      out  daily values of the kept years and of the network years as read
//   X           out  raw log anomalies (slots 1..12): transformed sum less the climatology,
//                    -999.9 for an incomplete month; kept years of the station period only
//   Q           out  kept-axis quality flags: 0 complete month, 9 incomplete, 2 complete
//                    inside the station period
//   DQk, DQn    out  day flags on the kept and the network axis: 0 valid, 9 invalid; valid
//                    days of the kept years of the station period 2 on DQk
//   C           out  climatology of the transformed complete sums per calendar month over the
//                    network years of the station period (0 without a period)
//   ND          in   day-count table of the network years
//   NDk         out  kept-year day-count table: NDk(k, m) = ND(KY(k), m)
//   names       out  station names (one free-format item, 40 characters), index 1..NS
//   minLen      in   minimum period length
//   baseYear    in   first year - 1
// A day is valid above -0.1 (-0.1 itself is invalid); a month is complete when all its days
// are valid. The station-name read stops the run with " Unexpected EOF in series: " at the
// end of the file (also for a missing file, which is never created) and with " Error when
// the input file is read" when it cannot be read; both carry the year index 0.
#include "precipitation/pr.h"

namespace homog {

namespace {

// Reads station s into the days Dn, the day flags DQn, the month sums Pm and flags Fm.
void readStation(int s, int NY, const std::string& network, int baseYear, const Int2& ND, Real4& Dn, Flag4& DQn,
                 Real3& Pm, Int3& Fm, std::vector<std::string>& names) {
  readDailyStation(s, NY, network, baseYear, ND, Dn, names, [&](int y, int m) {
    float sum = 0.0f;
    bool complete = true;
    for (int d = 1; d <= ND(y, m); ++d) {
      if (Dn(s, y, m, d) > -0.1f) {
        DQn(s, y, m, d) = 0;
        sum = sum + Dn(s, y, m, d);
      } else {
        DQn(s, y, m, d) = 9;
        complete = false;
      }
    }
    Fm(s, y, m) = complete ? 0 : 9;
    Pm(s, y, m) = complete ? sum : kMissing;
  });
}

}  // namespace

void elokep3d(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
              Int1& L1n, Real3& Pr, Real4& Dk, Real4& Dn, Real3& X, Int3& Q, Flag4& DQk, Flag4& DQn, Real2& C,
              const Int2& ND, Int2& NDk, std::vector<std::string>& names, int minLen, int baseYear) {
  const Dim S{1, NS}, Y{1, NY}, M{1, 12};
  Real3 Pm({S, Y, M});  // network-axis monthly sums (-999.9 for an incomplete month)
  Int3 Fm({S, Y, M});   // network-axis month flags: 0 complete, 9 incomplete
  for (int s = 1; s <= NS; ++s) readStation(s, NY, network, baseYear, ND, Dn, DQn, Pm, Fm, names);

  // Kept years: more than 2 stations with more than 8 complete months.
  keptYears(NS, NY, K, KY, [&](int s, int y, int m) { return Fm(s, y, m) == 0; });
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int m = 1; m <= 12; ++m) NDk(k, m) = ND(y, m);
    for (int s = 1; s <= NS; ++s) {
      for (int m = 1; m <= 12; ++m) {
        Pr(s, k, m) = Pm(s, y, m);
        Q(s, k, m) = Fm(s, y, m);
        for (int d = 1; d <= NDk(k, m); ++d) {
          Dk(s, k, m, d) = Dn(s, y, m, d);
          DQk(s, k, m, d) = DQn(s, y, m, d);
        }
      }
    }
  }

  std::vector<float> work(static_cast<std::size_t>(NY) + 1);
  for (int s = 1; s <= NS; ++s) {
    for (int m = 1; m <= 12; ++m) C(s, m) = 0.0f;
    if (!stationPeriod(s, NY, K, KY, Fm, minLen, [&](int k, int m) { return Q(s, k, m) == 0; }, F1, L1, F1n,
                       L1n)) {
      continue;
    }
    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      int n = 0;
      for (int y = F1n(s); y <= L1n(s); ++y) {
        float& t = work[static_cast<std::size_t>(y)];
        if (Fm(s, y, m) != 0) {
          t = kMissing;
          continue;
        }
        t = precipTransform(Pm(s, y, m));
        sum += t;
        ++n;
      }
      C(s, m) = sum / static_cast<float>(n);
      for (int y = F1n(s); y <= L1n(s); ++y) {
        if (Fm(s, y, m) == 0) work[static_cast<std::size_t>(y)] -= C(s, m);
      }
      for (int k = F1(s); k <= L1(s); ++k) {
        X(s, k, m) = work[static_cast<std::size_t>(KY(k))];
        if (Q(s, k, m) == 0) Q(s, k, m) = 2;
        for (int d = 1; d <= NDk(k, m); ++d) {
          if (DQk(s, k, m, d) == 0) DQk(s, k, m, d) = 2;
        }
      }
    }
  }
}

}  // namespace homog
