// Speed of the routines the pre-homogenization spends its time in, at the shapes of a
// full-size network (99 stations, 200 kept years): the difference series of one sub-network
// row (relatj), the segment cost table (hawkd), the dynamic programming on it
// (optimalSegmentation) and the joint and single-series searches with their criteria
// (mestdup, mestremt).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/core.h"

namespace homog {
namespace {

constexpr int kStations = 99;
constexpr int kYears = 200;

Real1 noisySeries(int n, unsigned seed) {
  std::mt19937 gen(seed);
  std::normal_distribution<float> noise(0.0f, 0.5f);
  Real1 x({Dim{1, n}});
  for (int t = 1; t <= n; ++t) x(t) = noise(gen) + (t > n / 2 ? 0.8f : 0.0f);
  return x;
}

// One row of the sub-network that leaves out the last station: `refs` references per
// section, sections splitting the 200 kept years evenly, components first..14 (1: all, as
// the network-wide forms; 13: the annual and seasonal components of the pre-homogenization).
void BM_Relatj(benchmark::State& state) {
  const int refs = static_cast<int>(state.range(0));
  const int sections = static_cast<int>(state.range(1));
  const int first = static_cast<int>(state.range(2));
  const int nlist = kStations - 1;
  const Dim S{1, kStations}, E{1, sections}, Y{1, kYears}, C{1, 14};
  std::mt19937 gen(3);
  std::uniform_real_distribution<float> u(-2.0f, 2.0f);
  Real3 X({S, Y, C});
  for (std::size_t i = 0; i < X.size(); ++i) X.data()[i] = u(gen);
  Int1 list({Dim{1, kStations}});
  for (int l = 1; l <= nlist; ++l) list(l) = l;
  Int1 nsec({Dim{1, nlist}});
  Int2 sf({Dim{1, nlist}, E}), sl({Dim{1, nlist}, E});
  Int3 MEM({S, E, S}, 0);
  Real3 W({S, E, S}, 0.0f);
  const int row = 1, st = 1;
  nsec(row) = sections;
  for (int e = 1; e <= sections; ++e) {
    sf(row, e) = (e - 1) * kYears / sections + 1;
    sl(row, e) = e * kYears / sections;
    for (int r = 0; r < refs; ++r) {
      const int j = 2 + (r * 7 + e * 3) % (nlist - 1);
      MEM(st, e, j) = 1;
      W(st, e, j) = 1.0f / static_cast<float>(refs);
    }
  }
  Real4 D({Dim{1, nlist}, E, Y, C});
  for (auto _ : state) {
    relatj(nlist, row, st, list, X, X, nsec, sf, sl, MEM, W, D, 14, first);
    benchmark::DoNotOptimize(D.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Relatj)
    ->Args({10, 1, 1})
    ->Args({97, 1, 1})
    ->Args({97, 4, 1})
    ->Args({10, 1, 13})
    ->Args({97, 4, 13})
    ->Unit(benchmark::kMicrosecond);

void BM_Hawkd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Real1 x = noisySeries(n, 5);
  Real2 table({Dim{1, n}, Dim{1, n}});
  for (auto _ : state) {
    hawkd(x, n, 3, table);
    benchmark::DoNotOptimize(table.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Hawkd)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

// Every segment count up to n / 3 is tried, as in the joint segmentation of two series; the
// criterion takes the segmentation of each count.
void BM_OptimalSegmentation(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Real1 x = noisySeries(n, 7);
  Real2 cost({Dim{1, n}, Dim{1, n}});
  hawkd(x, n, 3, cost);
  int nbrk = 0;
  Int1 ends;
  for (auto _ : state) {
    optimalSegmentation(cost, n, 3, n / 3, criterionOf([&](int k, const Int1&) { return -static_cast<float>(k); }),
                        nbrk, ends);
    benchmark::DoNotOptimize(nbrk);
    benchmark::DoNotOptimize(ends.data());
  }
}
BENCHMARK(BM_OptimalSegmentation)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

// The joint search of the two-component detection: two cost tables, up to n / 3 segments,
// msrgp1 on the cut of every count.
void BM_Mestdup(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Real1 x = noisySeries(n, 11), y = noisySeries(n, 13);
  int nbrk = 0;
  Int1 pos({Dim{1, 70}});
  Real1 dx({Dim{1, 70}}), dy({Dim{1, 70}});
  for (auto _ : state) {
    mestdup(x, y, n, nbrk, pos, dx, dy, 1.4f);
    benchmark::DoNotOptimize(nbrk);
    benchmark::DoNotOptimize(pos.data());
  }
}
BENCHMARK(BM_Mestdup)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

// The single-series search of the one-component detection (minimum segment parameter 6):
// up to n / 2 segments, msrgp on the cut of every count.
void BM_Mestremt(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Real1 x = noisySeries(n, 17);
  int nbrk = 0;
  Int1 pos({Dim{1, 70}});
  Real1 shift({Dim{1, 70}});
  for (auto _ : state) {
    mestremt(x, n, nbrk, pos, shift, 1.4f, 6);
    benchmark::DoNotOptimize(nbrk);
    benchmark::DoNotOptimize(pos.data());
  }
}
BENCHMARK(BM_Mestremt)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace homog
