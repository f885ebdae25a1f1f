#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "filing/finding.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/ssnvs_answer.h"
#include "tests/support/temp_dir.h"
#include "verify/kept_results.h"
#include "verify/result_findings.h"
#include "verify/verification_run.h"

namespace {

using testing_support::SampleContractor;
using testing_support::SampleEmployee;
using testing_support::SsnvsAnswerLine;
using verify::Service;

data::EmployeeRecord Employee(const char* serial, const char* last) {
  data::EmployeeRecord employee = SampleEmployee();
  employee.SsnSerial.Assign(serial);
  employee.LastName.Assign(last);
  return employee;
}

std::string Lines(const std::vector<filing::Finding>& findings) {
  std::string lines;
  for (const filing::Finding& finding : findings) lines += filing::FindingText(finding) + "\n";
  return lines;
}

// What the check says of every employee after the answer is kept: the
// answer read, paired with the records, kept as text and loaded again.
std::string CheckAfterKeeping(Service service, const std::string& answer) {
  std::istringstream in(answer);
  verify::ReadAnswer read = verify::ReadAnswerFile(service, "ACME", in);
  EXPECT_FALSE(read.joined.fault) << read.joined.fault->problem;
  std::istringstream kept(verify::KeptResultsText(service, "ACME.MPE", "answer.out", read.joined.kept));
  verify::KeptAnswers answers;
  answers.fileSetName = "ACME";
  (service == Service::kSsnvs ? answers.ssnvs : answers.tinMatch) =
      verify::KeptResults::Parse(kept, "ACME.results", service);
  std::vector<filing::Finding> findings;
  verify::KeptAnswerRules rules(answers);
  for (std::size_t i = 0; i < 9; ++i) {
    int record = static_cast<int>(i + 1);
    if (service == Service::kSsnvs) rules.Employee(Employee("0001", "DOE"), record, "ACME.MPE", findings);
    if (service == Service::kTinMatch) rules.Contractor(SampleContractor(), record, "ACME.CTR", findings);
  }
  return Lines(findings);
}

// The SSA masks the SSN of a line verified or coded 3 or 6: the answer is
// matched by the user control data, and where the record still ends in
// the four digits shown its own SSN is what was asked; a masked SSN is
// never kept. Every code reported as the check reports it.
TEST(SsnvsAnswer, EveryCodeKeptAndReportedForItsRecord) {
  testing_support::TempDir dir;
  std::vector<data::EmployeeRecord> employees(5, Employee("0001", "DOE"));
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), employees, {});
  std::string answer = SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "1", ' ') + "\r\n" +
                       SsnvsAnswerLine("123450001", "DOE", "JANE", "2", '1') + "\r\n" +
                       SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "3", '3') + "\r\n" +
                       SsnvsAnswerLine("123450001", "DOE", "JANE", "4", '5') + "\r\n" +
                       SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "5", '6') + "\r\n";
  std::istringstream in(answer);
  verify::ReadAnswer read = verify::ReadAnswerFile(Service::kSsnvs, "ACME", in);
  ASSERT_FALSE(read.joined.fault);
  std::string text = verify::KeptResultsText(Service::kSsnvs, "ACME.MPE", "answer.out", read.joined.kept);
  EXPECT_EQ(text,
            "# yearend ssnvs results: the SSA's SSNVS answer for ACME.MPE, kept for yearend check\n"
            "# answer: answer.out\n"
            "# record;code;SSN;last name;first name;middle name\n"
            "1;;123450001;DOE;JANE;\n"
            "2;1;123450001;DOE;JANE;\n"
            "3;3;123450001;DOE;JANE;\n"
            "4;5;123450001;DOE;JANE;\n"
            "5;6;123450001;DOE;JANE;\n");
  EXPECT_EQ(text.find('X'), std::string::npos);
  EXPECT_EQ(verify::AnswerListing(Service::kSsnvs, "ACME", "answer.out", read.joined),
            "ACME.MPE record 2 (DOE, JANE): code 1: SSN not in file (never issued)\n"
            "ACME.MPE record 3 (DOE, JANE): code 3: name matches; date of birth does not match\n"
            "ACME.MPE record 4 (DOE, JANE): code 5: name does not match; date of birth not checked\n"
            "ACME.MPE record 5 (DOE, JANE): code 6: SSN did not verify; other reason\n"
            "SSNVS answer answer.out: 5 records of ACME.MPE, 1 verified, 4 not verified; kept as ACME.ssnvs.results\n");
  EXPECT_EQ(CheckAfterKeeping(Service::kSsnvs, answer),
            "ACME.MPE record 2 (DOE, JANE): error: box a SSNVS answer code 1: SSN not in file (never issued) (the SSN "
            "as on the employee's Social Security card)\n"
            "ACME.MPE record 3 (DOE, JANE): warning: box a SSNVS answer code 3: name matches; date of birth does not "
            "match\n"
            "ACME.MPE record 4 (DOE, JANE): error: box e SSNVS answer code 5: name does not match; date of birth not "
            "checked (the name as on the employee's Social Security card)\n"
            "ACME.MPE record 5 (DOE, JANE): warning: box a SSNVS answer code 6: SSN did not verify; other reason\n");

  // The same records run together without line ends, as one line.
  std::string runTogether;
  for (std::size_t at = 0; at < answer.size(); at += 122) runTogether += answer.substr(at, 120);
  std::istringstream together(runTogether);
  read = verify::ReadAnswerFile(Service::kSsnvs, "ACME", together);
  ASSERT_FALSE(read.joined.fault);
  EXPECT_EQ(verify::KeptResultsText(Service::kSsnvs, "ACME.MPE", "answer.out", read.joined.kept), text);
}

