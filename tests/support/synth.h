// The seeded generator of synthetic monthly station networks.
#pragma once

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"

namespace homog::test {

// Deterministic normal deviates (the standard library's distributions differ between
// implementations); uniform() on (0, 1).
class SynthNormal {
 public:
  explicit SynthNormal(unsigned seed) : gen_(seed) {}
  double uniform() { return (static_cast<double>(gen_()) + 0.5) / 4294967296.0; }
  double operator()() {
    if (have_) {
      have_ = false;
      return spare_;
    }
    const double u = uniform(), v = uniform();
    const double r = std::sqrt(-2.0 * std::log(u));
    spare_ = r * std::sin(6.283185307179586 * v);
    have_ = true;
    return r * std::cos(6.283185307179586 * v);
  }

 private:
  std::mt19937 gen_;
  bool have_ = false;
  double spare_ = 0.0;
};

// A break inserted after month `month` of network year `year`: every later month is shifted
// by annual + A12(m) * seasonal.
struct SynthBreak {
  int station = 1;
  int year = 1;
  int month = 12;
  float annual = 0.0f;
  float seasonal = 0.0f;
};
struct SynthOutlier {
  int station = 1;
  int year = 1;
  int month = 1;
  float size = 0.0f;
};
// A short-term inhomogeneity: `months` months from month `month` of network year `year` on
// are shifted by `size` (the months after the last year are not).
struct SynthShortTerm {
  int station = 1;
  int year = 1;
  int month = 1;
  int months = 1;
  float size = 0.0f;
};
struct SynthSetup {
  int ns = 10;
  int ny = 60;
  int firstYear = 1951;
  unsigned seed = 12345;
  float regionalSd = 1.0f;   // common monthly anomaly of the region
  float localSd = 0.3f;      // station noise
  std::vector<SynthBreak> breaks;
  std::vector<SynthOutlier> outliers;
  double missingRate = 0.0;  // probability of a missing month
  std::vector<std::pair<int, int>> lateStarts;  // station, first network year with data
  // Stations with a signal of their own instead of the regional one: no other station
  // correlates with them.
  std::vector<int> loners;
  std::vector<SynthShortTerm> shortTerms;  // applied after the breaks, before the outliers
};
struct SynthNetwork {
  SynthSetup setup;
  Real3 truth;     // (station, year, month) homogeneous values with climatology
  Real3 observed;  // with breaks, outliers and gaps (-999.9)
  std::vector<std::string> names;  // 1..ns
};

SynthNetwork makeSynthNetwork(const SynthSetup& setup);

// Root-mean-square of the differences diff(i, m) of a series from the truth over i = 1..n and
// the calendar months, after removing the mean difference of each calendar month (a
// homogenized series may differ from the truth by the seasonal shift of its latest segment).
// diff returns NaN for a month that does not count.
template <class F>
float centredRms(int n, F diff) {
  double sumsq = 0.0;
  int total = 0;
  for (int m = 1; m <= 12; ++m) {
    double sum = 0.0, sq = 0.0;
    int count = 0;
    for (int i = 1; i <= n; ++i) {
      const double d = diff(i, m);
      if (std::isnan(d)) continue;
      sum += d;
      sq += d * d;
      ++count;
    }
    if (count == 0) continue;
    sumsq += sq - sum * sum / count;
    total += count;
  }
  return static_cast<float>(std::sqrt(sumsq / total));
}
// Generator settings of a network of ns stations and ny years from firstYear, with the seed.
inline SynthSetup synthSetup(int ns, int ny, unsigned seed, int firstYear = 1951) {
  SynthSetup setup;
  setup.ns = ns;
  setup.ny = ny;
  setup.seed = seed;
  setup.firstYear = firstYear;
  return setup;
}
// Writes the monthly station files NETWKss.txt of the network into the current directory.
void writeMonthlyFiles(const SynthNetwork& net, const std::string& network,
                       const std::string& suffix = ".txt");

// ---- precipitation networks ----

// A multiplicative break after month `month` of network year `year`: every later month is
// multiplied by factor (only the months of the snowy season when snowyOnly).
struct SynthPrecipBreak {
  int station = 1;
  int year = 1;
  int month = 12;
  float factor = 1.0f;
  bool snowyOnly = false;
};
struct SynthPrecipOutlier {
  int station = 1;
  int year = 1;
  int month = 1;
  float factor = 1.0f;
};
struct SynthPrecipSetup {
  int ns = 10;
  int ny = 60;
  int firstYear = 1951;
  unsigned seed = 4242;
  float meanMm = 60.0f;        // mean monthly total of the network
  float seasonalAmp = 0.5f;    // relative seasonal cycle, wettest in July
  float regionalSd = 0.45f;    // regional log-scale anomaly
  float localSd = 0.2f;        // station log-scale noise
  double dryRate = 0.03;       // probability of a regional dry month (a few mm, half of the
                               //   stations 0 mm), three times higher in August
  int firstSnowy = 13;         // snowy season (months 1..12, may run over December;
  int lastSnowy = 14;          //   13 and 14: none): totals x 0.7 and more scatter
  std::vector<SynthPrecipBreak> breaks;
  std::vector<SynthPrecipOutlier> outliers;
  double missingRate = 0.0;    // probability of a missing month
  std::vector<std::pair<int, int>> lateStarts;  // station, first network year with data
};
struct SynthPrecipNetwork {
  SynthPrecipSetup setup;
  Real3 truth;     // (station, year, month) homogeneous totals in mm (0.1 mm)
  Real3 observed;  // with breaks, outliers and gaps (-999.9)
  std::vector<std::string> names;  // 1..ns, one word each
};
SynthPrecipNetwork makeSynthPrecipNetwork(const SynthPrecipSetup& setup);
// A precipitation network of ns stations and ny years with the snowy season November to
// March and no dry months, for the fixtures that place their own breaks.
inline SynthPrecipSetup snowySynthPrecipSetup(int ns, int ny, unsigned seed) {
  SynthPrecipSetup setup;
  setup.ns = ns;
  setup.ny = ny;
  setup.seed = seed;
  setup.dryRate = 0.0;
  setup.firstSnowy = 11;
  setup.lastSnowy = 3;
  return setup;
}
// Whether month m lies in the snowy season first..last of the generator.
bool synthSnowyMonth(const SynthPrecipSetup& setup, int m);
// Writes the monthly precipitation station files NETWKss.txt (NETWKss + suffix) into the
// current directory.
void writePrecipFiles(const SynthPrecipNetwork& net, const std::string& network, const std::string& suffix = ".txt");

// ---- daily networks ----

// A break from day `day` of month `month` of network year `year` on: that day and every
// later one is shifted by annual + AD(day of the year) * seasonal (AD the daily seasonal
// shape).
struct SynthDailyBreak {
  int station = 1;
  int year = 1;
  int month = 1;
  int day = 1;
  float annual = 0.0f;
  float seasonal = 0.0f;
};
struct SynthDailyOutlier {
  int station = 1;
  int year = 1;
  int month = 1;
  int day = 1;
  float size = 0.0f;
};
// A short-term daily inhomogeneity: `days` days from day `day` of month `month` of network
// year `year` on are shifted by `size` (the days after the last year are not).
struct SynthDailyShortTerm {
  int station = 1;
  int year = 1;
  int month = 1;
  int day = 1;
  int days = 1;
  float size = 0.0f;
};
struct SynthDailySetup {
  int ns = 6;
  int ny = 20;
  int firstYear = 1951;
  unsigned seed = 2024;
  float regionalSd = 2.0f;    // common daily anomaly of the region
  float localSd = 0.5f;       // station noise
  float persistence = 0.7f;   // lag-1 autocorrelation of both daily anomalies
  float amplitude = 10.0f;    // seasonal cycle: amplitude x AD / 0.5471 about the station mean
  std::vector<SynthDailyBreak> breaks;
  std::vector<SynthDailyOutlier> outliers;
  double missingDayRate = 0.0;    // probability of a missing day
  double missingMonthRate = 0.0;  // probability of a wholly missing month
  std::vector<std::pair<int, int>> lateStarts;  // station, first network year with data
  std::vector<SynthDailyShortTerm> shortTerms;  // applied after the breaks, before the outliers
};
struct SynthDailyNetwork {
  SynthDailySetup setup;
  Int2 ND;         // day-count table of the network years
  Real4 truth;     // (station, year, month, day) homogeneous values with climatology, 0.1 steps
  Real4 observed;  // with breaks, outliers and gaps (-999.9)
  std::vector<std::string> names;  // 1..ns
};
SynthDailyNetwork makeSynthDailyNetwork(const SynthDailySetup& setup);
// Generator settings of a daily network of ns stations and ny years from firstYear.
inline SynthDailySetup synthDailySetup(int ns, int ny, unsigned seed, int firstYear = 1951) {
  SynthDailySetup setup;
  setup.ns = ns;
  setup.ny = ny;
  setup.seed = seed;
  setup.firstYear = firstYear;
  return setup;
}
// Writes the daily station files NETWKssd.txt (NETWKss + suffix) of the network into the
// current directory: the quoted station name, then per year and month the year, the month
// and the days, valuesPerLine days to a line.
void writeDailyFiles(const SynthDailyNetwork& net, const std::string& network, int valuesPerLine = 31,
                     const std::string& suffix = "d.txt");
// The record lines of month m of network year y of station s as writeDailyFiles writes them.
std::string dailyRecord(const SynthDailyNetwork& net, int s, int y, int m, int valuesPerLine = 31);

// ---- daily precipitation networks ----

struct SynthPrecipDailySetup {
  int ns = 8;
  int ny = 30;
  int firstYear = 1961;
  unsigned seed = 777;
  float meanMm = 60.0f;        // mean monthly total of the network
  float seasonalAmp = 0.4f;    // relative seasonal cycle, wettest in July
  float wetProbability = 0.35f;  // share of wet days
  float regionalSd = 0.8f;     // log-scale sd of the regional daily intensity
  float monthlySd = 0.25f;     // log-scale sd of the regional monthly factor
  float localSd = 0.35f;       // log-scale sd of a station's daily amount
  float occurrenceCoupling = 0.85f;  // how closely a station's wet days follow the region's
  int firstSnowy = 13;         // snowy season (as in SynthPrecipSetup): amounts x 0.7
  int lastSnowy = 14;
  std::vector<SynthPrecipBreak> breaks;  // multiplicative, after month `month` of year `year`
  std::vector<SynthDailyOutlier> outliers;  // `size` mm added to the day
  double missingDayRate = 0.0;    // probability of a missing day
  double missingMonthRate = 0.0;  // probability of a wholly missing month
  std::vector<std::pair<int, int>> lateStarts;  // station, first network year with data
};
struct SynthPrecipDailyNetwork {
  SynthPrecipDailySetup setup;
  // The days: ND, truth (mm, 0.1 steps, dry days 0), observed (with breaks and gaps,
  // -999.9), names; days.setup holds ns, ny, firstYear and seed for writeDailyFiles.
  SynthDailyNetwork days;
  Real3 truthMonthly;  // (station, year, month) sums of the true days
};
SynthPrecipDailyNetwork makeSynthPrecipDailyNetwork(const SynthPrecipDailySetup& setup);
inline SynthPrecipDailySetup synthPrecipDailySetup(int ns, int ny, unsigned seed, int firstYear = 1961) {
  SynthPrecipDailySetup setup;
  setup.ns = ns;
  setup.ny = ny;
  setup.seed = seed;
  setup.firstYear = firstYear;
  return setup;
}

// Normal equations of a yearly network ANOVA (one effect per year 1..C, then one level per
// segment) on a random layout of ns stations over `years` years with 0 to 3 breaks each,
// with nrhs right-hand sides: A is n x n with the first index fastest, side r at b[r * n].
// The equations fix the unknowns up to one constant, as the ANOVA's do.
struct SynthAnovaSystem {
  int n = 0, C = 0, nrhs = 0;
  std::vector<float> A, b;
};
SynthAnovaSystem makeSynthAnovaSystem(int ns, int years, int nrhs, unsigned seed);

}  // namespace homog::test
