// OutFile: a result file created (or replaced) and written one record at a time; a failed
// open or write ends the run with the caller's message record, naming the file. The file is
// closed on every way out, so records written before a stop stay in it.
#include "core/records/records.h"

namespace homog {

OutFile::OutFile(const std::string& path, Record onError) : path_(path), onError_(std::move(onError)) {
  f_ = std::fopen(path.c_str(), "w");
  if (!f_) fatal(onError_, cannotWrite(path_));
}

OutFile::~OutFile() {
  if (f_) std::fclose(f_);
}

void OutFile::fail() {
  std::fclose(f_);
  f_ = nullptr;
  fatal(onError_, cannotWrite(path_));
}

void OutFile::put(const std::string& record) {
  if (std::fwrite(record.data(), 1, record.size(), f_) != record.size() || std::fputc('\n', f_) == EOF) {
    fail();
  }
}

void OutFile::close() {
  if (!f_) return;
  const bool ok = std::fflush(f_) == 0 && !std::ferror(f_);
  std::fclose(f_);
  f_ = nullptr;
  if (!ok) fatal(onError_, cannotWrite(path_));
}

}  // namespace homog
