// ListReader: free-format (list-directed) reads of integers, reals and texts from a text
// stream, and readRecord and getRecord, the line readers that treat "\r\n", "\n" and a lone
// "\r" as line ends and take at most kMaxRecordLength characters of a line.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ios>
#include <istream>

#include "core/records/records.h"

namespace homog {

namespace {

// One line into *line, at most kMaxRecordLength characters: reading stops at the first
// character past the bound (TooLong, line emptied), so an endless line cannot grow memory.
// With line == nullptr the rest of the current line is skipped, whatever its length.
LineRead readLine(std::istream& in, std::string* line) {
  if (line) line->clear();
  if (in.bad()) return LineRead::Unreadable;
  std::streambuf* sb = in.rdbuf();
  bool any = false;
  try {
    for (;;) {
      const int c = sb->sbumpc();
      if (c == std::char_traits<char>::eof()) {
        in.setstate(std::ios::eofbit);
        return any ? LineRead::Line : LineRead::End;
      }
      any = true;
      if (c == '\n') return LineRead::Line;
      if (c == '\r') {
        if (sb->sgetc() == '\n') sb->sbumpc();
        return LineRead::Line;
      }
      if (!line) continue;
      if (line->size() == kMaxRecordLength) {
        line->clear();
        return LineRead::TooLong;
      }
      *line += static_cast<char>(c);
    }
  } catch (const std::ios_base::failure&) {
    // The file buffer reports a failed read (for instance of a folder) by throwing.
    if (line) line->clear();
    in.setstate(std::ios::badbit);
    return LineRead::Unreadable;
  }
}

}  // namespace

LineRead readRecord(std::istream& in, std::string& line) {
  const LineRead r = readLine(in, &line);
  if (r == LineRead::TooLong) in.setstate(std::ios::badbit);  // the file's read error
  return r;
}

bool getRecord(std::istream& in, std::string& line) { return readRecord(in, line) == LineRead::Line; }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the form of a real constant and rewrites it for strtof: optional sign, digits with
// an optional decimal point, optional exponent (E, D, or a bare sign). When the mantissa has
// no point and impliedDecimals > 0, its last impliedDecimals digits become the fraction.
bool normalizeReal(std::string_view t, int impliedDecimals, std::string& out) {
  std::size_t i = 0;
  std::string sign;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') sign = "-";
    ++i;
  }
  std::string intDigits, fracDigits;
  bool point = false;
  while (i < t.size() && isDigit(t[i])) intDigits += t[i++];
  if (i < t.size() && t[i] == '.') {
    point = true;
    ++i;
    while (i < t.size() && isDigit(t[i])) fracDigits += t[i++];
  }
  if (intDigits.empty() && fracDigits.empty()) return false;
  std::string exponent;
  if (i < t.size()) {
    char c = t[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) exponent += t[i++];
    } else if (c == '+' || c == '-') {
      exponent += t[i++];
    } else {
      return false;
    }
    std::size_t start = exponent.size();
    while (i < t.size() && isDigit(t[i])) exponent += t[i++];
    if (exponent.size() == start) return false;
  }
  if (i != t.size()) return false;
  if (!point && impliedDecimals > 0) {
    std::size_t d = static_cast<std::size_t>(impliedDecimals);
    if (intDigits.size() <= d) intDigits.insert(0, d + 1 - intDigits.size(), '0');
    fracDigits = intDigits.substr(intDigits.size() - d);
    intDigits.erase(intDigits.size() - d);
  }
  out = sign + (intDigits.empty() ? "0" : intDigits) + "." + fracDigits;
  if (!exponent.empty()) out += "e" + exponent;
  return true;
}

// The one conversion of every real read: an overflow to infinity, and a value the result
// files cannot write, are read errors; an underflow reads as its tiny or zero value.
float toFloat(const std::string& s) {
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size()) throw ReadError{};
  if (!std::isfinite(v) || std::fabs(v) >= kRealReadLimit) throw ReadError{};
  return v;
}

}  // namespace

bool ListReader::fillLine() {
  if (skipRest_) {
    skipRest_ = false;
    readLine(in_, nullptr);
  }
  switch (readLine(in_, &line_)) {
    case LineRead::Line:
      break;
    case LineRead::End:
      return false;
    case LineRead::TooLong:
      skipRest_ = true;
      throw ReadError{};
    case LineRead::Unreadable:
      throw ReadError{};
  }
  ++lineNo_;
  pos_ = 0;
  haveLine_ = true;
  return true;
}

void ListReader::beginRead() {
  haveLine_ = false;
  afterItem_ = false;
}

std::string ListReader::nextItem(bool* quoted) {
  *quoted = false;
  for (;;) {
    if (!haveLine_ && !fillLine()) throw EndOfInput{};
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
    if (pos_ >= line_.size()) {
      haveLine_ = false;
      continue;
    }
    const char c = line_[pos_];
    if (c == ',') {
      if (!afterItem_) throw ReadError{};  // null item
      afterItem_ = false;
      ++pos_;
      continue;
    }
    if (c == '/') throw ReadError{};
    std::string item;
    if (c == '\'' || c == '"') {
      *quoted = true;
      ++pos_;
      for (;;) {
        if (pos_ >= line_.size()) break;
        if (line_[pos_] == c) {
          if (pos_ + 1 < line_.size() && line_[pos_ + 1] == c) {
            item += c;
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        item += line_[pos_++];
      }
    } else {
      while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ',' &&
             line_[pos_] != '/') {
        item += line_[pos_++];
      }
      if (item.find('*') != std::string::npos) throw ReadError{};  // repeat count
    }
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
    if (pos_ < line_.size() && line_[pos_] == ',') {
      ++pos_;
      afterItem_ = false;
    } else {
      afterItem_ = true;
    }
    return item;
  }
}

int ListReader::readInt() {
  bool quoted = false;
  const std::string t = nextItem(&quoted);
  if (quoted || t.empty()) throw ReadError{};
  std::size_t start = (t[0] == '+') ? 1 : 0;
  if (start == t.size()) throw ReadError{};
  int v = 0;
  auto res = std::from_chars(t.data() + start, t.data() + t.size(), v);
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) throw ReadError{};
  if (start == 1 && t.size() > 1 && t[1] == '-') throw ReadError{};
  return v;
}

float ListReader::readReal() {
  bool quoted = false;
  const std::string t = nextItem(&quoted);
  std::string norm;
  if (quoted || !normalizeReal(t, 0, norm)) throw ReadError{};
  return toFloat(norm);
}

std::string ListReader::readText(int len) {
  bool quoted = false;
  std::string t = nextItem(&quoted);
  t.resize(static_cast<std::size_t>(len), ' ');
  return t;
}

float readFieldF(std::string_view record, int width, int decimals) {
  std::string_view field = record.substr(0, std::min(record.size(), static_cast<std::size_t>(width)));
  std::string packed;
  for (char c : field) {
    if (!isBlank(c)) packed += c;
  }
  if (packed.empty()) return 0.0f;
  std::string norm;
  if (!normalizeReal(packed, decimals, norm)) throw ReadError{};
  return toFloat(norm);
}

std::string readFieldA(std::string_view record, int width) {
  std::string s(record.substr(0, std::min(record.size(), static_cast<std::size_t>(width))));
  s.resize(static_cast<std::size_t>(width), ' ');
  return s;
}

}  // namespace homog
