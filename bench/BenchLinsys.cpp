// Speed of the linear solver: dense, well-conditioned (diagonally dominant) systems of the
// sizes of the reference weights (about 80 unknowns) and of the network ANOVA, and the
// normal equations of a full-size yearly ANOVA (98 stations of a leave-one-out sub-network,
// 200 years, about 440 unknowns, one in five entries non-zero) with one right-hand side or
// the 12 of the calendar months.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/core.h"
#include "support/synth.h"

namespace {

// Solves copies of A0 and b0 (nrhs sides) in every iteration; the copies are not timed.
void solveCopies(benchmark::State& state, const std::vector<float>& A0,
                 const std::vector<float>& b0, int n, int nrhs) {
  std::vector<float> A(A0.size()), b(b0.size()), sol(b0.size());
  for (auto _ : state) {
    state.PauseTiming();
    A = A0;
    b = b0;
    state.ResumeTiming();
    homog::linsys(sol.data(), A.data(), b.data(), n, nrhs);
    benchmark::DoNotOptimize(sol.data());
    benchmark::ClobberMemory();
  }
  state.counters["n"] = n;
}

void BM_Linsys(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::size_t nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::vector<float> A0(nn), b0(n);
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (auto& v : A0) v = u(rng);
  for (int i = 0; i < n; ++i) A0[static_cast<std::size_t>(i) * (n + 1)] += static_cast<float>(n);
  for (auto& v : b0) v = u(rng);
  solveCopies(state, A0, b0, n, 1);
}

BENCHMARK(BM_Linsys)->Arg(80)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Arguments: number of right-hand sides.
void BM_LinsysAnova(benchmark::State& state) {
  const int nrhs = static_cast<int>(state.range(0));
  const homog::test::SynthAnovaSystem sys = homog::test::makeSynthAnovaSystem(98, 200, nrhs, 7);
  solveCopies(state, sys.A, sys.b, sys.n, nrhs);
}

BENCHMARK(BM_LinsysAnova)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
