// Fuzz-target support: a private work folder as the current directory (the readers read
// and write files by name), files written into it, and an input split into parts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace homog::fuzz {

// Makes a fresh folder under the temporary folder the current directory; it is removed at
// exit. WorkDir.cpp calls it from LLVMFuzzerInitialize for the targets that read files.
inline void enterWorkDir() {
  static std::filesystem::path dir;
  std::string tmpl = (std::filesystem::temp_directory_path() / "homog-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  dir = tmpl;
  std::filesystem::current_path(dir);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::current_path(dir.parent_path(), ec);
    std::filesystem::remove_all(dir, ec);
  });
}

inline void writeFile(const std::string& name, std::string_view text) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The parts of text between separators; at least one (possibly empty) part.
inline std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// The network of the station-file targets: 4 stations, 80 years from 1921, as the example
// network their seed corpora come from.
inline constexpr int kStations = 4;
inline constexpr int kYears = 80;
inline constexpr int kBaseYear = 1920;

// Writes the parts of text between form feeds as the files name(1) .. name(count); a file
// without its own part gets the last part.
template <class Name>
void writeParts(std::string_view text, int count, Name name) {
  const auto parts = split(text, '\f');
  for (int k = 1; k <= count; ++k) {
    writeFile(name(k), parts[std::min(parts.size(), static_cast<std::size_t>(k)) - 1]);
  }
}

}  // namespace homog::fuzz
