// Test support: temporary folders, program runs and the synthetic-network generator.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
