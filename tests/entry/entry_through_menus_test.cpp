// The three entry screens reached through the main menu of the whole
// program, one process, as the operator uses them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/entry/entry_fixture.h"

namespace {

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class EntryThroughMenusTest : public entry_test::EntryTest {
 protected:
  void SetUp() override {
    for (const auto& asset : std::filesystem::directory_iterator(YEAREND_ASSETS_DIR)) {
      dir.CopyAsset(asset.path().filename().string());
    }
  }
  // Every menu opens with its bar on the first item.
  void Choose(int item) {
    for (int i = 1; i < item; ++i) terminal.Down();
    terminal.Enter();
  }

  // What the operator looked at for each key read: an entry form with its
  // record number and employer name, or "-" for any other screen; repeats
  // in a row are folded into one.
  std::vector<std::string> ScreensSeen() const {
    std::vector<std::string> seen;
    for (const auto& reading : terminal.AtKeyReads()) {
      const platform::ScreenBuffer& screen = reading.screen;
      std::string title = screen.TextAt(1, 1, 10);
      std::string label = "-";
      if (title.starts_with(" Employer")) {
        label = "Employer";
      } else if (title.starts_with(" W-2") || title.starts_with(" 1099")) {
        label = title.substr(1, title.find(' ', 1) - 1) + " " + screen.TextAt(20, 3, 4) + " " + Trimmed(screen.TextAt(4, 5, 30));
      }
      if (seen.empty() || seen.back() != label) seen.push_back(label);
    }
    return seen;
  }
};

TEST_F(EntryThroughMenusTest, TheMainMenuLeadsToEachScreenAndBack) {
  Keys("SET{Enter}");
  Choose(1);
  Keys("ACME{Enter}{Esc}y");
  Choose(2);
  Keys("123" + std::string(36, '\r') + "y{Esc}");
  Choose(2);
  Keys("{Esc}");
  Choose(3);
  Keys("12{Enter}" + std::string(16, '\r') + "y{Esc}");
  Choose(1);
  Keys("y");  // replace the employer file
  Keys("BETA{Enter}{Esc}y");
  Choose(6);

  platform::RunOutcome outcome = RunProgram();
  ASSERT_EQ(outcome.exitCode, 0) << outcome.text << "\n" << ScreenDump();
  EXPECT_EQ(terminal.KeysLeft(), 0u);

  EXPECT_EQ(ScreensSeen(), (std::vector<std::string>{"-", "Employer", "-", "W-2    1 ACME", "W-2    2 ACME", "-",
                                                     "W-2    2 ACME", "-", "1099-MISC    1 ACME", "1099-MISC    2 ACME", "-",
                                                     "Employer", "-"}));
  auto employers = RecordsIn<data::EmployerRecord>("SET.MPR");
  ASSERT_EQ(employers.size(), 1u);
  EXPECT_EQ(employers[0].EmployerName.Str(), "BETA");
  auto employees = Employees();
  ASSERT_EQ(employees.size(), 1u);
  EXPECT_EQ(employees[0].SsnArea.Str(), "123");
  auto contractors = Contractors();
  ASSERT_EQ(contractors.size(), 1u);
  EXPECT_EQ(contractors[0].ContractorId.Str(), "12");
}

// Without an employer file the employee and contractor forms say so, and
// their files are made empty for the screen to add to.
TEST_F(EntryThroughMenusTest, WithoutAnEmployerFileTheFormsSaySo) {
  std::filesystem::remove("SET.MPE");
  std::filesystem::remove("SET.CTR");
  Keys("SET{Enter}");
  Choose(2);
  Keys("{Esc}");
  Choose(3);
  Keys("{Esc}");
  Choose(6);
  ASSERT_EQ(RunProgram().exitCode, 0);
  EXPECT_EQ(ScreensSeen(), (std::vector<std::string>{"-", "W-2    1 Employer Not on File", "-",
                                                     "1099-MISC    1 Employer Not on File", "-"}));
  EXPECT_EQ(dir.ReadFile("SET.MPE"), "");
  EXPECT_EQ(dir.ReadFile("SET.CTR"), "");
}

}  // namespace
