// stationFileEnd: the read after the last record of a station file, which must meet the end
// of the file.
//   rd    in-out  the file's free-format reader, after the last record
//   file  in      the file name, for the message
//   s     in      station number, for the message
//   NY    in      number of network years: the message's year index is NY + 1
// A value read stops the run with " Longer file than expected, series :"; a read error with
// " Error when the input file is read"; both name the file.
#include "core/input/input.h"

namespace homog {

void stationFileEnd(ListReader& rd, const std::string& file, int s, int NY) {
  try {
    rd.beginRead();
    (void)rd.readReal();
  } catch (const EndOfInput&) {
    return;
  } catch (const ReadError&) {
    fatal(Record() << " Error when the input file is read" << file << s << NY + 1, cannotRead(file));
  }
  fatal(Record() << " Longer file than expected, series :" << s, inFile(file));
}

}  // namespace homog
