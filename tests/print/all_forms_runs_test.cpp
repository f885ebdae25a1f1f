// The all-forms runs over the file set: forms in file order, summary pages
// after every 42nd W-2 and at the end, cumulative totals, the buffers and
// files they leave, and the ways a run ends early.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/run_end.h"
#include "print/aligned_spool_writer.h"
#include "print/form_texts.h"
#include "print/form_1099.h"
#include "print/print_runs.h"
#include "print/summary_1099.h"
#include "print/w2_form.h"
#include "print/w2_summary.h"
#include "tests/print/print_fixture.h"

namespace {

using print_testing::Amount;
using print_testing::Line;
using print_testing::LineText;

std::vector<std::string> PrintedLinesOf(const std::string& text) { return print_testing::PrintedLines(text); }

constexpr std::size_t kW2FormLines = 34;
constexpr std::size_t kW2SummaryLines = 33;
constexpr std::size_t k1099FormLines = 23;
constexpr std::size_t k1099SummaryLines = 22;

// Employee `number` earns 100 times its number, so that the wages of the
// first n employees total 50 n (n + 1).
data::EmployeeRecord NumberedEmployee(int number) {
  data::EmployeeRecord e = print_testing::TypicalEmployee();
  e.FirstName.Assign("EMP" + std::to_string(number));
  e.Wages = Amount(100.0 * number);
  return e;
}

std::vector<data::EmployeeRecord> NumberedEmployees(int count) {
  std::vector<data::EmployeeRecord> employees;
  for (int number = 1; number <= count; ++number) employees.push_back(NumberedEmployee(number));
  return employees;
}

class AllForms : public print_testing::PrintFixture {
 protected:
  AllForms() { WriteEmployerFile({print_testing::TypicalEmployer()}); }

  platform::RunOutcome PrintW2s() {
    return Run([&] { print::PrintAllW2Forms(program); });
  }
  platform::RunOutcome Print1099s() {
    return Run([&] { print::PrintAll1099Forms(program); });
  }
};

// Lines 1 to `count` of a page that starts at `first` (0-based) of `lines`.
std::vector<std::string> Page(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
  std::vector<std::string> page{std::string()};
  page.insert(page.end(), lines.begin() + static_cast<std::ptrdiff_t>(first),
              lines.begin() + static_cast<std::ptrdiff_t>(first + count));
  return page;
}

// Line 9 of a W-2 summary page of the typical employer: slots 3 and 4.
std::string W2SummaryLine9(const char* slot3, const char* slot4) {
  return LineText(Line().At(4, "OH").At(9, "45402").At(14, " 1234").At(37, slot3).At(53, slot4));
}

TEST_F(AllForms, EmptyEmployeeFilePrintsOneSummaryOfZeros) {
  WriteEmployeeFile({});
  EXPECT_EQ(PrintW2s().exitCode, 0);
  auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), kW2SummaryLines);
  auto page = Page(lines, 0, kW2SummaryLines);
  EXPECT_EQ(page[5], LineText(Line().At(4, "ACME TOOL AND DIE").Width(55).At(56, "X")));
  EXPECT_EQ(page[7], LineText(Line().At(4, "SUITE 4").At(37, "      0.00").At(53, "      0.00")));
  EXPECT_EQ(page[9], W2SummaryLine9("      0.00", "      0.00"));
  EXPECT_EQ(page[17], std::string(36, ' '));
  EXPECT_EQ(page[19], std::string(36, ' '));
  EXPECT_EQ(page[24], LineText(Line().At(4, "    0.00").At(14, "    0.00").At(37, "    0.00").At(47, "    0.00")));
}

TEST_F(AllForms, FortyTwoEmployeesGiveTwoEqualSummaryPages) {
  WriteEmployeeFile(NumberedEmployees(42));
  EXPECT_EQ(PrintW2s().exitCode, 0);
  auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), 42 * kW2FormLines + 2 * kW2SummaryLines);
  for (std::size_t form = 0; form < 42; ++form) {
    auto page = Page(lines, form * kW2FormLines, kW2FormLines);
    EXPECT_EQ(page[3], print::FormNumberText(static_cast<std::int32_t>(form + 1)));
    EXPECT_EQ(page[15].substr(2, 6), "EMP" + std::to_string(form + 1) + std::string(form < 9 ? 2 : 1, ' '));
  }
  auto first = Page(lines, 42 * kW2FormLines, kW2SummaryLines);
  auto second = Page(lines, 42 * kW2FormLines + kW2SummaryLines, kW2SummaryLines);
  EXPECT_EQ(first[9], W2SummaryLine9(" 218820.00", "  90300.00"));
  EXPECT_EQ(first, second);
}

