// Test support: temporary work folders, running built programs, and the seeded generator of
// synthetic station networks (noise, seasonal cycle, inserted breaks with known positions
// and sizes, outliers, gaps, late-starting stations).
#pragma once

#include <string>
#include <vector>

#include "core/core.h"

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

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);
std::vector<std::string> splitLines(const std::string& text);

// Runs a built program (by name, from the build folder) in the current directory with the
// given standard input; returns its exit status and fills its standard output.
int runBuilt(const std::string& program, const std::string& input, std::string* output = nullptr);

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
struct SynthSpec {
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
};
struct SynthNetwork {
  SynthSpec spec;
  Real3 truth;     // (station, year, month) homogeneous values with climatology
  Real3 observed;  // with breaks, outliers and gaps (-999.9)
  std::vector<std::string> names;  // 1..ns
};

SynthNetwork makeSynthNetwork(const SynthSpec& spec);
// Writes the monthly station files NETWKss.txt of the network into the current directory.
void writeMonthlyFiles(const SynthNetwork& net, const std::string& network);
// Writes the example significance table "attab.dat" into the current directory.
void writeExampleAttab();
// The example significance table as values (entry i for i degrees of freedom).
SignificanceTable exampleAttab();

}  // namespace homog::test
