// Fuzz target of the daily precipitation reader and preparation: the input, split at form
// feeds, gives the daily files of a 4-station network of 10 years from 1991 (a station
// without its own part reads the last part), read and gap-filled with the outlier filter
// on. The reader's stops are its own answers to bad input.
#include "fuzz/fuzz.h"
#include "precipitation/pr.h"

using namespace homog;

namespace {
constexpr int kDailyYears = 10;
constexpr int kDailyBase = 1990;

struct Arrays {
  Arrays()
      : a(fuzz::kStations, kDailyYears), ND(makeDayCounts(kDailyYears, kDailyBase)),
        NDk(Int2::ones(kDailyYears, 12)), Dk(Real4::ones(fuzz::kStations, kDailyYears, 12, 31)),
        Dn(Real4::ones(fuzz::kStations, kDailyYears, 12, 31)), DQk(Flag4::ones(fuzz::kStations, kDailyYears, 12, 31)),
        DQn(Flag4::ones(fuzz::kStations, kDailyYears, 12, 31)), type(Int1::ones(12)) {
    for (int m = 1; m <= 12; ++m) type(m) = 1;
  }
  PrecipArrays a;
  Int2 ND, NDk;
  Real4 Dk, Dn;
  Flag4 DQk, DQn;
  Int1 type;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeParts(fuzz::asText(data, size), fuzz::kStations,
                   [](int s) { return stationFileName("FUZZR", s, "d.txt"); });
  static Arrays r;
  PrecipArrays& a = r.a;
  try {
    prepap3d(a.ns, a.ny, a.K, a.KY, "FUZZR", a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.P, r.Dk, r.Dn, a.X, a.Q, r.DQk,
             r.DQn, r.ND, r.NDk, a.C, 1, r.type, 9, 0.4f, 0.25f, 0.16f, a.names, kDailyBase, 1);
  } catch (const FatalStop&) {
  } catch (const RunTimeError&) {
  }
  return 0;
}
