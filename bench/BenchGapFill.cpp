// Speed of the common-day walk of the daily gap fillings at the shapes of a full-size network
// (99 stations, 200 years of days in the run arrays of 100 stations): the first window step
// of one station-year (its year and the next) for all ranked neighbours at once, the same
// step walked neighbour by neighbour, and the whole tier building of a station-year.
// Station-years are taken in the order of the gap fillings (station by station, year by year),
// so that each step meets the daily arrays as a run does.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "core/core.h"

namespace homog {
namespace {

constexpr int kStations = 99;
constexpr int kYears = 200;

// Daily anomalies and flags of a full-size network: about 2% of the days missing and one
// month in 50 wholly missing, so that months end early in some lanes.
struct DailyNetwork {
  DailyNetwork()
      : ND(makeDayCounts(kYears, 1800)),
        V({Dim{1, kMaxStations}, Dim{1, kMaxYears}, Dim{1, 12}, Dim{1, 31}}),
        F({Dim{1, kMaxStations}, Dim{1, kMaxYears}, Dim{1, 12}, Dim{1, 31}}, 2) {
    std::mt19937 gen(11);
    std::normal_distribution<float> noise(0.0f, 2.0f);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int y = 1; y <= kYears; ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int s = 1; s <= kStations; ++s) {
          const bool gone = u(gen) < 0.02f;
          for (int d = 1; d <= ND(y, m); ++d) {
            V(s, y, m, d) = noise(gen);
            if (gone || u(gen) < 0.02f) F(s, y, m, d) = 9;
          }
        }
      }
    }
    nbrs.resize(kStations);
    std::iota(nbrs.begin(), nbrs.end(), 1);
  }
  // The first window step of candidate s in year y: year y, then y + 1, for the neighbours nb.
  void firstStep(std::span<const int> nb, int s, int y, std::vector<GapCommon>& acc) const {
    auto all = [](int) { return true; };
    commonDays(acc, nb, all, s, V, y, F, y, ND, y, 2, GapCommonForm::Difference);
    if (y < kYears) commonDays(acc, nb, all, s, V, y + 1, F, y + 1, ND, y + 1, 2, GapCommonForm::Difference);
  }
  // The next station-year: year by year, station by station.
  void next(int& s, int& y) const {
    if (++y > kYears) {
      y = 1;
      if (++s > kStations) s = 1;
    }
  }

  Int2 ND;
  Real4 V;
  Flag4 F;
  std::vector<int> nbrs;
};

const DailyNetwork& network() {
  static const DailyNetwork net;
  return net;
}

// The first step of every neighbour: all walked together, the days once (alone:0), or each
// walked alone, as a fill walks a neighbour past the first step (alone:1).
void BM_FirstStep(benchmark::State& state) {
  const DailyNetwork& net = network();
  const bool alone = state.range(0) != 0;
  std::vector<GapCommon> acc(kMaxStations + 1);
  int s = 1, y = 1;
  for (auto _ : state) {
    std::fill(acc.begin(), acc.end(), GapCommon{});
    if (alone) {
      for (const int& n : net.nbrs) net.firstStep(std::span<const int>(&n, 1), s, y, acc);
    } else {
      net.firstStep(net.nbrs, s, y, acc);
    }
    benchmark::DoNotOptimize(acc.data());
    net.next(s, y);
  }
  state.SetItemsProcessed(state.iterations() * kStations);
}
BENCHMARK(BM_FirstStep)->ArgName("alone")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The tiers of one station-year with the windows of the first daily filling (6, 13, 200 on
// network years): every neighbour ranked, almost all admitted after the first step.
void BM_DailyTiers(benchmark::State& state) {
  const DailyNetwork& net = network();
  const Dim S{1, kStations};
  Int2 IDX({S, S});
  Real2 R2s({S, S});
  for (int c = 1; c <= kStations; ++c) {
    for (int r = 1; r <= kStations; ++r) {
      IDX(c, r) = (c + r - 2) % kStations + 1;
      R2s(c, r) = 1.0f - 0.005f * static_cast<float>(r);
    }
  }
  const std::vector<GapWindow> windows = {{6, 1.0f}, {13, 0.9f}, {200, 0.7f}};
  int s = 1, y = 1;
  const GapStep step = [&](std::span<const int> nb, int R, int v, std::vector<GapCommon>& acc) {
    auto all = [](int) { return true; };
    auto add = [&](int z) {
      if (z >= 1 && z <= kYears) commonDays(acc, nb, all, s, net.V, z, net.F, z, net.ND, z, 2, GapCommonForm::Difference);
    };
    add(y - v + 1);
    if (v < R) add(y + v);
  };
  GapTiers tiers;
  for (auto _ : state) {
    gapTiers(s, kStations, IDX, R2s, windows, GapAdmission{199, 50}, step, tiers);
    benchmark::DoNotOptimize(tiers.tier[1].data());
    net.next(s, y);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DailyTiers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace homog
