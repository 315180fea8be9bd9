// pluvnet: pre-check of a candidate network of monthly precipitation series. Asks the
// number of stations, the first year and the number of years on the console (each prompt
// repeats until it gets an integer in range; the end of input is a run-time error), then
// runs rrcalc with the method parameters of the pre-check. Returns the exit status 0.
#include <iostream>

#include "tools/tools.h"

namespace homog {

namespace {

// Method parameters of the treatable period.
constexpr int kMinValidMonths = 114;
constexpr int kMinPeriodLength = 9;
constexpr int kMinPerCalendarMonth = 9;

int askInt(ListReader& in, std::string_view text, int lo, int hi) {
  for (;;) {
    std::cout << (Record() << text).str() << '\n';
    std::cout.flush();
    try {
      in.beginRead();
      const int v = in.readInt();
      if (v >= lo && v <= hi) return v;
    } catch (const ReadError&) {
    } catch (const EndOfInput&) {
      throw RunTimeError("end of console input at the prompt \"" + std::string(text) + "\"");
    }
  }
}

}  // namespace

int pluvnet() {
  ListReader in(std::cin);
  const int ns = askInt(in, " number of stations: ", 4, kPluvnetMaxStations);
  const int firstYear = askInt(in, " starting year: ", 1100, 2010);
  const int ny = askInt(in, " number of years: ", 10, 200);
  rrcalc(ns, ny, kMinValidMonths, kMinPeriodLength, kMinPerCalendarMonth, firstYear - 1);
  return 0;
}

}  // namespace homog
