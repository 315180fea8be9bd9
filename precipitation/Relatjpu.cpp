// relatjpu: as relatjp with the one season component of the annual series (component 13).
#include "precipitation/pr.h"

namespace homog {

void relatjpu(int n, int q, int r, const Int1& list, const Real3& Xcand, const Real3& Xref, const Int1& NSEC,
              const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W, Real4& D) {
  relatj(n, q, r, list, Xcand, Xref, NSEC, SF, SL, MEM, W, D, 13, 13);
}

}  // namespace homog
