#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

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
