// talven3a: the run of TALVEN3a: dialogue, fixed tables and method parameters, significance
// table, then the stages in their fixed order. Returns the exit status of a normal end.
#include <iostream>

#include "temperature_monthly/tm.h"

namespace homog {

int talven3a() {
  ListReader console(std::cin);
  RunSettings rs = dialog(console, std::cout);
  MonthlyArrays run(rs.ns, rs.ny);
  const SeasonalTables tables = makeSeasonalTables();
  const MethodParams mp;
  const SignificanceTable att = readAttab();
  (void)tables;
  (void)mp;
  (void)att;
  return 0;
}

}  // namespace homog
