#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "files/temporary_name.h"
#include "pdf/forms_1099_layout.h"
#include "pdf/w2_layout.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Amount;
using testing_support::CommandRun;

CommandRun Yearend(const std::string& arguments) { return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments); }

const char kProfile[] = "tax_year = 2026\n[employer]\nphone = \"2175550100\"\n";

data::EmployeeRecord SecondEmployee() {
  data::EmployeeRecord employee = testing_support::SampleEmployee();
  employee.SsnSerial.Assign("1111");
  employee.FirstName.Assign("JOHN");
  employee.MiddleInitial.Assign("Q");
  employee.Plan401k = Amount(1200);
  employee.GroupTermLife = Amount(88.50);
  employee.PensionPlan.Assign("X");
  employee.BenefitsIncludedInWages = Amount(300);
  return employee;
}

data::ContractorRecord Business() {
  data::ContractorRecord contractor = testing_support::SampleContractor();
  contractor.ContractorId.Assign("98-7654321");
  contractor.ContractorName.Assign("ROSE PARTS LLC");
  contractor.Rents = Amount(2400);
  contractor.DirectSales.Assign("X");
  return contractor;
}

// Two employees; three contractors, the last of whom gets no 1099.
void WriteAcme(std::vector<data::EmployeeRecord> employees = {testing_support::SampleEmployee(), SecondEmployee()}) {
  data::ContractorRecord nothing = testing_support::SampleContractor();
  nothing.ContractorName.Assign("NED NONE");
  nothing.NonemployeeCompensation = Amount(0);
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), employees,
                                {testing_support::SampleContractor(), Business(), nothing});
}

const pdf::FormValues kPayerAndRecipient[] = {
    {{"payer", "ACME TOOLS INC 100 MAIN ST SPRINGFIELD, IL 62701 (217) 555-0100"},
     {"payer_tin", "12-3456789"},
     {"recipient_tin", "XXX-XX-7890"},
     {"recipient_name", "JOHN SMITH"},
     {"recipient_street", "5 OAK AVE"},
     {"recipient_city", "DECATUR, IL 62521"}},
    {{"recipient_tin", "XX-XXX4321"}, {"recipient_name", "ROSE PARTS LLC"}},
};

pdf::FormValues W2Of(const std::string& ssn, const std::string& first) {
  return {{"a", ssn},         {"b", "12-3456789"}, {"c", "ACME TOOLS INC 100 MAIN ST SPRINGFIELD, IL 62701"},
          {"e.first", first}, {"e.last", "DOE"},   {"f", "12 ELM ST SPRINGFIELD, IL 62704"},
          {"1", "50000.00"},  {"2", "5000.00"},    {"3", "50000.00"},
          {"4", "3100.00"},   {"5", "50000.00"},   {"6", "725.00"},
          {"15.state", "IL"}, {"15.id", "IL-998877"}, {"16", "50000.00"},
          {"17", "2475.00"}};
}