TEST(TinMatchAnswer, EveryCodeKeptAndReportedForItsRecord) {
  testing_support::TempDir dir;
  std::vector<data::ContractorRecord> contractors(9, SampleContractor());
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {}, contractors);
  // Blanks around a field (record 1's) are no change of what was asked.
  std::string answer = "2 ; 234567890 ;JOHN SMITH ; 1 ;0\n";
  for (int code = 1; code <= 8; ++code) {
    answer += "2;234567890;JOHN SMITH;" + std::to_string(code + 1) + ";" + std::to_string(code) + "\n";
  }
  EXPECT_EQ(CheckAfterKeeping(Service::kTinMatch, answer),
            "ACME.CTR record 2 (JOHN SMITH): warning: TIN Matching answer code 1: TIN missing or not nine digits\n"
            "ACME.CTR record 3 (JOHN SMITH): error: TIN Matching answer code 2: TIN not currently issued (a new Form "
            "W-9 from the recipient)\n"
            "ACME.CTR record 4 (JOHN SMITH): error: TIN Matching answer code 3: TIN and name combination does not "
            "match IRS records (the name and TIN as on the recipient's Form W-9)\n"
            "ACME.CTR record 5 (JOHN SMITH): warning: TIN Matching answer code 4: invalid request\n"
            "ACME.CTR record 6 (JOHN SMITH): warning: TIN Matching answer code 5: duplicate request\n");
}

// A record whose SSN, TIN or name differs from what was asked is a
// warning whatever its code; an address is not asked about.
TEST(KeptAnswers, ARecordChangedSinceWasVerifiedBeforeTheChange) {
  testing_support::TempDir dir;
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(),
                                {Employee("0001", "DOE"), Employee("0002", "DOE")}, {SampleContractor()});
  std::string answer = SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "1", ' ') + "\n" +
                       SsnvsAnswerLine("123450002", "DOE", "JANE", "2", '5') + "\n";
  std::istringstream ssnvsIn(answer);
  std::istringstream ssnvsKept(verify::KeptResultsText(
      Service::kSsnvs, "ACME.MPE", "a", verify::ReadAnswerFile(Service::kSsnvs, "ACME", ssnvsIn).joined.kept));
  std::istringstream tinIn("2;234567890;JOHN SMITH;1;0\n");
  std::istringstream tinKept(verify::KeptResultsText(
      Service::kTinMatch, "ACME.CTR", "b", verify::ReadAnswerFile(Service::kTinMatch, "ACME", tinIn).joined.kept));
  verify::KeptAnswers kept{"ACME", verify::KeptResults::Parse(ssnvsKept, "k", Service::kSsnvs),
                           verify::KeptResults::Parse(tinKept, "k", Service::kTinMatch)};

  data::EmployeeRecord newSsn = Employee("0009", "DOE");
  data::EmployeeRecord newName = Employee("0002", "DOE-LEE");
  data::EmployeeRecord newStreet = Employee("0001", "DOE");
  newStreet.Street.Assign("9 NEW RD");
  data::ContractorRecord newTin = SampleContractor();
  newTin.ContractorId.Assign("23-4567890");
  EXPECT_EQ(Lines(verify::SsnvsFindings(newSsn, 1, "ACME.MPE", kept)),
            "ACME.MPE record 1 (DOE, JANE): warning: box a SSN or name verified before the change: the SSNVS answer "
            "(verified) was for them as they were (ask again: yearend ssnvs ACME)\n");
  EXPECT_EQ(Lines(verify::SsnvsFindings(newName, 2, "ACME.MPE", kept)),
            "ACME.MPE record 2 (DOE-LEE, JANE): warning: box e SSN or name verified before the change: the SSNVS "
            "answer (code 5: name does not match; date of birth not checked) was for them as they were (ask again: "
            "yearend ssnvs ACME)\n");
  EXPECT_EQ(Lines(verify::SsnvsFindings(newStreet, 1, "ACME.MPE", kept)), "");
  EXPECT_EQ(Lines(verify::SsnvsFindings(newStreet, 3, "ACME.MPE", kept)), "");  // no answer kept
  EXPECT_EQ(Lines(verify::TinMatchFindings(newTin, 1, "ACME.CTR", kept)),
            "ACME.CTR record 1 (JOHN SMITH): warning: TIN or name verified before the change: the TIN Matching "
            "answer (code 0: TIN and name combination matches IRS records) was for them as they were (ask again: "
            "yearend tin-match ACME)\n");

  // The masked SSN of a record that no longer ends in the digits shown:
  // nothing of it is kept, and the record counts as changed.
  std::istringstream masked(SsnvsAnswerLine("XXXXX4321", "DOE", "JANE", "1", ' ') + "\n");
  verify::ReadAnswer read = verify::ReadAnswerFile(Service::kSsnvs, "ACME", masked);
  ASSERT_EQ(read.joined.kept.size(), 1u);
  EXPECT_EQ(read.joined.kept[0].asked, ";DOE;JANE;");
}

