// makeSynthDailyNetwork, writeDailyFiles: the daily series of the seeded generator (regional
// and station anomalies with day-to-day persistence, a seasonal cycle of the daily seasonal
// shape, breaks at a day, short-term shifts over a span of days, outliers, missing days and
// months, late-starting stations) and the writer of their daily station files.
#include <cstdio>
#include <fstream>

#include "support/synth.h"

namespace homog::test {

// Draws one regional anomaly per calendar day, then adds to it each station's seasonal cycle and
// its own persistent noise, rounded to tenths. The observed copy takes breaks, short shifts and
// outliers before gaps and late starts overwrite days, so missing marks stay exact. One stream
// serves all draws, so their order fixes the network a seed gives. The loops and the text records
// run to each month's length in net.ND.
SynthDailyNetwork makeSynthDailyNetwork(const SynthDailySetup& setup) {
  SynthDailyNetwork net;
  net.setup = setup;
  const int ns = setup.ns, ny = setup.ny;
  const Dim S{1, ns}, Y{1, ny}, M{1, 12}, D{1, 31};
  net.ND = makeDayCounts(ny, setup.firstYear - 1);
  net.truth = Real4({S, Y, M, D});
  net.observed = Real4({S, Y, M, D});
  const Real1 AD = makeDailyShape(makeSeasonalTables().A12);
  SynthNormal rnd(setup.seed);
  const double phi = setup.persistence, innov = std::sqrt(1.0 - phi * phi);

  std::vector<double> regional;
  double prev = 0.0;
  for (int y = 1; y <= ny; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= net.ND(y, m); ++d) {
        prev = phi * prev + innov * rnd();
        // Days are stored in calendar order without gaps; the index i of each station must walk
        // the same loops to stay on the same day.
        regional.push_back(setup.regionalSd * prev);
      }
    }
  }
  net.names.assign(static_cast<std::size_t>(ns) + 1, "");
  for (int s = 1; s <= ns; ++s) {
    char name[64];
    std::snprintf(name, sizeof name, "Daily station %02d", s);
    net.names[static_cast<std::size_t>(s)] = name;
    const double base = 8.0 + 0.5 * rnd();
    const double amp = setup.amplitude * (1.0 + 0.03 * rnd()) / 0.5471;
    // The noise restarts from 0 for each station, so its first days vary less: with persistence
    // 0.8 the first has 0.6 of localSd.
    double local = 0.0;
    std::size_t i = 0;
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= net.ND(y, m); ++d) {
          local = phi * local + innov * rnd();
          const double v = base + amp * AD(dayOfYear(m, d)) + regional[i++] + setup.localSd * local;
          net.truth(s, y, m, d) = static_cast<float>(std::round(v * 10.0) / 10.0);
          net.observed(s, y, m, d) = net.truth(s, y, m, d);
        }
      }
    }
  }
  auto forDays = [&](int s, auto f) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= net.ND(y, m); ++d) f(y, m, d, net.observed(s, y, m, d));
      }
    }
  };
  for (const SynthDailyBreak& b : setup.breaks) {
    forDays(b.station, [&](int y, int m, int d, float& v) {
      // A factor of 32 leaves room for 31 days, so dates compare in order: 31 January of year 1
      // gives 447, 1 February 449. The break day itself is already shifted.
      const long at = (static_cast<long>(y) * 12 + m) * 32 + d, from = (static_cast<long>(b.year) * 12 + b.month) * 32 + b.day;
      if (at >= from) v += b.annual + AD(dayOfYear(m, d)) * b.seasonal;
    });
  }
  for (const SynthDailyShortTerm& t : setup.shortTerms) {
    int left = 0;  // days still to shift once the first one is met
    forDays(t.station, [&](int y, int m, int d, float& v) {
      // The count runs on across month ends: 3 days from 30 January end on 1 February. A start
      // date that the calendar lacks shifts nothing.
      if (y == t.year && m == t.month && d == t.day) left = t.days;
      if (left > 0) {
        v += t.size;
        --left;
      }
    });
  }
  for (const SynthDailyOutlier& o : setup.outliers) net.observed(o.station, o.year, o.month, o.day) += o.size;
  for (int s = 1; s <= ns; ++s) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const bool month = setup.missingMonthRate > 0.0 && rnd.uniform() < setup.missingMonthRate;
        for (int d = 1; d <= net.ND(y, m); ++d) {
          // The day is drawn even in a month already lost, so the number of draws does not depend
          // on which months are.
          const bool day = setup.missingDayRate > 0.0 && rnd.uniform() < setup.missingDayRate;
          if (month || day) net.observed(s, y, m, d) = kMissing;
        }
      }
    }
  }
  for (const auto& [s, first] : setup.lateStarts) {
    forDays(s, [&](int y, int, int, float& v) {
      if (y < first) v = kMissing;
    });
  }
  return net;
}

std::string dailyRecord(const SynthDailyNetwork& net, int s, int y, int m, int valuesPerLine) {
  std::string line = formatI(net.setup.firstYear + y - 1, 4) + formatI(m, 3);
  for (int d = 1; d <= net.ND(y, m); ++d) {
    line += formatF(net.observed(s, y, m, d), 7, 1);
    // No line break follows the last day: at 10 per line, 30 days give three lines and 31 a fourth
    // with one value. valuesPerLine must not be 0.
    if (d % valuesPerLine == 0 && d < net.ND(y, m)) line += '\n';
  }
  return line;
}

void writeDailyFiles(const SynthDailyNetwork& net, const std::string& network, int valuesPerLine,
                     const std::string& suffix) {
  for (int s = 1; s <= net.setup.ns; ++s) {
    std::ofstream f(stationFileName(network, s, suffix));
    f << '\'' << net.names[static_cast<std::size_t>(s)] << "'\n";
    for (int y = 1; y <= net.setup.ny; ++y) {
      for (int m = 1; m <= 12; ++m) f << dailyRecord(net, s, y, m, valuesPerLine) << '\n';
    }
  }
}

}  // namespace homog::test
