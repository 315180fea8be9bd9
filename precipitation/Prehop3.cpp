// prehop3: pre-homogenization of talvep3 in two passes over leave-one-out sub-networks. In
// each pass the reference sections of the whole network are built; for every left-out
// station the other stations' season series are compared with their pre-homogenized
// references, pre-detected, clipped to the sub-network's coherent period, reduced by
// significance and sized by the yearly ANOVA of each series, giving every station NS - 1
// estimates of its log correction per kept year. Their leave-one-out combination gives the
// terms that corrip3 applies as factors to the uncorrected sums; then the neighbours are
// ranked anew and, after pass 1, the gaps are refilled and the correlation matrix rebuilt;
// after pass 2 the final gap filling writes the confidence indicators. Pass 1 runs with the
// penalty and the thresholds times the first-pass multiplier. Without kept years (K = 0) the
// passes find no sections and no terms, but the final gap filling still fills every missing
// month (or day) of the network axis.
//   NS, NY, K  in      number of stations, network years and kept years
//   KY         in      kept-year map
//   F1, L1     in      station periods (kept indices); F1n, L1n in: not read
//   oF1, oL1   out     section span of the last pass's reference sections (NY, 0: none)
//   IQ         in      data-availability table
//   C          in      station climatology
//   P          in-out  monthly sums, kept axis: refilled by the gap fillings
//   Pn         in-out  monthly sums, network axis: filled months written by the final filling
//   X          in-out  log values (log anomalies 1..12, season totals 13, 14): the
//                      candidates; refilled
//   XP         out     pre-homogenized log values (the references of the main detection)
//   Q          in      quality flags
//   Qn         in-out  confidence indicators (written by the final gap filling)
//   margin, divisor, minLen, neighbourR, r2three, r2four  in  method parameters
//   mult       in      first-pass multiplier; penalty in: pre-detection penalty factor
//   thr1, thr2 in      significance thresholds of series 1 and 2
//   type       in      month-type table
//   att        in      significance table
// In season mode 2 the sub-network ANOVA reads the member series from the pre-homogenized
// season totals (in pass 2 those corrected by pass 1); in season mode 1 (prehop3u) from the
// uncorrected annual totals.
#include "precipitation/pr.h"