TEST(Answers, AMalformedLineOrOneNamingNoRecordIsAFaultWithItsLine) {
  testing_support::TempDir dir;
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(),
                                {Employee("0001", "DOE"), Employee("0002", "DOE")},
                                {SampleContractor(), SampleContractor()});
  std::string good = SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "1", ' ');
  std::string badProcessing = good;
  badProcessing.replace(98, 3, "215");
  const struct {
    Service service;
    std::string answer;
    int line;
    const char* problem;
  } kCases[] = {
      {Service::kSsnvs, good + "\n" + good.substr(0, 100) + "\n", 2,
       "100 characters, not the 120 of an SSNVS answer record"},
      {Service::kSsnvs, SsnvsAnswerLine("XXXX00001", "DOE", "JANE", "1", ' '), 1,
       "positions 1-9 \"XXXX00001\" are neither an SSN nor XXXXX and its last four digits"},
      {Service::kSsnvs, badProcessing, 1,
       "positions 99-101 \"215\" are not the processing code 214 of an SSNVS answer"},
      {Service::kSsnvs, SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "1", '2'), 1,
       "position 98 \"2\" is no SSNVS verification code (blank, 1, 3, 5, 6)"},
      {Service::kSsnvs, SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "EMP-1", ' '), 1,
       "user control data (positions 84-97) \"EMP-1\" is no record number: the answer is not to a request this "
       "program wrote"},
      {Service::kSsnvs, good + "\n\n" + SsnvsAnswerLine("XXXXX0001", "DOE", "JANE", "3", ' ') + "\n", 3,
       "names record 3, but ACME.MPE holds 2 records"},
      {Service::kSsnvs, good + "\n" + good + "\n", 2, "record 1 is answered twice (lines 1 and 2)"},
      {Service::kTinMatch, "2;234567890;JOHN SMITH;1\n", 1,
       "4 fields, not the 5 of a TIN Matching result (TIN type;TIN;name;account number;result)"},
      {Service::kTinMatch, "2;234567890;JOHN SMITH;1;9\n", 1, "result \"9\" is no TIN Matching result code (0 to 8)"},
      {Service::kTinMatch, "4;234567890;JOHN SMITH;1;0\n", 1, "TIN type \"4\" is not 1, 2 or 3"},
      {Service::kTinMatch, "2;234567890;JOHN SMITH;1;0\r\n2;234567890;JOHN SMITH;A7;0\r\n", 2,
       "account number \"A7\" is no record number: the results are not of a request this program wrote"},
      {Service::kTinMatch, "2;234567890;JOHN SMITH;0;0\n", 1,
       "account number \"0\" is no record number: the results are not of a request this program wrote"},
      {Service::kTinMatch, "2;234567890;JOHN SMITH;5;0\n", 1, "names record 5, but ACME.CTR holds 2 records"},
  };
  for (const auto& c : kCases) {
    std::istringstream in(c.answer);
    verify::ReadAnswer read = verify::ReadAnswerFile(c.service, "ACME", in);
    ASSERT_TRUE(read.joined.fault) << c.problem;
    EXPECT_EQ(read.joined.fault->line, c.line) << c.problem;
    EXPECT_EQ(read.joined.fault->problem, c.problem);
    EXPECT_TRUE(read.joined.kept.empty());
  }
}

TEST(KeptResults, AKeptFileThisProgramWouldNotWriteIsRefusedWithItsLine) {
  const std::string header = "# yearend tin-match results: x\n# answer: y\n# record;code;TIN type;TIN;name\n";
  const struct {
    std::string text;
    const char* message;
  } kCases[] = {
      {"1;0;2;234567890;JOHN SMITH\n", "k line 1: not a file of kept TIN Matching results"},
      {header + "1;0;2;234567890\n", "k line 4: not a kept result (record;code;TIN type;TIN;name)"},
      {header + "1;9;2;234567890;JOHN SMITH\n", "k line 4: not a kept result (record;code;TIN type;TIN;name)"},
      {header + "2;0;2;1;A\n1;0;2;1;A\n", "k line 5: record 1 out of order or twice"},
  };
  for (const auto& c : kCases) {
    std::istringstream in(c.text);
    try {
      verify::KeptResults::Parse(in, "k", Service::kTinMatch);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const verify::KeptResultsError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
