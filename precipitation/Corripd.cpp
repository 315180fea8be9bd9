// corripd: applies the pre-homogenization terms to the daily values as factors.
//   NS, NY, K  in   number of stations, network years and kept years
//   KY         in   kept-year map (0..)
//   F1, L1     in   station period (part of the argument list; every kept year is corrected)
//   C          in   station climatology of the transformed sums
//   XP         out  pre-homogenized log anomalies, slots 1..12: f(month total of the
//                   corrected days) - C, every kept year
//   Dk         in   uncorrected daily values, kept axis
//   DCk        out  corrected daily values, kept axis: Dk x 2.71828^t, whatever the value
//   Dn         in   daily values, network axis, as read
//   DCn        out  corrected daily values, network axis: the kept years from DCk; a dropped
//                   year before kept year k takes the term of kept year k (a day of -0.1 or
//                   below becomes -999.9); the years after the last kept year are copied
//   ND         in   day-count table of the network years
//   T1, T2     in   terms (station, kept year) of series 1 and 2: t is the term of the
//                   month's type; type null (corripdu): T1 for every month
//   type       in   month-type table, or null
#include "precipitation/pr.h"

namespace homog {

void corripd(int NS, int NY, int K, const Int1& KY, const Int1& /*F1*/, const Int1& /*L1*/, const Real2& C,
             Real3& XP, const Real4& Dk, Real4& DCk, const Real4& Dn, Real4& DCn, const Int2& ND, const Real2& T1,
             const Real2* T2, const Int1* type) {
  auto term = [&](int s, int k, int m) { return type == nullptr || (*type)(m) == 1 ? T1(s, k) : (*T2)(s, k); };
  for (int k = 1; k <= K; ++k) {
    const int y = KY(k);
    for (int m = 1; m <= 12; ++m) {
      for (int s = 1; s <= NS; ++s) {
        const float f = precipFactor(term(s, k, m));
        float sum = 0.0f;
        for (int d = 1; d <= ND(y, m); ++d) {
          DCk(s, k, m, d) = Dk(s, k, m, d) * f;
          DCn(s, y, m, d) = DCk(s, k, m, d);
          sum = sum + DCk(s, k, m, d);
        }
        XP(s, k, m) = precipTransform(sum) - C(s, m);
      }
    }
    for (int yy = KY(k - 1) + 1; yy < y; ++yy) {
      for (int m = 1; m <= 12; ++m) {
        for (int s = 1; s <= NS; ++s) {
          const float f = precipFactor(term(s, k, m));
          for (int d = 1; d <= ND(yy, m); ++d) DCn(s, yy, m, d) = Dn(s, yy, m, d) > -0.1f ? Dn(s, yy, m, d) * f : kMissing;
        }
      }
    }
  }
  for (int y = KY(K) + 1; y <= NY; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int s = 1; s <= NS; ++s)
        for (int d = 1; d <= ND(y, m); ++d) DCn(s, y, m, d) = Dn(s, y, m, d);
}

}  // namespace homog