pdf::FormValues With(pdf::FormValues values, const pdf::FormValues& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

TEST(PdfCommand, EmployeesThenContractorsEachValueInItsBox) {
  testing_support::TempDir dir;
  WriteAcme();
  dir.WriteFile("ACME.toml", kProfile);
  CommandRun run = Yearend("pdf ACME");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "wrote ACME.pdf: 5 pages (2 W-2, 2 1099-NEC, 1 1099-MISC)\n");
  EXPECT_EQ(run.err, "") << "NED NONE gets no 1099: his warning is the check's to give";
  struct stat info {};
  ASSERT_EQ(stat("ACME.pdf", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600U);
  ASSERT_TRUE(testing_support::QpdfCheckPasses("ACME.pdf"));
  ASSERT_EQ(testing_support::PdfPageCount("ACME.pdf"), 5);

  const struct {
    pdf::FormLayout layout;
    pdf::FormValues values;
  } kPages[] = {
      {pdf::W2PageLayout(2026), W2Of("XXX-XX-6789", "JANE")},
      {pdf::W2PageLayout(2026), With(W2Of("XXX-XX-1111", "JOHN Q"), {{"12a.code", "C"}, {"12a", "88.50"},
                                                                     {"12b.code", "D"}, {"12b", "1200.00"},
                                                                     {"13.retirement", "X"},
                                                                     {"14a.label", "BENEFITS"}, {"14a", "300.00"}})},
      {pdf::NecPageLayout(2026), With(kPayerAndRecipient[0], {{"1", "5000.00"}})},
      // The direct sales mark goes to the NEC of a contractor who has one.
      {pdf::NecPageLayout(2026), With(kPayerAndRecipient[1], {{"1", "5000.00"}, {"2", "X"}})},
      {pdf::MiscPageLayout(2026), With(kPayerAndRecipient[1], {{"1", "2400.00"}})},
  };
  std::vector<testing_support::PdfWord> words = testing_support::PdfWords("ACME.pdf");
  for (int page = 1; page <= 5; ++page) {
    const auto& expected = kPages[page - 1];
    EXPECT_EQ(testing_support::MisplacedValues(words, page, expected.layout, expected.values), "") << "page " << page;
  }
  // A zero amount leaves its box empty; a contractor without a 1099 has no page.
  for (const testing_support::PdfWord& word : words) {
    EXPECT_NE(word.text, "0.00") << "page " << word.page << " at " << word.xMin << ", " << word.yMin;
    EXPECT_NE(word.text, "NONE") << "page " << word.page;
  }
}

TEST(PdfCommand, NoFullSsnOrTinUnlessAskedForTheEinAlwaysWhole) {
  testing_support::TempDir dir;
  WriteAcme();
  dir.WriteFile("ACME.toml", kProfile);
  const char* kFullNumbers[] = {"123-45-6789", "123456789", "123-45-1111", "123451111", "234-56-7890",
                                "234567890",   "98-7654321", "987654321"};
  ASSERT_EQ(Yearend("pdf ACME").exitCode, 0);
  std::string copies = testing_support::PdfLayoutText("ACME.pdf");
  for (const char* number : kFullNumbers) EXPECT_EQ(copies.find(number), std::string::npos) << number;
  EXPECT_NE(copies.find("12-3456789"), std::string::npos);

  CommandRun run = Yearend("pdf ACME --full-tin --contractors -o whole.pdf");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "wrote whole.pdf: 3 pages (0 W-2, 2 1099-NEC, 1 1099-MISC)\n");
  ASSERT_TRUE(testing_support::QpdfCheckPasses("whole.pdf"));
  std::string whole = testing_support::PdfLayoutText("whole.pdf");
  EXPECT_NE(whole.find("234-56-7890"), std::string::npos);
  EXPECT_NE(whole.find("98-7654321"), std::string::npos);

  run = Yearend("pdf ACME --employees --full-tin -o employees.pdf");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(testing_support::QpdfCheckPasses("employees.pdf"));
  EXPECT_EQ(testing_support::PdfPageCount("employees.pdf"), 2);
  EXPECT_NE(testing_support::PdfLayoutText("employees.pdf", 1).find("123-45-6789"), std::string::npos);
  // The W-2s alone need no telephone number, nor a set whose contractors get no 1099.
  dir.WriteFile("ACME.toml", "tax_year = 2025\n");
  EXPECT_EQ(Yearend("pdf ACME --employees -o employees.pdf").exitCode, 0);
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()}, {});
  run = Yearend("pdf ACME");
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

