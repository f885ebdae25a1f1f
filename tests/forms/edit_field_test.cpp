#include "forms/edit_field.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/key_script.h"
#include "tests/support/program_fixture.h"

namespace {

using forms::FieldExit;

constexpr int kColumn = 10;
constexpr int kRow = 5;

// One keystroke script for the editor and everything it must leave.
struct EditCase {
  const char* name;
  char kind;
  char format;
  int width;
  const char* keys;
  const char* text;
  double amount;
  FieldExit exit;
  int bells;
  // The field's cells when the editor returns: 'o' the old contents, '_'
  // the fill character.
  const char* shows;
};

const EditCase kEditCases[] = {
    // Amounts, width 10 with 2 decimals: the point after the seventh position.
    {"AutomaticPointAfterSeventhPosition", 'R', '2', 10, "1234567{Esc}", "", 0, forms::ExitEscape, 0, "1234567.__"},
    {"FullAmountEndsByItself", 'R', '2', 10, "123456789", "1234567.89", 1234567.89, forms::ExitDone, 0, "1234567.89"},
    {"TypedPointThenTwoDecimalsEndsByItself", 'R', '2', 10, "12.50", "12.50", 12.5, forms::ExitDone, 0, "12.50_____"},
    {"PointFirstLeavesOnlyTheDecimals", 'R', '2', 10, ".05", ".05", 0.05, forms::ExitDone, 0, ".05_______"},
    {"MinusFirstUsesAnIntegerPosition", 'R', '2', 10, "-12345678", "-123456.78", -123456.78, forms::ExitDone, 0,
     "-123456.78"},
    {"MinusLaterRings", 'R', '2', 10, "1-2{Enter}", "12", 12, forms::ExitDone, 1, "12________"},
    {"SecondPointRings", 'R', '2', 10, "1.2.3", "1.23", 1.23, forms::ExitDone, 1, "1.23______"},
    {"PointAfterAutomaticPointRings", 'R', '2', 10, "1234567.89", "1234567.89", 1234567.89, forms::ExitDone, 1,
     "1234567.89"},
    {"LoneMinusRejectedThenRestarted", 'R', '2', 10, "-{Enter}5{Enter}", "5", 5, forms::ExitDone, 1, "5_________"},
    {"RejectedTextStaysUntilAnAcceptedKey", 'R', '2', 10, "-{Enter}{Up}{Esc}", "", 0, forms::ExitEscape, 2,
     "-_________"},
    {"RestartMakesMinusFirstAgain", 'R', '2', 10, "-{Enter}-5{Enter}", "-5", -5, forms::ExitDone, 1, "-5________"},
    {"LonePointIsZero", 'R', '2', 10, ".{Enter}", ".", 0, forms::ExitDone, 0, "._________"},
    {"MinusPointIsZero", 'R', '2', 10, "-.{Enter}", "-.", 0, forms::ExitDone, 0, "-.________"},
    {"DecimalsZeroRefusesThePoint", 'R', '0', 5, "1.2{Enter}", "12", 12, forms::ExitDone, 1, "12___"},
    {"DecimalsZeroHasNoAutomaticPoint", 'R', '0', 5, "12345", "12345", 12345, forms::ExitDone, 0, "12345"},
    {"AmountWidthZeroEndsAtOnce", 'R', '2', 0, "", "", 0, forms::ExitDone, 0, ""},
    {"AmountNegativeWidthEndsAtOnce", 'R', '2', -3, "", "", 0, forms::ExitDone, 0, ""},

    // Leaving the field.
    {"EnterFirstSkipsAfterFilling", 'R', '2', 10, "{Enter}", "", 0, forms::ExitSkip, 0, "__________"},
    {"BackspaceFirstGoesBackAfterFilling", 'R', '2', 10, "{BS}", "", 0, forms::ExitBack, 0, "__________"},
    {"EscFirstLeavesOldContents", 'R', '2', 10, "{Esc}", "", 0, forms::ExitEscape, 0, "oooooooooo"},
    {"AltHFirstLeavesOldContents", 'S', 'A', 6, "{AltH}", "", 0, forms::ExitHelp, 0, "oooooo"},
    {"EscAfterTypingReturnsNothing", 'R', '2', 10, "12{Esc}", "", 0, forms::ExitEscape, 0, "12________"},
    {"AltHAfterTypingReturnsNothing", 'S', 'A', 6, "ab{AltH}", "", 0, forms::ExitHelp, 0, "ab____"},
    {"RefusedSpecialKeysLeaveOldContents", 'R', '2', 10,
     "{Up}{Down}{Left}{Right}{Home}{End}{PgUp}{PgDn}{Ins}{Del}{F1}{F10}{F11}{F12}{#0}{#36}a{Esc}", "", 0,
     forms::ExitEscape, 16, "oooooooooo"},
    {"RefusedKeysWhileTypingChangeNothing", 'R', '2', 10, "1{Left}{Del}{F1}2{Enter}", "12", 12, forms::ExitDone, 3,
     "12________"},

    // Backspace.
    {"BackspaceRemovesTheLastCharacter", 'R', '2', 10, "12{BS}3{Enter}", "13", 13, forms::ExitDone, 0, "13________"},
    {"BackspaceToEmptyThenBack", 'R', '2', 10, "1{BS}{BS}", "", 0, forms::ExitBack, 0, "__________"},
    {"BackspaceOverAutomaticPointUntypesIt", 'R', '2', 10, "1234567{BS}8{Enter}", "12345678", 12345678,
     forms::ExitDone, 0, "12345678__"},
    {"BackspaceOverAutomaticPointThenPoint", 'R', '2', 10, "1234567{BS}.89", "1234567.89", 1234567.89,
     forms::ExitDone, 0, "1234567.89"},
    {"BackspaceOverEarlyPointGoesOnAsIfUntyped", 'R', '2', 10, "12.{BS}3456789", "1234567.89", 1234567.89,
     forms::ExitDone, 0, "1234567.89"},
    {"BackspaceAfterEarlyPointKeepsTheDecimals", 'R', '2', 10, "12.5{BS}75", "12.75", 12.75, forms::ExitDone, 0,
     "12.75_____"},
    {"BackspaceOverDecimalAndEarlyPoint", 'R', '2', 10, "12.5{BS}{BS}3456789", "1234567.89", 1234567.89,
     forms::ExitDone, 0, "1234567.89"},
    {"BackspaceOverEarlyPointAllowsPointAgain", 'R', '2', 10, "1.{BS}2.34", "12.34", 12.34, forms::ExitDone, 0,
     "12.34_____"},

    // Whole numbers at the limits of their ranges.
    {"IntegerMinus32768RejectedMinus32767Taken", 'I', ' ', 6, "-32768-32767", "-32767", -32767, forms::ExitDone, 1,
     "-32767"},
    {"Integer32767Taken", 'I', ' ', 6, "32767{Enter}", "32767", 32767, forms::ExitDone, 0, "32767_"},
    {"Integer32768Rejected", 'I', ' ', 6, "32768{Enter}{Esc}", "", 0, forms::ExitEscape, 1, "32768_"},
    {"IntegerLoneMinusIsZero", 'I', ' ', 6, "-{Enter}", "-", 0, forms::ExitDone, 0, "-_____"},
    {"IntegerMinusOnlyFirst", 'I', ' ', 6, "1-2{Enter}", "12", 12, forms::ExitDone, 1, "12____"},
    {"LongLowestTaken", 'L', ' ', 11, "-2147483648", "-2147483648", -2147483648.0, forms::ExitDone, 0, "-2147483648"},
    {"LongAboveHighestRejected", 'L', ' ', 11, "2147483648{Enter}2147483647{Enter}", "2147483647", 2147483647.0,
     forms::ExitDone, 1, "2147483647_"},
    {"LongRefusesThePoint", 'L', ' ', 11, "1.{Enter}", "1", 1, forms::ExitDone, 1, "1__________"},
    {"Byte256FillsAndIsRejected", 'B', ' ', 3, "256255", "255", 255, forms::ExitDone, 1, "255"},
    {"ByteRefusesMinus", 'B', ' ', 3, "-7{Enter}", "7", 7, forms::ExitDone, 1, "7__"},
    {"Word65535Taken", 'W', ' ', 5, "65535", "65535", 65535, forms::ExitDone, 0, "65535"},
    {"Word65536Rejected", 'W', ' ', 5, "65536{Esc}", "", 0, forms::ExitEscape, 1, "65536"},
    {"WordRefusesLetters", 'W', ' ', 5, "1a{Enter}", "1", 1, forms::ExitDone, 1, "1____"},
    {"ByteWidthZeroEndsAtOnce", 'B', ' ', 0, "", "", 0, forms::ExitDone, 0, ""},

    // Text by class.
    {"ClassAKeepsWhatIsTyped", 'S', 'A', 12, "Ab 1,~!{Enter}", "Ab 1,~!", 0, forms::ExitDone, 0, "Ab 1,~!_____"},
    {"ClassARefusesControlCodes", 'S', 'A', 5, "a{#9}{#127}{#10}b{Enter}", "ab", 0, forms::ExitDone, 3, "ab___"},
    {"ClassUTurnsLowerToUpper", 'S', 'U', 8, "abC dx1{Enter}", "ABC DX1", 0, forms::ExitDone, 0, "ABC DX1_"},
    {"ClassLTurnsUpperToLower", 'S', 'L', 8, "ABc D-1{Enter}", "abc d-1", 0, forms::ExitDone, 0, "abc d-1_"},
    {"ClassNTakesDigitsAndMinusAnywhere", 'S', 'N', 6, "1a-2-{Enter}", "1-2-", 0, forms::ExitDone, 1, "1-2-__"},
    {"ClassITakesLettersInUpperCaseDigitsAndMinus", 'S', 'I', 12, "il-0012 3.45{Enter}", "IL-0012345", 0,
     forms::ExitDone, 2, "IL-0012345__"},
    {"TextValueIsItsNumber", 'S', 'A', 8, "12.5{Enter}", "12.5", 12.5, forms::ExitDone, 0, "12.5____"},
    {"FullTextEndsByItself", 'S', 'A', 3, "abc", "abc", 0, forms::ExitDone, 0, "abc"},
    {"KindAndClassInLowerCase", 's', 'u', 4, "ab{Enter}", "AB", 0, forms::ExitDone, 0, "AB__"},
    {"TextWidthZeroEndsAtOnce", 'S', 'A', 0, "", "", 0, forms::ExitDone, 0, ""},

    // Kinds and classes the editor does not know take no value.
    {"UnknownKindTakesNothing", 'X', 'A', 5, "12{Enter}{BS}{Esc}", "", 0, forms::ExitEscape, 4, "ooooo"},
    {"UnknownClassTakesNothing", 'S', 'Q', 5, "ab{Enter}{AltH}", "", 0, forms::ExitHelp, 3, "ooooo"},
    {"UnknownKindOfWidthZeroWaitsForEsc", 'X', ' ', 0, "{Enter}{Esc}", "", 0, forms::ExitEscape, 1, ""},
};

// Names the row in test listings.
void PrintTo(const EditCase& row, std::ostream* out) { *out << row.name; }

class EditFieldTable : public testing_support::ProgramFixture, public ::testing::WithParamInterface<EditCase> {
 protected:
  // The field's cells, the fill character shown as '_'.
  std::string Shown(int width) const {
    std::string cells = width > 0 ? Cells(kColumn, kRow, width) : std::string();
    for (char& c : cells) {
      if (static_cast<std::uint8_t>(c) == forms::kFillCharacter) c = '_';
    }
    return cells;
  }
};

TEST_P(EditFieldTable, KeystrokeScript) {
  const EditCase& row = GetParam();
  for (int c = kColumn; c < kColumn + row.width; ++c) machine.screen.SetCell(c, kRow, 'o', 7);
  testing_support::TypeKeys(terminal, row.keys);
  std::string text = "stale";
  data::Real6 amount = data::Real6::FromDouble(99);
  FieldExit exit = forms::ExitSkip;

  platform::RunOutcome outcome = Run([&] {
    forms::EditField(machine, kColumn, kRow, static_cast<std::int16_t>(row.width), row.kind, row.format, text, amount,
                     exit);
  });

  EXPECT_EQ(outcome.exitCode, 0) << outcome.text;
  EXPECT_EQ(terminal.KeysLeft(), 0u) << "the field ended before its script";
  EXPECT_EQ(exit, row.exit);
  EXPECT_EQ(text, row.text);
  EXPECT_EQ(amount.Bytes(), data::Real6::FromDouble(row.amount).Bytes()) << amount.ToDouble();
  EXPECT_EQ(terminal.Bells(), row.bells);
  EXPECT_EQ(Shown(row.width), row.shows) << ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(Scripts, EditFieldTable, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

class EditFieldOutput : public testing_support::ProgramFixture {};

TEST_F(EditFieldOutput, UsesTheCurrentAttributeAndRestoresNothing) {
  machine.console.SetTextAttr(0x1E);
  testing_support::TypeKeys(terminal, "12{Enter}");
  std::string text;
  data::Real6 amount;
  FieldExit exit = forms::ExitSkip;
  Run([&] { forms::EditField(machine, kColumn, kRow, 6, 'S', 'A', text, amount, exit); });
  for (int c = kColumn; c < kColumn + 6; ++c) EXPECT_EQ(Attr(c, kRow), 0x1E) << "column " << c;
  EXPECT_EQ(machine.console.TextAttr(), 0x1E);
}

TEST_F(EditFieldOutput, RejectedValuePutsTheCursorBackOnTheFirstCell) {
  // A byte field: "25", a refused key, then "6" completes 256, which is
  // rejected; the next key is awaited on the first cell.
  testing_support::TypeKeys(terminal, "25{Up}6{Esc}");
  std::string text;
  data::Real6 amount;
  FieldExit exit = forms::ExitSkip;
  Run([&] { forms::EditField(machine, kColumn, kRow, 3, 'B', ' ', text, amount, exit); });
  EXPECT_EQ(exit, forms::ExitEscape);
  EXPECT_EQ(terminal.Bells(), 2);
  EXPECT_EQ(terminal.LastCursor().column, kColumn);
  EXPECT_EQ(terminal.LastCursor().row, kRow);
  EXPECT_EQ(Cells(kColumn, kRow, 3), "256");
}

// Records the screen each time it is presented, that is before every key.
class RecordingTerminal : public platform::ScriptedTerminal {
 public:
  void Present(const platform::ScreenBuffer& screen, platform::CursorPosition cursor) override {
    ScriptedTerminal::Present(screen, cursor);
    generations.push_back(screen.Generation());
    std::string bytes(reinterpret_cast<const char*>(screen.Bytes()), platform::kScreenBytes);
    screens.push_back(bytes);
  }
  std::vector<std::uint64_t> generations;
  std::vector<std::string> screens;
};

int ChangedCells(const std::string& before, const std::string& after) {
  int changed = 0;
  for (int i = 0; i < platform::kScreenBytes; i += 2) {
    if (before.compare(i, 2, after, i, 2) != 0) ++changed;
  }
  return changed;
}

// Typing writes the cells the key changes and nothing else: the field is
// filled once, at the first key, and never redrawn per key.
TEST(EditFieldCells, EachKeyWritesOnlyTheCellsItChanges) {
  RecordingTerminal terminal;
  platform::FakeClock clock;
  platform::Machine machine(terminal, clock);
  testing_support::TypeKeys(terminal, "1234567{BS}{BS}{Up}67{Esc}");
  std::string text;
  data::Real6 amount;
  FieldExit exit = forms::ExitSkip;
  forms::EditField(machine, kColumn, kRow, 10, 'R', '2', text, amount, exit);
  ASSERT_EQ(exit, forms::ExitEscape);

  // Cell writes and changed cells between the reads of key i and key i + 1.
  const int expectedWrites[] = {11, 1, 1, 1, 1, 1, 2, 1, 1, 0, 0, 2, 1};
  ASSERT_EQ(terminal.generations.size(), std::size(expectedWrites) + 1);
  for (std::size_t key = 0; key < std::size(expectedWrites); ++key) {
    SCOPED_TRACE("key " + std::to_string(key + 1));
    auto writes = static_cast<int>(terminal.generations[key + 1] - terminal.generations[key]);
    EXPECT_EQ(writes, expectedWrites[key]);
    int changed = ChangedCells(terminal.screens[key], terminal.screens[key + 1]);
    EXPECT_EQ(changed, key == 0 ? 10 : expectedWrites[key]);
  }
}

}  // namespace
