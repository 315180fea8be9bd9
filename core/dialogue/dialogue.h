// Console dialogue of the homogenizers.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Console dialogue: prompts on out, answers from in; fills the run settings.
RunSettings dialog(ListReader& in, std::ostream& out);

}  // namespace homog
