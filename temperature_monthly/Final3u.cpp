// final3u: the result files of TALVEN3ta, as finalout3 writes them, with one size per break
// record: the break's annual shift.
//   NS, NY, KY, rs, F1, L1, F1n, L1n, CNT, cF1, cL1, PY, PM (in) as finalout3
//   S1 (in) annual shift of each break of the list
//   Xh (in-out), Q (in), Qn (in-out), C (in), names (in) as finalout3
#include "temperature_monthly/tm.h"

namespace homog {

void final3u(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
             const Int1& F1n, const Int1& L1n, const Int1& CNT, const Int1& cF1, const Int1& cL1,
             const Int2& PY, const Int2& PM, const Real2& S1, Real3& Xh, const Int3& Q, Int3& Qn,
             const Real2& C, const std::vector<std::string>& names) {
  finalout3(NS, NY, KY, rs, F1, L1, F1n, L1n, CNT, cF1, cL1, PY, PM, S1, S1, Xh, Q, Qn, C, names, 1);
}

}  // namespace homog
