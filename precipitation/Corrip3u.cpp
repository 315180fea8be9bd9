// corrip3u: corrip3 with the one term of the annual series for every month (season mode 1).
#include "precipitation/pr.h"

namespace homog {

void corrip3u(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Real2& C, Real3& XP,
              const Real3& P, Real3& PC, const Real3& Pn, Real3& PCn, const Real2& T) {
  corrip3(NS, NY, K, KY, F1, L1, C, XP, P, PC, Pn, PCn, T, nullptr, nullptr);
}

}  // namespace homog