TEST_F(AllForms, FortyThreeEmployeesGiveCumulativeTotalsOnTheSecondPage) {
  WriteEmployeeFile(NumberedEmployees(43));
  EXPECT_EQ(PrintW2s().exitCode, 0);
  auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), 43 * kW2FormLines + 2 * kW2SummaryLines);
  auto first = Page(lines, 42 * kW2FormLines, kW2SummaryLines);
  auto form43 = Page(lines, 42 * kW2FormLines + kW2SummaryLines, kW2FormLines);
  auto second = Page(lines, 43 * kW2FormLines + kW2SummaryLines, kW2SummaryLines);
  EXPECT_EQ(first[9], W2SummaryLine9(" 218820.00", "  90300.00"));
  EXPECT_EQ(form43[3], "        43");
  EXPECT_EQ(form43[9], LineText(Line(67).At(3, "OH").At(7, "45402").At(14, "1234").At(37, "   5210.00")
                              .At(54, "   4300.00")));
  EXPECT_EQ(second[9], W2SummaryLine9(" 224030.00", "  94600.00"));
  EXPECT_EQ(second[18], LineText(Line().At(37, "  64500.00")));  // 43 times 1500.00 of 401(k)
}

TEST_F(AllForms, NegativeAndZeroAmountsEnterTheTotalsThoughTheirBoxesStayBlank) {
  data::EmployeeRecord negative = NumberedEmployee(1);
  negative.Wages = Amount(-250.0);
  negative.Plan401k = data::Real6();
  data::EmployeeRecord saver = NumberedEmployee(2);
  saver.Plan401k = Amount(100.0);
  WriteEmployeeFile({negative, saver});
  EXPECT_EQ(PrintW2s().exitCode, 0);
  auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), 2 * kW2FormLines + kW2SummaryLines);
  auto form1 = Page(lines, 0, kW2FormLines);
  auto form2 = Page(lines, kW2FormLines, kW2FormLines);
  auto summary = Page(lines, 2 * kW2FormLines, kW2SummaryLines);
  EXPECT_EQ(form1[9], LineText(Line(67).At(3, "OH").At(7, "45402").At(14, "1234").At(37, "   5210.00")));
  EXPECT_EQ(form1[17], LineText(Line(67).At(3, "55 ELM ST")));
  EXPECT_EQ(form2[17], LineText(Line(67).At(3, "55 ELM ST").At(37, "401 K PLAN")));
  EXPECT_EQ(summary[9], W2SummaryLine9("  10420.00", "    -50.00"));
  EXPECT_EQ(summary[17], LineText(Line().At(37, "401 K Plan")));
  EXPECT_EQ(summary[18], LineText(Line().At(37, "    100.00")));
}

TEST_F(AllForms, W2RunStartsFromZeroAndLeavesPaddedEmployerAndLastEmployee) {
  WriteEmployeeFile(NumberedEmployees(3));
  program.Totals[4] = Amount(1'000'000.0);  // left over from an earlier run
  EXPECT_EQ(PrintW2s().exitCode, 0);
  std::string once = Printed();
  EXPECT_EQ(program.Employer.EmployerName.Str(), "ACME TOOL AND DIE" + std::string(13, ' '));
  EXPECT_EQ(program.Employer.EmployerAddress2.Str(), "SUITE 4" + std::string(23, ' '));
  EXPECT_EQ(program.Employer.EmployerAddress1.Str(), "1200 INDUSTRIAL PKWY");
  EXPECT_EQ(program.Employee.FirstName.Str(), "EMP3");
  EXPECT_FALSE(program.EmployerFile.IsOpen());
  EXPECT_FALSE(program.EmployeeFile.IsOpen());
  EXPECT_EQ(dir.ReadFile("ACME.MPR"), print_testing::RecordBytes(std::vector{print_testing::TypicalEmployer()}));

  EXPECT_EQ(PrintW2s().exitCode, 0);
  EXPECT_EQ(Printed(), once + once);  // the printer keeps earlier output; the totals start again
}

