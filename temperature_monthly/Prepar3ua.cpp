// prepar3ua: preparation stage of the one-component program: prepar3a with the one-component
// first gap filling (intpt31u: no slot 14, which stays -999.9 in X1 and X2) and the
// one-component short-term filter (outlpl3u).
//   arguments as prepar3a, without the seasonal tables
#include "temperature_monthly/tm.h"

namespace homog {

void prepar3ua(int NS, int NY, int& K, Int1& KY, const RunSettings& rs, Int1& F1, Int1& L1, Int1& F1n,
               Int1& L1n, Int3& IQ, Real3& Xn, Real3& X1, Real3& X2, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
               Int3& Q, Int3& Qn, Real2& C, const MethodParams& mp, std::vector<std::string>& names) {
  prepar3a(NS, NY, K, KY, rs, F1, L1, F1n, L1n, IQ, Xn, X1, X2, NSEC, SF, SL, MEM, Q, Qn, C, nullptr, mp, names);
}

}  // namespace homog
