// Fuzz target of the monthly precipitation station reader: the input, split at form feeds,
// gives the files of a 4-station network of 80 years from 1921 (a station without its own part
// reads the last part). The reader's stops are its own answers to bad input.
#include "fuzz/fuzz.h"
#include "precipitation/pr.h"

using namespace homog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeParts(fuzz::asText(data, size), fuzz::kStations,
                   [](int s) { return stationFileName("FUZZP", s, ".txt"); });
  static PrecipArrays a(fuzz::kStations, fuzz::kYears);
  Real3 X({Dim{1, fuzz::kStations}, Dim{1, fuzz::kYears}, Dim{1, 14}});
  try {
    elokep3a(a.ns, a.ny, a.K, a.KY, "FUZZP", a.F1, a.L1, a.F1n, a.L1n, a.Pn, a.P, X, a.Q, a.Qn, a.C,
             a.names, 9, fuzz::kBaseYear);
  } catch (const FatalStop&) {
  } catch (const RunTimeError&) {
  }
  return 0;
}
