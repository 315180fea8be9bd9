// prehop3bd: pre-homogenization of talvep3d in season mode 2: the two leave-one-out passes
// of prehop3 on the monthly sums built from the days and their log values, with the terms
// of each pass applied as factors to every day (corripd), the days refilled between the
// passes (intpt32pd) and finally (intpt33pd, daily confidence indicators).
//   NS, NY, K  in      number of stations, network years and kept years
//   KY         in      kept-year map
//   F1, L1     in      station periods (kept indices); F1n, L1n in: not read
//   oF1, oL1   out     section span of the last pass's reference sections (NY, 0: none)
//   IQ         in      data-availability table
//   C          in      station climatology
//   P          in-out  monthly sums, kept axis: rebuilt from the days by the gap fillings
//   Dk         in-out  daily values, kept axis: filled days rewritten
//   Dn         in-out  daily values, network axis: filled days written by the final filling
//   X          in-out  log values (log anomalies 1..12, season totals 13, 14); rebuilt
//   XP         out     pre-homogenized log values (the references of the main detection)
//   Q          in      quality flags; DQ in: day flags (kept axis)
//   DC         in-out  daily confidence indicators (network axis), from the preparation's day
//                      flags to the codes of the final filling
//   ND, NDk    in      day-count tables of the network years and of the kept years
//   margin, divisor, minLen, neighbourR, r2three, r2four, mult, penalty, thr1, thr2, type,
//   att        in      as prehop3
// dailyPrehomSteps: the data steps of the daily forms (type null: one series).
#include "precipitation/pr.h"

namespace homog {

PrecipPrehomSteps dailyPrehomSteps(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1,
                                   const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P, Real4& Dk, Real4& Dn,
                                   Real3& X, Real3& XP, const Flag4& DQ, Flag4& DC, const Int2& ND, const Int2& NDk,
                                   const Int1* type, Real4& DCk, Real4& DCn) {
  const Dim S{1, NS}, Yn{1, NY}, M{1, 12}, D{1, 31};
  DCk = Real4({S, Yn, M, D});
  DCn = Real4({S, Yn, M, D});
  PrecipPrehomSteps st;
  st.apply = [=, &KY, &F1, &L1, &C, &XP, &Dk, &DCk, &Dn, &DCn, &ND](const Real2& T1, const Real2* T2) {
    corripd(NS, NY, K, KY, F1, L1, C, XP, Dk, DCk, Dn, DCn, ND, T1, T2, type);
  };
  st.between = [=, &KY, &F1, &L1, &oF1, &oL1, &C, &P, &Dk, &DCk, &X, &XP, &DQ, &NDk](
                   const Int2& IDX, const Real2& R2s, const Real2& T1, const Real2* T2) {
    intpt32pd(NS, KY, F1, L1, oF1, oL1, IDX, R2s, C, P, Dk, DCk, X, XP, DQ, NDk, type, T1, T2);
  };
  st.final = [=, &KY, &oF1, &oL1, &C, &P, &Dk, &DCk, &Dn, &DCn, &X, &XP, &DQ, &DC, &ND](
                 const Int2& IDX, const Real2& R2s, const Real2& T1, const Real2* T2) {
    intpt33pd(NS, NY, K, KY, oF1, oL1, IDX, R2s, C, P, Dk, DCk, Dn, DCn, X, XP, DQ, DC, ND, type, T1, T2);
  };
  return st;
}

void prehop3bd(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& /*F1n*/,
               const Int1& /*L1n*/, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real4& Dk,
               Real4& Dn, Real3& X, Real3& XP, const Int3& Q, const Flag4& DQ, Flag4& DC, const Int2& ND,
               const Int2& NDk, int margin, float divisor, int minLen, float neighbourR, float r2three,
               float r2four, float mult, float penalty, float thr1, float thr2, const Int1& type,
               const SignificanceTable& att) {
  Real4 DCk, DCn;
  const PrecipPrehomSteps steps =
      dailyPrehomSteps(NS, NY, K, KY, F1, L1, oF1, oL1, C, P, Dk, Dn, X, XP, DQ, DC, ND, NDk, &type, DCk, DCn);
  prehomPrecip(NS, NY, K, F1, L1, oF1, oL1, IQ, P, X, XP, Q, margin, divisor, minLen, neighbourR, r2three, r2four,
               mult, penalty, thr1, thr2, &type, att, steps);
}

}  // namespace homog
