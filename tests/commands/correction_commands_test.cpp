// The correction commands as a user runs them: what they refuse and leave
// unwritten, efw2 --unfiled and its entry, the 1099 worksheet and new
// originals, and the copies of both read back with pdftotext.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pdf/w2c_layout.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/filing_profile.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Amount;
using testing_support::CommandRun;

CommandRun Yearend(const std::string& arguments) {
  return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments);
}

void WriteProfile() { testing_support::WriteFilingProfile("ACME"); }

data::EmployeeRecord Bob() {
  data::EmployeeRecord bob = testing_support::SampleEmployee();
  bob.SsnSerial.Assign("1111");
  bob.FirstName.Assign("BOB");
  return bob;
}

std::size_t EntryCount() {
  if (!std::filesystem::exists("ACME.filed")) return 0;
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("ACME.filed")) {
    count += entry.path().filename().string()[0] != '.';
  }
  return count;
}

// Filed: JANE DOE; then BOB added.
void FileJaneThenAddBob() {
  WriteProfile();
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()},
                                {testing_support::SampleContractor()});
  ASSERT_EQ(Yearend("efw2 ACME").exitCode, 0);
  ASSERT_EQ(Yearend("filed ACME efw2").exitCode, 0);
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee(), Bob()},
                                {testing_support::SampleContractor()});
}

TEST(CorrectionCommands, RefusalsWriteNothing) {
  struct Refusal {
    const char* command;
    int exit_code;
    const char* message;
    const char* unwritten;
  };
  const Refusal kBeforeAnyEntry[] = {
      {"w2c ACME", 1, "ACME.filed: error: no efw2 entry yet", "ACME.efw2c"},
      {"efw2 ACME --unfiled", 1, "ACME.filed: error: no efw2 entry yet", "ACME-unfiled.efw2"},
      {"corrections ACME", 1, "ACME.filed: error: no iris entry yet", "ACME-corrections.csv"},
      {"pdf ACME --w2c", 1, "ACME.filed: error: no efw2 entry yet", "ACME-w2c.pdf"},
      {"filed ACME efw2", 1, "ACME.efw2: error: no such file: write it with yearend efw2 ACME", "ACME.filed"},
      {"filed ACME iris", 1, "ACME-NEC-1.csv: error: no such file", "ACME.filed"},
  };
  testing_support::TempDir dir;
  WriteProfile();
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()},
                                {testing_support::SampleContractor()});
  for (const Refusal& refusal : kBeforeAnyEntry) {
    SCOPED_TRACE(refusal.command);
    CommandRun run = Yearend(refusal.command);
    EXPECT_EQ(run.exitCode, refusal.exit_code) << run.err;
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(refusal.unwritten));
    EXPECT_EQ(EntryCount(), 0u);
  }
  // A record with an error stops the record of the filing too.
  ASSERT_EQ(Yearend("efw2 ACME").exitCode, 0);
  data::EmployeeRecord bad = testing_support::SampleEmployee();
  bad.SsnArea.Assign("666");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {bad}, {});
  CommandRun run = Yearend("filed ACME efw2");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("stops the record of the filing; nothing written"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists("ACME.filed"));
  // A change of EIN cannot be corrected by a W-2c.
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()}, {});
  ASSERT_EQ(Yearend("filed ACME efw2").exitCode, 0);
  CommandRun twice = Yearend("filed ACME efw2");
  EXPECT_EQ(twice.exitCode, 0);
  EXPECT_NE(twice.err.find("ACME.efw2: warning: the same file as the one recorded in ACME.filed/001-efw2"),
            std::string::npos)
      << twice.err;
  data::EmployerRecord moved = testing_support::SampleEmployer();
  moved.EmployerFederalId.Assign("98-7654321");
  testing_support::WriteFileSet("ACME", moved, {Bob()}, {});
  run = Yearend("w2c ACME");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("ACME.MPR: error: the employer's EIN changed from 123456789 to 987654321"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists("ACME.efw2c"));
}

