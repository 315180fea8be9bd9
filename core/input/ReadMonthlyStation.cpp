// readMonthlyStation: reads the monthly station file "<network><ss>.txt" of station s: the
// station name, then one free-format record per network year with the year and 12 values.
//   s            in      station number
//   NY           in      number of network years
//   network      in      network name, prefix of the file name
//   baseYear     in      first year - 1; the record of year y must hold baseYear + y
//   missingBelow in      a value below it is missing (flag 9), others present (flag 0)
//   nameAsItem   in      the name is one free-format item (else the first 40 characters of
//                        record 1)
//   Xn           out     values (s, y, 1..12) as read
//   Qn           out     flags (s, y, 1..12): 9 missing, 0 present
//   names        out     names(s), 40 characters
// A record that cannot be read or holds another year stops the run with " Error when the
// input file is read", the file name, s and the year index; an early end with " Unexpected
// EOF in series: ", s and the year index; data after the last year with " Longer file than
// expected, series :" and s; each stop names the file. A value the reals refuse, or a line
// longer than the record bound, is a read error of its record. The station-name record has
// no such stop: a file that does not exist or cannot be opened (a folder of that name too),
// a name line longer than the record bound, a file without a name record, a name item that
// cannot be read and a file that cannot be read end the run with a run-time error that says
// so and names the file; no file is created.

#include "core/input/input.h"

namespace homog {

void readMonthlyStation(int s, int NY, const std::string& network, int baseYear, float missingBelow,
                        bool nameAsItem, Real3& Xn, Int3& Qn, std::vector<std::string>& names) {
  const std::string file = stationFileName(network, s, ".txt");
  const std::string quoted = "\"" + file + "\"";
  std::ifstream in = openInput(file);
  if (!in.is_open()) {
    if (in.bad()) throw RunTimeError("cannot open the station file " + quoted);
    throw RunTimeError("the station file " + quoted + " does not exist");
  }
  // The name record's fault: the cause of a failed line read; Line, a line was read but its
  // name item cannot be read.
  const auto nameFault = [&](LineRead cause) {
    if (cause == LineRead::TooLong) {
      return RunTimeError("the station-name line of " + quoted + " is longer than " +
                          std::to_string(kMaxRecordLength) + " characters");
    }
    if (cause == LineRead::Unreadable) return RunTimeError("cannot read the station file " + quoted);
    if (cause == LineRead::End) return RunTimeError("the station file " + quoted + " has no station-name record");
    return RunTimeError("the station-name record of " + quoted + " cannot be read");
  };
  ListReader rd(in);
  if (nameAsItem) {
    try {
      rd.beginRead();
      names[static_cast<std::size_t>(s)] = rd.readText(40);
    } catch (const ReadError&) {
      throw nameFault(rd.lineTooLong() ? LineRead::TooLong : in.bad() ? LineRead::Unreadable : LineRead::Line);
    } catch (const EndOfInput&) {
      throw nameFault(LineRead::End);
    }
  } else {
    std::string line;
    const LineRead r = readRecord(in, line);
    if (r != LineRead::Line) throw nameFault(r);
    names[static_cast<std::size_t>(s)] = readFieldA(line, 40);
  }
  for (int y = 1; y <= NY; ++y) {
    int year = 0;
    try {
      rd.beginRead();
      year = rd.readInt();
      for (int m = 1; m <= 12; ++m) Xn(s, y, m) = rd.readReal();
    } catch (const ReadError&) {
      fatal(Record() << " Error when the input file is read" << file << s << y, cannotRead(file));
    } catch (const EndOfInput&) {
      fatal(Record() << " Unexpected EOF in series: " << s << y, earlyEnd(file));
    }
    if (year != baseYear + y) {
      fatal(Record() << " Error when the input file is read" << file << s << y, cannotRead(file));
    }
    for (int m = 1; m <= 12; ++m) Qn(s, y, m) = Xn(s, y, m) < missingBelow ? 9 : 0;
  }
  // Nothing may follow the last year's record.
  stationFileEnd(rd, file, s, NY);
}

}  // namespace homog
