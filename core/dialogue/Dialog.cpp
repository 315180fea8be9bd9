// dialog: the console dialogue of the homogenizers. Asks the network name, the number of
// stations, the first year, the number of years (and, in the precipitation form, the snowy
// season), echoes them for confirmation, then asks for outlier filtering (unless the form
// has no such question) and the output items. Answers that cannot be read or lie outside their range repeat the prompt; the end
// of input ends the program with a run-time error.
//   in   (in-out) free-format reader on the console input
//   out  (in-out) console output
//   form (in)     the program's texts: echo layout, snowy season, outlier and item questions
//   returns the run settings (base year included)
// temperatureDialog: the form of the monthly temperature homogenizers.
// dailyTemperatureDialog: the form of the daily temperature homogenizers (no outlier
// question: outliers are always filtered; eleven output items); dailyOneComponentDialog:
// talven3td's, the same with its own item-11 question. dailyItems: the ten items that every
// daily homogenizer asks, with their default package.
#include <ostream>

#include "core/dialogue/dialogue.h"

namespace homog {

namespace {

class Console {
 public:
  Console(ListReader& in, std::ostream& out) : in_(in), out_(out) {}

  void say(const Record& r) { out_ << r.str() << '\n'; }
  void prompt(std::string_view text) {
    out_ << (Record() << text).str() << '\n';
    out_.flush();
    current_ = text;
  }
  // One answer; false when it cannot be read.
  bool readInt(int& v) {
    return attempt([&] { v = in_.readInt(); });
  }
  bool readText(int len, std::string& v) {
    return attempt([&] { v = in_.readText(len); });
  }
  // 'Y', 'N', or 0 for anything else.
  char yesNo() {
    std::string a;
    if (!readText(1, a)) return 0;
    return (a == "Y" || a == "N") ? a[0] : 0;
  }

