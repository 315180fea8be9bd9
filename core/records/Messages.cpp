// fatal, notice, runProgram: the fatal stop with its record for "Error message.txt", the
// notices appended to "Control message.txt", and the program wrapper that turns every stop
// into its message file, its lines on standard error and its exit status.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <new>
#include <stdexcept>

#include "core/records/records.h"

namespace homog {

void arrayBoundsFailure(int dim, int index, int lo, int hi) {
  throw std::out_of_range("array index " + std::to_string(index) + " of dimension " +
                          std::to_string(dim) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
}

std::string FileFault::line() const {
  if (path.empty()) return {};
  switch (kind) {
    case Kind::Write: return "cannot write " + path;
    case Kind::Content: return "in " + path;
    case Kind::EndsEarly: return path + " ends early";
    case Kind::Missing: return path + " does not exist";
    case Kind::NoFileName: return "line " + std::to_string(lineNo) + " of " + path + " names no series file (blank name)";
    case Kind::Read: break;
  }
  return "cannot read " + path;
}

void fatal(const Record& record, FileFault file) { throw FatalStop(record.str(), std::move(file)); }

void notice(const std::vector<Record>& records) {
  std::ofstream f("Control message.txt", std::ios::app);
  f << '\n';
  for (const Record& r : records) f << r.str() << '\n';
  f.close();
  if (!f) throw RunTimeError("cannot write \"Control message.txt\"");
}

int runProgram(int (*body)()) {
  try {
    const int status = body();
    std::cout.flush();
    return status;
  } catch (const FatalStop& stop) {
    std::cout.flush();
    std::ofstream f("Error message.txt", std::ios::trunc);
    f << stop.record << '\n';
    f.close();
    // The console shows the reason too: the message file may be old, or unwritable.
    std::cerr << stop.record << '\n';
    if (!stop.file.path.empty()) std::cerr << stop.file.line() << '\n';
    if (!f) std::cerr << "cannot write Error message.txt\n";
    return 1;
  } catch (const ConsoleStop& stop) {
    std::cout << stop.record << '\n';
    std::cout.flush();
    if (!stop.file.path.empty()) std::cerr << stop.file.line() << '\n';
    return 1;
  } catch (const RunTimeError& e) {
    std::cout.flush();
    std::cerr << "run-time error: " << e.message << '\n';
    return 2;
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    std::cerr << "run-time error: out of memory\n";
    return 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "run-time error: " << e.what() << '\n';
    return 2;
  }
}

}  // namespace homog