// Each refusal writes nothing, and says why.
TEST(PdfCommand, RefusedWithoutWritingAFile) {
  data::EmployeeRecord badSsn = testing_support::SampleEmployee();
  badSsn.SsnArea.Assign("000");
  const struct {
    const char* what;
    std::function<void(testing_support::TempDir&)> setUp;
    const char* arguments;
    int exitCode;
    const char* message;
  } kCases[] = {
      {"no profile", [](auto&) {}, "pdf ACME", 2, "yearend: ACME.toml: no such file"},
      {"a damaged profile", [](auto& dir) { dir.WriteFile("ACME.toml", "tax_year = 2026\n[employer\n"); },
       "pdf ACME", 2, "yearend: ACME.toml line 2: "},
      {"an unsupported year", [](auto& dir) { dir.WriteFile("ACME.toml", "tax_year = 2024\n"); }, "pdf ACME", 2,
       "ACME.toml line 1: tax_year: tax year 2024 is not supported"},
      {"1099s without the payer's telephone", [](auto& dir) {
         WriteAcme();
         dir.WriteFile("ACME.toml", "tax_year = 2026\n");
       },
       "pdf ACME", 2, "yearend: ACME.toml: missing key employer.phone"},
      {"an employee's error", [&badSsn](auto& dir) { WriteAcme({badSsn}); dir.WriteFile("ACME.toml", kProfile); },
       "pdf ACME", 1, "ACME.MPE record 1 (DOE, JANE): error: box a social security number 000-45-6789 has area 000"},
      {"the employer's error", [](auto& dir) {
         data::EmployerRecord employer = testing_support::SampleEmployer();
         employer.EmployerName.Assign("");
         testing_support::WriteFileSet("ACME", employer, {testing_support::SampleEmployee()}, {});
         dir.WriteFile("ACME.toml", kProfile);
       }, "pdf ACME --employees", 1, "ACME.MPR record 1"},
      {"a partial record", [](auto& dir) {
         WriteAcme();
         dir.WriteFile("ACME.toml", kProfile);
         dir.WriteFile("ACME.MPE", testing_support::RecordBytes({testing_support::SampleEmployee()}) + "12345");
       }, "pdf ACME --employees", 1, "ACME.MPE record 2: error: a partial record at the end of the file"},
      {"no file set", [](auto& dir) {
         for (const char* name : {"ACME.MPR", "ACME.MPE", "ACME.CTR"}) std::filesystem::remove(dir.Path() / name);
         dir.WriteFile("ACME.toml", kProfile);
       }, "pdf ACME", 2, "yearend: no file set ACME"},
      {"an output folder that does not exist", [](auto& dir) { WriteAcme(); dir.WriteFile("ACME.toml", kProfile); },
       "pdf ACME -o missing/ACME.pdf", 2, "yearend: "},
  };
  for (const auto& c : kCases) {
    testing_support::TempDir dir;
    testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()}, {});
    c.setUp(dir);
    CommandRun run = Yearend(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(dir.Exists("ACME.pdf")) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    if (c.exitCode == 1) {
      EXPECT_NE(run.err.find("stops the PDF copies; nothing written\n"), std::string::npos) << c.what << ": " << run.err;
    }
  }
}

// Only the records drawn are in the way: an employee's error does not stop
// the contractors' copies.
TEST(PdfCommand, AnErrorOfARecordNotDrawnDoesNotStopTheOthers) {
  testing_support::TempDir dir;
  data::EmployeeRecord badSsn = testing_support::SampleEmployee();
  badSsn.SsnArea.Assign("000");
  WriteAcme({badSsn});
  dir.WriteFile("ACME.toml", kProfile);
  CommandRun run = Yearend("pdf ACME --contractors");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("ACME.MPE"), std::string::npos) << run.err;
  EXPECT_TRUE(testing_support::QpdfCheckPasses("ACME.pdf"));
  EXPECT_EQ(testing_support::PdfPageCount("ACME.pdf"), 3);
}

