// Format: parses a fixed-format layout such as "(I4,2X,12F7.1)" and writes records
// from a list of items. Descriptors: Iw, Fw.d, Aw, A, nX, '...' literals, / and repeated
// parenthesized groups. When the items outlast the format, a new record starts and the
// format reverts to its last top-level group (or to its start when it has none).
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "core/records/records.h"

namespace homog {

namespace {

struct Parser {
  std::string_view s;
  std::size_t i = 0;

  [[noreturn]] void fail() const { throw std::invalid_argument("bad format: " + std::string(s)); }
  void skipBlanks() {
    while (i < s.size() && s[i] == ' ') ++i;
  }
  // A repeat count, width or decimal count; one that an int cannot hold is refused.
  int number() {
    int v = 0;
    bool any = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      const int digit = s[i++] - '0';
      if (v > (std::numeric_limits<int>::max() - digit) / 10) fail();
      v = v * 10 + digit;
      any = true;
    }
    return any ? v : -1;
  }
  // Parses the items of a group up to its closing parenthesis.
  std::vector<Format::Node> group() {
    std::vector<Format::Node> out;
    for (;;) {
      skipBlanks();
      if (i >= s.size()) fail();
      if (s[i] == ')') {
        ++i;
        return out;
      }
      if (s[i] == ',') {
        ++i;
        continue;
      }
      if (s[i] == '/') {
        ++i;
        out.push_back(Format::Node{'/', 1, 0, 0, {}, {}});
        continue;
      }
      if (s[i] == '\'' || s[i] == '"') {
        const char q = s[i++];
        Format::Node n{'\'', 1, 0, 0, {}, {}};
        for (;;) {
          if (i >= s.size()) fail();
          if (s[i] == q) {
            if (i + 1 < s.size() && s[i + 1] == q) {
              n.text += q;
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          n.text += s[i++];
        }
        out.push_back(n);
        continue;
      }
      int rep = number();
      skipBlanks();
      if (i >= s.size()) fail();
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
      Format::Node n;
      n.repeat = rep < 0 ? 1 : rep;
      if (c == '(') {
        ++i;
        n.kind = '(';
        n.group = group();
      } else if (c == 'X') {
        ++i;
        n.kind = 'X';
        n.width = 1;
      } else if (c == 'I' || c == 'A') {
        ++i;
        n.kind = c;
        int w = number();
        if (c == 'I' && w <= 0) fail();
        n.width = w < 0 ? 0 : w;
      } else if (c == 'F') {
        ++i;
        n.kind = 'F';
        n.width = number();
        if (n.width <= 0 || i >= s.size() || s[i] != '.') fail();
        ++i;
        n.decimals = number();
        if (n.decimals < 0) fail();
      } else {
        fail();
      }
      out.push_back(std::move(n));
    }
  }
};

struct Writer {
  const std::vector<FmtItem>& items;
  std::size_t next = 0;
  std::string out;
  std::string pendingBlanks;  // X positioning is emitted only when data follows

  bool exhausted() const { return next >= items.size(); }

  // Walks nodes; returns false when a data descriptor finds no item left.
  bool run(const std::vector<Format::Node>& nodes) {
    for (const auto& n : nodes) {
      for (int r = 0; r < n.repeat; ++r) {
        switch (n.kind) {
          case '(':
            if (!run(n.group)) return false;
            break;
          case 'X':
            pendingBlanks += ' ';
            break;
          case '\'':
            out += pendingBlanks;
            pendingBlanks.clear();
            out += n.text;
            break;
          case '/':
            pendingBlanks.clear();
            out += '\n';
            break;
          default: {
            if (exhausted()) return false;
            out += pendingBlanks;
            pendingBlanks.clear();
            const FmtItem& it = items[next++];
            out += field(n, it);
          }
        }
      }
    }
    return true;
  }

  static std::string field(const Format::Node& n, const FmtItem& it) {
    if (n.kind == 'I') {
      if (const int* v = std::get_if<int>(&it)) return formatI(*v, n.width);
      throw std::invalid_argument("I descriptor needs an integer item");
    }
    if (n.kind == 'F') {
      if (const float* v = std::get_if<float>(&it)) return formatF(*v, n.width, n.decimals);
      throw std::invalid_argument("F descriptor needs a real item");
    }
    if (const auto* v = std::get_if<std::string_view>(&it)) {
      return n.width == 0 ? std::string(*v) : formatA(*v, n.width);
    }
    throw std::invalid_argument("A descriptor needs a text item");
  }
};

}  // namespace

Format::Format(std::string_view layout) {
  Parser p{layout, 0};
  p.skipBlanks();
  if (p.i >= layout.size() || layout[p.i] != '(') p.fail();
  ++p.i;
  nodes_ = p.group();
  p.skipBlanks();
  if (p.i != layout.size()) p.fail();
}

std::string Format::write(const std::vector<FmtItem>& items) const {
  Writer w{items, 0, {}, {}};
  if (!w.run(nodes_) || w.exhausted()) return w.out;
  // Reversion: the last top-level group with its repeat count, or the whole format.
  std::vector<Node> tail;
  for (std::size_t i = nodes_.size(); i-- > 0;) {
    if (nodes_[i].kind == '(') {
      tail.assign(nodes_.begin() + static_cast<std::ptrdiff_t>(i), nodes_.end());
      break;
    }
  }
  const std::vector<Node>& again = tail.empty() ? nodes_ : tail;
  while (!w.exhausted()) {
    w.pendingBlanks.clear();
    w.out += '\n';
    const std::size_t before = w.next;
    if (!w.run(again)) break;
    if (w.next == before) throw std::invalid_argument("format consumes no item");
  }
  return w.out;
}

std::string formatI(int value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string formatF(float value, int width, int decimals) {
  const std::size_t w = static_cast<std::size_t>(width);
  if (std::isnan(value) || std::isinf(value)) {
    std::string s = std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    if (s.size() > w) s = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    if (s.size() > w) return std::string(w, '*');
    return std::string(w - s.size(), ' ') + s;
  }
  // Exact decimal rounding of the binary value, ties to even; -0.0 keeps its sign.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
  std::string s(buf);
  if (decimals == 0) s += '.';
  if (s.size() > w) {
    // The optional leading zero of a fraction is dropped before overflowing the field.
    if (s.rfind("0.", 0) == 0) {
      s.erase(0, 1);
    } else if (s.rfind("-0.", 0) == 0) {
      s.erase(1, 1);
    }
  }
  if (s.size() > w) return std::string(w, '*');
  return std::string(w - s.size(), ' ') + s;
}

std::string formatA(std::string_view text, int width) {
  const std::size_t w = static_cast<std::size_t>(width);
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

}  // namespace homog
