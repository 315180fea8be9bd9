// Test support: temporary work folders, running built programs, and the seeded generator of
// synthetic station networks (noise, seasonal cycle, inserted breaks with known positions
// and sizes, outliers, gaps, late-starting stations).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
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
// Relative error of station s's series (network year, month) of precipitation totals: the
// centred RMS of ln(value / true value) over the months with a positive value and a true
// total (truth(s, year, month)) of at least 5 mm.
float relativeError(const Real2& series, const Real3& truth, int s, int ny);
// Month positions (network year x 12 + month) of the breaks of a precipitation list of
// breaks, by station (1..ns); records is the number of factors per break record, which the
// records are checked to hold.
std::vector<std::vector<int>> listedBreaks(const std::string& file, int ns, int firstYear, int records);
// Station, year and month of every outlier record of a precipitation list of breaks, in list
// order; the records are checked to hold 12 characters.
std::vector<std::array<int, 3>> listedOutliers(const std::string& file);
// Checks the outlier records of a precipitation list of breaks: every inserted outlier
// (station, year, month) is listed once, and every listed month is far wetter than the other
// stations' that month (more than 3 times their median) by total(station, network year,
// month), negative where missing: the filter flags no dry month.
void expectListedOutliers(const std::string& file, const std::vector<std::array<int, 3>>& inserted, int ns,
                          int firstYear, const std::function<float(int, int, int)>& total);
// Number of the inserted breaks with a listed break of their station (month positions as
// listedBreaks gives them) within 12 months of their position.
int breaksWithinAYear(const std::vector<std::vector<int>>& found, const std::vector<SynthPrecipBreak>& breaks);

// Runs a built program (by name, from the build folder) in the current directory with the
// given standard input and command-line arguments (words without blanks or quotes); returns
// its exit status and fills its standard output. The streams stay in ".stdout" and ".stderr".
int runBuilt(const std::string& program, const std::string& input, std::string* output = nullptr,
             const std::vector<std::string>& args = {});

// The SHA-256 digest of bytes as 64 lower-case hexadecimal digits, as sha256sum prints it.
std::string sha256Hex(std::string_view bytes);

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

// The largest number of stations 1..ns that have an entry of their break list (count cnt,
// kept years by and months bm of entries 1..cnt) within w months of one month position o,
// over o = lo..hi: how crowded simultaneous breaks are after a thinning.
int mostStationsBreakingNear(int ns, const Int1& cnt, const Int2& by, const Int2& bm, int w, int lo, int hi);

// ---- end-to-end runs of the monthly temperature programs ----

// Ten stations, 1941-2000, with breaks of 1.5, -1.3 and 1.2 C (the last with a seasonal
// shift of 1.0), an outlier, scattered gaps and a late starter.
SynthSetup brokenMonthlyNetwork();
// Five stations, 1901-1960: stations 1 and 2 observe the first half, 3 to 5 the second, so
// never 4 stations at once and no coherent period.
SynthNetwork incoherentMonthlyNetwork();
// Four stations, 1951-1970, each without September to December: no network year has more
// than 2 stations with more than 8 present months, so no kept year.
SynthNetwork keptYearlessMonthlyNetwork();
// Writes the network's station files and the example significance table into the current
// directory, then runs the built program with the dialogue; returns its exit status.
int runMonthlyProgram(const std::string& program, const SynthNetwork& net, const std::string& name,
                      const std::string& dialogue);
// Dialogue answers for a network: outlier filtering, every output item.
std::string everyOutputDialogue(const SynthSetup& setup, const std::string& name);
// Observed values of station s: (year index, month).
Real2 observedSeries(const SynthNetwork& net, int s);
// "Control message.txt" of a run that found no coherent period.
inline const std::string kNoCoherenceNotice =
    "\n  There is no enough spatial-temporal coherence,\n  therefore homogenisation has not been done.\n";

// ---- result files of the monthly temperature programs ----

// A break record of a list of breaks: the station of the header above it, the printed year
// and month, and its sizes (two in TALVEN3a's list, one in TALVEN3ta's).
struct ListedBreak {
  int station = 0;
  int year = 0;
  int month = 0;
  std::vector<float> sizes;
};
// The break records of a list of breaks (headers and outlier records are skipped).
std::vector<ListedBreak> readListOfBreaks(const std::string& file);
// The listed break of station b.station nearest to the inserted break b, if within 12
// months of it; nullptr otherwise.
const ListedBreak* listedNear(const std::vector<ListedBreak>& listed, const SynthSetup& setup, const SynthBreak& b);
// Checks that every result file of station 1 (s, t, h, j, m, b, f) starts with its name and
// that the spatial-correlation file exists.
void expectEveryResultFile(const SynthNetwork& net, const std::string& network);
// Error of station s's homogenized series without gap filling (the s file of the network)
// over the error of its observed series, both against the truth (resultSeriesError).
float homogenizedErrorRatio(const SynthNetwork& net, const std::string& network, int s);
// Error of a result series of station s against the truth, over the months observed in the
// network and present in the series, centred per calendar month (centredRms).
float resultSeriesError(const Real2& series, const SynthNetwork& net, int s);

}  // namespace homog::test
