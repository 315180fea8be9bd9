// openInput: opens an input text file for reading only, never creating it.
//   path (in) the file name
//   returns the stream: open; failed without bad() when the file does not exist (it reads
//   as empty); bad() when the file exists but cannot be opened (it reads as a read error)
#include <filesystem>

#include "core/records/records.h"

namespace homog {

std::ifstream openInput(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (st.type() != std::filesystem::file_type::not_found) in.setstate(std::ios::badbit);
  }
  return in;
}

}  // namespace homog
