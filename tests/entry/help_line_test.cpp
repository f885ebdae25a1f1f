// Alt-H on any entry screen: the bell, ">> NO HELP AVAILABLE <<" on row 25
// for one second, then the row is cleared and the same field is entered
// again.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "entry/entry_screens.h"
#include "platform/run_guard.h"
#include "tests/support/key_script.h"
#include "tests/support/temp_dir.h"

namespace {

// A clock that notes, for each wait, how long it was and what row 25
// showed meanwhile.
class RowWatchingClock : public platform::Clock {
 public:
  void Delay(int milliseconds) override { waits.emplace_back(milliseconds, screen->RowText(25)); }
  const platform::ScreenBuffer* screen = nullptr;
  std::vector<std::pair<int, std::string>> waits;
};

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

class HelpLineTest : public ::testing::TestWithParam<HelpCase> {
 protected:
  HelpLineTest() {
    clock.screen = &machine.screen;
    for (const char* asset : {"Form.002", "Form.003", "Form.004", "Employer.Tmp", "W2.Tmp", "1099.Tmp"}) {
      dir.CopyAsset(asset);
    }
    dir.WriteFile("SET.MPE", "");
    dir.WriteFile("SET.CTR", "");
    program.BindFileSet("SET");
    program.EmployerNameOnFile = "ACME WIDGET COMPANY";
  }

  testing_support::TempDir dir;
  platform::ScriptedTerminal terminal;
  RowWatchingClock clock;
  platform::Machine machine{terminal, clock};
  data::Program program{machine};
};

INSTANTIATE_TEST_SUITE_P(Screens, HelpLineTest, ::testing::ValuesIn(kHelpCases),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST_P(HelpLineTest, ShowsTheHelpLineForOneSecondAndStaysOnTheField) {
  testing_support::TypeKeys(terminal, GetParam().keys);
  platform::RunOutcome outcome = platform::RunGuarded(machine.console, [&] { GetParam().enter(program); });
  ASSERT_EQ(outcome.exitCode, 0) << outcome.text;
  EXPECT_EQ(terminal.KeysLeft(), 0u);

  ASSERT_EQ(clock.waits.size(), 1u);
  EXPECT_EQ(clock.waits[0].first, 1000);
  EXPECT_EQ(clock.waits[0].second, std::string(">> NO HELP AVAILABLE <<").append(57, ' '));
  EXPECT_EQ(terminal.Bells(), 1);
  EXPECT_EQ(machine.screen.RowText(25), std::string(80, ' '));
  const std::string shows = GetParam().shows;
  EXPECT_EQ(machine.screen.TextAt(GetParam().column, GetParam().row, static_cast<int>(shows.size())), shows);
}

}  // namespace
