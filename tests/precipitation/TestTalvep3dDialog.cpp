// Output items of talvep3d's dialogue: the default package and the ten item questions.
#include <gtest/gtest.h>

#include <sstream>

#include "precipitation/pr.h"
#include "support/support.h"

namespace homog {
namespace {

RunSettings answer(const std::string& input, std::string* console = nullptr) {
  std::istringstream in(input);
  std::ostringstream out;
  ListReader reader(in);
  RunSettings rs = dialog(reader, out, precipitationDailyDialog());
  if (console) *console = out.str();
  return rs;
}

TEST(Talvep3dDialog, DefaultPackageWritesVTJBreaksAndCorrelations) {
  const RunSettings rs = answer("RAIND\n8\n1961\n40\n0\nY\nY\nY\n");
  const int expect[11] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(rs.item[i], expect[i]) << i;
  EXPECT_EQ(rs.oneColumn, 0);
  EXPECT_EQ(rs.outlierFiltering, 1);
  EXPECT_EQ(rs.firstSnowy, 13);
}

TEST(Talvep3dDialog, TheTenItemsAndTheOneColumnSwitchAreAskedInOrderAndReaskedWithoutReset) {
  std::string console;
  // First pass: Y N Y N Y N Y N Y N and one-column Y; "N" to the list; second pass: item 1
  // "x" keeps its Y (not asked again), item 10 becomes Y and the one-column switch N.
  const RunSettings rs = answer(
      "RAIND\n8\n1961\n40\n0\nY\nN\nN\n"
      "Y\nN\nY\nN\nY\nN\nY\nN\nY\nN\nY\n"
      "N\n"
      "x\nN\nY\nN\nY\nN\nY\nN\nY\nY\nN\n"
      "Y\n",
      &console);
  const int expect[11] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(rs.item[i], expect[i]) << i;
  EXPECT_EQ(rs.oneColumn, 0);
  const std::string items =
      "  Homogenized daily series (HDS) without gap filling ? Y/N\n"
      "  HDS with gap filling in the homogenized period ? Y/N\n"
      "  HDS completed with data for the base period ? Y/N\n"
      "  Homog. monthly series (HMS) without gap filling ? Y/N\n"
      "  HMS with gap filling in the homogenized period ? Y/N\n"
      "  HMS completed with data for the base period ? Y/N\n"
      "  Table of daily confidence indicators ? Y/N\n"
      "  Table of monthly confidence indicators ? Y/N\n"
      "  List of breaks ? Y/N\n"
      "  Spatial correlations ? Y/N\n"
      "  Do you also need one-column-form output ? Y/N\n";
  const std::string tail = "  Output items:\n" + items + "  Output-list OK ? Y/N\n" + items +
                           "  Output-list OK ? Y/N\n\n";
  ASSERT_GE(console.size(), tail.size());
  EXPECT_EQ(console.substr(console.size() - tail.size()), tail);
}

}  // namespace
}  // namespace homog
