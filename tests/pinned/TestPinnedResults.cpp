// Pinned results. Each case runs one program whole on an example network or on a larger
// network that make_network generates from a fixed seed, and compares every file the run
// writes (its console output as "console.txt") by SHA-256 with the stored manifest
// tests/pinned/<case>.sha256, which `sha256sum -c` also reads. A run whose results differ
// fails, names the files that changed and leaves the run's folder in <build>/pinned/<case>.
// With HOMOG_REWRITE_PINS=1 in the environment each case rewrites its manifest instead: a
// change of results is then a visible change of the stored files (tests/pinned/rewrite.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/support.h"

namespace homog {
namespace {

namespace fs = std::filesystem;

struct PinCase {
  const char* name;
  const char* program;
  const char* network;               // example folder below the source tree, or ""
  std::vector<std::string> generate; // make_network arguments when no example folder
  std::string dialogue;
  const char* alsoFile = "";         // a further input file below the source tree, or ""
};
std::ostream& operator<<(std::ostream& o, const PinCase& c) { return o << c.name; }

// n answers "Y", one a line.
std::string yes(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "Y\n";
  return s;
}

// Every output item is chosen: the settings, then the program's answers from "Is the input
// OK" on (pluvnet: its three answers).
const PinCase kCases[] = {
    {"TALVEN3a_example", "TALVEN3a", "examples/network", {}, "EXMPL\n10\n1921\n80\nY\nY\nN\n" + yes(9)},
    {"TALVEN3a_example_unfiltered", "TALVEN3a", "examples/network", {}, "EXMPL\n10\n1921\n80\nY\nN\nN\n" + yes(9)},
    {"TALVEN3ta_example", "TALVEN3ta", "examples/network", {}, "EXMPL\n10\n1921\n80\nY\nY\nN\n" + yes(9)},
    {"TALVEN3bd_example", "TALVEN3bd", "examples/daily/network", {}, "EXDAY\n8\n1981\n30\nY\nN\n" + yes(13)},
    {"talven3td_example", "talven3td", "examples/daily/network", {}, "EXDAY\n8\n1981\n30\nY\nN\n" + yes(13)},
    {"talvep3_example_snowy", "talvep3", "examples/precipitation/network", {},
     "PRECP\n10\n1921\n80\n11\n3\nY\nY\nN\n" + yes(8)},
    {"talvep3_example_annual", "talvep3", "examples/precipitation/network", {},
     "PRECP\n10\n1921\n80\n0\nY\nY\nN\n" + yes(8)},
    {"talvep3d_example_snowy", "talvep3d", "examples/precipitation-daily/network", {},
     "PRCPD\n8\n1961\n40\n11\n3\nY\nY\nN\n" + yes(12)},
    {"talvep3d_example_annual", "talvep3d", "examples/precipitation-daily/network", {},
     "PRCPD\n8\n1961\n40\n0\nY\nY\nN\n" + yes(12)},
    {"TALVEN3a_generated", "TALVEN3a", "", {"PINTM", "20", "80", "1901", "11"},
     "PINTM\n20\n1901\n80\nY\nY\nN\n" + yes(9)},
    {"TALVEN3ta_generated", "TALVEN3ta", "", {"PINTM", "20", "80", "1901", "11"},
     "PINTM\n20\n1901\n80\nY\nY\nN\n" + yes(9)},
    {"TALVEN3bd_generated", "TALVEN3bd", "", {"daily", "PINTD", "12", "40", "1951", "12"},
     "PINTD\n12\n1951\n40\nY\nN\n" + yes(13)},
    {"talven3td_generated", "talven3td", "", {"daily", "PINTD", "12", "40", "1951", "12"},
     "PINTD\n12\n1951\n40\nY\nN\n" + yes(13)},
    {"talvep3_generated", "talvep3", "", {"precipitation", "PINPM", "20", "80", "1901", "13"},
     "PINPM\n20\n1901\n80\n11\n3\nY\nY\nN\n" + yes(8)},
    {"talvep3d_generated", "talvep3d", "", {"precipitation-daily", "PINPD", "12", "40", "1951", "14"},
     "PINPD\n12\n1951\n40\n11\n3\nY\nY\nN\n" + yes(12)},
    // Short-term inhomogeneities that the secondary detection finds (monthly), and short-term
    // daily anomalies dated, re-placed and corrected or, for the spikes, dated only (daily),
    // in networks long enough for the second detection pass of the one-component programs.
    {"TALVEN3a_short_term", "TALVEN3a", "", {"PINTS", "20", "60", "1901", "106", "24"},
     "PINTS\n20\n1901\n60\nY\nY\nN\n" + yes(9)},
    {"TALVEN3ta_short_term", "TALVEN3ta", "", {"PINTS", "20", "60", "1901", "106", "24"},
     "PINTS\n20\n1901\n60\nY\nY\nN\n" + yes(9)},
    {"TALVEN3bd_short_term", "TALVEN3bd", "", {"daily", "PINSD", "10", "60", "1931", "52", "8"},
     "PINSD\n10\n1931\n60\nY\nN\n" + yes(13)},
    {"talven3td_short_term", "talven3td", "", {"daily", "PINSD", "10", "60", "1931", "52", "8"},
     "PINSD\n10\n1931\n60\nY\nN\n" + yes(13)},
    {"pluvnet_example", "pluvnet", "examples/precipitation/network", {}, "10\n1921\n80\n", "examples/pluvnet/names.dat"},
};

using Manifest = std::map<std::string, std::string>;  // file -> digest

Manifest readManifest(const std::string& path) {
  Manifest m;
  if (!test::fileExists(path)) return m;
  for (const std::string& line : test::splitLines(test::readFile(path)))
    if (line.size() > 66) m[line.substr(66)] = line.substr(0, 64);
  return m;
}

std::string manifestText(const Manifest& m) {
  std::string text;
  for (const auto& [file, digest] : m) text += digest + "  " + file + "\n";
  return text;
}

class Pinned : public testing::TestWithParam<PinCase> {};

TEST_P(Pinned, EveryResultFileAsStored) {
  const PinCase& c = GetParam();
  test::TempDir dir;
  if (*c.network != '\0') {
    for (const auto& e : fs::directory_iterator(test::sourceDir() + "/" + c.network))
      if (e.is_regular_file()) fs::copy_file(e.path(), e.path().filename());
    if (*c.alsoFile != '\0') {
      const fs::path also = fs::path(test::sourceDir()) / c.alsoFile;
      fs::copy_file(also, also.filename());
    }
  } else {
    ASSERT_EQ(test::runBuilt("make_network", "", nullptr, c.generate), 0) << test::readFile(".stderr");
    fs::remove_all("truth");
  }
  fs::copy_file(test::sourceDir() + "/examples/attab.dat", "attab.dat");
  std::set<std::string> inputs;
  for (const auto& e : fs::directory_iterator(".")) inputs.insert(e.path().filename().string());

  ASSERT_EQ(test::runBuilt(c.program, c.dialogue), 0)
      << test::readFile(".stderr") << (test::fileExists("Error message.txt") ? test::readFile("Error message.txt") : "");
  EXPECT_EQ(test::readFile(".stderr"), "");
  fs::remove(".stderr");
  fs::rename(".stdout", "console.txt");

  Manifest got;
  for (const auto& e : fs::directory_iterator(".")) {
    const std::string f = e.path().filename().string();
    if (e.is_regular_file() && !inputs.contains(f)) got[f] = test::sha256Hex(test::readFile(f));
  }
  const std::string stored = test::sourceDir() + "/tests/pinned/" + c.name + ".sha256";
  if (const char* rewrite = std::getenv("HOMOG_REWRITE_PINS"); rewrite != nullptr && std::string(rewrite) == "1") {
    test::writeFile(stored, manifestText(got));
    return;
  }
  const Manifest want = readManifest(stored);
  ASSERT_FALSE(want.empty()) << "no stored results in " << stored << " (tests/pinned/rewrite.sh writes them)";
  std::string changed;
  for (const auto& [file, digest] : want) {
    const auto it = got.find(file);
    if (it == got.end()) changed += "  missing: " + file + "\n";
    else if (it->second != digest) changed += "  changed: " + file + "\n";
  }
  for (const auto& [file, digest] : got)
    if (!want.contains(file)) changed += "  new:     " + file + "\n";
  if (!changed.empty()) {
    const fs::path keep = fs::path(test::binaryDir()) / "pinned" / c.name;
    fs::remove_all(keep);
    fs::create_directories(keep);
    fs::copy(".", keep, fs::copy_options::recursive);
    ADD_FAILURE() << c.name << ": results differ from " << stored << ":\n"
                  << changed << "the run's files are in " << keep.string();
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, Pinned, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PinCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace homog
