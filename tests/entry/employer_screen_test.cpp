#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <ostream>
#include <string>

#include "entry/entry_screens.h"
#include "files/file_replace.h"
#include "files/temporary_name.h"
#include "platform/run_end.h"
#include "tests/entry/entry_fixture.h"
#include "tests/forms/template_bytes.h"
#include "tests/support/failing_file_steps.h"

namespace {

using Fields = std::array<const char*, 9>;

class EmployerScreenTest : public entry_test::EntryTest {
 protected:
  // The nine fields of the employer file's one record; the file must hold
  // exactly one.
  std::array<std::string, 9> Stored() {
    auto records = RecordsIn<data::EmployerRecord>("SET.MPR");
    EXPECT_EQ(records.size(), 1u);
    if (records.empty()) return {};
    const data::EmployerRecord& r = records[0];
    return {r.EmployerName.Str(),  r.EmployerAddress1.Str(), r.EmployerAddress2.Str(),
            r.EmployerCity.Str(),  r.EmployerState.Str(),    r.EmployerZip.Str(),
            r.EmployerZipExt.Str(), r.EmployerFederalId.Str(), r.EmployerStateId.Str()};
  }
};

// One run of the screen: the keys typed and the record it leaves.
struct EmployerCase {
  const char* name;
  const char* keys;
  Fields stored;
};

void PrintTo(const EmployerCase& row, std::ostream* out) { *out << row.name; }

const EmployerCase kEmployerCases[] = {
    {"AllNineFields",
     "ACME WIDGET COMPANY{Enter}100 MAIN STREET{Enter}SUITE 200{Enter}SPRINGFIELD{Enter}il627011234"
     "12-3456789{Enter}987654321{Enter}y",
     {"ACME WIDGET COMPANY", "100 MAIN STREET", "SUITE 200", "SPRINGFIELD", "IL", "62701", "1234", "12-3456789",
      "987654321"}},
    {"EscInFieldOneThenYStoresNineEmptyFields", "{Esc}y", {"", "", "", "", "", "", "", "", ""}},
    {"EscInFieldThreeKeepsTheFieldsTyped", "ACME{Enter}MAIN{Enter}{Esc}y", {"ACME", "MAIN", "", "", "", "", "", "", ""}},
    {"BackspaceOnFieldOneStaysThere", "{BS}ACME{Enter}{Esc}y", {"ACME", "", "", "", "", "", "", "", ""}},
    {"BackspaceGoesBackAField", "ACME{Enter}{BS}BETA{Enter}{Esc}y", {"BETA", "", "", "", "", "", "", "", ""}},
    {"AnswerNKeepsTheValuesAndStartsAtFieldOne", "ACME{Enter}MAIN{Enter}{Esc}n{Enter}X{Enter}{Esc}y",
     {"ACME", "X", "", "", "", "", "", "", ""}},
    {"AnyKeyButYIsNo", "ACME{Enter}{Esc}{Enter}{Esc}{Esc}{Esc}Y", {"ACME", "", "", "", "", "", "", "", ""}},
    {"AnExtendedKeyAtTheQuestionLeavesNothingBehind", "ACME{Enter}{Esc}{Up}{Enter}{Esc}y",
     {"ACME", "", "", "", "", "", "", "", ""}},
    {"TheLastFieldLeadsToTheQuestion", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}99{Enter}y",
     {"", "", "", "", "", "", "", "", "99"}},
    // A state's account number holds letters, stored in upper case.
    {"TheStateIdTakesLetters", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}il-0012345{Enter}y",
     {"", "", "", "", "", "", "", "", "IL-0012345"}},
    {"GeorgiasWithholdingNumber", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}1234567aa{Enter}y",
     {"", "", "", "", "", "", "", "", "1234567AA"}},
};

class EmployerScreenTable : public EmployerScreenTest, public ::testing::WithParamInterface<EmployerCase> {};

INSTANTIATE_TEST_SUITE_P(Keys, EmployerScreenTable, ::testing::ValuesIn(kEmployerCases),
                         [](const ::testing::TestParamInfo<EmployerCase>& info) { return std::string(info.param.name); });

TEST_P(EmployerScreenTable, StoresWhatWasConfirmed) {
  Keys(GetParam().keys);
  ASSERT_EQ(RunScreen(entry::EnterEmployer).exitCode, 0);
  std::array<std::string, 9> stored = Stored();
  for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i], GetParam().stored[i]) << "field " << i + 1;
}

TEST_F(EmployerScreenTest, TheAnswerErasesTheQuestionAndTheFormShowsTheValues) {
  Keys("ACME{Enter}{Esc}n");
  RunUntilKeysRunOut(entry::EnterEmployer);
  EXPECT_EQ(Cells(33, 24, 48), std::string(48, ' '));
  EXPECT_EQ(Cells(20, 5, 30), "ACME                          ");
  EXPECT_EQ(terminal.LastCursor().column, 20);  // waiting in field 1 again
  EXPECT_EQ(terminal.LastCursor().row, 5);
  EXPECT_FALSE(dir.Exists("SET.MPR"));
}

