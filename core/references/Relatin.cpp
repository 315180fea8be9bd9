// relatin: reference sections of one candidate station, best score first.
//   NS        in   number of stations
//   cand      in   candidate station (with a station period)
//   F1, L1    in   station periods (kept indices)
//   IQ        in   data-availability table
//   r2col     in   r2col(j) = R2(j, cand), j = 1..NS
//   sf, sl    out  first and last kept index of each section (1..80)
//   memb      out  memb(e, j) = 1 when station j is a reference of section e
//   nsec      out  number of sections (0..80)
//   L         in   minimum period length (windows of L + 1 kept years)
//   minR2, r2three, r2four  in  reference thresholds, passed to relcik
// Phase 1 chains overlapping windows over the candidate period (a rejected window after
// accepted ones discards what was found before it; at most 80 sections); phase 2 adds the
// windows the chain does not represent, widening the redundancy tolerance while more than 80
// sections would result.
// Each section's score is ln(6 x length) x reference sum.
#include <cmath>
#include <vector>

#include "core/references/references.h"
#include "core/statistics/statistics.h"

namespace homog {

namespace {

struct Sections {
  explicit Sections(int ns) : memb({Dim{1, kMaxSections}, Dim{1, ns}}) {}
  int n = 0;
  int sf[kMaxSections + 1] = {};
  int sl[kMaxSections + 1] = {};
  float sum[kMaxSections + 1] = {};
  float score[kMaxSections + 1] = {};
  Int2 memb;

  void add(int NS, int c1, int c2, float s, const Int1& m) {
    ++n;
    sf[n] = c1;
    sl[n] = c2;
    sum[n] = s;
    score[n] = std::log(static_cast<float>(6 * (c2 - c1 + 1))) * s;
    for (int j = 1; j <= NS; ++j) memb(n, j) = m(j);
  }
};

}  // namespace

void relatin(int NS, int cand, const Int1& F1, const Int1& L1, const Int3& IQ, const Real1& r2col,
             Int1& sf, Int1& sl, Int2& memb, int& nsec, int L, float minR2, float r2three,
             float r2four) {
  Sections sec(NS);
  Int1 m({Dim{1, NS}});
  float sum = 0.0f;
  int c1 = 0, c2 = 0;
  const int lastStart = L1(cand) - L;

  // Phase 1.
  int y = F1(cand);
  int phase2Start = F1(cand);
  bool gap = false;
  for (int call = 1; call <= 200; ++call) {
    if (y > lastStart) break;
    relcik(NS, cand, F1, L1, IQ, r2col, y, L, minR2, r2three, r2four, sum, c1, c2, m);
    if (sum < 0.1f) {
      if (y == lastStart) break;
      if (sec.n >= 1) gap = true;
      y = y + 1;
      continue;
    }
    if (gap) {
      sec.n = 0;
      phase2Start = y + 1;
      gap = false;
    }
    // A full list takes no further section, but the chain goes on: a later gap still
    // discards what was found before it.
    if (sec.n < kMaxSections) sec.add(NS, c1, c2, sum, m);
    if (c2 == L1(cand)) break;
    y = c2 - L + 1;
  }
  nsec = 0;
  if (sec.n == 0) return;

  // Phase 2. Beyond a tolerance of L1(cand) every section covers every window, so a larger
  // tolerance changes nothing: the tolerance stops there. A list still full at that tolerance
  // keeps the phase-1 sections and the first phase-2 sections found, up to 80 in all.
  const int phase1 = sec.n;
  if (phase1 < kMaxSections) {
    for (int t = 0; t <= L1(cand); ++t) {
      sec.n = phase1;
      bool full = false;
      for (int y2 = phase2Start; y2 <= lastStart; ++y2) {
        relcik(NS, cand, F1, L1, IQ, r2col, y2, L, minR2, r2three, r2four, sum, c1, c2, m);
        if (sum < 0.1f) continue;
        bool redundant = false;
        for (int h = sec.n; h >= 1; --h) {
          if (sec.sum[h] > 0.95f * sum && sec.sf[h] - t <= c1 && sec.sl[h] + t >= c2) {
            redundant = true;
            break;
          }
        }
        if (redundant) continue;
        if (sec.n == kMaxSections) {
          full = true;
          break;
        }
        sec.add(NS, c1, c2, sum, m);
      }
      if (!full) break;
    }
  }

  // Best score first; equal scores keep the order of finding.
  const int n = sec.n;
  std::vector<float> score(sec.score + 1, sec.score + 1 + n), sorted(static_cast<std::size_t>(n));
  std::vector<int> position(static_cast<std::size_t>(n));
  rendez(score.data(), sorted.data(), position.data(), n);
  for (int e = 1; e <= n; ++e) {
    const int from = position[static_cast<std::size_t>(e - 1)];
    sf(e) = sec.sf[from];
    sl(e) = sec.sl[from];
    for (int j = 1; j <= NS; ++j) memb(e, j) = sec.memb(from, j);
  }
  nsec = n;
}

}  // namespace homog
