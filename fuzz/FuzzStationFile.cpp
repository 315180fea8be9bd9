// Fuzz target of the monthly station file reader: the input, split at form feeds, gives the
// files of a 4-station network of 80 years from 1921 (a station without its own part reads
// the last part). The reader's stops are its own answers to bad input.
#include "core/input/input.h"
#include "fuzz/fuzz.h"

using namespace homog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeParts(fuzz::asText(data, size), fuzz::kStations,
                   [](int s) { return stationFileName("FUZZA", s, ".txt"); });
  static MonthlyArrays a(fuzz::kStations, fuzz::kYears);
  try {
    elok3a(a.ns, a.ny, a.K, a.KY, "FUZZA", a.F1, a.L1, a.F1n, a.L1n, a.Xn, a.X1, a.Q, a.Qn,
           a.C, a.names, 9, fuzz::kBaseYear);
  } catch (const FatalStop&) {
  } catch (const RunTimeError&) {
  }
  return 0;
}
