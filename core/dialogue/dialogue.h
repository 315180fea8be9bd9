// Console dialogue of the homogenizers.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// The texts and choices in which the homogenizers' dialogues differ.
struct DialogForm {
  bool blankBeforeEcho = true;      // an empty line ahead of " The input: "
  bool echoOnInvalidOk = false;     // an answer other than Y/N to " Is the input OK ?" shows the echo again
  const std::string_view* seasonNames = nullptr;  // 14 month names: the snowy season is asked and echoed
  std::string_view outlierQuestion;             // empty: not asked, outliers are always filtered
  std::vector<std::string_view> itemQuestions;  // output items 1..n (n <= 11)
  std::vector<int> defaultItems;                // items 1..n of the default output package
};
// The dialogue of the monthly temperature homogenizers.
const DialogForm& temperatureDialog();
// The output items 1..10 of the daily homogenizers (daily and monthly series, confidence
// tables, list of breaks, spatial correlations) with their default package; the other
// fields at their defaults.
DialogForm dailyItems();
// The dialogue of the daily temperature homogenizers: no outlier question, eleven items.
const DialogForm& dailyTemperatureDialog();
// The dialogue of talven3td: the daily one with its own question of item 11.
const DialogForm& dailyOneComponentDialog();
// Console dialogue: prompts on out, answers from in; fills the run settings.
RunSettings dialog(ListReader& in, std::ostream& out, const DialogForm& form);
inline RunSettings dialog(ListReader& in, std::ostream& out) { return dialog(in, out, temperatureDialog()); }

}  // namespace homog
