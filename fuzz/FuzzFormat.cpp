// Fuzz target of the fixed-format records: the first line is a layout, the rest gives the
// items (each byte chooses an integer, a real or a text). A layout the parser refuses, and
// an item that does not suit its descriptor, are the format's own refusals; every field
// written on its own must fill exactly its width.
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/records/records.h"
#include "fuzz/fuzz.h"

using namespace homog;

namespace {

// The output of a layout grows with the product of its counts: layouts whose counts
// multiply beyond a few thousand are skipped, as they only measure memory.
bool smallCounts(std::string_view layout) {
  double product = 1.0;
  double run = 0.0;
  for (std::size_t i = 0; i <= layout.size(); ++i) {
    if (i < layout.size() && layout[i] >= '0' && layout[i] <= '9') {
      run = run * 10.0 + (layout[i] - '0');
    } else if (run > 0.0) {
      product *= run;
      run = 0.0;
    }
    if (product > 4096.0 || run > 4096.0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  const std::size_t eol = text.find('\n');
  const std::string_view layout = text.substr(0, eol);
  const std::string_view rest = eol == std::string_view::npos ? "" : text.substr(eol + 1);
  if (layout.size() > 256 || !smallCounts(layout)) return 0;

  std::vector<FmtItem> items;
  std::vector<std::string> texts;
  texts.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size() && items.size() < 48; ++i) {
    const unsigned char b = static_cast<unsigned char>(rest[i]);
    if (b % 3 == 0) {
      items.emplace_back(static_cast<int>(b) * 1000 - 128000);
    } else if (b % 3 == 1 && i + 4 < rest.size()) {
      float v;
      std::memcpy(&v, rest.data() + i + 1, sizeof v);
      items.emplace_back(v);
      i += 4;
    } else {
      texts.emplace_back(rest.substr(i + 1, b % 50));
      items.emplace_back(std::string_view(texts.back()));
    }
  }
  try {
    const Format format(layout);
    (void)format.write(items);
  } catch (const std::invalid_argument&) {
  }

  // Single fields: any real, any width and decimal count.
  if (rest.size() >= 6) {
    float v;
    std::memcpy(&v, rest.data(), sizeof v);
    const int width = 1 + static_cast<unsigned char>(rest[4]) % 40;
    const int decimals = static_cast<unsigned char>(rest[5]) % 20;
    if (static_cast<int>(formatF(v, width, decimals).size()) != width) __builtin_trap();
    if (std::isfinite(v) && v > -2e9f && v < 2e9f &&
        static_cast<int>(formatI(static_cast<int>(v), width).size()) != width) {
      __builtin_trap();
    }
    if (static_cast<int>(formatA(layout, width).size()) != width) __builtin_trap();
  }
  return 0;
}
