// Covariances of many series at once and their reuse in the reference weights: the results
// equal those of kovar pair by pair and of weights computed without the shared covariances.
#include <gtest/gtest.h>

#include "core/core.h"
#include "support/synth.h"

namespace homog {
namespace {

TEST(Kovarm, EqualsKovarPairByPair) {
  test::SynthSetup setup;
  setup.ns = 9;
  setup.ny = 37;
  const auto net = test::makeSynthNetwork(setup);
  const int n = setup.ny * 12, m = setup.ns;
  std::vector<float> S(static_cast<std::size_t>(n * m));
  std::vector<std::vector<float>> series(static_cast<std::size_t>(m), std::vector<float>(static_cast<std::size_t>(n)));
  for (int k = 0; k < m; ++k)
    for (int i = 0; i < n; ++i) {
      const float v = net.truth(k + 1, i / 12 + 1, i % 12 + 1);
      S[static_cast<std::size_t>(i * m + k)] = v;
      series[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = v;
    }
  std::vector<float> C(static_cast<std::size_t>(m * m));
  kovarm(S.data(), n, m, C.data());
  for (int h = 0; h < m; ++h)
    for (int k = 0; k < m; ++k) {
      float c = 0.0f;
      kovar(series[static_cast<std::size_t>(h)].data(), series[static_cast<std::size_t>(k)].data(), n, c);
      EXPECT_EQ(C[static_cast<std::size_t>(h + k * m)], c) << h << " " << k;
    }
}

TEST(Refwe, SharedCovariancesGiveTheSameWeights) {
  test::SynthSetup setup;
  setup.ns = 10;
  setup.ny = 30;
  const auto net = test::makeSynthNetwork(setup);
  const int NS = setup.ns;
  Real3 X({Dim{1, NS}, Dim{1, setup.ny}, Dim{1, 14}});
  for (int s = 1; s <= NS; ++s)
    for (int y = 1; y <= setup.ny; ++y)
      for (int m = 1; m <= 12; ++m) X(s, y, m) = net.truth(s, y, m);
  Int1 NSEC({Dim{1, NS}});
  Int2 SF({Dim{1, NS}, Dim{1, kMaxSections}}), SL({Dim{1, NS}, Dim{1, kMaxSections}});
  Int3 MEM({Dim{1, NS}, Dim{1, kMaxSections}, Dim{1, NS}});
  Real2 R2({Dim{1, NS}, Dim{1, NS}});
  for (int s = 1; s <= NS; ++s) {
    NSEC(s) = 2;
    SF(s, 1) = 1;
    SL(s, 1) = 18;
    SF(s, 2) = 10;
    SL(s, 2) = 30;
    for (int j = 1; j <= NS; ++j) {
      MEM(s, 1, j) = j != s;
      MEM(s, 2, j) = j != s && j % 3 != 0;
      R2(s, j) = 0.5f;
    }
  }
  SectionCovariances cov;
  refcov(NS, NSEC, SF, SL, MEM, X, std::size_t{1} << 20, cov);
  for (int c = 1; c <= NS; ++c) {
    Int1 list({Dim{1, NS}});
    subnetwork(NS, c, list);
    Real3 direct({Dim{1, NS}, Dim{1, kMaxSections}, Dim{1, NS}});
    Real3 shared({Dim{1, NS}, Dim{1, kMaxSections}, Dim{1, NS}});
    refwe(NS - 1, list, NSEC, SF, SL, MEM, X, R2, direct);
    refwe(NS - 1, list, NSEC, SF, SL, MEM, X, R2, shared, &cov);
    for (std::size_t i = 0; i < direct.size(); ++i) ASSERT_EQ(direct.data()[i], shared.data()[i]) << c;
  }
  // A reference that the shared entry does not hold: the covariances are computed directly.
  {
    Int3 more = MEM;
    more(1, 2, 3) = 1;
    Int1 list({Dim{1, NS}});
    subnetwork(NS, 10, list);
    Real3 direct({Dim{1, NS}, Dim{1, kMaxSections}, Dim{1, NS}});
    Real3 shared({Dim{1, NS}, Dim{1, kMaxSections}, Dim{1, NS}});
    refwe(NS - 1, list, NSEC, SF, SL, more, X, R2, direct);
    refwe(NS - 1, list, NSEC, SF, SL, more, X, R2, shared, &cov);
    for (std::size_t i = 0; i < direct.size(); ++i) ASSERT_EQ(direct.data()[i], shared.data()[i]);
  }
  // A budget too small for any section leaves every weight to be computed directly.
  refcov(NS, NSEC, SF, SL, MEM, X, 16, cov);
  EXPECT_EQ(cov.find(1, 1), nullptr);
}

}  // namespace
}  // namespace homog