TEST_F(AllForms, EmptyContractorFilePrintsOneSummaryWithTheMarkOfTheBuffer) {
  WriteContractorFile({});
  program.Contractor.DirectSales.Assign("X");  // the contractor last entered or shown
  program.Totals[1] = Amount(5.0);              // left over from an earlier run
  EXPECT_EQ(Print1099s().exitCode, 0);
  auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), k1099SummaryLines);
  auto page = Page(lines, 0, k1099SummaryLines);
  EXPECT_EQ(page[5], LineText(Line(70).At(6, "ACME TOOL AND DIE").At(40, "      0.00")));
  EXPECT_EQ(page[16], LineText(Line(70).At(40, "      0.00").At(63, "X")));
  EXPECT_EQ(page[18], LineText(Line(70).At(40, "      0.00").At(54, "      0.00")));
}

TEST_F(AllForms, ContractorsGetTheirFormsAndOneSummaryMarkedByTheLastOne) {
  std::vector<data::ContractorRecord> contractors;
  for (int number = 1; number <= 43; ++number) {
    data::ContractorRecord c = print_testing::TypicalContractor();
    c.ContractorName.Assign("CONTRACTOR " + std::to_string(number));
    c.Rents = Amount(number);
    c.DirectSales.Clear();
    contractors.push_back(c);
  }
  contractors[20].DirectSales.Assign("X");
  contractors[42].FederalIncomeTaxWithheld = Amount(-4.0);
  WriteContractorFile(contractors);
  EXPECT_EQ(Print1099s().exitCode, 0);
  auto lines = PrintedLines();
  ASSERT_EQ(lines.size(), 43 * k1099FormLines + k1099SummaryLines);
  auto form21 = Page(lines, 20 * k1099FormLines, k1099FormLines);
  EXPECT_EQ(form21[13], LineText(Line(70).At(6, "CONTRACTOR 21").At(54, "  18500.00")));
  EXPECT_EQ(form21[16], LineText(Line(70).At(6, "9 RIVER RD").At(63, "X")));
  auto summary = Page(lines, 43 * k1099FormLines, k1099SummaryLines);
  EXPECT_EQ(summary[5], LineText(Line(70).At(6, "ACME TOOL AND DIE").At(40, "    946.00")));
  EXPECT_EQ(summary[11], LineText(Line(70).At(6, "31-1234567").At(40, "     -4.00").At(54, "      0.00")));
  EXPECT_EQ(summary[13], LineText(Line(70).At(40, "      0.00").At(54, " 795500.00")));
  EXPECT_EQ(summary[16], LineText(Line(70).At(40, "      0.00")));  // the last contractor has no mark
  EXPECT_EQ(summary[18], LineText(Line(70).At(40, "      0.00").At(54, "   3977.50")));

  EXPECT_EQ(program.Contractor.ContractorName.Str(), "CONTRACTOR 43" + std::string(17, ' '));
  EXPECT_EQ(program.Contractor.ContractorCity.Str(), "XENIA" + std::string(15, ' '));
  EXPECT_FALSE(program.ContractorFile.IsOpen());
}

TEST_F(AllForms, RunEndsAtAnEmployerFileWithoutARecord) {
  WriteEmployerFile({});
  WriteEmployeeFile(NumberedEmployees(2));
  WriteContractorFile({print_testing::TypicalContractor()});
  for (auto run : {print::PrintAllW2Forms, print::PrintAll1099Forms}) {
    platform::RunOutcome outcome = Run([&] { run(program); });
    EXPECT_EQ(outcome.exitCode, 100);
    EXPECT_EQ(outcome.text.substr(0, 21), "Runtime error 100 at ");
    EXPECT_EQ(Printed(), "");
  }
}

// Within one batch of output and past it: every form before the partial
// record is printed, and no summary page after them.
TEST_F(AllForms, RunEndsAtAPartialEmployeeRecordAndKeepsWhatWasPrinted) {
  for (int whole : {2, 70, 1200}) {  // 1200: past the first block of records read
    dir.WriteFile("LPT1", "");
    dir.WriteFile("ACME.MPE", print_testing::RecordBytes(NumberedEmployees(whole)) + std::string(100, 'x'));
    EXPECT_EQ(PrintW2s().exitCode, 100);
    auto lines = PrintedLines();
    std::size_t summaries = whole / 42;
    ASSERT_EQ(lines.size(), whole * kW2FormLines + summaries * kW2SummaryLines) << whole;
    EXPECT_EQ(lines[lines.size() - kW2FormLines + 2], print::FormNumberText(whole));
  }
}

