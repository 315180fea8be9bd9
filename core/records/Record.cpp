// Record: builds one free-format record item by item (text, integer, real).
#include <charconv>

#include "core/records/records.h"

namespace homog {

// Puts one blank before an item, the first included, except between two adjacent texts, which join
// directly: "ab", "cd", 7 on an empty record give " abcd 7".
void Record::separate(Last next) {
  if (last_ == Last::None) {
    line_ += ' ';
  } else if (!(last_ == Last::Text && next == Last::Text)) {
    line_ += ' ';
  }
  last_ = next;
}

Record& Record::operator<<(std::string_view text) {
  separate(Last::Text);
  line_ += text;
  return *this;
}

Record& Record::operator<<(int value) {
  separate(Last::Other);
  line_ += std::to_string(value);
  return *this;
}

Record& Record::operator<<(float value) {
  separate(Last::Other);
  char buf[32];
  // Gives the shortest digits that read back as the same float; to_chars writes no terminating
  // null, so the append stops at res.ptr.
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  line_.append(buf, res.ptr);
  return *this;
}

}  // namespace homog
