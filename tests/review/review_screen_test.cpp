// The review screen as the operator uses it, in one process on the
// scripted keyboard: the lists and the bar, a record corrected on its
// entry form, a delete, a print, and a file set held by another operator.

#include <cstring>
#include <string>

#include "files/file_set_lock.h"
#include "platform/run_end.h"
#include "review/review_run.h"
#include "review/review_screen.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/key_script.h"

namespace {

using shell_testing::Contractor;
using shell_testing::Employer;

data::EmployeeRecord Person(int n) {
  data::EmployeeRecord record{};
  std::string number = (n < 10 ? "0" : "") + std::to_string(n);
  record.SsnArea.Assign("1" + number);
  record.SsnGroup.Assign("45");
  record.SsnSerial.Assign("67" + number);
  record.FirstName.Assign("FIRST" + number);
  record.LastName.Assign("LAST" + number);
  record.Street.Assign(number + " MAIN ST");
  record.PensionPlan.Assign("X");
  record.Wages = data::Real6::FromDouble(1000.0 * n + 0.5);
  return record;
}

// The start of `row`, as long as `text`.
std::string Head(const std::string& row, const std::string& text) { return row.substr(0, text.size()); }

class ReviewTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    WriteRecords("SET.MPR", std::vector{Employer("ACME TOOLS")});
    std::vector<data::EmployeeRecord> people;
    for (int n = 1; n <= 5; ++n) people.push_back(Person(n));
    WriteRecords("SET.MPE", people);
  }

  void Keys(std::string_view script) { testing_support::TypeKeys(terminal, script); }
  static std::string Repeat(const std::string& keys, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += keys;
    return script;
  }

  platform::RunOutcome RunReview() {
    platform::RunOutcome outcome = Run([&] { review::ReviewFileSet(program, "SET"); });
    EXPECT_EQ(terminal.KeysLeft(), 0u) << ScreenDump();
    return outcome;
  }

  // The list row the bar stands on at the `index`-th key read, 0 for none.
  int BarRowAt(std::size_t index) const {
    const platform::ScreenBuffer& screen = ScreenAtKey(index);
    for (int row = review::kFirstListRow; row < review::kFirstListRow + review::kListRows; ++row) {
      if (screen.AttrAt(1, row) == review::kBarAttribute) return row;
    }
    return 0;
  }

  // The list as the operator left it, with the last key.
  std::size_t LastRead() const { return terminal.AtKeyReads().size() - 1; }

  std::string RecordBytes(const std::string& name, int number, std::size_t size) {
    return dir.ReadFile(name).substr(static_cast<std::size_t>(number - 1) * size, size);
  }
};

