// earlyEnd: the file at fault of a read that meets the end of its input file before the
// records it needs: "ends early", or "does not exist" when there is no such file (an input
// file that does not exist reads as empty).
//   path (in) the file name
//   returns the fault to name on standard error
#include <filesystem>

#include "core/records/records.h"

namespace homog {

FileFault earlyEnd(std::string path) {
  std::error_code ec;
  const bool missing = std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found;
  return {std::move(path), missing ? FileFault::Kind::Missing : FileFault::Kind::EndsEarly};
}

}  // namespace homog