TEST(CorrectionCommands, AnEmployeeForgottenIsFiledAsAnOriginalAndThenHeld) {
  testing_support::TempDir dir;
  FileJaneThenAddBob();
  CommandRun w2c = Yearend("w2c ACME");
  EXPECT_EQ(w2c.exitCode, 0);
  EXPECT_NE(w2c.err.find("ACME.MPE record 2 (DOE, BOB): warning: never filed"), std::string::npos) << w2c.err;
  EXPECT_FALSE(std::filesystem::exists("ACME.efw2c"));
  CommandRun unfiled = Yearend("efw2 ACME --unfiled");
  ASSERT_EQ(unfiled.exitCode, 0) << unfiled.err;
  EXPECT_NE(unfiled.out.find("employees never filed: ACME.MPE record 2\nwrote ACME-unfiled.efw2: RA, RE, 1 RW"),
            std::string::npos)
      << unfiled.out;
  ASSERT_EQ(Yearend("filed ACME unfiled --id WFID2").exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists("ACME.filed/002-unfiled/ACME-unfiled.efw2"));
  CommandRun again = Yearend("efw2 ACME --unfiled");
  EXPECT_EQ(again.out, "every employee has been filed: nothing written\n");
  EXPECT_EQ(Yearend("w2c ACME").err, "");
}

TEST(CorrectionCommands, W2cCopiesShowBothColumnsOfTheChangedBoxes) {
  testing_support::TempDir dir;
  FileJaneThenAddBob();
  ASSERT_EQ(Yearend("efw2 ACME --unfiled").exitCode, 0);
  ASSERT_EQ(Yearend("filed ACME unfiled").exitCode, 0);
  data::EmployeeRecord jane = testing_support::SampleEmployee();
  jane.FederalIncomeTaxWithheld = Amount(5250);
  data::EmployeeRecord bob = Bob();
  bob.StateWages = Amount(49000);
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {jane, bob}, {});
  CommandRun w2c = Yearend("w2c ACME");
  ASSERT_EQ(w2c.exitCode, 0) << w2c.err;
  EXPECT_NE(w2c.out.find("W-2c 2: ACME.MPE record 2, SSN 123-45-1111 (DOE, BOB): boxes 14 to 20 only"),
            std::string::npos)
      << w2c.out;
  CommandRun run = Yearend("pdf ACME --w2c");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "wrote ACME-w2c.pdf: 6 pages (2 Forms W-2c, Copies B, C and 2)\n");
  EXPECT_TRUE(testing_support::QpdfCheckPasses("ACME-w2c.pdf"));
  std::string first = testing_support::PdfLayoutText("ACME-w2c.pdf", 1);
  EXPECT_NE(first.find("Corrected Wage and Tax Statement"), std::string::npos) << first;
  EXPECT_NE(first.find("Copy B"), std::string::npos);
  EXPECT_NE(first.find("XXX-XX-6789"), std::string::npos);
  EXPECT_EQ(first.find("123-45-6789"), std::string::npos);
  std::vector<testing_support::PdfWord> words = testing_support::PdfWords("ACME-w2c.pdf");
  pdf::FormLayout layout = pdf::W2cPageLayout(2026, pdf::W2cCopy::kB);
  EXPECT_EQ(testing_support::MisplacedValues(words, 1, layout,
                                             {{"prev.2", "5000.00"}, {"corr.2", "5250.00"}, {"d", "XXX-XX-6789"},
                                              {"c", "2026 / W-2"}, {"h.last", "DOE"}}),
            "");
  EXPECT_NE(testing_support::PdfLayoutText("ACME-w2c.pdf", 3).find("Copy 2"), std::string::npos);
  EXPECT_EQ(testing_support::MisplacedValues(words, 4, layout, {{"prev.16", "50000.00"}, {"corr.16", "49000.00"}}), "");
  // Box 1 did not change: neither column shows it.
  EXPECT_EQ(first.find("50000.00"), std::string::npos) << first;
}

// Their check is that of the one pass of efw2, iris and pdf: the
// employer's state number is held to IRIS's characters only where the
// contractors are filed, and the copies leave out how an e-file cuts a
// text.
TEST(CorrectionCommands, CheckTheRecordsAsTheOtherWritingCommands) {
  testing_support::TempDir dir;
  FileJaneThenAddBob();
  ASSERT_EQ(Yearend("iris ACME").exitCode, 0);
  ASSERT_EQ(Yearend("filed ACME iris").exitCode, 0);
  data::EmployerRecord employer = testing_support::SampleEmployer();
  employer.EmployerStateId.Assign("IL-99887\x90");  // CP437 E-acute
  data::EmployeeRecord jane = testing_support::SampleEmployee();
  jane.Street.Assign("4500 NORTH LAKE SHORE DRIVE");
  data::ContractorRecord john = testing_support::SampleContractor();
  john.StateIncomeTaxWithheld = Amount(12.50);
  testing_support::WriteFileSet("ACME", employer, {jane, Bob()}, {john});
  const char kStateNumber[] = "ACME.MPR record 1 (ACME TOOLS INC): warning: state number";
  const char kStreetCut[] = "ACME.MPE record 1 (DOE, JANE): warning: box f street";
  const struct {
    const char* command;
    bool state_number, street_cut;
  } kCases[] = {
      {"efw2 ACME", false, true},     {"w2c ACME", false, true},           {"pdf ACME --w2c", false, false},
      {"iris ACME", true, false},     {"corrections ACME", true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    CommandRun run = Yearend(c.command);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find(kStateNumber) != std::string::npos, c.state_number) << run.err;
    EXPECT_EQ(run.err.find(kStreetCut) != std::string::npos, c.street_cut) << run.err;
  }
}