 private:
  template <typename F>
  bool attempt(F&& read) {
    try {
      in_.beginRead();
      read();
      return true;
    } catch (const ReadError&) {
      return false;
    } catch (const EndOfInput&) {
      throw RunTimeError("end of console input at the prompt \"" + std::string(current_) + "\"");
    }
  }
  ListReader& in_;
  std::ostream& out_;
  std::string current_;
};

// The name becomes part of every file name: blanks at its ends, path separators, ".." and
// control characters are refused.
bool acceptableName(const std::string& name) {
  if (name.size() != 5 || name[0] == ' ' || name[4] == ' ') return false;
  if (name.find("..") != std::string::npos) return false;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

int askInt(Console& con, std::string_view text, int lo, int hi) {
  int v = 0;
  for (;;) {
    con.prompt(text);
    if (con.readInt(v) && v >= lo && v <= hi) return v;
  }
}

// Asks until the answer is Y or N; returns 1 or 0.
int askYesNo(Console& con, std::string_view text) {
  for (;;) {
    con.prompt(text);
    const char a = con.yesNo();
    if (a == 'Y') return 1;
    if (a == 'N') return 0;
  }
}

}  // namespace

const DialogForm& temperatureDialog() {
  static const DialogForm form{
      true,
      false,
      nullptr,
      " Would you like outlier filtering (recommended) ? (Y/N)",
      {" Homogenized time series (HTS) without gap filling ? Y/N",
       " HTS with gap filling in the homogenized period ? Y/N",
       " HTS completed with data for the base period ? Y/N",
       " Table of confidence indicators ? Y/N",
       " List of breaks ? Y/N",
       " Spatial correlations ? Y/N",
       " Raw and homogenized anomaly series ? Y/N"},
      {0, 1, 0, 1, 1, 1, 0}};
  return form;
}

DialogForm dailyItems() {
  DialogForm form;
  form.itemQuestions = {" Homogenized daily series (HDS) without gap filling ? Y/N",
                        " HDS with gap filling in the homogenized period ? Y/N",
                        " HDS completed with data for the base period ? Y/N",
                        " Homog. monthly series (HMS) without gap filling ? Y/N",
                        " HMS with gap filling in the homogenized period ? Y/N",
                        " HMS completed with data for the base period ? Y/N",
                        " Table of daily confidence indicators ? Y/N",
                        " Table of monthly confidence indicators ? Y/N",
                        " List of breaks ? Y/N",
                        " Spatial correlations ? Y/N"};
  form.defaultItems = {0, 1, 0, 0, 1, 0, 0, 1, 1, 1};
  return form;
}

namespace {

// The daily temperature form with the question of item 11 (not in the default package).
DialogForm dailyForm(std::string_view anomalyQuestion) {
  DialogForm form = dailyItems();
  form.itemQuestions.push_back(anomalyQuestion);
  form.defaultItems.push_back(0);
  return form;
}

}  // namespace

const DialogForm& dailyTemperatureDialog() {
  static const DialogForm form = dailyForm(" Raw and homogenized monthly anomaly series ? Y/N");
  return form;
}

const DialogForm& dailyOneComponentDialog() {
  static const DialogForm form = dailyForm(" Raw and homogen. monthly anomaly series ? Y/N");
  return form;
}

RunSettings dialog(ListReader& in, std::ostream& out, const DialogForm& form) {
  Console con(in, out);
  RunSettings rs;
  rs.network = "     ";
  const int nItems = static_cast<int>(form.itemQuestions.size());
  for (;;) {
    for (;;) {
      con.prompt(" name of the network: ");
      std::string name;
      if (con.readText(5, name) && acceptableName(name)) {
        rs.network = name;
        break;
      }
    }
    rs.ns = askInt(con, " number of stations: ", 4, 99);
    rs.firstYear = askInt(con, " starting year: ", 1100, 2020);
    rs.ny = askInt(con, " number of years: ", 10, 200);
    std::string_view separator = "-";
    if (form.seasonNames) {
      int first = 0;
      for (;;) {
        con.say(Record() << " first snowy month of winter (1-12, or 0 if there is no ");
        con.prompt(" snowy month) : ");
        if (con.readInt(first) && first >= 0 && first <= 12) break;
      }
      if (first == 0) {
        rs.firstSnowy = 13;
        rs.lastSnowy = 14;
        separator = " ";
      } else {
        rs.firstSnowy = first;
        rs.lastSnowy = askInt(con, " last snowy month of winter: ", 1, 12);
      }
    }
    auto echo = [&] {
      if (form.blankBeforeEcho) con.say(Record());
      con.say(Record() << " The input: ");
      con.say(Record() << " network: " << rs.network);
      con.say(Record() << " number of stations: " << rs.ns);
      con.say(Record() << " first year of time series: " << rs.firstYear);
      con.say(Record() << " number of year in time series: " << rs.ny);
      if (form.seasonNames) {
        con.say(Record() << " snowy season: " << form.seasonNames[rs.firstSnowy - 1] << separator << " "
                         << form.seasonNames[rs.lastSnowy - 1]);
      }
      con.say(Record());
    };
    echo();
    char ok = 0;
    for (;;) {
      con.prompt(" Is the input OK ? (Y/N)");
      ok = con.yesNo();
      if (ok != 0) break;
      if (form.echoOnInvalidOk) echo();
    }
    if (ok == 'Y') break;
  }
  rs.baseYear = rs.firstYear - 1;

  rs.outlierFiltering = form.outlierQuestion.empty() ? 1 : askYesNo(con, form.outlierQuestion);

  for (int i = 1; i <= 11; ++i) rs.item[i] = 0;
  if (askYesNo(con, " Would you prefer default output-package ? (Y/N)") == 1) {
    for (int i = 1; i <= nItems; ++i) rs.item[i] = form.defaultItems[static_cast<std::size_t>(i - 1)];
    rs.oneColumn = 0;
    return rs;
  }
  for (int i = 1; i <= nItems; ++i) rs.item[i] = -1;
  rs.oneColumn = -1;
  con.say(Record() << " Output items:");
  for (;;) {
    for (int i = 1; i <= nItems + 1; ++i) {
      int& sw = (i <= nItems) ? rs.item[i] : rs.oneColumn;
      const std::string_view question = (i <= nItems) ? form.itemQuestions[static_cast<std::size_t>(i - 1)]
                                                      : " Do you also need one-column-form output ? Y/N";
      // A switch answered before keeps its value when the new answer is neither Y nor N.
      do {
        con.prompt(question);
        const char a = con.yesNo();
        if (a == 'Y') sw = 1;
        if (a == 'N') sw = 0;
      } while (sw == -1);
    }
    char ok = 0;
    while (ok == 0) {
      con.prompt(" Output-list OK ? Y/N");
      ok = con.yesNo();
    }
    if (ok == 'Y') break;
  }
  con.say(Record());
  return rs;
}

}  // namespace homog
