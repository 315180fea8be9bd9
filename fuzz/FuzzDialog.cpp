// Fuzz target of the console dialogue: the input is the console input. The end of the
// input is the dialogue's run-time error.
#include <sstream>

#include "core/dialogue/dialogue.h"
#include "fuzz/fuzz.h"

using namespace homog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in{std::string(fuzz::asText(data, size))};
  std::ostringstream console;
  ListReader rd(in);
  try {
    (void)dialog(rd, console);
  } catch (const RunTimeError&) {
  }
  return 0;
}