TEST_F(ReviewTest, TheListsShowEveryRecordAndTheBarFollowsTheKeys) {
  std::vector<data::EmployeeRecord> people;
  for (int n = 1; n <= 20; ++n) people.push_back(Person(n));
  WriteRecords("SET.MPE", people);
  Keys("{Down}{Down}{End}{Home}{PgDn}{Up}{#9}{#9}{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);

  const platform::ScreenBuffer& first = ScreenAtKey(0);
  EXPECT_EQ(first.TextAt(1, 1, 35), " Employees in SET.MPE - 20 records ");
  EXPECT_EQ(first.RowText(3).substr(0, 63), "    1  101-45-6701  LAST01          FIRST01             1000.50");
  EXPECT_EQ(first.RowText(19).substr(0, 7), "   17  ");
  EXPECT_EQ(first.RowText(25).substr(0, 79),
            "\x18\x19 PgUp PgDn Home End  Enter edit  D delete  P print  Tab contractors  Esc quit");
  // Down, Down, End (record 20 on the last row), Home, PgDn (record 18),
  // Up, then the contractors and back to the employees, the bar where it was.
  // An extended key is two key reads.
  const std::pair<std::size_t, int> bars[] = {{0, 3}, {2, 4}, {4, 5}, {6, 19}, {8, 3}, {10, 19}, {12, 18}, {13, 0}, {14, 18}};
  for (auto [read, row] : bars) EXPECT_EQ(BarRowAt(read), row) << "key read " << read;
  EXPECT_EQ(ScreenAtKey(6).RowText(19).substr(0, 7), "   20  ");
  EXPECT_EQ(ScreenAtKey(10).RowText(19).substr(0, 7), "   18  ");
  EXPECT_EQ(ScreenAtKey(13).TextAt(1, 1, 37), " Contractors in SET.CTR - 0 records  ");
  EXPECT_EQ(ScreenAtKey(13).TextAt(1, 3, 43), "  SET.CTR does not exist: no contractors ye");
}

// Record 3 on its form shows its stored values; Backspace and Enter leave
// fields as they are, typing replaces one; N goes back to the first field;
// Y writes record 3 back in its place and leaves the other four as they
// were, byte for byte.
TEST_F(ReviewTest, ACorrectedRecordIsWrittenBackInItsPlace) {
  const std::string before = dir.ReadFile("SET.MPE");
  Keys("{Down}{Down}{Enter}");
  Keys("{Enter}{BS}" + Repeat("{Enter}", 20) + "77.25" + Repeat("{Enter}", 16) + "N");
  Keys(Repeat("{Enter}", 3) + "ANNE{Enter}" + Repeat("{Enter}", 33) + "Y{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);

  const platform::ScreenBuffer& form = ScreenAtKey(5);
  EXPECT_EQ(form.TextAt(20, 3, 4), "   3");
  EXPECT_EQ(form.TextAt(4, 5, 10), "ACME TOOLS");
  EXPECT_EQ(form.TextAt(3, 12, 3), "103");
  EXPECT_EQ(form.TextAt(3, 14, 7), "FIRST03");
  EXPECT_EQ(form.TextAt(18, 14, 6), "LAST03");
  EXPECT_EQ(form.TextAt(69, 8, 10), "   3000.50");
  EXPECT_EQ(form.TextAt(64, 3, 1), "X");

  std::string now = dir.ReadFile("SET.MPE");
  ASSERT_EQ(now.size(), before.size());
  for (int n : {1, 2, 4, 5}) {
    EXPECT_EQ(RecordBytes("SET.MPE", n, 238), before.substr(static_cast<std::size_t>(n - 1) * 238, 238)) << n;
  }
  data::EmployeeRecord third;
  std::memcpy(&third, now.data() + 2 * 238, 238);
  EXPECT_EQ(third.FirstName.Str(), "ANNE");
  EXPECT_EQ(third.LastName.Str(), "LAST03");
  EXPECT_EQ(third.Street.Str(), "03 MAIN ST");
  EXPECT_TRUE(data::IsSet(third.PensionPlan));
  EXPECT_EQ(third.Wages.ToDouble(), 77.25);
  EXPECT_EQ(Head(ScreenAtKey(LastRead()).RowText(review::kNoticeRow), "\xC4\xC4 record 3 written back to SET.MPE \xC4"), "\xC4\xC4 record 3 written back to SET.MPE \xC4");
  EXPECT_EQ(BarRowAt(LastRead()), 5);
}

// Esc on a field goes to the question with every value as it stands: the
// first name and middle initial typed before (the B fills the initial),
// the last name being typed (the O) back to its stored value. Esc there leaves the record as it was; Y writes what stands. A
// notice lasts until the next key.
TEST_F(ReviewTest, EscOnTheFormGoesToTheQuestion) {
  const std::string before = dir.ReadFile("SET.MPE");
  const std::string kToQuestion = "{Enter}{Enter}{Enter}{Enter}ANNE{Enter}BO{Esc}";
  Keys(kToQuestion + "{Esc}{Down}{Up}" + kToQuestion + "Y{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);

  const std::size_t question = 12;  // the key reads of kToQuestion, the list's first key included
  const platform::ScreenBuffer& asked = ScreenAtKey(question);
  EXPECT_EQ(asked.TextAt(33, 24, 15), "Correct?  (Y/N)");
  EXPECT_EQ(asked.TextAt(3, 14, 7), "ANNE   ");
  EXPECT_EQ(asked.TextAt(16, 14, 1), "B");
  EXPECT_EQ(asked.TextAt(18, 14, 6), "LAST01");
  EXPECT_EQ(asked.TextAt(69, 8, 10), "   1000.50");
  EXPECT_EQ(Head(ScreenAtKey(question + 1).RowText(review::kNoticeRow), "\xC4\xC4 record 1 left as it was \xC4"),
            "\xC4\xC4 record 1 left as it was \xC4");
  EXPECT_EQ(Head(ScreenAtKey(question + 3).RowText(review::kNoticeRow), "\xC4\xC4 Checks of record 2 "),
            "\xC4\xC4 Checks of record 2 ");

  std::string now = dir.ReadFile("SET.MPE");
  ASSERT_EQ(now.size(), before.size());
  EXPECT_EQ(now.substr(238), before.substr(238));
  data::EmployeeRecord first;
  std::memcpy(&first, now.data(), 238);
  EXPECT_EQ(first.FirstName.Str() + "|" + first.MiddleInitial.Str(), "ANNE|B");
  // Every other field as it was stored.
  data::EmployeeRecord stored;
  std::memcpy(&stored, before.data(), 238);
  first.FirstName = stored.FirstName;
  first.MiddleInitial = stored.MiddleInitial;
  EXPECT_EQ(std::memcmp(&first, &stored, 238), 0);
  EXPECT_EQ(Head(ScreenAtKey(LastRead()).RowText(review::kNoticeRow), "\xC4\xC4 record 1 written back"),
            "\xC4\xC4 record 1 written back");
}

// The question names the record; N keeps it, Y removes it and the
// records after it move up.
TEST_F(ReviewTest, DeleteAsksFirstAndRemovesOnlyThatRecord) {
  const std::string before = dir.ReadFile("SET.MPE");
  Keys("{Down}dN{Del}y{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);
  EXPECT_EQ(ScreenAtKey(3).RowText(25).substr(0, 40), " Delete record 2 (LAST02, FIRST02)?  (Y/");
  EXPECT_EQ(dir.ReadFile("SET.MPE"), before.substr(0, 238) + before.substr(2 * 238));
  EXPECT_EQ(ScreenAtKey(LastRead()).RowText(1).substr(0, 33), " Employees in SET.MPE - 4 records");
  EXPECT_EQ(ScreenAtKey(LastRead()).RowText(4).substr(0, 30), "    2  103-45-6703  LAST03    ");
  EXPECT_EQ(Head(ScreenAtKey(LastRead()).RowText(review::kNoticeRow), "\xC4\xC4 record 2 (LAST02, FIRST02) deleted from SET.MPE \xC4"), "\xC4\xC4 record 2 (LAST02, FIRST02) deleted from SET.MPE \xC4");
}

// P prints exactly what the printing menus' single-form print gives the
// first record: the same W-2, the same 1099.
TEST_F(ReviewTest, PrintGivesTheFormOfTheSingleFormPrint) {
  WriteRecords("SET.CTR", std::vector{Contractor("BOB'S PLUMBING"), Contractor("OTHER")});
  TypeName("SET");
  Choose(4);
  Choose(1);
  Choose(3);
  Choose(5);
  Choose(1);
  Choose(3);
  Quit();
  ASSERT_EQ(RunProgram().exitCode, 0);
  const std::string fromMenus = Printed();
  ASSERT_FALSE(fromMenus.empty());

  Keys("p{#9}P{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);
  EXPECT_EQ(Printed(), fromMenus + fromMenus);
}

// The findings of the check for the record on the bar, under the rule;
// without a profile, by the latest year's rules, and the rule says so; a
// profile without a supported year makes the rows say why there are none.
TEST_F(ReviewTest, TheChecksOfTheRecordOnTheBarStandAboveTheKeyLine) {
  data::EmployeeRecord bad = Person(2);
  bad.SsnArea.Assign("000");
  WriteRecords("SET.MPE", std::vector{Person(1), bad});
  Keys("{Down}{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);
  EXPECT_EQ(Head(ScreenAtKey(LastRead()).RowText(review::kNoticeRow), "\xC4\xC4 Checks of record 2 (2026 rules: no SET.toml) \xC4"),
            "\xC4\xC4 Checks of record 2 (2026 rules: no SET.toml) \xC4");
  EXPECT_NE(ScreenAtKey(LastRead()).RowText(review::kFirstFindingRow).find("box a"), std::string::npos);

  dir.WriteFile("SET.toml", "tax_year = 2019\n");
  Keys("{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);
  EXPECT_EQ(Head(ScreenAtKey(LastRead()).RowText(review::kFirstFindingRow), "  No checks: SET.toml line 1"),
            "  No checks: SET.toml line 1");

  dir.WriteFile("SET.toml", "tax_year = 2026\n");
  Keys("{Down}{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);
  std::size_t second = LastRead();
  EXPECT_EQ(Head(ScreenAtKey(second).RowText(review::kNoticeRow), "\xC4\xC4 Checks of record 2 \xC4"),
            "\xC4\xC4 Checks of record 2 \xC4");
  EXPECT_NE(ScreenAtKey(second).RowText(review::kFirstFindingRow).find("box a"), std::string::npos)
      << ScreenDump();
  EXPECT_EQ(ScreenAtKey(second - 2).RowText(review::kFirstFindingRow).substr(0, 14), "  No findings.");
}

// What check says of a record beyond its own rules shows on review too: an
// employee of another state than the employer's, an SSN an earlier record
// holds.
TEST_F(ReviewTest, TheChecksSeeTheWholeFileSetAsCheckDoes) {
  data::EmployerRecord employer = Employer("ACME TOOLS");
  employer.EmployerState.Assign("IL");
  WriteRecords("SET.MPR", std::vector{employer});
  data::EmployeeRecord home = Person(1), away = Person(2), again = Person(3);
  home.StateName.Assign("IL");
  away.StateName.Assign("IN");
  again.SsnArea = home.SsnArea;
  again.SsnSerial = home.SsnSerial;
  WriteRecords("SET.MPE", std::vector{home, away, again});
  Keys("{Down}{Down}{Esc}");
  ASSERT_EQ(RunReview().exitCode, 0);
  std::size_t last = LastRead();
  auto findings = [&](std::size_t at) { return ScreenAtKey(at).RowText(review::kFirstFindingRow); };
  // Two reads a key: the bar on record 1, 2 and 3 at the reads 4, 2 and 0 before the last.
  EXPECT_EQ(findings(last - 4).substr(0, 14), "  No findings.");
  EXPECT_NE(findings(last - 2).find("warning: box 15 state IN is not the employer's state IL"), std::string::npos)
      << ScreenDump();
  EXPECT_NE(findings(last).find("warning: box a social security number 101-45-6701 is also record 1's"),
            std::string::npos)
      << ScreenDump();
}

TEST_F(ReviewTest, AFileSetInUseElsewhereGetsANoticeAndExitTwo) {
  files::FileSetLock other;
  ASSERT_EQ(other.TryAcquire("SET"), files::FileSetLock::Result::Acquired);
  platform::RunOutcome outcome = RunReview();
  EXPECT_EQ(outcome.exitCode, review::kExitFileSetInUse);
  EXPECT_EQ(outcome.text, "File set SET is in use by another operator.");
  bool shown = false;
  for (const auto& presented : terminal.Presented()) {
    shown = shown || presented.screen.RowText(12).find("in use by another operator") != std::string::npos;
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(clock.Delays(), std::vector<int>{review::kLockNoticeMilliseconds});
}

}  // namespace
