// corrip3: applies the pre-homogenization terms to the monthly sums as factors.
//   NS, NY, K  in   number of stations, network years and kept years
//   KY         in   kept-year map (0..)
//   F1, L1     in   station period (part of the argument list; every kept year is corrected)
//   C          in   station climatology of the transformed sums
//   XP         out  pre-homogenized log anomalies, slots 1..12: f(corrected sum) - C
//   P          in   uncorrected monthly sums, kept axis
//   PC         out  corrected sums, kept axis: P x 2.71828^t
//   Pn         in   monthly sums, network axis
//   PCn        out  corrected sums, network axis: the kept years from PC; a dropped year
//                   before kept year k takes the term of kept year k (a value of -0.1 or
//                   below becomes -999.9); the years after the last kept year are copied
//   T1, T2     in   terms (station, kept year) of series 1 and 2: t is the term of the
//                   month's type; type null (corrip3u): T1 for every month
//   type       in   month-type table, or null
#include "precipitation/pr.h"

namespace homog {

void corrip3(int NS, int NY, int K, const Int1& KY, const Int1& /*F1*/, const Int1& /*L1*/, const Real2& C,
             Real3& XP, const Real3& P, Real3& PC, const Real3& Pn, Real3& PCn, const Real2& T1, const Real2* T2,
             const Int1* type) {
  auto term = [&](int s, int k, int m) { return type == nullptr || (*type)(m) == 1 ? T1(s, k) : (*T2)(s, k); };
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int m = 1; m <= 12; ++m) {
      for (int s = 1; s <= NS; ++s) {
        PC(s, k, m) = P(s, k, m) * precipFactor(term(s, k, m));
        XP(s, k, m) = precipTransform(PC(s, k, m)) - C(s, m);
        PCn(s, y, m) = PC(s, k, m);
      }
    }
    for (int yy = KY(k - 1) + 1; yy < y; ++yy)
      for (int m = 1; m <= 12; ++m)
        for (int s = 1; s <= NS; ++s)
          PCn(s, yy, m) = Pn(s, yy, m) > -0.1f ? Pn(s, yy, m) * precipFactor(term(s, k, m)) : kMissing;
  }
  for (int y = KY(K) + 1; y <= NY; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int s = 1; s <= NS; ++s) PCn(s, y, m) = Pn(s, y, m);
}

}  // namespace homog
