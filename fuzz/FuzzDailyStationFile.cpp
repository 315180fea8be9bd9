// Fuzz target of the daily temperature station reader: the input, split at form feeds, gives
// the daily files of a 4-station network of 10 years from 1991 (a station without its own part
// reads the last part). The reader's stops are its own answers to bad input.
#include "fuzz/fuzz.h"
#include "temperature_daily/td.h"

using namespace homog;

namespace {
constexpr int kDailyYears = 10;
constexpr int kDailyBase = 1990;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeParts(fuzz::asText(data, size), fuzz::kStations,
                   [](int s) { return stationFileName("FUZZD", s, "d.txt"); });
  static DailyArrays a = [] {
    DailyArrays d(fuzz::kStations, kDailyYears);
    d.ND = makeDayCounts(kDailyYears, kDailyBase);
    return d;
  }();
  try {
    elok3d(a.ns, a.ny, a.K, a.KY, "FUZZD", a.F1, a.L1, a.F1n, a.L1n, a.Xr, a.Dr, a.Xn, a.Dn, a.Q, a.DQ,
           a.DC, a.C, 9, 0.4f, a.ND, a.NDk, a.names, kDailyBase);
  } catch (const FatalStop&) {
  } catch (const RunTimeError&) {
  }
  return 0;
}
