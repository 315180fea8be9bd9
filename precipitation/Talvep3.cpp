// talvep3: the run of talvep3. Dialogue, season set-up and method parameters, significance
// table; then the stages on the run arrays: so far the preparation (station files, kept
// years, ratio gap filling, optional outlier filter, log values). Returns the exit status of
// a normal end.
#include <iostream>

#include "precipitation/pr.h"

namespace homog {

void runTalvep3(const RunSettings& rs, const SignificanceTable& /*att*/, const PrecipParams& mp, const Int1& type,
                int mode, PrecipArrays& a) {
  prepap3a(rs.ns, rs.ny, a.K, a.KY, rs.network, a.F1, a.L1, a.F1n, a.L1n, a.IQ, a.Pn, a.P, a.X, a.Q, a.Qn, a.C,
           mode, type, mp.minPeriod, mp.neighbourR, mp.threeRefR2, mp.fourRefR2, a.names, rs.baseYear,
           rs.outlierFiltering);
}

int talvep3() {
  ListReader console(std::cin);
  const RunSettings rs = dialog(console, std::cout, precipitationDialog());
  PrecipParams mp;
  Int1 type({Dim{1, 12}});
  int mode = 1;
  seasonSetup(rs.firstSnowy, rs.lastSnowy, type, mode, mp);
  const SignificanceTable att = readAttab("attab.dat", kPrecipAttabMessages);
  PrecipArrays run(rs.ns, rs.ny);
  runTalvep3(rs, att, mp, type, mode, run);
  return 0;
}

}  // namespace homog
