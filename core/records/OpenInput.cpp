// openInput: opens an input text file for reading only, never creating it.
//   path (in) the file name
//   returns the stream: open; failed without bad() when the file does not exist (it reads
//   as empty); not open and bad() when the file exists but cannot be opened, or is a folder
//   (it reads as a read error)
#include <filesystem>

#include "core/records/records.h"

namespace homog {

std::ifstream openInput(const std::string& path) {
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  std::ifstream in;
  // A folder opens like a file here but fails at the first read: it is not opened at all.
  if (type == std::filesystem::file_type::directory) {
    in.setstate(std::ios::failbit);
  } else {
    in.open(path, std::ios::binary);
  }
  if (!in.is_open() && type != std::filesystem::file_type::not_found) in.setstate(std::ios::badbit);
  return in;
}

}  // namespace homog
