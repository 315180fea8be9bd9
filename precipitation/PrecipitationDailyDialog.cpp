// precipitationDailyDialog: the dialogue form of talvep3d: the form of talvep3 with ten
// output items; the default package writes v, t, j, the list of breaks and the spatial
// correlations.
#include "precipitation/pr.h"

namespace homog {

const DialogForm& precipitationDailyDialog() {
  static const DialogForm form = [] {
    DialogForm f = dailyItems();
    f.blankBeforeEcho = false;
    f.echoOnInvalidOk = true;
    f.seasonNames = kPrecipMonthNames;
    f.outlierQuestion = " Would you like outlier filtering ? (Y/N)";
    return f;
  }();
  return form;
}

}  // namespace homog
