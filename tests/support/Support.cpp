// Test support: temporary folders, program runs and the synthetic-network generator.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/support.h"
#include "support/synthdiff.h"

namespace homog::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  previous_ = fs::current_path().string();
  std::string tmpl = (fs::temp_directory_path() / "homog-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

std::string sourceDir() {
  const char* env = std::getenv("HOMOG_SOURCE_DIR");
  return env ? env : HOMOG_DEFAULT_SOURCE_DIR;
}

std::string binaryDir() {
  const char* env = std::getenv("HOMOG_BIN_DIR");
  return env ? env : HOMOG_DEFAULT_BIN_DIR;
}

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

bool fileExists(const std::string& path) { return fs::exists(path); }

Real2 readSeriesFile(const std::string& file, int ny) {
  Real2 v = Real2::ones(ny, 12);
  const auto lines = splitLines(readFile(file));
  EXPECT_EQ(static_cast<int>(lines.size()), ny + 1) << file;
  for (int y = 1; y <= ny && y < static_cast<int>(lines.size()); ++y) {
    std::istringstream in(lines[static_cast<std::size_t>(y)]);
    int year = 0;
    in >> year;
    for (int m = 1; m <= 12; ++m) in >> v(y, m);
  }
  return v;
}

float relativeError(const Real2& series, const Real3& truth, int s, int ny) {
  return centredRms(ny, [&](int y, int m) {
    if (series(y, m) <= 0.0f || truth(s, y, m) < 5.0f) return std::nan("");
    return std::log(static_cast<double>(series(y, m)) / truth(s, y, m));
  });
}

namespace {
// Calls record(station, year, month, in, outlier, line) for every break record (outlier
// false) and outlier record (true) of a precipitation list of breaks, `in` holding the rest
// of the line.
template <class F>
void walkPrecipList(const std::string& file, F record) {
  int station = 0, left = 0;
  for (const std::string& line : test::splitLines(test::readFile(file))) {
    if (line.empty()) continue;
    std::istringstream in(line);
    int a = 0, year = 0, month = 0;
    in >> a >> year;
    if (in.peek() == '-') {
      station = a;
      int b1 = 0, count = 0;
      char dash = 0;
      in >> dash >> year >> b1 >> dash >> year >> count;
      left = count;
      continue;
    }
    in >> month;
    record(station, year, month, in, left-- <= 0, line);
  }
}
}  // namespace

std::vector<std::vector<int>> listedBreaks(const std::string& file, int ns, int firstYear, int records) {
  std::vector<std::vector<int>> found(static_cast<std::size_t>(ns) + 1);
  walkPrecipList(file, [&](int station, int year, int month, std::istringstream& in, bool outlier,
                           const std::string& line) {
    if (outlier) return;
    float f1 = 0.0f, f2 = 0.0f;
    in >> f1;
    EXPECT_EQ(static_cast<bool>(in >> f2), records == 2) << line;
    EXPECT_EQ(line.size(), records == 2 ? 26u : 19u) << line;
    found[static_cast<std::size_t>(station)].push_back((year - firstYear + 1) * 12 + month);
  });
  return found;
}

std::vector<std::array<int, 3>> listedOutliers(const std::string& file) {
  std::vector<std::array<int, 3>> found;
  walkPrecipList(file, [&](int station, int year, int month, std::istringstream&, bool outlier,
                           const std::string& line) {
    if (!outlier) return;
    EXPECT_EQ(line.size(), 12u) << line;
    found.push_back({station, year, month});
  });
  return found;
}

void expectListedOutliers(const std::string& file, const std::vector<std::array<int, 3>>& inserted, int ns,
                          int firstYear, const std::function<float(int, int, int)>& total) {
  const auto listed = listedOutliers(file);
  for (const auto& o : inserted)
    EXPECT_EQ(std::count(listed.begin(), listed.end(), o), 1) << "station " << o[0] << ", " << o[1] << "/" << o[2];
  for (const auto& [s, year, m] : listed) {
    const int y = year - firstYear + 1;
    std::vector<float> others;
    for (int j = 1; j <= ns; ++j)
      if (j != s && total(j, y, m) >= 0.0f) others.push_back(total(j, y, m));
    ASSERT_FALSE(others.empty());
    std::nth_element(others.begin(), others.begin() + others.size() / 2, others.end());
    EXPECT_GT(total(s, y, m), 3.0f * others[others.size() / 2]) << "station " << s << ", " << year << "/" << m;
  }
}

int breaksWithinAYear(const std::vector<std::vector<int>>& found, const std::vector<SynthPrecipBreak>& breaks) {
  int hits = 0;
  for (const SynthPrecipBreak& b : breaks) {
    const int truePos = b.year * 12 + b.month;
    for (int p : found[static_cast<std::size_t>(b.station)])
      if (std::abs(p - truePos) <= 12) {
        ++hits;
        break;
      }
  }
  return hits;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

int runBuilt(const std::string& program, const std::string& input, std::string* output,
             const std::vector<std::string>& args) {
  writeFile(".stdin", input);
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string&&.
  std::string cmd = "'";
  cmd += binaryDir();
  cmd += '/';
  cmd += program;
  cmd += '\'';
  for (const std::string& a : args) {
    cmd += ' ';
    cmd += a;
  }
  cmd += " < .stdin > .stdout 2> .stderr";
  const int st = std::system(cmd.c_str());
  if (output) *output = readFile(".stdout");
  fs::remove(".stdin");
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

SignificanceTable exampleAttab() {
  std::ifstream f(sourceDir() + "/examples/attab.dat");
  SignificanceTable att({Dim{1, 200}});
  std::string line;
  for (int i = 1; i <= 200; ++i) {
    if (!getRecord(f, line)) throw std::runtime_error("examples/attab.dat is short");
    att(i) = readFieldF(line, 7, 3);
  }
  return att;
}

void writeExampleAttab() {
  writeFile("attab.dat", readFile(sourceDir() + "/examples/attab.dat"));
}

// synthAnomalies, synthDifferences (declared in support/synthdiff.h): hand-built anomalies
// and difference series of a synthetic network for the detection tests.
Real3 synthAnomalies(const SynthNetwork& net, bool homogeneous) {
  const Real3& v = homogeneous ? net.truth : net.observed;
  const int ns = net.setup.ns, ny = net.setup.ny;
  const SeasonalTables tab = makeSeasonalTables();
  Real3 x = Real3::ones(ns, ny, 14);
  for (int s = 1; s <= ns; ++s) {
    for (int m = 1; m <= 12; ++m) {
      float sum = 0.0f;
      for (int y = 1; y <= ny; ++y) {
        if (v(s, y, m) < -98.0f) throw std::invalid_argument("missing value");
        sum += v(s, y, m);
      }
      const float clim = sum / static_cast<float>(ny);
      for (int y = 1; y <= ny; ++y) x(s, y, m) = v(s, y, m) - clim;
    }
    for (int y = 1; y <= ny; ++y) {
      float a = 0.0f, b = 0.0f;
      for (int m = 1; m <= 12; ++m) {
        a += x(s, y, m);
        b += tab.B12(m) * x(s, y, m);
      }
      x(s, y, 13) = a / 12.0f;
      x(s, y, 14) = b / tab.SB;
    }
  }
  return x;
}

void synthDifferences(const Real3& xc, const Real3& xr, int ns,
                      const std::vector<SynthSection>& sections, Int1& nsec, Int2& sf,
                      Int2& sl, Real4& d) {
  for (int s = 1; s <= ns; ++s) nsec(s) = 0;
  for (const SynthSection& sec : sections) ++nsec(sec.station);
  fitSections(d, sectionExtent(ns, nsec));
  for (int s = 1; s <= ns; ++s) nsec(s) = 0;
  for (const SynthSection& sec : sections) {
    const int s = sec.station;
    const int e = ++nsec(s);
    sf(s, e) = sec.first;
    sl(s, e) = sec.last;
    std::vector<int> refs = sec.refs;
    if (refs.empty())
      for (int j = 1; j <= ns; ++j)
        if (j != s) refs.push_back(j);
    for (int k = sec.first; k <= sec.last; ++k) {
      for (int c = 1; c <= 14; ++c) {
        float comp = 0.0f;
        for (int j : refs) comp += xr(j, k, c);
        d(s, e, k, c) = xc(s, k, c) - comp / static_cast<float>(refs.size());
      }
    }
  }
}

std::vector<SynthSection> twoOverlappingSections(int ns, int firstLast, int secondFirst,
                                                 int last) {
  std::vector<SynthSection> secs;
  for (int s = 1; s <= ns; ++s) {
    secs.push_back({s, 1, firstLast, {}});
    std::vector<int> refs;
    for (int j = 1; j <= ns; ++j)
      if (j != s && j != (s % ns) + 1) refs.push_back(j);
    secs.push_back({s, secondFirst, last, refs});
  }
  return secs;
}

SynthDiffSeries::SynthDiffSeries(const SynthSetup& setup, const std::vector<SynthSection>& sections)
    : ns(setup.ns),
      ny(setup.ny),
      NSEC({Dim{1, ns}}),
      SF({Dim{1, ns}, Dim{1, kMaxSections}}),
      SL({Dim{1, ns}, Dim{1, kMaxSections}}),
      D({Dim{1, ns}, Dim{1, kMaxSections}, Dim{1, ny}, Dim{1, 14}}),
      Q({Dim{1, ns}, Dim{1, ny}, Dim{1, 12}}, 2) {
  const Real3 x = synthAnomalies(makeSynthNetwork(setup));
  synthDifferences(x, x, ns, sections, NSEC, SF, SL, D);
}

std::vector<int> SynthDiffSeries::flagged(int s, int code) const {
  std::vector<int> out;
  for (int y = 1; y <= ny; ++y)
    for (int m = 1; m <= 12; ++m)
      if (Q(s, y, m) == code) out.push_back(monthPos(y, m));
  return out;
}

std::vector<int> positionRange(int a, int b) {
  std::vector<int> v;
  for (int p = a; p <= b; ++p) v.push_back(p);
  return v;
}

// syntheticKeptSpans, blankYears: kept years and station spans of a synthetic network, and
// blanked years.
namespace {

int presentMonths(const SynthNetwork& net, int s, int y) {
  int n = 0;
  for (int m = 1; m <= 12; ++m) {
    if (net.observed(s, y, m) > -98.0f) ++n;
  }
  return n;
}

}  // namespace

void syntheticKeptSpans(const SynthNetwork& net, int& K, Int1& KY, Int1& first, Int1& last) {
  const int ns = net.setup.ns, ny = net.setup.ny;
  KY = Int1({Dim{0, ny}});
  first = Int1({Dim{1, ns}});
  last = Int1({Dim{1, ns}});
  K = 0;
  for (int y = 1; y <= ny; ++y) {
    int stations = 0;
    for (int s = 1; s <= ns; ++s) {
      if (presentMonths(net, s, y) > 8) ++stations;
    }
    if (stations > 2) KY(++K) = y;
  }
  for (int s = 1; s <= ns; ++s) {
    first(s) = 1;
    last(s) = 0;
    bool any = false;
    for (int k = 1; k <= K; ++k) {
      if (presentMonths(net, s, KY(k)) <= 8) continue;
      if (!any) first(s) = k;
      last(s) = k;
      any = true;
    }
  }
}

void blankYears(SynthNetwork& net, int s, int y1, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int m = 1; m <= 12; ++m) net.observed(s, y, m) = kMissing;
  }
}

int mostStationsBreakingNear(int ns, const Int1& cnt, const Int2& by, const Int2& bm, int w, int lo, int hi) {
  int most = 0;
  for (int o = lo; o <= hi; ++o) {
    int stations = 0;
    for (int s = 1; s <= ns; ++s) {
      bool near = false;
      for (int j = 1; j <= cnt(s); ++j) {
        const int p = (by(s, j) - 1) * 12 + bm(s, j);
        near = near || (o - w <= p && p <= o + w);
      }
      if (near) ++stations;
    }
    most = std::max(most, stations);
  }
  return most;
}

SynthSetup brokenMonthlyNetwork() {
  SynthSetup setup;
  setup.ns = 10;
  setup.ny = 60;
  setup.firstYear = 1941;
  setup.seed = 77;
  setup.breaks = {{2, 20, 6, 1.5f, 0.0f}, {5, 35, 12, -1.3f, 0.0f}, {8, 44, 3, 1.2f, 1.0f}};
  setup.outliers = {{3, 15, 7, 5.0f}};
  setup.missingRate = 0.003;
  setup.lateStarts = {{10, 12}};
  return setup;
}

SynthNetwork incoherentMonthlyNetwork() {
  SynthNetwork net = makeSynthNetwork(synthSetup(5, 60, 5, 1901));
  for (int s = 1; s <= 5; ++s)
    for (int y = 1; y <= 60; ++y)
      for (int m = 1; m <= 12; ++m)
        if ((s <= 2) != (y <= 30)) net.observed(s, y, m) = kMissing;
  return net;
}

SynthNetwork keptYearlessMonthlyNetwork() {
  SynthNetwork net = makeSynthNetwork(synthSetup(4, 20, 9));
  for (int s = 1; s <= 4; ++s)
    for (int y = 1; y <= 20; ++y)
      for (int m = 9; m <= 12; ++m) net.observed(s, y, m) = kMissing;
  return net;
}

int runMonthlyProgram(const std::string& program, const SynthNetwork& net, const std::string& name,
                      const std::string& dialogue) {
  writeMonthlyFiles(net, name);
  writeExampleAttab();
  return runBuilt(program, dialogue);
}

std::string everyOutputDialogue(const SynthSetup& setup, const std::string& name) {
  std::ostringstream d;
  d << name << "\n" << setup.ns << "\n" << setup.firstYear << "\n" << setup.ny << "\nY\nY\nN\n";
  for (int i = 0; i < 8; ++i) d << "Y\n";
  d << "Y\n";
  return d.str();
}

Real2 observedSeries(const SynthNetwork& net, int s) {
  Real2 v = Real2::ones(net.setup.ny, 12);
  for (int y = 1; y <= net.setup.ny; ++y)
    for (int m = 1; m <= 12; ++m) v(y, m) = net.observed(s, y, m);
  return v;
}

std::vector<ListedBreak> readListOfBreaks(const std::string& file) {
  std::vector<ListedBreak> breaks;
  int station = 0;
  for (const std::string& line : splitLines(readFile(file))) {
    if (line.empty()) continue;
    std::istringstream in(line);
    int first = 0, year = 0, month = 0;
    in >> first >> year;
    if (in.peek() == '-') {  // header: station, station period ...
      station = first;
      continue;
    }
    if (line.find('.') == std::string::npos) continue;  // outlier record: integers only
    ListedBreak b;
    in >> month;
    b.station = station;
    b.year = year;
    b.month = month;
    for (float v = 0.0f; in >> v;) b.sizes.push_back(v);
    breaks.push_back(b);
  }
  return breaks;
}

const ListedBreak* listedNear(const std::vector<ListedBreak>& listed, const SynthSetup& setup, const SynthBreak& b) {
  const ListedBreak* best = nullptr;
  int bestDistance = 13;
  for (const ListedBreak& l : listed) {
    const int distance = std::abs((l.year - setup.firstYear + 1) * 12 + l.month - (b.year * 12 + b.month));
    if (l.station == b.station && distance < bestDistance) {
      best = &l;
      bestDistance = distance;
    }
  }
  return best;
}

void expectEveryResultFile(const SynthNetwork& net, const std::string& network) {
  for (const char* letter : {"s", "t", "h", "j", "m", "b", "f"}) {
    const std::string file = stationFileName(network, 1, std::string(letter) + ".txt");
    ASSERT_TRUE(fileExists(file)) << file;
    EXPECT_EQ(splitLines(readFile(file))[0], net.names[1] + std::string(40 - net.names[1].size(), ' '));
  }
  EXPECT_TRUE(fileExists(network + "r1.dat"));
}

float resultSeriesError(const Real2& series, const SynthNetwork& net, int s) {
  return centredRms(net.setup.ny, [&](int y, int m) {
    if (net.observed(s, y, m) < -98.0f || series(y, m) < -98.0f) return std::nan("");
    return static_cast<double>(series(y, m)) - net.truth(s, y, m);
  });
}

float homogenizedErrorRatio(const SynthNetwork& net, const std::string& network, int s) {
  const Real2 hom = readSeriesFile(stationFileName(network, s, "s.txt"), net.setup.ny);
  return resultSeriesError(hom, net, s) / resultSeriesError(observedSeries(net, s), net, s);
}

}  // namespace homog::test
