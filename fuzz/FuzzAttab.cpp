// Fuzz target of the significance-table reader: the input is "attab.dat".
#include "core/input/input.h"
#include "fuzz/fuzz.h"

using namespace homog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile("attab.dat", fuzz::asText(data, size));
  try {
    (void)readAttab();
  } catch (const FatalStop&) {
  }
  return 0;
}