TEST_F(EmployerScreenTest, EachConfirmationReplacesTheFileWithOneOwnerOnlyRecord) {
  dir.WriteFile("SET.MPR", std::string(3 * 154, 'O'));
  Keys("FIRST{Enter}{Esc}y");
  ASSERT_EQ(RunScreen(entry::EnterEmployer).exitCode, 0);
  Keys("SECOND{Enter}{Esc}y");
  ASSERT_EQ(RunScreen(entry::EnterEmployer).exitCode, 0);
  EXPECT_EQ(Stored()[0], "SECOND");
  struct stat info;
  ASSERT_EQ(stat("SET.MPR", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(files::TemporariesOf("SET.MPR").empty());
}

// A folder's copy of the template from before the state ID took letters
// still serves: its field 9 takes digits and '-' only, as it did.
TEST_F(EmployerScreenTest, AnOldTemplateStillServes) {
  dir.WriteFile("Employer.Tmp", forms_test::TemplateBytes({{1, 1, 20, 5, 30, 'L', 'S', 'A'},
                                                            {1, 2, 20, 6, 30, 'L', 'S', 'A'},
                                                            {1, 3, 20, 7, 30, 'L', 'S', 'A'},
                                                            {1, 4, 20, 8, 20, 'L', 'S', 'A'},
                                                            {1, 5, 20, 9, 2, 'L', 'S', 'U'},
                                                            {1, 6, 34, 9, 5, 'L', 'S', 'N'},
                                                            {1, 7, 40, 9, 4, 'L', 'S', 'N'},
                                                            {1, 8, 7, 13, 12, 'L', 'S', 'N'},
                                                            {1, 9, 44, 13, 12, 'L', 'S', 'N'}}));
  Keys("ACME{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}IL-0012345{Enter}y");
  ASSERT_EQ(RunScreen(entry::EnterEmployer).exitCode, 0);
  EXPECT_EQ(Stored()[0], "ACME");
  EXPECT_EQ(Stored()[8], "-0012345");
}

// A template field wider than its record field: the text is cut to the
// capacity when stored, and the next pass shows the shorter value.
TEST_F(EmployerScreenTest, TextWiderThanItsRecordFieldIsCutWhenStored) {
  dir.WriteFile("Employer.Tmp", forms_test::TemplateBytes({{1, 1, 20, 5, 30, 'L', 'S', 'A'},
                                                            {1, 2, 20, 6, 30, 'L', 'S', 'A'},
                                                            {1, 3, 20, 7, 30, 'L', 'S', 'A'},
                                                            {1, 4, 20, 8, 30, 'L', 'S', 'A'},
                                                            {1, 5, 20, 9, 6, 'L', 'S', 'U'}}));
  Keys("{Enter}{Enter}{Enter}{Enter}abcdef" "n");
  RunUntilKeysRunOut(entry::EnterEmployer);
  EXPECT_EQ(Cells(20, 9, 6), "AB    ");
  EXPECT_EQ(program.Employer.EmployerState.Str(), "AB");
}

// Fails the first system call of the replacement, then the second, and so
// on until none fails: each time the run ends with a file-layer error or
// succeeds, the employer file holds the old record or the new one, and no
// temporary file is left behind.
TEST_F(EmployerScreenTest, AFailingReplacementLeavesTheOldOrTheNewRecord) {
  const std::string oldRecord(154, 'O');
  int failAt = 1;
  for (;; ++failAt) {
    SCOPED_TRACE("failing call " + std::to_string(failAt));
    dir.WriteFile("SET.MPR", oldRecord);
    testing_support::FailingFileSteps steps(failAt);
    program.fileSteps = &steps;
    Keys("NEW NAME{Enter}{Esc}y");
    platform::RunOutcome outcome = RunScreen(entry::EnterEmployer);
    program.fileSteps = &program.systemFileSteps;

    EXPECT_TRUE(files::TemporariesOf("SET.MPR").empty());
    std::string now = dir.ReadFile("SET.MPR");
    if (outcome.exitCode == 0) {
      EXPECT_EQ(Stored()[0], "NEW NAME");
    } else {
      ASSERT_TRUE(steps.Failed());
      // A temporary file that cannot be made is refused as the file layer
      // refuses a file it cannot create; every later step is a failed write.
      EXPECT_EQ(outcome.exitCode, platform::kErrDiskWrite);
      EXPECT_EQ(outcome.text.rfind("Runtime error ", 0), 0u) << outcome.text;
      if (steps.FailedAfterRename()) {
        EXPECT_EQ(Stored()[0], "NEW NAME");
      } else {
        EXPECT_EQ(now, oldRecord);
      }
    }
    if (!steps.Failed()) break;
  }
  EXPECT_EQ(failAt, 9);  // eight system calls, the last run without a fault
}

}  // namespace