// An SSN two drawn employees hold is said once the records are through,
// as the check says it, and once by --each, which goes through them
// twice; NED NONE, who gets no copy, repeats a TIN unsaid.
TEST(PdfCommand, RepeatedNumbersOfTheRecordsDrawn) {
  testing_support::TempDir dir;
  WriteAcme({testing_support::SampleEmployee(), testing_support::SampleEmployee()});
  dir.WriteFile("ACME.toml", kProfile);
  const std::string kRepeated =
      "ACME.MPE record 2 (DOE, JANE): warning: box a social security number 123-45-6789 is also record 1's (DOE, "
      "JANE)\n";
  for (const char* arguments : {"pdf ACME", "pdf ACME --each copies"}) {
    CommandRun run = Yearend(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
    EXPECT_EQ(run.err, kRepeated) << arguments;
  }
  EXPECT_NE(Yearend("check ACME").err.find("ACME.CTR record 3 (NED NONE): warning: recipient's TIN"),
            std::string::npos);
}

// How the e-files cut or fold a text is theirs to say: the copies show
// the whole street, and pdf says nothing of a cut.
TEST(PdfCommand, SaysNothingOfTheEFilesCuts) {
  testing_support::TempDir dir;
  data::EmployeeRecord longStreet = testing_support::SampleEmployee();
  longStreet.Street.Assign("4500 NORTH LAKE SHORE DRIVE");
  WriteAcme({longStreet});
  dir.WriteFile("ACME.toml", kProfile);
  CommandRun check = Yearend("check ACME");
  EXPECT_NE(check.err.find("is longer than the 22 characters of its EFW2 field"), std::string::npos) << check.err;
  CommandRun run = Yearend("pdf ACME --employees");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(testing_support::PdfLayoutText("ACME.pdf", 1).find("4500 NORTH LAKE SHORE DRIVE"), std::string::npos);
}

}  // namespace

namespace {

// The shell's exit status and standard output of `command`.
struct ShellRun {
  int status = -1;
  std::string out;
};

ShellRun Shell(const std::string& command) {
  ShellRun run;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

unsigned ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Past 32,767 pages (the size at which one flat page array fails), past
// the cross-reference entries held in memory, every kind of page in its
// place.
TEST(PdfCommand, FortyThousandPages) {
  testing_support::TempDir dir;
  std::vector<data::EmployeeRecord> employees(20'000, testing_support::SampleEmployee());
  for (std::size_t index = 0; index < employees.size(); ++index) {
    employees[index].Street.Assign(std::to_string(index + 1) + " ELM ST");
  }
  std::vector<data::ContractorRecord> contractors(10'000, Business());
  for (std::size_t index = 0; index < contractors.size(); ++index) {
    contractors[index].ContractorStreet.Assign(std::to_string(index + 1) + " OAK AVE");
  }
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), employees, contractors);
  dir.WriteFile("ACME.toml", kProfile);
  CommandRun run = Yearend("pdf ACME");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "wrote ACME.pdf: 40000 pages (20000 W-2, 10000 1099-NEC, 10000 1099-MISC)\n");
  EXPECT_TRUE(testing_support::QpdfCheckPasses("ACME.pdf"));
  EXPECT_EQ(testing_support::PdfPageCount("ACME.pdf"), 40'000);
  const struct {
    int page;
    const char* text;
  } kPages[] = {{1, "1 ELM ST"},           {20'000, "20000 ELM ST"}, {20'001, "Nonemployee"},
                {20'001, "1 OAK AVE"},     {20'002, "Miscellaneous"}, {20'002, "1 OAK AVE"},
                {40'000, "10000 OAK AVE"}, {40'000, "Miscellaneous"}};
  for (const auto& expected : kPages) {
    EXPECT_NE(testing_support::PdfLayoutText("ACME.pdf", expected.page).find(expected.text), std::string::npos)
        << "page " << expected.page << ": " << expected.text;
  }
}

// A write that fails (here past the file-size limit) ends the command with
// the file and the reason; the output never appears, nor a temporary.
TEST(PdfCommand, AFailedWriteLeavesNothing) {
  testing_support::TempDir dir;
  // Each its own SSN, so that the check has nothing to say.
  std::vector<data::EmployeeRecord> employees(200, testing_support::SampleEmployee());
  for (std::size_t index = 0; index < employees.size(); ++index) {
    employees[index].SsnSerial.Assign(std::to_string(1000 + index));
  }
  WriteAcme(employees);
  dir.WriteFile("ACME.toml", kProfile);
  ShellRun run = Shell("(ulimit -f 16; exec '" YEAREND_EXECUTABLE "' pdf ACME 2>&1)");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "yearend: ACME.pdf: File too large\n");
  EXPECT_FALSE(dir.Exists("ACME.pdf"));
  EXPECT_EQ(files::TemporariesOf("ACME.pdf"), std::vector<std::string>{});
}

TEST(PdfCommand, EachRecipientItsOwnEncryptedCopy) {
  testing_support::TempDir dir;
  WriteAcme();
  dir.WriteFile("ACME.toml", kProfile);
  CommandRun run = Yearend("pdf ACME --each copies");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "wrote 4 files in copies (2 W-2, 2 1099), each opened with its recipient's password\n");
  EXPECT_EQ(ModeOf(dir.Path() / "copies"), 0700U);
  // The password: the last four digits of the SSN or TIN, the five of the ZIP code.
  const struct {
    const char* name;
    const char* password;
    const char* shows;
    int pages;
  } kFiles[] = {
      {"W2-001-DOE-JANE.pdf", "678962704", "XXX-XX-6789", 1},
      {"W2-002-DOE-JOHN.pdf", "111162704", "XXX-XX-1111", 1},
      {"1099-001-JOHN-SMITH.pdf", "789062521", "XXX-XX-7890", 1},
      {"1099-002-ROSE-PARTS-LLC.pdf", "432162521", "Miscellaneous", 2},
  };
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "copies")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, std::size(kFiles)) << "NED NONE gets no 1099, so no file";
  for (const auto& file : kFiles) {
    SCOPED_TRACE(file.name);
    std::string path = std::string("copies/") + file.name;
    EXPECT_EQ(ModeOf(path), 0600U);
    std::string password = std::string(" --password=") + file.password + " ";
    EXPECT_EQ(Shell("qpdf --check" + password + path).status, 0);
    ShellRun encryption = Shell("qpdf --show-encryption" + password + path);
    for (const char* line : {"R = 6", "print high resolution: allowed", "modify other: not allowed",
                             "stream encryption method: AESv3"}) {
      EXPECT_NE(encryption.out.find(line), std::string::npos) << line << "\n" << encryption.out;
    }
    ShellRun text = Shell(std::string("pdftotext -upw ") + file.password + " " + path + " -");
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find(file.shows), std::string::npos);
    EXPECT_EQ(Shell("pdfinfo -upw " + std::string(file.password) + " " + path + " | grep -c '^Pages: *" +
                    std::to_string(file.pages) + "$'").status, 0);
    // Without the password, or with another one, the copy stays shut.
    EXPECT_EQ(Shell("qpdf --check " + path).status, 2);
    EXPECT_NE(Shell("pdftotext " + path + " -").status, 0);
    EXPECT_NE(Shell("pdftotext -upw 000062704 " + path + " -").status, 0);
  }
}

