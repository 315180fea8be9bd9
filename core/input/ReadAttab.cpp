// readAttab: reads the significance table, 200 records of "(F7.3)".
//   path (in) the table's file name, "attab.dat" in a run
//   returns the entries 1..200
// A record that cannot be read stops the run with "Error when an auxiliary file is read"; a
// file that ends early, or does not exist (it is never created), with "Unexpected EOF in
// reading auxiliary files".
#include <fstream>

#include "temperature_monthly/tm.h"

namespace homog {

SignificanceTable readAttab(const std::string& path) {
  SignificanceTable att({Dim{1, 200}});
  std::ifstream f(path);
  std::string line;
  for (int i = 1; i <= 200; ++i) {
    if (!f || !getRecord(f, line)) fatal(Record() << " Unexpected EOF in reading auxiliary files");
    try {
      att(i) = readFieldF(line, 7, 3);
    } catch (const ReadError&) {
      fatal(Record() << " Error when an auxiliary file is read");
    }
  }
  return att;
}

}  // namespace homog
