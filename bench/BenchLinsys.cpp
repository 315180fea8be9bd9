// Speed of the dense linear solver on well-conditioned (diagonally dominant) systems of the
// sizes that the network ANOVA produces.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/core.h"

namespace {

void BM_Linsys(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::size_t nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::vector<float> A0(nn), b0(n);
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (auto& v : A0) v = u(rng);
  for (int i = 0; i < n; ++i) A0[static_cast<std::size_t>(i) * (n + 1)] += static_cast<float>(n);
  for (auto& v : b0) v = u(rng);

  std::vector<float> A(nn), b(n), sol(n);
  for (auto _ : state) {
    state.PauseTiming();
    A = A0;
    b = b0;
    state.ResumeTiming();
    homog::linsys(sol.data(), A.data(), b.data(), n);
    benchmark::DoNotOptimize(sol.data());
    benchmark::ClobberMemory();
  }
  state.counters["n"] = n;
}

BENCHMARK(BM_Linsys)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
