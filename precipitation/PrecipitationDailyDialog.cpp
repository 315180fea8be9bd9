// precipitationDailyDialog: the dialogue form of talvep3d: the form of talvep3 with ten
// output items; the default package writes v, t, j, the list of breaks and the spatial
// correlations.
#include "precipitation/pr.h"

namespace homog {

const DialogForm& precipitationDailyDialog() {
  static const DialogForm form{false,
                               true,
                               kPrecipMonthNames,
                               " Would you like outlier filtering ? (Y/N)",
                               {" Homogenized daily series (HDS) without gap filling ? Y/N",
                                " HDS with gap filling in the homogenized period ? Y/N",
                                " HDS completed with data for the base period ? Y/N",
                                " Homog. monthly series (HMS) without gap filling ? Y/N",
                                " HMS with gap filling in the homogenized period ? Y/N",
                                " HMS completed with data for the base period ? Y/N",
                                " Table of daily confidence indicators ? Y/N",
                                " Table of monthly confidence indicators ? Y/N",
                                " List of breaks ? Y/N",
                                " Spatial correlations ? Y/N"},
                               {0, 1, 0, 0, 1, 0, 0, 1, 1, 1}};
  return form;
}

}  // namespace homog
