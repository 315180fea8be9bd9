// seriesconv: converts the combined daily files of a network into the daily station files
// of the daily homogenizers. Reads "paramf.txt" (lines 2, 4, 6 and 8: network code, number
// of stations, the PR year range, the Tx/Tn year range; lines 1, 3, 5 and 7 are labels),
// checks each value after its line is read (" Parameter error" on the console and stop),
// then converts the stations 1..NS in turn. Messages go to the console (standard output; the
// file a stop could not read or write follows on standard error); a stop ends with a
// non-zero exit status. Returns the exit status 0 of a normal end.
#include <fstream>
#include <sstream>

#include "tools/tools.h"

namespace homog {

namespace {

[[noreturn]] void parameterError() { throw ConsoleStop((Record() << " Parameter error").str()); }

// The code becomes part of every file name the program creates: only letters, digits,
// "_" and "-" are accepted.
bool acceptableCode(const std::string& code) {
  if (code.size() != 3) return false;
  for (char c : code) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

class ParamFile {
 public:
  ParamFile() : in_(openInput("paramf.txt")) {}  // missing reads as empty
  std::string line(int n) {
    std::string text;
    if (!getRecord(in_, text)) {
      if (in_.bad()) throw RunTimeError("\"paramf.txt\" cannot be read");
      throw RunTimeError("\"paramf.txt\" ends before line " + std::to_string(n));
    }
    return text;
  }
  void skip(int n) { line(n); }
  // Free-format integers of line n.
  void ints(int n, int count, int* v) {
    std::istringstream ss(line(n));
    ListReader rd(ss);
    try {
      rd.beginRead();
      for (int k = 0; k < count; ++k) v[k] = rd.readInt();
    } catch (const std::exception&) {
      throw RunTimeError("line " + std::to_string(n) + " of \"paramf.txt\" cannot be read");
    }
  }

 private:
  std::ifstream in_;
};

bool validRange(int first, int last) {
  return first >= 1701 && first <= 2021 && last >= first + 9 && last <= 2030;
}

}  // namespace

int seriesconv() {
  ParamFile pf;
  pf.skip(1);
  const std::string code = readFieldA(pf.line(2), 3);
  if (!acceptableCode(code)) parameterError();
  pf.skip(3);
  int ns = 0;
  pf.ints(4, 1, &ns);
  if (ns < 1 || ns > 99) parameterError();
  pf.skip(5);
  int p[2] = {0, 0};
  pf.ints(6, 2, p);
  if (!validRange(p[0], p[1])) parameterError();
  pf.skip(7);
  int t[2] = {0, 0};
  pf.ints(8, 2, t);
  if (!validRange(t[0], t[1])) parameterError();

  const Int2 days = dayCountTable();
  for (int s = 1; s <= ns; ++s) convertStation(code, s, p[0], p[1], t[0], t[1], days);
  return 0;
}

}  // namespace homog
