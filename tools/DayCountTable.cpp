// dayCountTable: days of each month of the converter's calendar, 1701..2030. February has
// 29 days in every year divisible by 4 except 1800 and 1900.
//   returns the table (year 1701..2030, month 1..12)
#include "tools/tools.h"

namespace homog {

Int2 dayCountTable() {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Int2 days({Dim{kCalendarFirst, kCalendarLast}, Dim{1, 12}});
  for (int y = kCalendarFirst; y <= kCalendarLast; ++y) {
    for (int m = 1; m <= 12; ++m) days(y, m) = kDays[m - 1];
    if (y % 4 == 0 && y != 1800 && y != 1900) days(y, 2) = 29;
  }
  return days;
}

}  // namespace homog
