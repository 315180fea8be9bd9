// The segment cost table equals its definition entry by entry: for each segment j..i the sum
// of the values in index order, the mean rounded to float, then the squared deviations summed
// in index order.
#include <gtest/gtest.h>

#include <random>

#include "core/core.h"

namespace homog {
namespace {

float segmentCost(const Real1& x, int j, int i) {
  float sum = 0.0f;
  for (int t = j; t <= i; ++t) sum = sum + x(t);
  const float mean = sum / static_cast<float>(i - j + 1);
  float ss = 0.0f;
  for (int t = j; t <= i; ++t) {
    const float d = x(t) - mean;
    ss = ss + d * d;
  }
  return ss;
}

TEST(Hawkd, EqualsTheDefinitionBitForBit) {
  std::mt19937 gen(11);
  for (int trial = 0; trial < 60; ++trial) {
    const int n = 1 + static_cast<int>(gen() % 200);
    const int lmin = 1 + static_cast<int>(gen() % 5);
    Real1 x({Dim{1, n}});
    for (int t = 1; t <= n; ++t) x(t) = static_cast<float>(gen() % 20001) / 1000.0f - 10.0f + (t > n / 2 ? 1.7f : 0.0f);
    Real2 table({Dim{1, n}, Dim{1, n}}, -1.0f);
    hawkd(x, n, lmin, table);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= i; ++j) {
        const float want = (i >= lmin && j <= i - lmin + 1) ? segmentCost(x, j, i) : -1.0f;
        ASSERT_EQ(table(j, i), want) << "n " << n << " lmin " << lmin << " entry " << j << "," << i;
      }
    }
  }
}

}  // namespace
}  // namespace homog
