// Alt-H on any entry screen: the bell, ">> NO HELP AVAILABLE <<" on row 25
// for one second, then the row is cleared and the same field is entered
// again.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "entry/entry_screens.h"
#include "tests/entry/entry_fixture.h"

namespace {

struct HelpCase {
  const char* name;
  void (*enter)(data::Program&);
  const char* keys;  // Alt-H in field 1, then a value for field 1, then out
  int column;        // where field 1 lies on the form
  int row;
  const char* shows;  // what field 1 shows at the end
};

void PrintTo(const HelpCase& row, std::ostream* out) { *out << row.name; }

const HelpCase kHelpCases[] = {
    {"Employer", entry::EnterEmployer, "{AltH}ACME{Enter}{Esc}y", 20, 5, "ACME"},
    {"Employees", entry::EnterEmployees, "{AltH}123{Esc}", 3, 12, "123"},
    {"Contractors", entry::EnterContractors, "{AltH}12-3{Enter}{Esc}", 3, 9, "12-3"},
};

class HelpLineTest : public entry_test::EntryTest, public ::testing::WithParamInterface<HelpCase> {};

INSTANTIATE_TEST_SUITE_P(Screens, HelpLineTest, ::testing::ValuesIn(kHelpCases),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST_P(HelpLineTest, ShowsTheHelpLineForOneSecondAndStaysOnTheField) {
  Keys(GetParam().keys);
  ASSERT_EQ(RunScreen(GetParam().enter).exitCode, 0);

  ASSERT_EQ(clock.Delays(), std::vector<int>{1000});
  // The screen is presented before every wait: the help line is what the
  // operator looks at during the second.
  int helpLinesShown = 0;
  for (const auto& presented : terminal.Presented()) {
    if (presented.screen.RowText(25) == std::string(">> NO HELP AVAILABLE <<").append(57, ' ')) ++helpLinesShown;
  }
  EXPECT_EQ(helpLinesShown, 1);
  EXPECT_EQ(terminal.Bells(), 1);
  EXPECT_EQ(Row(25), std::string(80, ' '));
  const std::string shows = GetParam().shows;
  EXPECT_EQ(Cells(GetParam().column, GetParam().row, static_cast<int>(shows.size())), shows);
}

}  // namespace
