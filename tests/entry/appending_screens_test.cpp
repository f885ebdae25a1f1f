// The employee and contractor screens, which share one way of working:
// each case runs on both.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "entry/entry_screens.h"
#include "entry/record_fields.h"
#include "tests/entry/entry_fixture.h"
#include "tests/forms/template_bytes.h"
#include "tests/support/failing_file_steps.h"

namespace {

using entry_test::Cents;
using entry_test::kEmployerName;

// The value of each record field of each record, in entry order: texts as
// stored, amounts with two decimals.
using Records = std::vector<std::vector<std::string>>;

std::string Repeat(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

struct AppendingScreen {
  const char* name;
  void (*enter)(data::Program&);
  const char* file;
  std::size_t recordSize;
  int fieldCount;
  const char* templateFile;
  int firstFieldColumn;  // where field 1 lies on the form
  int firstFieldRow;
  std::size_t firstFieldWidth;
};

void PrintTo(const AppendingScreen& screen, std::ostream* out) { *out << screen.name; }

const AppendingScreen kScreens[] = {
    {"Employees", entry::EnterEmployees, "SET.MPE", data::kEmployeeRecordSize, 37, "W2.Tmp", 3, 12, 3},
    {"Contractors", entry::EnterContractors, "SET.CTR", data::kContractorRecordSize, 17, "1099.Tmp", 3, 9, 12},
};

class AppendingScreenTest : public entry_test::EntryTest, public ::testing::WithParamInterface<AppendingScreen> {
 protected:
  const AppendingScreen& Screen() const { return GetParam(); }
  platform::RunOutcome RunIt() { return RunScreen(Screen().enter); }
  void RunItUntilKeysRunOut() { RunUntilKeysRunOut(Screen().enter); }
  // Keys that type `value` into field 1 and leave it.
  std::string FirstField(const std::string& value) const {
    return value.size() < Screen().firstFieldWidth ? value + "{Enter}" : value;
  }
  // Keys that pass over every field after the first.
  std::string SkipTheRest() const { return Repeat("{Enter}", Screen().fieldCount - 1); }

  // The value of each record field of each record in the file, in entry
  // order: texts as stored, amounts with two decimals.
  Records StoredValues() {
    Records values;
    auto collect = [&values](auto&& records, auto&& bindingsOf) {
      for (auto& record : records) {
        values.emplace_back();
        for (const entry::FieldBinding& field : bindingsOf(record)) {
          values.back().push_back(field.IsAmount() ? Cents(field.AmountValue()) : field.TextValue());
        }
      }
    };
    if (Screen().recordSize == data::kEmployeeRecordSize) {
      collect(Employees(), [](data::EmployeeRecord& r) { return entry::EmployeeFields(r); });
    } else {
      collect(Contractors(), [](data::ContractorRecord& r) { return entry::ContractorFields(r); });
    }
    return values;
  }
  // A record with `first` in field 1 and every other field empty or zero.
  std::vector<std::string> OnlyFirstField(const std::string& first) {
    std::vector<std::string> values;
    auto collect = [&](auto record, auto&& bindingsOf) {
      for (const entry::FieldBinding& field : bindingsOf(record)) {
        values.push_back(field.IsAmount() ? "0.00" : "");
      }
    };
    if (Screen().recordSize == data::kEmployeeRecordSize) {
      collect(data::EmployeeRecord{}, [](data::EmployeeRecord& r) { return entry::EmployeeFields(r); });
    } else {
      collect(data::ContractorRecord{}, [](data::ContractorRecord& r) { return entry::ContractorFields(r); });
    }
    values[0] = first;
    return values;
  }
  std::string FieldOneCells(int length) const {
    return Cells(Screen().firstFieldColumn, Screen().firstFieldRow, length);
  }
  void ExpectHeading(const char* number) {
    EXPECT_EQ(Cells(20, 3, 4), number) << ScreenDump();
    EXPECT_EQ(Cells(4, 5, 30), std::string(kEmployerName).append(30 - std::string(kEmployerName).size(), ' '));
  }
};

INSTANTIATE_TEST_SUITE_P(Entry, AppendingScreenTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<AppendingScreen>& info) { return info.param.name; });

TEST_P(AppendingScreenTest, TwoConfirmedRecordsThenEscLeaveExactlyTwo) {
  Keys(FirstField("123") + SkipTheRest() + "y");
  Keys(FirstField("456") + SkipTheRest() + "Y");
  Keys("78{Esc}");
  ASSERT_EQ(RunIt().exitCode, 0);

  EXPECT_EQ(dir.ReadFile(Screen().file).size(), 2 * Screen().recordSize);
  EXPECT_EQ(StoredValues(), (Records{OnlyFirstField("123"), OnlyFirstField("456")}));
  ExpectHeading("   3");  // the form of the dropped third record stays on the screen
  EXPECT_FALSE(program.EmployeeFile.IsOpen() || program.ContractorFile.IsOpen());
}

TEST_P(AppendingScreenTest, EscInTheFirstFieldWritesNothing) {
  Keys("{Esc}");
  ASSERT_EQ(RunIt().exitCode, 0);
  EXPECT_EQ(dir.ReadFile(Screen().file), "");
  ExpectHeading("   1");
}

TEST_P(AppendingScreenTest, NumberingContinuesOnASecondVisit) {
  RunItUntilKeysRunOut();
  ExpectHeading("   1");

  Keys(FirstField("123") + SkipTheRest() + "y{Esc}");
  ASSERT_EQ(RunIt().exitCode, 0);

  RunItUntilKeysRunOut();
  ExpectHeading("   2");
  Keys(FirstField("456") + SkipTheRest() + "y{Esc}");
  ASSERT_EQ(RunIt().exitCode, 0);
  EXPECT_EQ(StoredValues(), (Records{OnlyFirstField("123"), OnlyFirstField("456")}));
}

// Answering N shows every value again with the question still on row 24
// and waits in field 1; what is typed then replaces only that field.
TEST_P(AppendingScreenTest, AnswerNKeepsTheValuesAndStartsAgainAtFieldOne) {
  Keys(FirstField("123") + SkipTheRest() + "n");
  RunItUntilKeysRunOut();
  EXPECT_EQ(Cells(33, 24, 16), "Correct?  (Y/N) ");
  EXPECT_EQ(Row(25), std::string(80, ' '));
  EXPECT_EQ(FieldOneCells(3), "123");
  EXPECT_EQ(terminal.LastCursor().column, Screen().firstFieldColumn);
  EXPECT_EQ(terminal.LastCursor().row, Screen().firstFieldRow);

  Keys(FirstField("123") + SkipTheRest() + "n" + FirstField("9") + SkipTheRest() + "y{Esc}");
  ASSERT_EQ(RunIt().exitCode, 0);
  EXPECT_EQ(StoredValues(), Records{OnlyFirstField("9")});
}

// A confirmed record is in the file at once: a run cut short while the
// next record is typed keeps it, and has nothing of the next one.
TEST_P(AppendingScreenTest, AConfirmedRecordIsOnDiskBeforeTheNextIsTyped) {
  Keys(FirstField("123") + SkipTheRest() + "y" + FirstField("456") + "{Enter}");
  terminal.CtrlBreak();
  EXPECT_EQ(RunIt().exitCode, platform::kExitCtrlBreak);
  EXPECT_EQ(StoredValues(), Records{OnlyFirstField("123")});
}

// The first record of a visit also syncs the folder, where a file created
// empty just before has its entry: a failure there ends the run with 101,
// the record written and synced already. Later records need no folder sync.
TEST_P(AppendingScreenTest, TheFirstRecordAlsoSyncsTheFolder) {
  testing_support::FailingFileSteps failingFolderOpen(1);
  program.fileSteps = &failingFolderOpen;
  Keys(FirstField("123") + SkipTheRest() + "y");
  EXPECT_EQ(RunIt().exitCode, platform::kErrDiskWrite);
  EXPECT_EQ(failingFolderOpen.Failed(), "open folder");
  EXPECT_EQ(StoredValues(), Records{OnlyFirstField("123")});

  testing_support::FailingFileSteps failingAfterOneFolderSync(4);
  program.fileSteps = &failingAfterOneFolderSync;
  Keys(FirstField("456") + SkipTheRest() + "y" + FirstField("789") + SkipTheRest() + "y{Esc}");
  EXPECT_EQ(RunIt().exitCode, 0);
  EXPECT_FALSE(failingAfterOneFolderSync.Failed());
  EXPECT_EQ(StoredValues(), (Records{OnlyFirstField("123"), OnlyFirstField("456"), OnlyFirstField("789")}));
  program.fileSteps = &program.systemFileSteps;
}

// With a template of one field, every other record field is written empty
// or zero, whatever the working record held before.
TEST_P(AppendingScreenTest, ATemplateWithFewerFieldsLeavesTheOthersEmpty) {
  dir.WriteFile(Screen().templateFile, forms_test::TemplateBytes({{1, 1, 3, 9, 3, 'L', 'S', 'N'}}));
  std::array<std::uint8_t, sizeof(data::EmployeeRecord)> employeeJunk;
  employeeJunk.fill('J');
  program.Employee = data::Decode<data::EmployeeRecord>(employeeJunk);
  std::array<std::uint8_t, sizeof(data::ContractorRecord)> contractorJunk;
  contractorJunk.fill('J');
  program.Contractor = data::Decode<data::ContractorRecord>(contractorJunk);
  program.Employee.Wages = program.Contractor.Rents = data::Real6::FromDouble(99);
  Keys("123y" "456y{Esc}");
  ASSERT_EQ(RunIt().exitCode, 0);
  EXPECT_EQ(StoredValues(), (Records{OnlyFirstField("123"), OnlyFirstField("456")}));
}

// A field numbered beyond the record's fields is typed into but stored
// nowhere.
TEST_P(AppendingScreenTest, AFieldBeyondTheRecordIsTypedButNotStored) {
  std::string fields = dir.ReadFile(Screen().templateFile);
  fields += forms_test::TemplateBytes(
      {{1, static_cast<std::int16_t>(Screen().fieldCount + 1), 1, 25, 5, 'L', 'S', 'A'}});
  dir.WriteFile(Screen().templateFile, fields);
  Keys(FirstField("123") + SkipTheRest() + "EXTRA" + "y{Esc}");
  ASSERT_EQ(RunIt().exitCode, 0);
  EXPECT_EQ(StoredValues(), Records{OnlyFirstField("123")});
}

}  // namespace
