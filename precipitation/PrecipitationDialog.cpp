// precipitationDialog: the dialogue form of talvep3: no empty line ahead of the echo, the
// snowy season asked and echoed from the month-name table, the echo shown again after an
// answer to " Is the input OK ? (Y/N)" other than Y or N, the outlier question without
// "(recommended)" and six output items (talvep3d's form differs only in its items).
#include "precipitation/pr.h"

namespace homog {

const DialogForm& precipitationDialog() {
  static const DialogForm form{false,
                               true,
                               kPrecipMonthNames,
                               " Would you like outlier filtering ? (Y/N)",
                               {" Homogenized time series (HTS) without gap filling ? Y/N",
                                " HTS with gap filling in the homogenized period ? Y/N",
                                " HTS completed with data for the base period ? Y/N",
                                " Table of confidence indicator ? Y/N",
                                " List of breaks ? Y/N",
                                " Spatial correlations ? Y/N"},
                               {0, 1, 0, 1, 1, 1}};
  return form;
}

}  // namespace homog
