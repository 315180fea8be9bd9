// Text records of the system: the free-format record writer, the fixed-format record
// writer for format strings such as "(I4,2X,12F7.1)", the free-format (list-directed) reader,
// the fixed-field readers "(Fw.d)" and "(Aw)", and the stops that end a program.
#pragma once

#include <cstddef>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace homog {

// ---------------------------------------------------------------------------------------
// Free-format record: one blank before the first item, one blank between items except
// between two text items, integers in shortest form, texts with their full length.
class Record {
 public:
  Record() = default;
  Record& operator<<(std::string_view text);
  Record& operator<<(const char* text) { return *this << std::string_view(text); }
  Record& operator<<(const std::string& text) { return *this << std::string_view(text); }
  Record& operator<<(int value);
  Record& operator<<(float value);
  // The record as a line, without the line end; an item-less record is empty.
  const std::string& str() const { return line_; }

 private:
  enum class Last { None, Text, Other };
  void separate(Last next);
  std::string line_;
  Last last_ = Last::None;
};

// ---------------------------------------------------------------------------------------
// Fixed-format records. A format is parsed once; write() fills one or more records
// (a line end between records, none after the last) from the items in order.
using FmtItem = std::variant<int, float, std::string_view>;

class Format {
 public:
  explicit Format(std::string_view layout);
  std::string write(const std::vector<FmtItem>& items) const;

  struct Node {
    char kind = 0;        // 'I', 'F', 'A', 'X', '\'' (literal), '/' (new record), '(' (group)
    int repeat = 1;
    int width = 0;        // 0 for A without a width
    int decimals = 0;
    std::string text;     // literal text
    std::vector<Node> group;
  };

 private:
  std::vector<Node> nodes_;
};

// One edit descriptor applied to one value.
std::string formatI(int value, int width);
std::string formatF(float value, int width, int decimals);
std::string formatA(std::string_view text, int width);

// ---------------------------------------------------------------------------------------
// Read failures of the record readers.
struct ReadError : std::exception {
  const char* what() const noexcept override { return "read error"; }
};
struct EndOfInput : std::exception {
  const char* what() const noexcept override { return "end of input"; }
};

// Every real read (free-format and fixed-field) refuses, as a read error, a value that is not
// finite or whose magnitude reaches kRealReadLimit: the result files write values in F7.1
// fields, which cannot hold it.
inline constexpr float kRealReadLimit = 99999.95f;

// Longest line (line end excluded) that a record read takes. A longer line is a read error
// of its file; the reader stops at the bound, so an endless line cannot grow the process.
inline constexpr std::size_t kMaxRecordLength = std::size_t{1} << 20;

// Free-format (list-directed) reader. Each read statement starts with beginRead(), which
// discards what is left of the current line; its items may continue over several lines.
// Items are separated by blanks, commas or line ends; a carriage return is a line end.
// Null items, repeat counts and "/" are read errors, and so is a stream that cannot be read.
// A line longer than kMaxRecordLength is a read error; a later read (the console asking
// again) first skips the rest of that line.
class ListReader {
 public:
  explicit ListReader(std::istream& in) : in_(in) {}
  void beginRead();
  int readInt();
  float readReal();
  // A text item (an unquoted word or a quoted string), cut or blank-padded to len.
  std::string readText(int len);
  // Number of lines consumed so far (for messages).
  int lineNumber() const { return lineNo_; }
  // After a read error: true when it was a line longer than kMaxRecordLength.
  bool lineTooLong() const { return skipRest_; }

 private:
  std::string nextItem(bool* quoted);
  bool fillLine();
  std::istream& in_;
  std::string line_;
  std::size_t pos_ = 0;
  bool haveLine_ = false;
  bool afterItem_ = false;
  bool skipRest_ = false;  // the last line was cut at the bound: skip to its end first
  int lineNo_ = 0;
};

