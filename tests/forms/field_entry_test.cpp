/*
 * Checks how one form field is shown from a value and filled from typed keys, on a scripted
 * terminal and a screen that can be read back. A test first writes and loads a template, which
 * sets `mark`; ShowField and EnterField then find their field through that mark and a field
 * number. Two tables hold the cases, one for showing and one for entering, and two single tests
 * cover the search: a number that is absent and one that occurs twice.
 */
#include "forms/field_entry.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/forms/template_bytes.h"
#include "tests/support/key_script.h"
#include "tests/support/program_fixture.h"

namespace {

using forms::FieldExit;
using forms::FieldSpec;
using forms_test::TemplateBytes;

constexpr int kColumn = 10;
constexpr int kRow = 7;
constexpr std::uint8_t kFieldAttr = 0x1F;

class FieldTest : public testing_support::ProgramFixture {
 protected:
  // Writes and loads a template of the given fields, page 1.
  void LoadFields(std::initializer_list<FieldSpec> fields) {
    dir.WriteFile("Test.Tmp", TemplateBytes(fields));
    std::int16_t count = 0;
    ASSERT_EQ(Run([&] { forms::LoadTemplate(machine, "Test.Tmp", 1, mark, count); }).exitCode, 0);
    // A page without records loads with exit code 0 too, but leaves no ring to search, so the
    // count is checked as well.
    ASSERT_GT(count, 0);
  }
  // Puts `length` cells of 'x' from the field's place, to see what is written.
  void MarkCells(int column, int row, int length) {
    // A blank in the result is then padding written by ShowField, while an 'x' is a cell it left
    // alone; no shown value contains an 'x'.
    for (int c = column; c < column + length; ++c) machine.screen.SetCell(c, row, 'x', 7);
  }

  forms::TemplateMark mark = 0;
};

// One field shown from its three values.
struct ShowCase {
  const char* name;
  char alignment;
  char kind;
  char format;
  int width;
  // Number rows pass "decoy" here and text rows pass stray numbers, so a value taken from the
  // wrong source shows up in the cells.
  const char* text;
  std::int32_t whole;
  double amount;
  const char* shows;  // 16 cells from the field's first one; 'x' untouched
  // Follows the last character of the value, not the end of the field: "123.50" left-aligned from
  // column 10 ends at 10 + 6 = 16, right-aligned in 10 cells at 20. A blank field leaves the
  // cursor at 10.
  int cursorColumn;   // where the cursor is left
};

// Format gives the decimals as its distance from '0', held to 0 to 9: '2' gives two, '/' lies one
// below '0' and gives none, 'Z' gives nine. '\xB1' is negative where char is signed and must still
// count as above '9'. The width pads but does not cut: 10000000.00 has 11 characters and runs one
// cell past its 10.
const ShowCase kShowCases[] = {
    {"AmountRight", 'R', 'R', '2', 10, "decoy", 99, 123.5, "    123.50xxxxxx", 20},
    {"AmountZeroIsShown", 'R', 'R', '2', 10, "decoy", 99, 0, "      0.00xxxxxx", 20},
    {"AmountNegative", 'R', 'R', '2', 10, "decoy", 99, -5, "     -5.00xxxxxx", 20},
    {"AmountLeft", 'L', 'R', '2', 10, "decoy", 99, 123.5, "123.50    xxxxxx", 16},
    {"AmountNoDecimalsRoundsHalfAway", 'R', 'R', '0', 5, "decoy", 99, 2.5, "    3xxxxxxxxxxx", 15},
    {"AmountFormatBelowDigitsIsNoDecimals", 'R', 'R', '/', 5, "decoy", 99, 2.5, "    3xxxxxxxxxxx", 15},
    {"AmountFormatAboveDigitsIsNineDecimals", 'L', 'R', 'Z', 12, "decoy", 99, 1.5, "1.500000000 xxxx", 21},
    {"AmountFormatHighCodeIsNineDecimals", 'L', 'R', '\xB1', 12, "decoy", 99, 1.5, "1.500000000 xxxx", 21},
    {"AmountLongerThanFieldIsNotCut", 'R', 'R', '2', 10, "decoy", 99, 10000000, "10000000.00xxxxx", 21},
    {"TextRight", 'R', 'S', 'A', 12, "SMITH", 99, 77, "       SMITHxxxx", 22},
    {"TextLeft", 'L', 'S', 'A', 12, "SMITH", 99, 77, "SMITH       xxxx", 15},
    {"TextLongerThanFieldRunsOn", 'L', 'S', 'A', 12, "ABCDEFGHIJKLMNO", 99, 77, "ABCDEFGHIJKLMNOx", 25},
    {"WordRight", 'R', 'W', ' ', 5, "decoy", 65535, 77, "65535xxxxxxxxxxx", 15},
    {"IntegerNegativeRight", 'R', 'I', ' ', 8, "decoy", -32767, 77, "  -32767xxxxxxxx", 18},
    {"ByteLeft", 'L', 'B', ' ', 3, "decoy", 7, 77, "7  xxxxxxxxxxxxx", 11},
    {"LongLowestRight", 'R', 'L', ' ', 11, "decoy", -2147483647 - 1, 77, "-2147483648xxxxx", 21},
    {"LowerCaseKindIsBlank", 'R', 'r', '2', 6, "decoy", 99, 5, "      xxxxxxxxxx", 10},
    {"UnknownKindIsBlank", 'L', 'X', 'A', 4, "decoy", 99, 5, "    xxxxxxxxxxxx", 10},
    {"WidthZeroWritesOnlyTheValue", 'R', 'S', 'A', 0, "AB", 99, 5, "ABxxxxxxxxxxxxxx", 12},
};

// Names the row in test listings.
void PrintTo(const ShowCase& row, std::ostream* out) { *out << row.name; }

class ShowFieldTable : public FieldTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowFieldTable, ShowsTheValueOfItsKind) {
  const ShowCase& row = GetParam();
  // The field under test is the second record, so the search has to step past the ring's head; the
  // first lies on row 2, clear of the cells compared.
  LoadFields({{1, 1, 40, 2, 5, 'L', 'S', 'A'},
              {1, 2, kColumn, kRow, static_cast<std::int16_t>(row.width), row.alignment, row.kind, row.format}});
  MarkCells(kColumn, kRow, 16);
  machine.console.SetTextAttr(kFieldAttr);