// A run of many batches, each composed in halves on two threads while the
// one before is written: the same bytes as composing every form and
// summary page one after the other, whichever half a form or a summary
// page falls in. Some forms have an amount too wide for its box (composed
// line by line) or a negative one.
TEST_F(AllForms, LongRunsAreTheFormsComposedOneByOne) {
  constexpr int kCount = 2500;  // past the largest batch
  std::vector<data::EmployeeRecord> employees;
  std::vector<data::ContractorRecord> contractors;
  for (int number = 1; number <= kCount; ++number) {
    data::EmployeeRecord e = NumberedEmployee(number);
    data::ContractorRecord c = print_testing::TypicalContractor();
    c.ContractorName.Assign("C" + std::to_string(number));
    c.Rents = Amount(0.01 * number);
    if (number % 97 == 0) e.Plan401k = Amount(12'345'678.9);  // wider than its box
    if (number % 89 == 0) c.Royalties = Amount(99'999'999.0);
    if (number % 13 == 0) e.StateWages = Amount(-3.5);
    employees.push_back(e);
    contractors.push_back(c);
  }
  WriteEmployeeFile(employees);
  WriteContractorFile(contractors);
  data::EmployerRecord employer = print_testing::TypicalEmployer();
  print::PadEmployerForPrinting(employer);

  std::string expected;
  data::Program& oneByOne = program;
  oneByOne.Totals.Zero();
  for (int number = 1; number <= kCount; ++number) {
    oneByOne.Employee = employees[static_cast<std::size_t>(number - 1)];
    print::AddW2Totals(oneByOne);
    print::ComposeW2Form(employer, oneByOne.Employee, number, expected);
    if (number % 42 == 0) print::ComposeW2Summary(employer, oneByOne.Totals, expected);
  }
  print::ComposeW2Summary(employer, oneByOne.Totals, expected);
  const data::TotalsTable w2Totals = oneByOne.Totals;
  ASSERT_EQ(PrintW2s().exitCode, 0);
  EXPECT_TRUE(Printed() == expected) << "the W-2 run differs from the forms one by one";
  EXPECT_TRUE(program.Totals.slots == w2Totals.slots);

  dir.WriteFile("LPT1", "");
  OpenPrinter();
  expected.clear();
  program.Totals.Zero();
  for (data::ContractorRecord& c : contractors) {
    print::PadContractorForPrinting(c);
    program.Contractor = c;
    print::Add1099Totals(program);
    print::Compose1099Form(employer, c, expected);
  }
  print::Compose1099Summary(program, expected);
  const data::TotalsTable totals1099 = program.Totals;
  ASSERT_EQ(Print1099s().exitCode, 0);
  EXPECT_TRUE(Printed() == expected) << "the 1099 run differs from the forms one by one";
  EXPECT_TRUE(program.Totals.slots == totals1099.slots);
}

// The form numbers of a long run go on past the 16-bit range.
TEST_F(AllForms, FormNumbersKeepCountingPast32767) {
  WriteEmployeeFile(std::vector<data::EmployeeRecord>(32768, data::EmployeeRecord{}));
  EXPECT_EQ(PrintW2s().exitCode, 0);
  std::ifstream spool("LPT1", std::ios::binary);
  std::string printed(std::filesystem::file_size("LPT1"), '\0');
  spool.read(printed.data(), static_cast<std::streamsize>(printed.size()));
  // The last form and the summary page after it take less than 3000 bytes.
  std::size_t last = printed.rfind("\r\n\r\n     32768\r\n\r\n");
  ASSERT_NE(last, std::string::npos);
  EXPECT_GT(last, printed.size() - 3000);
  EXPECT_EQ(printed.find("-32768"), std::string::npos);
}

TEST_F(AllForms, RunEndsWhenThePrinterIsOutOfPaper) {
  WriteEmployeeFile(NumberedEmployees(2));
  WriteContractorFile({print_testing::TypicalContractor()});
  std::filesystem::remove("LPT1");
  ASSERT_EQ(symlink("/dev/full", "LPT1"), 0);
  OpenPrinter();
  ASSERT_TRUE(machine.printer.IsOpen());
  for (auto run : {print::PrintAllW2Forms, print::PrintAll1099Forms}) {
    platform::RunOutcome outcome = Run([&] { run(program); });
    EXPECT_EQ(outcome.exitCode, 159);
    EXPECT_EQ(outcome.text, "Runtime error 159 at 0002:0010.");
  }
}

