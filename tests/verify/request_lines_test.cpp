#include <gtest/gtest.h>

#include <string>

#include "filing/finding.h"
#include "tests/support/file_set_writer.h"
#include "verify/service_names.h"
#include "verify/ssnvs_request.h"
#include "verify/tin_match_request.h"

namespace {

using testing_support::SampleContractor;
using testing_support::SampleEmployee;

std::string FindingLines(const std::vector<filing::Finding>& findings) {
  std::string lines;
  for (const filing::Finding& finding : findings) lines += filing::FindingText(finding) + "\n";
  return lines;
}

// The request line of one employee, position by position as the SSNVS
// Handbook's Submission File Format gives them.
TEST(SsnvsRequest, EveryPositionOfTheLine) {
  data::EmployeeRecord employee = SampleEmployee();
  employee.SsnArea.Assign("012");  // a leading zero stays
  employee.MiddleInitial.Assign("Q");
  verify::RequestLine request = verify::SsnvsRequestLine(employee, 42, "ACME.MPE");
  EXPECT_EQ(request.findings.size(), 0u);
  ASSERT_EQ(request.line.size(), 132u);
  EXPECT_EQ(request.line.substr(130), "\r\n");
  const struct {
    std::size_t start, length;
    std::string text;
  } kPositions[] = {
      {1, 9, "012456789"},       {10, 3, "TPV"},        {13, 3, "214"},
      {16, 13, "DOE          "},  {29, 10, "JANE      "}, {39, 7, "Q      "},
      {46, 8, std::string(8, ' ')},                      {54, 36, std::string(36, ' ')},
      {90, 14, "42            "}, {104, 20, std::string(20, ' ')},
      {124, 4, "OEVS"},          {128, 3, "000"},
  };
  std::size_t covered = 0;
  for (const auto& field : kPositions) {
    EXPECT_EQ(request.line.substr(field.start - 1, field.length), field.text) << "positions " << field.start;
    EXPECT_EQ(field.start, covered + 1) << "the table leaves a gap";
    covered = field.start + field.length - 1;
  }
  EXPECT_EQ(covered, 130u);
}

TEST(SsnvsRequest, NamesInTheLettersOnlyForm) {
  const struct {
    const char* stored;
    const char* last;
    const char* letters;
  } kNames[] = {
      {"O'NEIL-SMITH", "ONEILSMITH", "ONEILSMITH"},
      {"DE LA CRUZ", "DELACRUZ", "DELACRUZ"},
      {"KING JR.", "KING", "KINGJR"},
      {"SMITH, III", "SMITH", "SMITHIII"},
      {"JR", "JR", "JR"},  // a suffix alone is the name
      {"pe\xA4" "a", "PENA", "PENA"},  // code page 437 small n with tilde
      {"ST. JOHN", "STJOHN", "STJOHN"},
  };
  for (const auto& name : kNames) {
    data::EmployeeRecord employee = SampleEmployee();
    employee.LastName.Assign(name.stored);
    employee.FirstName.Assign(name.stored);
    verify::SsnvsAsked asked = verify::SsnvsAskedOf(employee);
    EXPECT_EQ(asked.last, name.last) << name.stored;
    EXPECT_EQ(asked.first, name.letters) << name.stored;
  }
}

TEST(SsnvsRequest, WhatCannotBeAskedAndWhatIsCut) {
  data::EmployeeRecord shortSsn = SampleEmployee();
  shortSsn.SsnSerial.Assign("678");
  data::EmployeeRecord noLetters = SampleEmployee();
  noLetters.FirstName.Assign("-.");
  data::EmployeeRecord longNames = SampleEmployee();
  longNames.FirstName.Assign("MARYKATHERIN");
  longNames.LastName.Assign("WOLFESCHLEGELS");
  const struct {
    data::EmployeeRecord employee;
    bool asked;
    const char* findings;
  } kCases[] = {
      {shortSsn, false,
       "ACME.MPE record 3 (DOE, JANE): error: box a social security number \"12345678\" is not nine digits: SSNVS "
       "cannot be asked about it\n"},
      {noLetters, false, "ACME.MPE record 3 (DOE, -.): error: box e first name has no letter: SSNVS takes letters only\n"},
      {longNames, true,
       "ACME.MPE record 3 (WOLFESCHLEGELS, MARYKATHERIN): warning: box e last name \"WOLFESCHLEGELS\" is cut to its 13 "
       "letters for SSNVS (WOLFESCHLEGEL)\n"
       "ACME.MPE record 3 (WOLFESCHLEGELS, MARYKATHERIN): warning: box e first name \"MARYKATHERIN\" is cut to its 10 "
       "letters for SSNVS (MARYKATHER)\n"},
  };
  for (const auto& c : kCases) {
    verify::RequestLine request = verify::SsnvsRequestLine(c.employee, 3, "ACME.MPE");
    EXPECT_EQ(!request.line.empty(), c.asked) << c.findings;
    EXPECT_EQ(FindingLines(request.findings), c.findings);
  }
  verify::RequestLine cut = verify::SsnvsRequestLine(longNames, 3, "ACME.MPE");
  EXPECT_EQ(cut.line.substr(15, 23), "WOLFESCHLEGELMARYKATHER");
}

// `TIN type;TIN;name;account number`, the type from the form of the number.
TEST(TinMatchRequest, LinesByTheFormOfTheNumber) {
  const struct {
    const char* id;
    const char* name;
    const char* line;
  } kCases[] = {
      {"234-56-7890", "JOHN SMITH", "2;234567890;JOHN SMITH;7\r\n"},
      {"12-3456789", "O'MALLEY & SONS, INC.", "1;123456789;OMALLEY & SONS INC;7\r\n"},
      {"123456789", "ROSE-PARTS  LLC", "3;123456789;ROSE-PARTS LLC;7\r\n"},
      {"12-345-6789", "JOHN SMITH", ""},
      {"234-56-7890", "''", ""},
  };
  for (const auto& c : kCases) {
    data::ContractorRecord contractor = SampleContractor();
    contractor.ContractorId.Assign(c.id);
    contractor.ContractorName.Assign(c.name);
    verify::RequestLine request = verify::TinMatchRequestLine(contractor, 7, "ACME.CTR");
    EXPECT_EQ(request.line, c.line) << c.id << " " << c.name;
    EXPECT_EQ(request.findings.empty(), *c.line != '\0') << FindingLines(request.findings);
  }
  data::ContractorRecord invalid = SampleContractor();
  invalid.ContractorId.Assign("12-345-6789");
  EXPECT_EQ(FindingLines(verify::TinMatchRequestLine(invalid, 7, "ACME.CTR").findings),
            "ACME.CTR record 7 (JOHN SMITH): error: recipient's TIN \"12-345-6789\" is not nine digits: TIN Matching "
            "cannot be asked about it (NNN-NN-NNNN or NN-NNNNNNN)\n");
}

}  // namespace
