// Fuzz target of the record reads: the first byte chooses the items of each free-format
// read statement, the rest is the text read (free-format reads, then line by line the
// fixed-field reads). Every real read must give a finite value below the read limit.
#include <cmath>
#include <sstream>

#include "core/records/records.h"
#include "fuzz/fuzz.h"

using namespace homog;

namespace {

void checkReal(float v) {
  if (!std::isfinite(v) || std::fabs(v) >= kRealReadLimit) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string text(fuzz::asText(data + 1, size - 1));

  std::istringstream in(text);
  ListReader rd(in);
  for (int statement = 0; statement < 64; ++statement) {
    try {
      rd.beginRead();
      const int items = 1 + static_cast<int>((plan >> 4) % 13);
      for (int k = 0; k < items; ++k) {
        switch ((plan + static_cast<unsigned>(k)) % 3) {
          case 0: (void)rd.readInt(); break;
          case 1: checkReal(rd.readReal()); break;
          default: {
            const int len = 1 + static_cast<int>(plan % 40);
            if (static_cast<int>(rd.readText(len).size()) != len) __builtin_trap();
          }
        }
      }
    } catch (const ReadError&) {
    } catch (const EndOfInput&) {
      break;
    }
  }

  std::istringstream lines(text);
  std::string line;
  const int width = 1 + static_cast<int>(plan % 20);
  const int decimals = static_cast<int>(plan / 20) % 8;
  while (getRecord(lines, line)) {
    try {
      checkReal(readFieldF(line, width, decimals));
    } catch (const ReadError&) {
    }
    if (static_cast<int>(readFieldA(line, width).size()) != width) __builtin_trap();
  }
  return 0;
}
