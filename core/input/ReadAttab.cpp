// readAttab: reads the significance table, 200 records of "(F7.3)".
//   path (in) the table's file name, "attab.dat" in a run
//   msg  (in) the program's two stop messages
//   returns the entries 1..200
// A record that cannot be read (also a value the reals refuse, an over-long line, or a file
// that cannot be read at all, such as a folder) or an entry of 0 or below, which would make
// every break insignificant, stops the run with msg.readError (temperature: "Error when an
// auxiliary file is read"); a file that ends early, or does not exist (it is never created),
// with msg.endOfFile (temperature: "Unexpected EOF in reading auxiliary files"). Every stop
// names the file (an early end: that it ends early, or does not exist).

#include "core/input/input.h"

namespace homog {

SignificanceTable readAttab(const std::string& path, const AttabMessages& msg) {
  SignificanceTable att({Dim{1, 200}});
  std::ifstream f = openInput(path);
  std::string line;
  for (int i = 1; i <= 200; ++i) {
    if (!getRecord(f, line)) {
      if (f.bad()) fatal(Record() << msg.readError, cannotRead(path));
      fatal(Record() << msg.endOfFile, earlyEnd(path));
    }
    try {
      att(i) = readFieldF(line, 7, 3);
    } catch (const ReadError&) {
      fatal(Record() << msg.readError, cannotRead(path));
    }
    if (att(i) <= 0.0f) fatal(Record() << msg.readError, cannotRead(path));
  }
  return att;
}

}  // namespace homog
