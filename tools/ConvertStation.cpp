// convertStation: converts the combined daily file of one station (network code, two-digit
// station number, ".txt"; free-format records year, month, day, PR, Tx, Tn in date order,
// missing days absent) into its three daily station files (network code, "PR"/"Tx"/"Tn",
// two-digit station number, "d.txt"): the file's own name as a free-format record, then one
// record "(2I4,31F7.1)" per month of the variable's year range. A calendar cursor walks
// 1701-01-01 .. 2030-12-31; a day without a record gets -999.9 in all three files.
// A record that fails the read check or lies behind the cursor ends the program with
// " Input error:"; an unreadable record (one with fewer than six items among them: a record
// is one line, never completed from the next day's line) or a failed write with " I/O hiba"
// (input/output error). Each stop names the file it could not read or write. Blank lines are
// skipped.
//   code    (in) network code, 3 characters
//   s       (in) station number 1..99
//   p1, p2  (in) first and last year written to the PR file
//   t1, t2  (in) first and last year written to the Tx and Tn files
//   days    (in) day-count table (1701..2030, 1..12)
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/tools.h"

namespace homog {

namespace {

struct DailyRecord {
  int y = 0, m = 0, d = 0;
  float pr = 0.0f, tx = 0.0f, tn = 0.0f;
};

float checkTemperature(float t) { return (t < -75.0f || t > 60.0f) ? kMissing : t; }

// The next line of the combined file that is not blank; false at the end of the file.
// Throws ReadError when the file cannot be read.
bool nextLine(std::istream& in, std::string& line) {
  while (getRecord(in, line)) {
    if (line.find_first_not_of(" \t") != std::string::npos) return true;
  }
  if (in.bad()) throw ReadError{};
  return false;
}

}  // namespace

void convertStation(const std::string& code, int s, int p1, int p2, int t1, int t2,
                    const Int2& days) {
  char dd[3];
  std::snprintf(dd, sizeof dd, "%02d", s);
  const std::string inName = code + dd + ".txt";
  const std::string outName[3] = {code + "PR" + dd + "d.txt", code + "Tx" + dd + "d.txt",
                                  code + "Tn" + dd + "d.txt"};

  DailyRecord rec;  // the held record
  int y = kCalendarFirst, m = 1, d = 1;  // the cursor
  const auto ioError = [&](FileFault file) {
    throw ConsoleStop((Record() << " I/O hiba" << y << m << d << rec.y << rec.m << rec.d).str(),
                      std::move(file));
  };
  const auto inputError = [&]() {
    throw ConsoleStop((Record() << " Input error:" << y << m << d << rec.y << rec.m << rec.d
                                << rec.pr << rec.tx << rec.tn)
                          .str(),
                      cannotRead(inName));
  };

  // Opened for reading only: a file that does not exist reads as empty.
  std::ifstream in = openInput(inName);
  std::ofstream out[3];
  for (int v = 0; v < 3; ++v) {
    out[v].open(outName[v], std::ios::trunc);
    out[v] << (Record() << outName[v]).str() << '\n';
    if (!out[v]) ioError(cannotWrite(outName[v]));
  }

  const Format layout("(2I4,31F7.1)");
  Real2 value({Dim{1, 3}, Dim{1, 31}}, kMissing);  // PR, Tx, Tn of the cursor month
  bool readSwitch = true;
  for (y = kCalendarFirst; y <= kCalendarLast; ++y) {
    for (m = 1; m <= 12; ++m) {
      const int nd = days(y, m);
      for (d = 1; d <= nd; ++d) {
        if (readSwitch) {
          bool atEnd = false;
          try {
            std::string line;
            if (nextLine(in, line)) {
              std::istringstream text(line);
              ListReader rd(text);
              rd.beginRead();
              rec.y = rd.readInt();
              rec.m = rd.readInt();
              rec.d = rd.readInt();
              rec.pr = rd.readReal();
              rec.tx = rd.readReal();
              rec.tn = rd.readReal();
            } else {
              atEnd = true;
            }
          } catch (const ReadError&) {
            ioError(cannotRead(inName));
          } catch (const EndOfInput&) {
            ioError(cannotRead(inName));  // the line ends before its sixth item
          }
          if (atEnd) {
            rec = DailyRecord{kCalendarLast, 12, 31, kMissing, kMissing, kMissing};
            readSwitch = false;
          } else {
            // Year first, then month, so that the day is checked against a valid month.
            if (rec.y < y || rec.y > kCalendarLast) inputError();
            if (rec.m < 1 || rec.m > 12) inputError();
            if (rec.d < 1 || rec.d > days(rec.y, rec.m)) inputError();
            if (rec.pr < 0.0f) rec.pr = kMissing;
            rec.tx = checkTemperature(rec.tx);
            rec.tn = checkTemperature(rec.tn);
          }
        }
        if (rec.y == y && rec.m == m && rec.d == d) {
          value(1, d) = rec.pr;
          value(2, d) = rec.tx;
          value(3, d) = rec.tn;
          readSwitch = true;
        } else if (rec.y == y && rec.m <= m && rec.d <= d) {
          inputError();
        } else {
          // The record lies ahead: held unread until the cursor reaches its date.
          value(1, d) = kMissing;
          value(2, d) = kMissing;
          value(3, d) = kMissing;
          readSwitch = false;
        }
      }
      const auto writeMonth = [&](int v) {
        std::vector<FmtItem> items{y, m};
        for (int k = 1; k <= nd; ++k) items.emplace_back(value(v + 1, k));
        out[v] << layout.write(items) << '\n';
        if (!out[v]) ioError(cannotWrite(outName[v]));
      };
      // The cursor stands on the month's last day while it is written.
      d = nd;
      if (p1 <= y && y <= p2) writeMonth(0);
      if (t1 <= y && y <= t2) {
        writeMonth(1);
        writeMonth(2);
      }
    }
  }
  for (int v = 0; v < 3; ++v) {
    y = kCalendarLast;
    m = 12;
    d = 31;
    out[v].close();
    if (!out[v]) ioError(cannotWrite(outName[v]));
  }
}

}  // namespace homog
