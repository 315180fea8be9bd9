// refcov: covariances of the monthly values of the references and the candidate of every
// section that refwe would solve by least squares (more than 5 references), computed once so
// that the weights of many sub-networks with the same values can share them. Entries are
// kept up to a memory budget; refwe computes the others itself.
//   NS        in   number of stations
//   NSEC      in   number of sections per station
//   SF, SL    in   first and last kept index of each section
//   MEM       in   MEM(s, e, j) = 1 when station j is a reference of section e of station s
//   X         in   kept-axis monthly values (slots 1..12)
//   budget    in   most bytes of covariances to keep
//   cov       out  one entry per station and section (empty where refwe computes its own)
//
// sectionCovariances: covariances (kovarm) of the monthly values of a list of stations over
// one section, kept years outer and months inner.
//   stations     in   the stations, in the order of the series
//   first, last  in   kept years of the section
//   X            in   kept-axis monthly values (slots 1..12)
//   C            out  m x m for m stations, C[h + k * m] the covariance of series h and k
#include "core/references/references.h"

namespace homog {

void refcov(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& X,
            std::size_t budget, SectionCovariances& cov) {
  cov.entries.assign(static_cast<std::size_t>(NS) * kMaxSections, SectionCovariance{});
  std::size_t used = 0;
  for (int s = 1; s <= NS; ++s) {
    for (int e = 1; e <= NSEC(s); ++e) {
      SectionCovariance& c = cov.at(s, e);
      for (int j = 1; j <= NS; ++j)
        if (MEM(s, e, j) == 1) c.members.push_back(j);
      const std::size_t v = c.members.size();
      const std::size_t bytes = (v + 1) * (v + 1) * sizeof(float);
      if (v <= 5 || used + bytes > budget) {
        c.members.clear();
        continue;
      }
      used += bytes;
      std::vector<int> series = c.members;
      series.push_back(s);
      sectionCovariances(series, SF(s, e), SL(s, e), X, c.C);
      c.present = true;
    }
  }
}

void sectionCovariances(const std::vector<int>& stations, int first, int last, const Real3& X,
                        std::vector<float>& C) {
  const int m = static_cast<int>(stations.size());
  const int n = (last - first + 1) * 12;
  std::vector<float> S(static_cast<std::size_t>(n) * static_cast<std::size_t>(m));
  std::size_t i = 0;
  for (int k = first; k <= last; ++k) {
    for (int mo = 1; mo <= 12; ++mo) {
      for (int j : stations) S[i++] = X(j, k, mo);
    }
  }
  C.resize(static_cast<std::size_t>(m) * static_cast<std::size_t>(m));  // kovarm writes all
  kovarm(S.data(), n, m, C.data());
}

}  // namespace homog