TEST(CorrectionCommands, CorrectedThousandNinetyNinesAndNewOriginals) {
  testing_support::TempDir dir;
  WriteProfile();
  data::ContractorRecord rose = testing_support::SampleContractor();
  rose.ContractorId.Assign("98-7654321");
  rose.ContractorName.Assign("ROSE PARTS LLC");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {}, {testing_support::SampleContractor(), rose});
  ASSERT_EQ(Yearend("iris ACME").exitCode, 0);
  ASSERT_EQ(Yearend("filed ACME iris --id 1099-RECEIPT").exitCode, 0);
  CommandRun none = Yearend("corrections ACME");
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(none.out, "nothing to correct: every 1099 is as filed in ACME.filed/001-iris; nothing written\n");
  data::ContractorRecord john = testing_support::SampleContractor();
  john.NonemployeeCompensation = Amount(5400);
  rose.ContractorId.Assign("98-7654320");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {}, {john, rose});
  // A file of an earlier, larger run is not left to be uploaded with the new ones.
  dir.WriteFile("ACME-NEC-C2.csv", "stale");
  CommandRun run = Yearend("corrections ACME");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string kWorksheet =
      "Form,Recipient TIN,Recipient name,Box,Filed,Correct,Correction\r\n"
      "1099-NEC,234-56-7890,JOHN SMITH,1,5000.00,5400.00,one step\r\n"
      "1099-NEC,98-7654321,ROSE PARTS LLC,1,5000.00,0.00,two steps\r\n"
      "1099-NEC,98-7654321,ROSE PARTS LLC,TIN,98-7654321,98-7654320,two steps\r\n";
  EXPECT_EQ(dir.ReadFile("ACME-corrections.csv"), kWorksheet);
  EXPECT_EQ(run.out.substr(0, kWorksheet.size()), kWorksheet);
  EXPECT_NE(run.out.find("wrote ACME-NEC-C1.csv: 1 new original Form 1099-NEC"), std::string::npos) << run.out;
  EXPECT_NE(dir.ReadFile("ACME-NEC-C1.csv").find(",98-7654320,B,ROSE PARTS LLC,"), std::string::npos);
  EXPECT_FALSE(dir.Exists("ACME-NEC-C2.csv"));
  EXPECT_NE(run.out.find("removed ACME-NEC-C2.csv, left by an earlier run\n"), std::string::npos) << run.out;
  CommandRun copies = Yearend("pdf ACME --corrected");
  ASSERT_EQ(copies.exitCode, 0) << copies.err;
  EXPECT_EQ(copies.out, "wrote ACME-corrected.pdf: 3 pages (2 CORRECTED, 1 new original)\n");
  std::string corrected = testing_support::PdfLayoutText("ACME-corrected.pdf", 1);
  EXPECT_NE(corrected.find("CORRECTED"), std::string::npos);
  EXPECT_NE(corrected.find("5400.00"), std::string::npos) << corrected;
  // The first of two steps: the form as filed, its amount corrected to zero.
  std::string first_step = testing_support::PdfLayoutText("ACME-corrected.pdf", 2);
  EXPECT_NE(first_step.find("0.00"), std::string::npos) << first_step;
  EXPECT_NE(first_step.find("4321"), std::string::npos) << first_step;
  std::string original = testing_support::PdfLayoutText("ACME-corrected.pdf", 3);
  EXPECT_EQ(original.find("CORRECTED"), std::string::npos) << original;
  EXPECT_NE(original.find("XX-XXX4320"), std::string::npos) << original;
}

}  // namespace
