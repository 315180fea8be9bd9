// prepar3ud: preparation stage of talven3td: prepar3bd in its one-component form, with the
// one-component short-term filter (outlpl3u) and gap filling (intpt3d2u: no slot 14).
//   arguments as prepar3bd, without the seasonal tables
#include "temperature_daily/td.h"

namespace homog {

void prepar3ud(int NS, int NY, int& K, Int1& KY, const std::string& network, Int1& F1, Int1& L1, Int1& F1n,
               Int1& L1n, Int3& IQ, Real3& Xr, Real3& Xc, Real4& Dr, Real4& Da, Real3& Xn, Real4& Dn,
               Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Int3& Q, Flag4& DQ, Flag4& DC, Real2& C,
               const DailyParams& mp, const Int2& ND, Int2& NDk, std::vector<std::string>& names,
               int baseYear) {
  prepar3bd(NS, NY, K, KY, network, F1, L1, F1n, L1n, IQ, Xr, Xc, Dr, Da, Xn, Dn, NSEC, SF, SL, MEM, Q, DQ, DC, C,
            nullptr, mp, ND, NDk, names, baseYear);
}

}  // namespace homog
