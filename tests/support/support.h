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

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);
std::vector<std::string> splitLines(const std::string& text);

// Runs a built program (by name, from the build folder) in the current directory with the
// given standard input; returns its exit status and fills its standard output.
int runBuilt(const std::string& program, const std::string& input, std::string* output = nullptr);

// Writes the example significance table "attab.dat" into the current directory.
void writeExampleAttab();
// The example significance table as values (entry i for i degrees of freedom).
SignificanceTable exampleAttab();

}  // namespace homog::test
