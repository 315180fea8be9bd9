// elokep1: reader of the network pre-check. Reads the series-file names from "names.dat",
// then each station's monthly precipitation series file, and decides each station's
// treatable period: the latest span of network years dense enough in valid data (a value
// above -0.1). Inside that period valid months get status 1 and their transformed value.
// When an earlier stretch, split off by a long data gap, would also pass, a notice is
// appended to "Control message.txt".
//   ns, ny        (in)  number of stations and of network years
//   first, last   (out) treatable period per station, network years; ny and 0 when none
//   raw           (out) every value as read
//   transformed   (out) inside the treatable period: f(x) of valid months, the value as read
//                       of missing months; not set elsewhere
//   status        (out) 1 valid inside the treatable period, 10 valid outside, 9 missing
//   minValid      (in)  valid months a treatable period needs (114)
//   minLength     (in)  last - first network year a period must reach (9)
//   minPerMonth   (in)  valid values each calendar month needs in the period (9)
//   names         (out) station names, 40 characters, 1..ns
//   baseYear      (in)  first year - 1
// Each stop names the file at fault on standard error; a line of "names.dat" whose name is
// blank names no series file, and the stop says so.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "tools/tools.h"

namespace homog {

namespace {

constexpr int kValid = 10;
constexpr int kMissingMonth = 9;
constexpr int kTreated = 1;

// The precipitation transform.
float transform(float x) {
  if (x >= 30.0f) return std::log(x);
  return std::log(0.4f * x + 0.01f * (x * x) + 9.0f);
}

std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Reads the station name and the ny year records of one series file.
void readSeries(int s, int ny, int baseYear, const std::string& fileName11, Real3& raw,
                std::string& name) {
  // Opened for reading only: a file that does not exist reads as empty.
  const std::string file = trimRight(fileName11);
  std::ifstream in = openInput(file);
  const auto readError = [&](int y) {
    fatal(Record() << " Error when the input file is read " << fileName11 << s << y, cannotRead(file));
  };
  std::string line;
  if (!getRecord(in, line)) {
    if (in.bad()) readError(0);
    // A blank name in "names.dat" names no file: that line is at fault.
    fatal(Record() << " Unexpected EOF in series: " << s << 0, file.empty() ? namesNoFile("names.dat", s) : earlyEnd(file));
  }
  name = readFieldA(line, 40);

  ListReader rd(in);
  for (int y = 1; y <= ny; ++y) {
    int year = 0;
    try {
      // The whole record is read before its year is checked.
      rd.beginRead();
      year = rd.readInt();
      for (int m = 1; m <= 12; ++m) raw(s, y, m) = rd.readReal();
    } catch (const ReadError&) {
      readError(y);
    } catch (const EndOfInput&) {
      fatal(Record() << " Unexpected EOF in series: " << s << y, earlyEnd(file));
    }
    if (year != baseYear + y) readError(y);
  }
  try {
    rd.beginRead();
    rd.readReal();
  } catch (const ReadError&) {
    readError(ny + 1);
  } catch (const EndOfInput&) {
    return;
  }
  fatal(Record() << " Longer file than expected, series :" << s, inFile(file));
}

// The notice for a second treatable stretch: an empty record, the free-format text record
// and the station name written "(A40)".
void noticeSecondPeriod(int s, const std::string& name) {
  std::ofstream f("Control message.txt", std::ios::app);
  f << '\n';
  f << (Record() << " More than one treatable periods could be "
                 << "constructed with long data gap between them, for series: " << s)
           .str()
    << '\n';
  f << Format("(A40)").write({std::string_view(name)}) << '\n';
  f.close();
  if (!f) throw RunTimeError("cannot write \"Control message.txt\"");
}

// The treatable period of station s from its data span [p, o].
void treatablePeriod(int s, int p, int o, Int1& first, Int1& last, const Real3& raw,
                     Real3& transformed, Int3& status, int minValid, int minLength,
                     int minPerMonth, const std::string& name) {
  const auto count = [&](int y) {
    int c = 0;
    for (int m = 1; m <= 12; ++m) {
      if (status(s, y, m) == kValid) ++c;
    }
    return c;
  };
  std::vector<std::pair<int, int>> pending;  // last in, first out
  bool accepted = false;
  enum class Step { A, B, C, D, E, R, Done };
  Step step = Step::A;
  while (step != Step::Done) {
    switch (step) {
      case Step::A: {  // start trimming
        bool ok = true;
        int sum = 0;
        for (int y = p; y <= std::min(p + 19, o); ++y) {
          sum += count(y);
          if (sum < 3 * (y - p) + 4) {
            ok = false;
            break;
          }
        }
        if (!ok) {
          ++p;
          break;
        }
        step = (o - p < minLength) ? Step::R : Step::B;
        break;
      }
      case Step::B: {  // end trimming
        bool ok = true;
        int sum = 0;
        for (int y = o; y >= std::max(p, o - 19); --y) {
          sum += count(y);
          if (sum < 3 * (o - y) + 4) {
            ok = false;
            break;
          }
        }
        if (!ok) {
          --o;
          break;
        }
        step = (o - p < minLength) ? Step::R : Step::C;
        break;
      }
      case Step::C: {  // totals
        int total = 0;
        for (int y = p; y <= o; ++y) total += count(y);
        bool ok = total >= minValid;
        for (int m = 1; m <= 12 && ok; ++m) {
          int c = 0;
          for (int y = p; y <= o; ++y) {
            if (status(s, y, m) == kValid) ++c;
          }
          if (c < minPerMonth) ok = false;
        }
        step = ok ? Step::D : Step::R;
        break;
      }
      case Step::D: {  // gap test: the latest 30-year window with at most 59 valid months
        step = Step::E;
        if (o - p <= 29) break;
        for (int y0 = o - 29; y0 >= p; --y0) {
          int c = 0;
          for (int y = y0; y <= y0 + 29; ++y) c += count(y);
          if (c <= 59) {
            pending.emplace_back(p, y0 + 18);
            p = y0 + 11;
            step = Step::A;
            break;
          }
        }
        break;
      }
      case Step::E: {  // accept
        if (accepted) {
          noticeSecondPeriod(s, name);
          step = Step::Done;
          break;
        }
        accepted = true;
        for (int y = p; y <= o; ++y) {
          for (int m = 1; m <= 12; ++m) {
            if (status(s, y, m) == kValid) {
              status(s, y, m) = kTreated;
              transformed(s, y, m) = transform(raw(s, y, m));
            } else {
              transformed(s, y, m) = raw(s, y, m);
            }
          }
        }
        first(s) = p;
        last(s) = o;
        [[fallthrough]];
      }
      case Step::R:  // reject (or continue after an acceptance) with the latest pending part
        if (pending.empty()) {
          step = Step::Done;
        } else {
          p = pending.back().first;
          o = pending.back().second;
          pending.pop_back();
          step = Step::B;
        }
        break;
      case Step::Done:
        break;
    }
  }
}

}  // namespace

void elokep1(int ns, int ny, Int1& first, Int1& last, Real3& raw, Real3& transformed,
             Int3& status, int minValid, int minLength, int minPerMonth,
             std::vector<std::string>& names, int baseYear) {
  // The whole list of names comes first.
  std::vector<std::string> files(static_cast<std::size_t>(ns) + 1);
  {
    std::ifstream in = openInput("names.dat");
    std::string line;
    for (int i = 1; i <= ns; ++i) {
      if (!getRecord(in, line)) {
        if (in.bad()) fatal(Record() << " Error when the names are read" << i, cannotRead("names.dat"));
        fatal(Record() << " Unexpected EOF in reading names " << i, earlyEnd("names.dat"));
      }
      files[static_cast<std::size_t>(i)] = readFieldA(line, 11);
    }
  }
  names.assign(static_cast<std::size_t>(ns) + 1, std::string(40, ' '));

  for (int s = 1; s <= ns; ++s) {
    first(s) = ny;
    last(s) = 0;
    std::string& name = names[static_cast<std::size_t>(s)];
    readSeries(s, ny, baseYear, files[static_cast<std::size_t>(s)], raw, name);

    int p = 0, o = 0;
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        if (raw(s, y, m) > -0.1f) {
          status(s, y, m) = kValid;
          if (p == 0) p = y;
          o = y;
        } else {
          status(s, y, m) = kMissingMonth;
        }
      }
    }
    if (p != 0 && o - p >= minLength) {
      treatablePeriod(s, p, o, first, last, raw, transformed, status, minValid, minLength,
                      minPerMonth, name);
    }
  }
}

}  // namespace homog
