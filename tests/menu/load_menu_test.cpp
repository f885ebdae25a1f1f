#include "menu/menu_file.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/run_end.h"
#include "tests/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

std::vector<std::string> Headings(const menu::LoadedMenu& loaded) {
  std::vector<std::string> texts;
  for (const menu::MenuLine* line = loaded.HeadingList; line != nullptr; line = line->Next) {
    texts.emplace_back(line->Text());
  }
  return texts;
}

std::vector<std::string> Items(const menu::LoadedMenu& loaded) {
  std::vector<std::string> texts;
  const menu::MenuLine* line = loaded.ItemList;
  for (int i = 0; i < loaded.ItemCount; ++i, line = line->Next) texts.emplace_back(line->Text());
  return texts;
}

class LoadMenuTest : public ProgramFixture {};

// One row per oddity of the menu file's lines.
TEST_F(LoadMenuTest, LineRulesOfTheMenuFile) {
  struct Case {
    const char* what;
    std::string file;
    std::int16_t width;
    std::vector<std::string> headings;
    std::vector<std::string> items;
  };
  const std::string x90(90, 'x');
  const std::string h60 = "H" + std::string(58, 'h') + "!";
  const Case cases[] = {
      {"CR LF line ends", "001*H*Head\r\n001one\r\n001two\r\n", 40, {"Head"}, {"one", "two"}},
      {"CR alone ends a line", "001a\r001b\r", 40, {}, {"a", "b"}},
      {"a lone LF is an ordinary character", "001a\n001b\r\n", 40, {}, {"a\n001b"}},
      {"only one LF after a CR is skipped", "001a\r\n\n001b\r\n", 40, {}, {"a"}},
      {"CR CR LF gives an empty line, which ends the block", "001a\r\r\n001b", 40, {}, {"a"}},
      {"a last line without a line end is taken", "001a\r\n001b", 40, {}, {"a", "b"}},
      {"code 26 ends the file", "001a\r\n\x1A" "001b\r\n", 40, {}, {"a"}},
      {"code 26 inside a line ends it and the file", "001ab\x1A" "cd\r\n001e", 40, {}, {"ab"}},
      {"only 85 characters of a line are read", "001" + x90 + "\r\n001next", 100, {}, {x90.substr(0, 82), "next"}},
      {"texts are cut to the width minus 2", "001*H*" + h60 + "\r\n001" + x90, 40, {h60.substr(0, 38)},
       {x90.substr(0, 38)}},
      {"the three digits alone are an empty item", "001\r\n001b", 40, {}, {"", "b"}},
      {"another menu's line ends the block", "001a\r\n002x\r\n001b\r\n", 40, {}, {"a"}},
      {"a blank line ends the block", "001a\r\n\r\n001b", 40, {}, {"a"}},
      {"headings after items keep their own order", "001a\r\n001*H*H1\r\n001b\r\n001*H*H2", 40, {"H1", "H2"},
       {"a", "b"}},
      {"a lower-case h marks no heading", "001*h*x\r\n", 40, {}, {"*h*x"}},
      {"lines of other menus and of no menu before the block", "00\r\n002y\r\n 01z\r\n001a\r\n", 40, {}, {"a"}},
      {"leading and inner blanks stay", "001*H*  Two  words \r\n001  item", 40, {"  Two  words "}, {"  item"}},
      {"a heading tag alone is an empty heading", "001*H*\r\n001a", 40, {""}, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteFile("Menu.Dta", c.file);
    platform::Arena::Mark before = machine.arena.Top();
    menu::LoadedMenu loaded = menu::LoadMenu(machine, "001", "Menu.Dta", c.width);
    EXPECT_EQ(loaded.MenuMark, before);
    EXPECT_EQ(Headings(loaded), c.headings);
    EXPECT_EQ(loaded.HeadingCount, static_cast<std::int16_t>(c.headings.size()));
    EXPECT_EQ(Items(loaded), c.items);
    EXPECT_EQ(loaded.ItemCount, static_cast<std::int16_t>(c.items.size()));
    machine.arena.Release(loaded.MenuMark);
  }
}

TEST_F(LoadMenuTest, ItemsFormARingBothWaysAndHeadingsAPlainList) {
  dir.WriteFile("Menu.Dta", "001*H*A\r\n001one\r\n001*H*B\r\n001two\r\n001three\r\n");
  menu::LoadedMenu loaded = menu::LoadMenu(machine, "001", "Menu.Dta", 40);
  const menu::MenuLine* first = loaded.ItemList;
  EXPECT_EQ(first->Prev->Text(), "three");
  EXPECT_EQ(first->Next->Next->Next, first);
  EXPECT_EQ(first->Prev->Prev->Prev, first);
  EXPECT_EQ(first->Next->Prev, first);
  EXPECT_EQ(loaded.HeadingList->Prev, nullptr);
  EXPECT_EQ(loaded.HeadingList->Next->Next, nullptr);
  EXPECT_EQ(loaded.HeadingList->Next->Prev, nullptr);
  // Every node lies above the mark; returning to it gives all of them back.
  EXPECT_GT(machine.arena.Top(), loaded.MenuMark);
  machine.arena.Release(loaded.MenuMark);
  EXPECT_EQ(machine.arena.Top(), loaded.MenuMark);

  dir.WriteFile("Menu.Dta", "001only\r\n");
  loaded = menu::LoadMenu(machine, "001", "Menu.Dta", 40);
  EXPECT_EQ(loaded.ItemList->Next, loaded.ItemList);
  EXPECT_EQ(loaded.ItemList->Prev, loaded.ItemList);
}

TEST_F(LoadMenuTest, AMissingFileOrMenuWritesItsMessageAtTheCursorAndEndsTheRun) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: no file
    bool readOnly;
    std::string message;
  };
  const Case cases[] = {
      {"no file", nullptr, false, menu::kMenuFileNotFound},
      {"a read-only file", "001a\r\n", true, menu::kMenuFileNotFound},
      {"an empty file", "", false, menu::kMenuNumberNotFound},
      {"only other menus", "002a\r\n01\r\n 001a\r\n", false, menu::kMenuNumberNotFound},
      {"the menu only after the end-of-file mark", "002a\r\n\x1A" "001a\r\n", false, menu::kMenuNumberNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink("Menu.Dta");
    if (c.file != nullptr) dir.WriteFile("Menu.Dta", c.file);
    if (c.readOnly) ::chmod("Menu.Dta", 0444);
    machine.console.ClrScr();
    machine.console.GotoXY(10, 3);
    platform::RunOutcome outcome = Run([&] { menu::LoadMenu(machine, "001", "Menu.Dta", 40); });
    EXPECT_EQ(outcome.exitCode, platform::kExitSelfTestedAbort);
    EXPECT_EQ(outcome.text, c.message);
    EXPECT_EQ(Cells(10, 3, static_cast<int>(c.message.size())), c.message);
    // No line end: the cursor stays just after the text.
    EXPECT_EQ(machine.console.WhereX(), 10 + static_cast<int>(c.message.size()));
    EXPECT_EQ(machine.console.WhereY(), 3);
    EXPECT_EQ(Row(4), std::string(80, ' '));
    ::chmod("Menu.Dta", 0644);
  }
}

TEST_F(LoadMenuTest, TheBuiltMenuFileHoldsTheThreeMenusOfTheProgram) {
  dir.CopyAsset("Menu.Dta");
  const std::pair<const char*, int> menus[] = {{"001", 6}, {"002", 3}, {"003", 3}};
  for (const auto& [number, items] : menus) {
    SCOPED_TRACE(number);
    menu::LoadedMenu loaded = menu::LoadMenu(machine, number, "Menu.Dta", 40);
    EXPECT_EQ(loaded.ItemCount, items);
    EXPECT_GE(loaded.HeadingCount, 1);
    EXPECT_LE(loaded.HeadingCount, 10);  // the standard 40 by 15 window
    machine.arena.Release(loaded.MenuMark);
  }
}

}  // namespace