  forms::ShowField(machine, mark, 2, row.text, row.whole, data::Real6::FromDouble(row.amount));

  EXPECT_EQ(Cells(kColumn, kRow, 16), row.shows);
  for (int c = kColumn; c < kColumn + row.width; ++c) EXPECT_EQ(Attr(c, kRow), kFieldAttr) << "column " << c;
  EXPECT_EQ(machine.console.WhereX(), row.cursorColumn);
  EXPECT_EQ(machine.console.WhereY(), kRow);
}

INSTANTIATE_TEST_SUITE_P(Fields, ShowFieldTable, ::testing::ValuesIn(kShowCases),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(FieldTest, MissingNumberShowsAndEntersNothing) {
  // Records 1 to 9 make a ring without a 10, so the search has to notice that it is back at the
  // head; otherwise it would go round for ever.
  LoadFields({{1, 1, 1, 1, 5, 'L', 'S', 'A'}, {1, 2, 1, 2, 5, 'L', 'S', 'A'}, {1, 3, 1, 3, 5, 'L', 'S', 'A'},
              {1, 4, 1, 4, 5, 'L', 'S', 'A'}, {1, 5, 1, 5, 5, 'L', 'S', 'A'}, {1, 6, 1, 6, 5, 'L', 'S', 'A'},
              {1, 7, 1, 7, 5, 'L', 'S', 'A'}, {1, 8, 1, 8, 5, 'L', 'S', 'A'}, {1, 9, 1, 9, 5, 'L', 'S', 'A'}});
  machine.console.GotoXY(33, 20);
  std::uint64_t generation = machine.screen.Generation();
  std::string text = "kept";
  std::int32_t whole = 3;
  data::Real6 amount = data::Real6::FromDouble(4);
  FieldExit exit = forms::ExitHelp;

  forms::ShowField(machine, mark, 10, text, whole, amount);
  Run([&] { forms::EnterField(machine, mark, 10, text, whole, amount, exit); });  // reads no key

  EXPECT_EQ(machine.screen.Generation(), generation) << "something was written";
  EXPECT_EQ(machine.console.WhereX(), 33);
  EXPECT_EQ(machine.console.WhereY(), 20);
  EXPECT_EQ(exit, forms::ExitHelp);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(whole, 3);
  EXPECT_EQ(amount.ToDouble(), 4);
}

TEST_F(FieldTest, SearchFollowsTheRingAndTheEarlierDuplicateWins) {
  // Ring order is 3, 5, 1, 5. Field 1 is reached past the head and the first 5, so the numbers
  // need no sorted order; of the two 5s the one at column 10 comes first.
  LoadFields({{1, 3, 1, 3, 4, 'L', 'S', 'A'},
              {1, 5, kColumn, kRow, 4, 'L', 'S', 'A'},
              {1, 1, 1, 1, 4, 'L', 'S', 'A'},
              {1, 5, 50, kRow, 4, 'L', 'S', 'A'}});
  MarkCells(kColumn, kRow, 4);
  MarkCells(50, kRow, 4);
  forms::ShowField(machine, mark, 1, "ONE", 0, {});
  forms::ShowField(machine, mark, 5, "FIVE", 0, {});
  EXPECT_EQ(Cells(1, 1, 4), "ONE ");
  EXPECT_EQ(Cells(kColumn, kRow, 4), "FIVE");
  EXPECT_EQ(Cells(50, kRow, 4), "xxxx");

  testing_support::TypeKeys(terminal, "ab{Enter}");
  std::string text;
  std::int32_t whole = 0;
  data::Real6 amount;
  FieldExit exit = forms::ExitSkip;
  Run([&] { forms::EnterField(machine, mark, 5, text, whole, amount, exit); });
  EXPECT_EQ(exit, forms::ExitDone);
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(Cells(kColumn, kRow, 4), "ab  ");
  EXPECT_EQ(Cells(50, kRow, 4), "xxxx");
}

// One field entered from the values "old", 7 and 123.5.
struct EnterCase {
  const char* name;
  char alignment;
  char kind;
  char format;
  int width;
  const char* keys;
  FieldExit exit;
  const char* text;
  std::int32_t whole;
  double amount;
  const char* shows;  // the field's cells afterwards
};

// Filling the width finishes a field without Enter: "40000" takes 5 cells and "-2147483648" takes
// 11. 40000 also lies above 32767, so it must not pass through a signed 16-bit value. For the
// amount, "12.5" is stored as typed while the cells get "12.50" padded to 10. Kind 'w' is not 'W':
// text and amount 123 are stored, but whole stays 7 and the field turns blank.
const EnterCase kEnterCases[] = {
    {"EscShowsTheOldValueAgain", 'R', 'R', '2', 10, "99{Esc}", forms::ExitEscape, "old", 7, 123.5, "    123.50"},
    {"AltHShowsTheOldValueAgain", 'L', 'S', 'A', 6, "ab{AltH}", forms::ExitHelp, "old", 7, 123.5, "old   "},
    {"SkipShowsTheOldValueAgain", 'R', 'W', ' ', 5, "{Enter}", forms::ExitSkip, "old", 7, 123.5, "    7"},
    {"BackShowsTheOldValueAgain", 'R', 'R', '2', 10, "{BS}", forms::ExitBack, "old", 7, 123.5, "    123.50"},
    {"AmountStoredAndShownInDisplayForm", 'R', 'R', '2', 10, "12.5{Enter}", forms::ExitDone, "12.5", 7, 12.5,
     "     12.50"},
    {"WordAboveIntegerRangeStoredWhole", 'R', 'W', ' ', 5, "40000", forms::ExitDone, "40000", 40000, 40000, "40000"},
    {"IntegerNegativeStoredWhole", 'L', 'I', ' ', 6, "-123{Enter}", forms::ExitDone, "-123", -123, -123, "-123  "},
    {"LongStoredWhole", 'R', 'L', ' ', 11, "-2147483648", forms::ExitDone, "-2147483648", -2147483647 - 1,
     -2147483648.0, "-2147483648"},
    {"TextStoresItsNumberAsAmount", 'L', 'S', 'A', 6, "12.5{Enter}", forms::ExitDone, "12.5", 7, 12.5, "12.5  "},
    {"TextThatIsNoNumberHasAmountZero", 'R', 'S', 'U', 6, "ab{Enter}", forms::ExitDone, "AB", 7, 0, "    AB"},
    {"LowerCaseKindStoresNoWholeAndShowsBlank", 'R', 'w', ' ', 5, "123{Enter}", forms::ExitDone, "123", 7, 123,
     "     "},
};

// Names the row in test listings.
void PrintTo(const EnterCase& row, std::ostream* out) { *out << row.name; }

class EnterFieldTable : public FieldTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterFieldTable, StoresOnlyWhatWasDone) {
  const EnterCase& row = GetParam();
  LoadFields({{1, 4, kColumn, kRow, static_cast<std::int16_t>(row.width), row.alignment, row.kind, row.format}});
  testing_support::TypeKeys(terminal, row.keys);
  std::string text = "old";
  std::int32_t whole = 7;
  data::Real6 amount = data::Real6::FromDouble(123.5);
  // Starts as ExitDone, so the escape, help, skip and back rows prove that the exit is written.
  FieldExit exit = forms::ExitDone;

  platform::RunOutcome outcome = Run([&] { forms::EnterField(machine, mark, 4, text, whole, amount, exit); });

  EXPECT_EQ(outcome.exitCode, 0) << outcome.text;
  // A field that ended too early would leave part of its script unread.
  EXPECT_EQ(terminal.KeysLeft(), 0u);
  EXPECT_EQ(exit, row.exit);
  EXPECT_EQ(text, row.text);
  EXPECT_EQ(whole, row.whole);
  EXPECT_EQ(amount.Bytes(), data::Real6::FromDouble(row.amount).Bytes()) << amount.ToDouble();
  EXPECT_EQ(Cells(kColumn, kRow, row.width), row.shows);
}

INSTANTIATE_TEST_SUITE_P(Fields, EnterFieldTable, ::testing::ValuesIn(kEnterCases),
                         [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

}  // namespace
