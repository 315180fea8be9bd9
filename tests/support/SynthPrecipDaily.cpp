// makeSynthPrecipDailyNetwork: daily precipitation networks of the seeded generator: wet and
// dry days that follow a common regional occurrence field, skewed (log-normal) amounts of a
// common regional intensity with station noise, a regional monthly factor, a seasonal cycle,
// a snowy season, multiplicative breaks, outlying days, missing days and months and late
// starters. The station files are written by writeDailyFiles.
#include <cmath>
#include <cstdio>

#include "support/synth.h"

namespace homog::test {

SynthPrecipDailyNetwork makeSynthPrecipDailyNetwork(const SynthPrecipDailySetup& setup) {
  SynthPrecipDailyNetwork net;
  net.setup = setup;
  const int ns = setup.ns, ny = setup.ny;
  const Dim S{1, ns}, Y{1, ny}, M{1, 12}, D{1, 31};
  SynthDailyNetwork& dn = net.days;
  dn.setup = synthDailySetup(ns, ny, setup.seed, setup.firstYear);
  dn.ND = makeDayCounts(ny, setup.firstYear - 1);
  dn.truth = Real4({S, Y, M, D});
  dn.observed = Real4({S, Y, M, D});
  net.truthMonthly = Real3({S, Y, M});
  SynthNormal rnd(setup.seed);

  // Regional fields: occurrence and intensity per day, a factor per month.
  std::vector<double> occurrence, intensity, monthly(static_cast<std::size_t>(ny) * 12);
  for (auto& f : monthly) f = std::exp(setup.monthlySd * rnd());
  for (int y = 1; y <= ny; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= dn.ND(y, m); ++d) {
        occurrence.push_back(rnd());
        intensity.push_back(std::exp(setup.regionalSd * rnd()));
      }
    }
  }
  // A day is wet when its occurrence deviate exceeds the quantile of the wet share.
  double lo = -6.0, hi = 6.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (0.5 * std::erfc(mid / std::sqrt(2.0)) > setup.wetProbability ? lo : hi) = mid;
  }
  const double threshold = 0.5 * (lo + hi);
  const double c = setup.occurrenceCoupling, cLocal = std::sqrt(1.0 - c * c);
  const double meanIntensity = std::exp(0.5 * setup.regionalSd * setup.regionalSd) *
                               std::exp(0.5 * setup.localSd * setup.localSd) *
                               std::exp(0.5 * setup.monthlySd * setup.monthlySd);

  SynthPrecipSetup season;
  season.firstSnowy = setup.firstSnowy;
  season.lastSnowy = setup.lastSnowy;
  dn.names.assign(static_cast<std::size_t>(ns) + 1, "");
  for (int s = 1; s <= ns; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "Rain_%02d", s);
    dn.names[static_cast<std::size_t>(s)] = name;
    const double level = setup.meanMm * std::exp(0.2 * rnd());
    std::size_t i = 0;
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const bool snowy = synthSnowyMonth(season, m);
        const double cycle = 1.0 + setup.seasonalAmp * std::cos(6.283185307179586 * (m - 7) / 12.0);
        const double perWetDay = level * cycle * (snowy ? 0.7 : 1.0) /
                                 (dn.ND(y, m) * setup.wetProbability * meanIntensity);
        float total = 0.0f;
        for (int d = 1; d <= dn.ND(y, m); ++d, ++i) {
          const bool wet = c * occurrence[i] + cLocal * rnd() > threshold;
          const double local = std::exp(setup.localSd * rnd());
          double v = 0.0;
          if (wet) v = perWetDay * intensity[i] * local * monthly[static_cast<std::size_t>((y - 1) * 12 + m - 1)];
          dn.truth(s, y, m, d) = static_cast<float>(std::round(v * 10.0) / 10.0);
          dn.observed(s, y, m, d) = dn.truth(s, y, m, d);
          total += dn.truth(s, y, m, d);
        }
        net.truthMonthly(s, y, m) = total;
      }
    }
  }
  for (const SynthPrecipBreak& b : setup.breaks) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        if (y < b.year || (y == b.year && m <= b.month)) continue;
        for (int d = 1; d <= dn.ND(y, m); ++d) {
          float& v = dn.observed(b.station, y, m, d);
          v = std::round(v * b.factor * 10.0f) / 10.0f;
        }
      }
    }
  }
  for (const SynthDailyOutlier& o : setup.outliers) dn.observed(o.station, o.year, o.month, o.day) += o.size;
  for (int s = 1; s <= ns; ++s) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const bool month = setup.missingMonthRate > 0.0 && rnd.uniform() < setup.missingMonthRate;
        for (int d = 1; d <= dn.ND(y, m); ++d) {
          const bool day = setup.missingDayRate > 0.0 && rnd.uniform() < setup.missingDayRate;
          if (month || day) dn.observed(s, y, m, d) = kMissing;
        }
      }
    }
  }
  for (const auto& [s, first] : setup.lateStarts) {
    for (int y = 1; y < first && y <= ny; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= dn.ND(y, m); ++d) dn.observed(s, y, m, d) = kMissing;
  }
  return net;
}

}  // namespace homog::test
