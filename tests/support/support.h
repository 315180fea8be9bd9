// Test support: temporary work folders, running built programs, and the seeded generator of
// synthetic station networks (noise, seasonal cycle, inserted breaks with known positions
// and sizes, outliers, gaps, late-starting stations).
#pragma once

#include <string>
#include <vector>

#include "core/core.h"
#include "support/synth.h"

namespace homog::test {

// Creates a fresh folder and makes it the current directory; restores and removes it after.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// The source and build folders (HOMOG_SOURCE_DIR / HOMOG_BIN_DIR override the configured ones).
std::string sourceDir();
std::string binaryDir();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);
std::vector<std::string> splitLines(const std::string& text);
// The 12 values of network years 1..ny of a series result file (name record, then one record
// per year: the year and 12 values), as (year index, month); a wrong number of records fails
// the calling test.
Real2 readSeriesFile(const std::string& file, int ny);

// Runs a built program (by name, from the build folder) in the current directory with the
// given standard input; returns its exit status and fills its standard output.
int runBuilt(const std::string& program, const std::string& input, std::string* output = nullptr);

// Writes the example significance table "attab.dat" into the current directory.
void writeExampleAttab();
// The example significance table as values (entry i for i degrees of freedom).
SignificanceTable exampleAttab();

// Kept years of a synthetic network as the reader counts them (network years in which more
// than 2 stations have more than 8 months above -98): K, the map KY (0..ny, KY(0) = 0), and
// per station (1..ns) the first and last kept index in which it has more than 8 such months
// (first 1, last 0 for a station without any). No trimming: a quick station span for
// fixtures of the coherence and list routines.
void syntheticKeptSpans(const SynthNetwork& net, int& K, Int1& KY, Int1& first, Int1& last);
// Sets every month of network years y1..y2 of station s to missing (-999.9): an early end
// or an interruption of a synthetic station.
void blankYears(SynthNetwork& net, int s, int y1, int y2);

}  // namespace homog::test
