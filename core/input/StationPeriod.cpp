// stationPeriod: the station period of one station by the readers' rules: the data ends,
// trimmed by trimStationPeriod.
//   s         in   station
//   NY, K     in   number of network years and of kept years
//   KY        in   kept-year map
//   Qn        in   network-axis month flags, 0 for a present month
//   minLen    in   minimum period length: the period spans at least minLen + 1 kept years
//   hasData   in   whether kept year k, month m counts for the data ends
//   F1, L1    out  station period as kept indices (none: 1, 0)
//   F1n, L1n  out  station period as network years (none: NY, 0)
//   returns        false when the station has no period
// The data ends are the first and last kept years with a month that hasData.
#include "core/input/input.h"

namespace homog {

bool stationPeriod(int s, int NY, int K, const Int1& KY, const Int3& Qn, int minLen,
                   const std::function<bool(int k, int m)>& hasData, Int1& F1, Int1& L1, Int1& F1n, Int1& L1n) {
  F1(s) = 1;
  L1(s) = 0;
  F1n(s) = NY;
  L1n(s) = 0;
  int v = 0, w = 0;
  for (int k = 1; k <= K; ++k) {
    bool any = false;
    for (int m = 1; m <= 12; ++m) {
      if (hasData(k, m)) any = true;
    }
    if (any) {
      if (v == 0) v = k;
      w = k;
    }
  }
  if (v == 0 || !trimStationPeriod(s, v, w, minLen, KY, Qn)) return false;
  F1(s) = v;
  L1(s) = w;
  F1n(s) = KY(v);
  L1n(s) = KY(w);
  return true;
}

}  // namespace homog