// In a child process: a mount namespace of its own with a tmpfs of
// `bytes` at `path`. False when this system does not allow it.
bool MountTinyFilesystem(const std::string& path, std::size_t bytes) {
  if (unshare(CLONE_NEWNS) != 0) {
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  std::string options = "size=" + std::to_string(bytes);
  return mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// A spool file on a full disk: the write that fails ends the run with 101,
// and what reached the spool is exactly the start of the run's output.
TEST_F(AllForms, RunEndsWhenTheSpoolDiskIsFull) {
  WriteEmployeeFile(NumberedEmployees(43));
  EXPECT_EQ(PrintW2s().exitCode, 0);
  const std::string complete = Printed();

  std::filesystem::create_directory("tiny");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr int kNotPossibleHere = 77;
    if (!MountTinyFilesystem(dir.Path() / "tiny", 16 * 1024)) _exit(kNotPossibleHere);
    machine.printer.Open("tiny/LPT1");
    platform::RunOutcome outcome = PrintW2s();
    std::filesystem::copy_file("tiny/LPT1", "SPOOLED");
    _exit(outcome.exitCode);  // no clean-up of the parent's folder
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tiny file system can be mounted here";
  EXPECT_EQ(WEXITSTATUS(status), 101);
  std::string spooled = dir.ReadFile("SPOOLED");
  EXPECT_GT(spooled.size(), 0u);
  EXPECT_LT(spooled.size(), complete.size());
  EXPECT_EQ(spooled, complete.substr(0, spooled.size()));
  EXPECT_EQ(PrintedLinesOf(spooled).size() % kW2FormLines, 0u) << "the spool is cut back to whole forms";
}

// A spool that stops taking bytes part way through a run, by a file-size
// limit in a child process: the run fails, and the spool keeps what it
// had before the run and the whole forms of the run, nothing of the form
// that failed, so the next run starts at the top of a form. At a limit on
// an aligned offset, the write up to it takes every byte it was given,
// the start of a form among them, and the write after it fails at once.
// Whether `lines` lines are whole pages of a run: forms of `formLines`
// lines, and a summary page of `summaryLines` after every
// `formsPerSummary` forms (none when 0).
bool WholePagesOfRun(std::size_t lines, std::size_t formLines, std::size_t summaryLines, std::size_t formsPerSummary) {
  for (std::size_t at = 0, forms = 0; at < lines;) {
    at += formLines;
    ++forms;
    if (formsPerSummary != 0 && forms % formsPerSummary == 0 && at != lines) at += summaryLines;
    if (at == lines) return true;
  }
  return lines == 0;
}

TEST_F(AllForms, AFailedSpoolWriteLeavesOnlyWholeForms) {
  WriteEmployeeFile(NumberedEmployees(200));
  WriteContractorFile(std::vector<data::ContractorRecord>(200, print_testing::TypicalContractor()));
  struct Case {
    void (*run)(data::Program&);
    std::size_t formLines;
    std::size_t summaryLines;
    std::size_t formsPerSummary;
  };
  const std::string earlier = "EARLIER OUTPUT\r\n";
  for (Case c : {Case{print::PrintAllW2Forms, kW2FormLines, kW2SummaryLines, 42},
                 Case{print::PrintAll1099Forms, k1099FormLines, k1099SummaryLines, 0}}) {
    dir.WriteFile("LPT1", "");
    ASSERT_EQ(Run([&] { c.run(program); }).exitCode, 0);
    const std::string complete = Printed();
    const auto aligned = static_cast<std::size_t>(print::kSpoolAlignment);
    for (std::size_t limit : {earlier.size() + 3, earlier.size() + complete.size() / 3, aligned, aligned + 1}) {
      dir.WriteFile("LPT1", earlier);
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit fileSize = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        OpenPrinter();
        _exit(Run([&] { c.run(program); }).exitCode);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), platform::kErrDiskWrite) << "a file-size limit is a full disk: " << limit;
      std::string spooled = Printed();
      ASSERT_EQ(spooled.substr(0, earlier.size()), earlier) << limit;
      std::string printed = spooled.substr(earlier.size());
      EXPECT_EQ(printed, complete.substr(0, printed.size())) << limit;
      EXPECT_TRUE(WholePagesOfRun(PrintedLinesOf(printed).size(), c.formLines, c.summaryLines, c.formsPerSummary))
          << limit;
      EXPECT_GT(printed.size() + 1100, limit - earlier.size()) << "every whole form stays: " << limit;
    }
  }
  // A single form that fails is not printed at all.
  dir.WriteFile("LPT1", earlier);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit fileSize = {earlier.size() + 3, earlier.size() + 3};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    OpenPrinter();
    program.Employee = NumberedEmployee(1);
    _exit(Run([&] { print::PrintW2Form(program, 1); }).exitCode);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), platform::kErrDiskWrite);
  EXPECT_EQ(Printed(), earlier);
}

}  // namespace
