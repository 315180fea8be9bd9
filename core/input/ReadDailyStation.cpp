// readDailyStation: reads the daily station file "<network><ss>d.txt" of station s: the
// station name (one free-format item), then per network year and month one free-format
// record with the year, the month and the days of the day-count table.
//   s            in   station number
//   NY           in   number of network years
//   network      in   network name, prefix of the file name
//   baseYear     in   first year - 1; the records of year y must hold baseYear + y
//   ND           in   day-count table (network year, month)
//   R            out  the days (s, y, m, 1..ND(y, m)) as read
//   names        out  names(s), 40 characters
//   month        in   called with y and m after each record is read
// A record that cannot be read, or holds another year or month, stops the run with " Error
// when the input file is read", the file name, s and the year index; an early end with
// " Unexpected EOF in series: ", s and the year index (0 when the name is missing); data
// after the last month with " Longer file than expected, series :" and s. A missing file reads
// as an empty one, so it ends with " Unexpected EOF in series: ", s and 0; it is not created.
// Each stop names the file: an early end says that it ends early, or that it does not exist.
#include "core/input/input.h"

namespace homog {

void readDailyStation(int s, int NY, const std::string& network, int baseYear, const Int2& ND, Real4& R,
                      std::vector<std::string>& names, const std::function<void(int y, int m)>& month) {
  const std::string file = stationFileName(network, s, "d.txt");
  std::ifstream in = openInput(file);
  ListReader rd(in);
  int y = 0;
  try {
    rd.beginRead();
    names[static_cast<std::size_t>(s)] = rd.readText(40);
    for (y = 1; y <= NY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const int nd = ND(y, m);
        rd.beginRead();
        const int year = rd.readInt();
        const int mo = rd.readInt();
        for (int d = 1; d <= nd; ++d) R(s, y, m, d) = rd.readReal();
        if (year != baseYear + y || mo != m) throw ReadError{};
        month(y, m);
      }
    }
  } catch (const ReadError&) {
    fatal(Record() << " Error when the input file is read" << file << s << y, cannotRead(file));
  } catch (const EndOfInput&) {
    fatal(Record() << " Unexpected EOF in series: " << s << y, earlyEnd(file));
  }
  // Nothing may follow the last month of the last year.
  stationFileEnd(rd, file, s, NY);
}

}  // namespace homog