TEST(PdfCommand, EachRefusedOrCutShort) {
  testing_support::TempDir dir;
  data::EmployeeRecord noZip = SecondEmployee();
  noZip.Zip.Assign("");
  WriteAcme({testing_support::SampleEmployee(), noZip});
  dir.WriteFile("ACME.toml", kProfile);
  // A recipient without the digits of its password: nothing written.
  CommandRun run = Yearend("pdf ACME --each copies");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("ACME.MPE record 2 (DOE, JOHN): error: box f ZIP code \"\" is not five digits: the "
                         "copy's password is made of them"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("yearend: 1 error (ACME.MPE record 2) stops the PDF copies; nothing written\n"),
            std::string::npos);
  EXPECT_FALSE(dir.Exists("copies"));

  // A file that cannot be written part-way: the command says which were.
  WriteAcme();
  std::filesystem::create_directories(dir.Path() / "copies" / "W2-002-DOE-JOHN.pdf");
  run = Yearend("pdf ACME --each copies");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "yearend: copies/W2-002-DOE-JOHN.pdf: is a folder, not a regular file; not replaced\n"
            "yearend: copies: 1 file (W2-001-DOE-JANE.pdf) written before the failure, the others not\n");
  EXPECT_TRUE(dir.Exists("copies/W2-001-DOE-JANE.pdf"));
  EXPECT_FALSE(dir.Exists("copies/1099-001-JOHN-SMITH.pdf"));

  EXPECT_EQ(Yearend("pdf ACME --each copies -o ACME.pdf").exitCode, 2) << "one PDF or one a recipient";
}

}  // namespace