// "(Fw.d)" read of one field: the first w characters of the record (blank-padded), blanks
// ignored, all blank gives 0, no decimal point means the last d digits are decimals.
float readFieldF(std::string_view record, int width, int decimals);
// "(Aw)" read: the first w characters, padded with blanks.
std::string readFieldA(std::string_view record, int width);
// The outcome of reading one line: a line, the end of the stream, a stream that cannot be
// read (a file that could not be opened, an input error), a line longer than
// kMaxRecordLength.
enum class LineRead { Line, End, Unreadable, TooLong };
// One line of a text stream; a carriage return before the line end is dropped. At the end
// of the stream the result is End; when the stream cannot be read or the line is too long,
// in.bad() is set too. No exception escapes.
LineRead readRecord(std::istream& in, std::string& line);
// readRecord(in, line) == LineRead::Line.
bool getRecord(std::istream& in, std::string& line);
// Opens an input text file for reading only. A file that does not exist reads as empty (the
// stream fails without bad()); one that exists but cannot be opened, a folder of that name
// too, is not opened and is a failed read (bad() is set), so that its reader gives its read
// error and not its end of file.
std::ifstream openInput(const std::string& path);

// ---------------------------------------------------------------------------------------
// The file at fault of a stop, when the program knows it: one it could not read or write,
// one that ends early or does not exist, one whose content is wrong (data after the last
// record), or a list of file names with a line that names no file.
struct FileFault {
  enum class Kind { Read, Write, Content, EndsEarly, Missing, NoFileName };
  std::string path;  // empty: no file known
  Kind kind = Kind::Read;
  int lineNo = 0;  // NoFileName: the line of path
  // "cannot read <path>", "cannot write <path>", "in <path>", "<path> ends early",
  // "<path> does not exist" or "line <lineNo> of <path> names no series file (blank name)";
  // empty without a path.
  std::string line() const;
};
inline FileFault cannotRead(std::string path) { return {std::move(path), FileFault::Kind::Read}; }
inline FileFault cannotWrite(std::string path) { return {std::move(path), FileFault::Kind::Write}; }
inline FileFault inFile(std::string path) { return {std::move(path), FileFault::Kind::Content}; }
inline FileFault namesNoFile(std::string path, int lineNo) {
  return {std::move(path), FileFault::Kind::NoFileName, lineNo};
}
// The file at fault of a read that meets the end of its input file early: the file ends
// early, or, when it does not exist (a missing input file reads as empty), it is missing.
FileFault earlyEnd(std::string path);

// Stops. A fatal stop carries the record for "Error message.txt"; a console stop carries a
// record written to the console; both carry the file at fault when known. A run-time error
// carries a message for standard error.
struct FatalStop : std::exception {
  explicit FatalStop(std::string rec, FileFault f = {}) : record(std::move(rec)), file(std::move(f)) {}
  const char* what() const noexcept override { return record.c_str(); }
  std::string record;
  FileFault file;
};
struct ConsoleStop : std::exception {
  explicit ConsoleStop(std::string rec, FileFault f = {}) : record(std::move(rec)), file(std::move(f)) {}
  const char* what() const noexcept override { return record.c_str(); }
  std::string record;
  FileFault file;
};
struct RunTimeError : std::exception {
  explicit RunTimeError(std::string msg) : message(std::move(msg)) {}
  const char* what() const noexcept override { return message.c_str(); }
  std::string message;
};

// A result file written record by record. A file that cannot be created or written stops
// the run with the given record (fatal stop, naming the file); records written before stay
// in the file.
class OutFile {
 public:
  OutFile(const std::string& path, Record onError);
  ~OutFile();
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  void put(const std::string& record);  // one record (line end added)
  void close();
  void setError(Record onError) { onError_ = std::move(onError); }

 private:
  [[noreturn]] void fail();
  std::string path_;
  std::FILE* f_ = nullptr;
  Record onError_;
};

// Ends the run with one record in "Error message.txt"; file: the file it could not read or
// write, when known.
[[noreturn]] void fatal(const Record& record, FileFault file = {});
// Appends a notice to "Control message.txt": an empty record, then each record.
void notice(const std::vector<Record>& records);
// Runs a program body, turning each stop into its message and exit status:
// 0 normal end or plain stop, 1 fatal or console stop, 2 run-time error. A fatal stop's
// record also goes to standard error, and the file at fault of a fatal or console stop
// follows there on a line of its own ("cannot write EXMPL01b.txt").
int runProgram(int (*body)());

}  // namespace homog
