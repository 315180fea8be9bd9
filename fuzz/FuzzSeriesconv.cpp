// Fuzz target of seriesconv's converter: the input is the combined daily file of station 1
// of network "fzz"; PR, Tx and Tn are written for 1950..1960. Its console stops are its own
// answers to bad input.
#include "fuzz/fuzz.h"
#include "tools/tools.h"

using namespace homog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile("fzz01.txt", fuzz::asText(data, size));
  static const Int2 days = dayCountTable();
  try {
    convertStation("fzz", 1, 1950, 1960, 1950, 1960, days);
  } catch (const ConsoleStop&) {
  }
  return 0;
}