namespace homog {

namespace {

// Memory kept for the section covariances shared by the sub-networks of a pass.
constexpr std::size_t kCovarianceBudget = std::size_t{32} << 20;

struct PrehomSetup {
  int margin;
  float divisor;
  int minLen;
  float penalty;
  float thr1, thr2;
  const Int1* type;  // null: season mode 1
};

// Estimates est1 (and est2 in season mode 2) of every station's log correction from the
// sub-network that leaves out station c. D is the call's difference-series area.
void estimateWithout(int c, int NS, int K, const Real3& X, const Real3& XP, const Real2& R2, const Int1& NSEC,
                     const Int2& SF, const Int2& SL, const Int3& MEM, Real4& D, const PrehomSetup& ps,
                     const SignificanceTable& att, const SectionCovariances& cov, Real3& est1, Real3* est2) {
  const bool two = ps.type != nullptr;
  const int n = NS - 1;
  const Dim R{1, n}, E{1, sectionExtent(NS, NSEC)}, YL{0, kYearListSlots}, B{1, kYearListSlots};
  Int1 list({Dim{1, NS}});
  subnetwork(NS, c, list);
  Real3 W({Dim{1, NS}, E, Dim{1, NS}});
  refwe(n, list, NSEC, SF, SL, MEM, XP, R2, W, &cov);

  Int1 nsec({R}), spanF({R}), spanL({R}), cnt({R}), cF1({R}), cL1({R});
  Int2 sf({R, E}), sl({R, E}), yl({R, YL}), sec({R, B});
  Real2 dx2({R, B}), dy2({R, B});
  Real3 Xs({R, Dim{1, K}, Dim{13, 14}});
  subnetworkSections(n, list, NSEC, SF, SL, nsec, sf, sl);
  for (int i = 1; i <= n; ++i) {
    const int s = list(i);
    if (NSEC(s) == 0) {
      spanF(i) = K;
      spanL(i) = 0;
      cnt(i) = -1;
      continue;
    }
    if (two) {
      // The member series of the season-mode-2 ANOVA are the pre-homogenized season totals,
      // so in pass 2 those already corrected by pass 1: as the method has it, not a slip.
      for (int y = 1; y <= K; ++y) {
        Xs(i, y, 13) = XP(s, y, 13);
        Xs(i, y, 14) = XP(s, y, 14);
      }
      relatjp(n, i, s, list, X, XP, nsec, sf, sl, MEM, W, D);
      predetk(K, i, spanF, spanL, cnt(i), yl, nsec, sf, sl, D, dx2, dy2, sec, ps.margin, ps.divisor, ps.penalty);
    } else {
      for (int y = 1; y <= K; ++y) Xs(i, y, 13) = X(s, y, 13);
      relatjpu(n, i, s, list, X, XP, nsec, sf, sl, MEM, W, D);
      predetkt(K, i, spanF, spanL, cnt(i), yl, nsec, sf, sl, D, dx2, sec, ps.margin, ps.penalty);
    }
  }
  int PF = 0, PL = 0;
  Real2 sd13({R, E}), sd14({R, E});
  Real2 term({R, Dim{1, K}});
  auto store = [&](Real3& est) {
    for (int i = 1; i <= n; ++i)
      for (int y = 1; y <= K; ++y) est(list(i), c, y) = term(i, y);
  };
  if (two) {
    ieaiezj(n, K, cnt, yl, dx2, dy2, sec, spanF, spanL, cF1, cL1, PF, PL, ps.minLen);
    relszorb(n, nsec, sf, sl, D, sd13, &sd14);
    Int1 cnt1({R}), cnt2({R});
    Int2 yl1({R, YL}), yl2({R, YL});
    noreduy2(n, cF1, cL1, PF, PL, cnt, yl, dx2, sec, sd13, cnt1, yl1, ps.thr1, att);
    noreduy2(n, cF1, cL1, PF, PL, cnt, yl, dy2, sec, sd14, cnt2, yl2, ps.thr2, att);
    anovapy(n, K, PF, PL, cF1, cL1, cnt1, yl1, Xs, 13, term);
    store(est1);
    anovapy(n, K, PF, PL, cF1, cL1, cnt2, yl2, Xs, 14, term);
    store(*est2);
  } else {
    ieaiezju(n, K, cnt, yl, dx2, sec, spanF, spanL, cF1, cL1, PF, PL, ps.minLen);
    relszoru(n, nsec, sf, sl, D, sd13);
    noreduy(n, cF1, cL1, PF, PL, cnt, yl, dx2, sec, sd13, ps.thr1, att);
    anovapy(n, K, PF, PL, cF1, cL1, cnt, yl, Xs, 13, term);
    store(est1);
  }
}

}  // namespace

// Both season modes (type null runs the one annual series) and both data forms: the steps
// apply the terms and fill the gaps on the monthly sums or on the days.
void prehomPrecip(int NS, int NY, int K, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
                  const Real3& P, const Real3& X, Real3& XP, const Int3& Q, int margin, float divisor, int minLen,
                  float neighbourR, float r2three, float r2four, float mult, float penalty, float thr1, float thr2,
                  const Int1* type, const SignificanceTable& att, const PrecipPrehomSteps& steps) {
  for (int s = 1; s <= NS; ++s) {
    oF1(s) = NY;
    oL1(s) = 0;
    for (int y = 1; y <= K; ++y)
      for (int k = 1; k <= 14; ++k) XP(s, y, k) = X(s, y, k);
  }
  const bool two = type != nullptr;
  const Dim S{1, NS}, Y{1, K};
  PrehomSetup ps{margin, divisor, minLen, mult * penalty, mult * thr1, mult * thr2, type};
  Real2 R2({S, S});
  tkulbm3p(NS, Q, F1, L1, X, P, R2);

  Int1 NSEC({S});
  Int2 SF({S, Dim{1, kMaxSections}}), SL({S, Dim{1, kMaxSections}});
  Int3 MEM({S, Dim{1, kMaxSections}, S});
  // The difference-series area of the sub-networks, sized by each pass's sections.
  Real4 D({S, Dim{1, 0}, Dim{1, NY}, Dim{1, 14}});
  Real3 est1({S, S, Y});
  Real3 est2 = two ? Real3({S, S, Y}) : Real3();
  Real2 T1({S, Y}), T2 = two ? Real2({S, Y}) : Real2();
  Int2 IDX({S, S});
  Real2 R2s({S, S});
  SectionCovariances cov;
  for (int pass = 1; pass <= 2; ++pass) {
    relapi31(NS, NY, F1, L1, oF1, oL1, IQ, NSEC, SF, SL, MEM, R2, minLen, neighbourR, r2three, r2four);
    fitSections(D, sectionExtent(NS, NSEC));
    // The weights of every sub-network come from the same pre-homogenized values: their
    // covariances are computed once per pass.
    refcov(NS, NSEC, SF, SL, MEM, XP, kCovarianceBudget, cov);
    for (int c = 1; c <= NS; ++c)
      estimateWithout(c, NS, K, X, XP, R2, NSEC, SF, SL, MEM, D, ps, att, cov, est1, two ? &est2 : nullptr);
    cov.entries.clear();
    combine(NS, K, est1, T1);
    if (two) combine(NS, K, est2, T2);
    steps.apply(T1, two ? &T2 : nullptr);
    spatr3(NS, F1, L1, XP, Q, neighbourR, IDX, R2s);
    if (pass == 1) {
      steps.between(IDX, R2s, T1, two ? &T2 : nullptr);
      ps.penalty = penalty;
      ps.thr1 = thr1;
      ps.thr2 = thr2;
      tkulcm3p(NS, Q, F1, L1, oF1, oL1, XP, P, R2);
    }
  }
  steps.final(IDX, R2s, T1, two ? &T2 : nullptr);
}

PrecipPrehomSteps monthlyPrehomSteps(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1,
                                     const Int1& oF1, const Int1& oL1, const Real2& C, Real3& P, Real3& Pn,
                                     Real3& X, Real3& XP, const Int3& Q, Int3& Qn, const Int1* type, Real3& PC,
                                     Real3& PCn) {
  const Dim S{1, NS}, Yn{1, NY}, M{1, 12};
  PC = Real3({S, Yn, M});
  PCn = Real3({S, Yn, M});
  PrecipPrehomSteps st;
  st.apply = [=, &KY, &F1, &L1, &C, &XP, &P, &PC, &Pn, &PCn](const Real2& T1, const Real2* T2) {
    corrip3(NS, NY, K, KY, F1, L1, C, XP, P, PC, Pn, PCn, T1, T2, type);
  };
  st.between = [=, &KY, &F1, &L1, &oF1, &oL1, &C, &P, &PC, &X, &XP, &Q](const Int2& IDX, const Real2& R2s,
                                                                        const Real2& T1, const Real2* T2) {
    intpt32p(NS, KY, F1, L1, oF1, oL1, C, P, PC, X, XP, Q, IDX, R2s, type, T1, T2);
  };
  st.final = [=, &KY, &oF1, &oL1, &C, &P, &PC, &Pn, &PCn, &X, &XP, &Q, &Qn](const Int2& IDX, const Real2& R2s,
                                                                            const Real2& T1, const Real2* T2) {
    intpt33p(NS, NY, K, KY, oF1, oL1, C, P, PC, Pn, PCn, X, XP, Q, Qn, IDX, R2s, type, T1, T2);
  };
  return st;
}

void prehop3(int NS, int NY, int K, const Int1& KY, const Int1& F1, const Int1& L1, const Int1& /*F1n*/,
             const Int1& /*L1n*/, Int1& oF1, Int1& oL1, const Int3& IQ, const Real2& C, Real3& P, Real3& Pn, Real3& X,
             Real3& XP, const Int3& Q, Int3& Qn, int margin, float divisor, int minLen, float neighbourR,
             float r2three, float r2four, float mult, float penalty, float thr1, float thr2, const Int1& type,
             const SignificanceTable& att) {
  Real3 PC, PCn;
  const PrecipPrehomSteps steps = monthlyPrehomSteps(NS, NY, K, KY, F1, L1, oF1, oL1, C, P, Pn, X, XP, Q, Qn, &type,
                                                     PC, PCn);
  prehomPrecip(NS, NY, K, F1, L1, oF1, oL1, IQ, P, X, XP, Q, margin, divisor, minLen, neighbourR, r2three, r2four,
               mult, penalty, thr1, thr2, &type, att, steps);
}

}  // namespace homog
