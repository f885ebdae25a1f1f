#include "commands/copies_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "files/temporary_name.h"
#include "filing/tax_year.h"
#include "platform/run_end.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

commands::CopiesPassInputs AcmeInputs() {
  commands::CopiesPassInputs inputs;
  inputs.fileSetName = "ACME";
  inputs.taxYear = filing::FindTaxYear(2026);
  inputs.options = {2026, false, ""};
  inputs.payerPhone = [] { return std::string("(217) 555-0100"); };
  return inputs;
}

data::EmployeeRecord WithBadSsn(const char* serial) {
  data::EmployeeRecord employee = testing_support::SampleEmployee();
  employee.SsnArea.Assign("000");
  employee.SsnSerial.Assign(serial);
  return employee;
}

// Fails each file operation in turn: every outcome is the whole new PDF or
// a stated error, the old PDF kept up to the rename, no temporary left (a
// failed removal of a leftover and a failed close of the folder are
// harmless and pass unsaid, as in every replacement).
TEST(CopiesDocument, EveryFailingStepLeavesTheOldFileOrTheWholeNewOne) {
  for (int failAt = 1;; ++failAt) {
    TempDir dir;
    testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()},
                                  {testing_support::SampleContractor()});
    dir.WriteFile("ACME.pdf", "old copies");
    testing_support::FailingFileSteps steps(failAt);
    std::ostringstream out, messages;
    std::optional<std::string> failure;
    try {
      EXPECT_EQ(commands::WriteOneDocument(AcmeInputs(), "ACME.pdf", steps, out, messages), 0);
    } catch (const platform::RunEnd& end) {
      failure = end.Reason();
    }
    std::string step = steps.Failed().value_or("none");
    SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + step);
    EXPECT_EQ(files::TemporariesOf("ACME.pdf"), std::vector<std::string>{});
    if (failure && !steps.FailedAfterRename()) {
      EXPECT_EQ(failure->rfind("ACME.pdf", 0), 0U) << *failure;
      EXPECT_EQ(dir.ReadFile("ACME.pdf"), "old copies");
      EXPECT_EQ(out.str(), "");
    } else {
      EXPECT_TRUE(testing_support::QpdfCheckPasses("ACME.pdf"));
      EXPECT_EQ(testing_support::PdfPageCount("ACME.pdf"), 2);
    }
    if (!steps.Failed()) break;
  }
}

// An error stops the drawing, not the checking: every error is said, the
// refusal names the records, the old PDF stays and no temporary is left.
TEST(CopiesDocument, AfterAnErrorEveryRecordIsStillChecked) {
  TempDir dir;
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(),
                                {WithBadSsn("1111"), testing_support::SampleEmployee(), WithBadSsn("3333")},
                                {testing_support::SampleContractor()});
  dir.WriteFile("ACME.pdf", "old copies");
  testing_support::FailingFileSteps steps(0);
  std::ostringstream out, messages;
  EXPECT_EQ(commands::WriteOneDocument(AcmeInputs(), "ACME.pdf", steps, out, messages), 1);
  EXPECT_EQ(messages.str(),
            "ACME.MPE record 1 (DOE, JANE): error: box a social security number 000-45-1111 has area 000, never assigned\n"
            "ACME.MPE record 3 (DOE, JANE): error: box a social security number 000-45-3333 has area 000, never assigned\n"
            "yearend: 2 errors (ACME.MPE record 1, ACME.MPE record 3) stop the PDF copies; nothing written\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(dir.ReadFile("ACME.pdf"), "old copies");
  EXPECT_EQ(files::TemporariesOf("ACME.pdf"), std::vector<std::string>{});
}

// The copies say what the check says of each drawn record, warnings
// included, and are written.
TEST(CopiesDocument, WarningsOfTheDrawnRecordsSaidAndTheCopiesWritten) {
  TempDir dir;
  data::EmployeeRecord elsewhere = testing_support::SampleEmployee();
  elsewhere.StateName.Assign("WI");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {elsewhere}, {});
  testing_support::FailingFileSteps steps(0);
  std::ostringstream out, messages;
  EXPECT_EQ(commands::WriteOneDocument(AcmeInputs(), "ACME.pdf", steps, out, messages), 0);
  EXPECT_EQ(messages.str(), "ACME.MPE record 1 (DOE, JANE): warning: box 15 state WI is not the employer's state IL\n");
  EXPECT_EQ(out.str(), "wrote ACME.pdf: 1 page (1 W-2, 0 1099-NEC, 0 1099-MISC)\n");
  EXPECT_TRUE(testing_support::QpdfCheckPasses("ACME.pdf"));
}

}  // namespace
