// Test support: temporary folders, program runs and the synthetic-network generator.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/support.h"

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

int runBuilt(const std::string& program, const std::string& input, std::string* output) {
  const char* bin = std::getenv("HOMOG_BIN_DIR");
  if (!bin) throw std::runtime_error("HOMOG_BIN_DIR is not set");
  writeFile(".stdin", input);
  const std::string cmd = "'" + std::string(bin) + "/" + program + "' < .stdin > .stdout 2> .stderr";
  const int st = std::system(cmd.c_str());
  if (output) *output = readFile(".stdout");
  fs::remove(".stdin");
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

namespace {

// Deterministic normal deviates (the standard library's distributions differ between
// implementations).
class Normal {
 public:
  explicit Normal(unsigned seed) : gen_(seed) {}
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

}  // namespace

SynthNetwork makeSynthNetwork(const SynthSpec& spec) {
  SynthNetwork net;
  net.spec = spec;
  const int ns = spec.ns, ny = spec.ny;
  net.truth = Real3::ones(ns, ny, 12);
  net.observed = Real3::ones(ns, ny, 12);
  Normal rnd(spec.seed);
  const SeasonalTables tab = makeSeasonalTables();

  // Common regional anomaly with some persistence, and a smooth seasonal cycle per station.
  std::vector<double> regional(static_cast<std::size_t>(ny) * 12);
  double prev = 0.0;
  for (auto& r : regional) {
    prev = 0.3 * prev + std::sqrt(1.0 - 0.09) * rnd();
    r = spec.regionalSd * prev;
  }
  net.names.assign(static_cast<std::size_t>(ns) + 1, "");
  for (int s = 1; s <= ns; ++s) {
    char name[64];
    std::snprintf(name, sizeof name, "Synthetic station %02d", s);
    net.names[static_cast<std::size_t>(s)] = name;
    const double base = 8.0 + 0.5 * rnd();
    const double amp = 9.0 + 0.5 * rnd();
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const double clim = base - amp * std::cos(6.283185307179586 * (m - 0.5) / 12.0);
        const double v = clim + regional[static_cast<std::size_t>((y - 1) * 12 + m - 1)] +
                         spec.localSd * rnd();
        net.truth(s, y, m) = static_cast<float>(std::round(v * 100.0) / 100.0);
        net.observed(s, y, m) = net.truth(s, y, m);
      }
    }
  }
  for (const SynthBreak& b : spec.breaks) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        if (y > b.year || (y == b.year && m > b.month)) {
          net.observed(b.station, y, m) += b.annual + tab.A12(m) * b.seasonal;
        }
      }
    }
  }
  for (const SynthOutlier& o : spec.outliers) net.observed(o.station, o.year, o.month) += o.size;
  for (int s = 1; s <= ns; ++s) {
    for (int y = 1; y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) {
        if (spec.missingRate > 0.0 && rnd.uniform() < spec.missingRate) net.observed(s, y, m) = kMissing;
      }
    }
  }
  for (const auto& [s, first] : spec.lateStarts) {
    for (int y = 1; y < first && y <= ny; ++y) {
      for (int m = 1; m <= 12; ++m) net.observed(s, y, m) = kMissing;
    }
  }
  return net;
}

void writeMonthlyFiles(const SynthNetwork& net, const std::string& network) {
  const Format rec("(I4,12F8.2)");
  for (int s = 1; s <= net.spec.ns; ++s) {
    char file[32];
    std::snprintf(file, sizeof file, "%s%02d.txt", network.c_str(), s);
    std::ofstream f(file);
    f << net.names[static_cast<std::size_t>(s)] << '\n';
    for (int y = 1; y <= net.spec.ny; ++y) {
      std::vector<FmtItem> items{net.spec.firstYear + y - 1};
      for (int m = 1; m <= 12; ++m) items.emplace_back(net.observed(s, y, m));
      f << rec.write(items) << '\n';
    }
  }
}

SignificanceTable exampleAttab() {
  const char* src = std::getenv("HOMOG_SOURCE_DIR");
  if (!src) throw std::runtime_error("HOMOG_SOURCE_DIR is not set");
  std::ifstream f(std::string(src) + "/examples/attab.dat");
  SignificanceTable att({Dim{1, 200}});
  std::string line;
  for (int i = 1; i <= 200; ++i) {
    if (!getRecord(f, line)) throw std::runtime_error("examples/attab.dat is short");
    att(i) = readFieldF(line, 7, 3);
  }
  return att;
}

void writeExampleAttab() {
  const char* src = std::getenv("HOMOG_SOURCE_DIR");
  if (!src) throw std::runtime_error("HOMOG_SOURCE_DIR is not set");
  writeFile("attab.dat", readFile(std::string(src) + "/examples/attab.dat"));
}

}  // namespace homog::test
