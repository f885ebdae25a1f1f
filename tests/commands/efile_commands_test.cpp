// yearend efw2 and yearend iris run as a user runs them, on a small file
// set; the files read back with the usual tools.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "efile/efw2_writer.h"
#include "efile/iris_writer.h"
#include "files/temporary_name.h"
#include "filing/file_set.h"
#include "filing/profile.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Amount;
using testing_support::CommandRun;

CommandRun Yearend(const std::string& arguments) {
  return testing_support::RunYearend(YEAREND_EXECUTABLE, arguments);
}
CommandRun Shell(const std::string& command) {
  return testing_support::RunYearend("sh", "-c '" + command + "'");
}

void WriteProfile() {
  std::ofstream("ACME.toml") << "tax_year = 2026\n"
                                "[submitter]\nbso_user_id = \"ABCD1234\"\ncontact_name = \"JANE DOE\"\n"
                                "phone = \"2175550100\"\nemail = \"payroll@example.com\"\npreparer_code = \"L\"\n"
                                "[employer]\nkind = \"N\"\nemployment_code = \"R\"\nphone = \"2175550100\"\n"
                                "email = \"payroll@example.com\"\n";
}

std::vector<data::EmployeeRecord> Employees() {
  data::EmployeeRecord tipped = testing_support::SampleEmployee();
  tipped.SsnArea.Assign("234");
  tipped.FirstName.Assign("MARIA");
  tipped.AllocatedTips = Amount(812.34);
  tipped.GroupTermLife = Amount(123.45);
  tipped.Street.Assign("4500 NORTH LAKE SHORE DRIVE");
  return {testing_support::SampleEmployee(), tipped};
}

int Mode(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return static_cast<int>(info.st_mode & 0777);
}

std::string W3Part(const std::string& text) {
  std::size_t begin = text.find("W-3 totals");
  std::size_t end = text.find("1099-NEC totals");
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

TEST(Efw2Command, WritesTheFileAndPrintsTheW3Totals) {
  testing_support::TempDir dir;
  WriteProfile();
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), Employees(),
                                {testing_support::SampleContractor()});
  CommandRun run = Yearend("efw2 ACME");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("wrote ACME.efw2: RA, RE, 2 RW, 1 RO, RT, RU, RF"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("box f street \"4500 NORTH LAKE SHORE DRIVE\" is longer"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("is cut to its"), std::string::npos) << "said twice: " << run.err;
  EXPECT_EQ(W3Part(run.out), W3Part(Yearend("check ACME").out));
  EXPECT_EQ(Mode("ACME.efw2"), 0600);
  EXPECT_EQ(std::filesystem::file_size("ACME.efw2"), 8u * 514u);
  // Box 1 of each RW, and RT's code DD and code C totals, by position.
  EXPECT_EQ(Shell("tr -d \"\\r\" < ACME.efw2 | grep ^RW | cut -c188-198").out, "00005000000\n00005000000\n");
  EXPECT_EQ(Shell("tr -d \"\\r\" < ACME.efw2 | grep ^RT | cut -c295-324").out,
            "000000000000000000000000012345\n");

  CommandRun explained = Yearend("efw2 ACME --explain");
  EXPECT_EQ(explained.exitCode, 0);
  EXPECT_NE(explained.out.find("310-324  Total Code C"), std::string::npos) << explained.out;
  EXPECT_NE(explained.out.find("123.45"), std::string::npos);
  Shell("head -c 3000 ACME.efw2 > CUT.efw2");
  CommandRun damaged = Yearend("efw2 ACME --explain CUT.efw2");
  EXPECT_EQ(damaged.exitCode, 2);
  EXPECT_NE(damaged.err.find("CUT.efw2: not a sound EFW2 file: record 6"), std::string::npos) << damaged.err;
}

// The numbers of the records of `file` the lines of `err` name, in their
// order.
std::vector<int> RecordsSaid(const std::string& err, const std::string& file = "ACME.MPE") {
  std::vector<int> records;
  std::istringstream lines(err);
  std::string start = file + " record ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(start, 0) == 0) records.push_back(std::stoi(line.substr(start.size())));
  }
  return records;
}

std::string FileText(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(name, std::ios::binary).rdbuf();
  return text.str();
}

// The employees are checked and their RWs and ROs built in blocks side by
// side, several blocks a round: the file is the one the writer makes of
// the employees in turn, and the lines come in record order, across the
// edges of blocks and rounds and past the check's first error.
TEST(Efw2Command, BlocksSideBySideKeepTheFileAndTheLinesInRecordOrder) {
  testing_support::TempDir dir;
  WriteProfile();
  // Each one tipped (an RW and an RO) with a street cut to its field.
  std::vector<data::EmployeeRecord> employees(4700, Employees()[1]);
  for (std::size_t i = 0; i < employees.size(); ++i) employees[i].SsnSerial.Assign(std::to_string(1000 + i));
  const std::set<int> accented{1, 512, 513, 2048, 2049, 2050, 4096, 4097, 4700};
  for (int record : accented) employees[static_cast<std::size_t>(record - 1)].LastName.Assign("M\x9ALLER");
  std::vector<int> expected;
  for (int record = 1; record <= static_cast<int>(employees.size()); ++record) {
    expected.insert(expected.end(), accented.count(record) ? 2 : 1, record);
  }
  data::EmployerRecord employer = testing_support::SampleEmployer();
  testing_support::WriteFileSet("ACME", employer, employees, {});
  CommandRun clean = Yearend("efw2 ACME");
  ASSERT_EQ(clean.exitCode, 0) << clean.err;
  EXPECT_EQ(RecordsSaid(clean.err), expected);
  EXPECT_EQ(clean.err.find("is cut to its"), std::string::npos) << "said twice";
  filing::Profile profile = filing::ReadProfile("ACME.toml", filing::kEfw2ProfileKeys);
  efile::Efw2Output whole = efile::WriteEfw2(filing::FileSetOf("ACME", employer, employees, {}), profile);
  EXPECT_TRUE(FileText("ACME.efw2") == whole.bytes) << "the file differs from the writer's in turn";

  employees[2999].SsnArea.Assign("666");
  testing_support::WriteFileSet("ACME", employer, employees, {});
  CommandRun refused = Yearend("efw2 ACME");
  EXPECT_EQ(refused.exitCode, 1);
  expected.insert(std::find(expected.begin(), expected.end(), 3000), 3000);
  EXPECT_EQ(RecordsSaid(refused.err), expected);
  EXPECT_NE(refused.err.find("yearend: 1 error (ACME.MPE record 3000) stops the EFW2 file; nothing written\n"),
            std::string::npos);
}

// The same for the contractors' rows: the files are those the writer makes
// of the contractors in turn, and the payer's state number, noted when
// the first form with state tax needs it, is noted once, however many
// blocks have forms with state tax.
TEST(IrisCommand, BlocksSideBySideKeepTheFilesAndTheLinesInRecordOrder) {
  testing_support::TempDir dir;
  WriteProfile();
  data::EmployerRecord employer = testing_support::SampleEmployer();
  employer.EmployerStateId.Assign("IL-9\x81" "8877");  // CP437 u-umlaut
  std::vector<data::ContractorRecord> contractors(2300, testing_support::SampleContractor());
  for (std::size_t i = 0; i < contractors.size(); ++i) {
    contractors[i].ContractorId.Assign("600-10-" + std::to_string(1000 + i));
    if (i % 300 == 200) contractors[i].StateIncomeTaxWithheld = Amount(12.50);
    if (i % 3 == 0) contractors[i].Rents = Amount(2500.00);  // a 1099-MISC besides
  }
  const std::set<int> accented{1, 512, 513, 2048, 2049, 2300};
  for (int record : accented) contractors[static_cast<std::size_t>(record - 1)].ContractorName.Assign("ANA M\x9ALLER");
  std::vector<int> expected(accented.begin(), accented.end());
  testing_support::WriteFileSet("ACME", employer, {}, contractors);
  CommandRun clean = Yearend("iris ACME");
  ASSERT_EQ(clean.exitCode, 0) << clean.err;
  EXPECT_EQ(RecordsSaid(clean.err, "ACME.CTR"), expected);
  std::size_t payer_note = clean.err.find("ACME.MPR: warning: IRIS State 1");
  EXPECT_NE(payer_note, std::string::npos) << clean.err;
  EXPECT_EQ(clean.err.find("ACME.MPR: warning: IRIS State 1", payer_note + 1), std::string::npos) << "said twice";
  filing::Profile profile = filing::ReadProfile("ACME.toml", filing::kIrisProfileKeys);
  efile::IrisOutput whole = efile::WriteIris(filing::FileSetOf("ACME", employer, {}, contractors), profile);
  ASSERT_EQ(whole.files.size(), 31u);
  for (const efile::IrisFile& file : whole.files) {
    EXPECT_TRUE(FileText("ACME-" + file.name + ".csv") == file.bytes) << file.name << " differs from the writer's";
  }

  contractors[1499].ContractorId.Assign("12-34");
  testing_support::WriteFileSet("ACME", employer, {}, contractors);
  CommandRun refused = Yearend("iris ACME");
  EXPECT_EQ(refused.exitCode, 1);
  expected.insert(std::find(expected.begin(), expected.end(), 2048), 1500);
  EXPECT_EQ(RecordsSaid(refused.err, "ACME.CTR"), expected);
  EXPECT_NE(refused.err.find("yearend: 1 error (ACME.CTR record 1500) stops the IRIS files; nothing written\n"),
            std::string::npos)
      << refused.err;
}

struct Refusal {
  const char* what;
  std::function<void(data::EmployerRecord&, std::vector<data::EmployeeRecord>&,
                     std::vector<data::ContractorRecord>&)>
      change;
  const char* command;
  int exit_code;
  const char* message;
  const char* unwritten;
};

const Refusal kRefusals[] = {
    {"employee SSN", [](auto&, auto& employees, auto&) { employees[0].SsnArea.Assign("666"); },
     "efw2 ACME", 1, "ACME.MPE record 1 (DOE, JANE): error: box a", "ACME.efw2"},
    {"employer EIN for efw2", [](auto& employer, auto&, auto&) { employer.EmployerFederalId.Assign("07-1234567"); },
     "efw2 ACME", 1, "ACME.MPR record 1", "ACME.efw2"},
    {"employer EIN for iris", [](auto& employer, auto&, auto&) { employer.EmployerFederalId.Assign("07-1234567"); },
     "iris ACME", 1, "ACME.MPR record 1", "ACME-NEC-1.csv"},
    {"contractor TIN", [](auto&, auto&, auto& contractors) { contractors[0].ContractorId.Assign("12-34"); },
     "iris ACME", 1, "ACME.CTR record 1", "ACME-NEC-1.csv"},
    {"no employees", [](auto&, auto& employees, auto&) { employees.clear(); }, "efw2 ACME", 1,
     "ACME.MPE: error: no employee records", "ACME.efw2"},
    {"no profile", [](auto&, auto&, auto&) { std::filesystem::remove("ACME.toml"); }, "efw2 ACME", 2,
     "ACME.toml", "ACME.efw2"},
};

TEST(EfileCommands, RefuseWhatTheCheckFindsAndWriteNothing) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    testing_support::TempDir dir;
    WriteProfile();
    data::EmployerRecord employer = testing_support::SampleEmployer();
    std::vector<data::EmployeeRecord> employees = Employees();
    std::vector<data::ContractorRecord> contractors{testing_support::SampleContractor()};
    refusal.change(employer, employees, contractors);
    testing_support::WriteFileSet("ACME", employer, employees, contractors);
    CommandRun run = Yearend(refusal.command);
    EXPECT_EQ(run.exitCode, refusal.exit_code) << run.err;
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(refusal.unwritten));
  }
  // A contractor's error does not stop the W-2s.
  testing_support::TempDir dir;
  WriteProfile();
  data::ContractorRecord bad = testing_support::SampleContractor();
  bad.ContractorId.Assign("12-34");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), Employees(), {bad});
  EXPECT_EQ(Yearend("efw2 ACME").exitCode, 0);
}

// The check and the EFW2 file agree: an accented letter is written plain
// with one warning, a character without a plain form stops both.
TEST(Efw2Command, AccentedLettersFiledPlainAndBoxDrawingRefusedAsTheCheckSays) {
  testing_support::TempDir dir;
  WriteProfile();
  std::vector<data::EmployeeRecord> employees = Employees();
  employees[1].LastName.Assign("PE\xA5" "A");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), employees, {});
  const std::string kWarning =
      "ACME.MPE record 2 (PE\xC3\x91" "A, MARIA): warning: box e last name \"PE\xC3\x91" "A\" has accented letters, "
      "not taken in EFW2 (filed as \"PENA\")\n";
  CommandRun check = Yearend("check ACME");
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_NE(check.err.find(kWarning), std::string::npos) << check.err;
  CommandRun filed = Yearend("efw2 ACME");
  ASSERT_EQ(filed.exitCode, 0) << filed.err;
  EXPECT_NE(filed.err.find(kWarning), std::string::npos) << filed.err;
  EXPECT_EQ(filed.err.find("written without its accents"), std::string::npos) << "said twice: " << filed.err;
  EXPECT_EQ(Shell("tr -d \"\\r\" < ACME.efw2 | grep ^RW | cut -c42-61").out,
            "DOE                 \nPENA                \n");

  employees[1].LastName.Assign("PE\xCD" "A");  // a double horizontal line
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), employees, {});
  std::filesystem::remove("ACME.efw2");
  const std::string kError = "ACME.MPE record 2 (PE\xE2\x95\x90" "A, MARIA): error: box e last name \"PE\xE2\x95\x90" "A\" holds";
  check = Yearend("check ACME");
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.err.find(kError), std::string::npos) << check.err;
  CommandRun refused = Yearend("efw2 ACME");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find(kError), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("yearend: 1 error (ACME.MPE record 2) stops the EFW2 file; nothing written\n"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(std::filesystem::exists("ACME.efw2"));
}

TEST(IrisCommand, SplitsAtOneHundredFormsInTheTemplatesColumns) {
  testing_support::TempDir dir;
  WriteProfile();
  std::vector<data::ContractorRecord> contractors(150, testing_support::SampleContractor());
  contractors[0].ContractorName.Assign("JOHN SMITH, JR.");
  data::ContractorRecord business = testing_support::SampleContractor();
  business.ContractorId.Assign("98-7654321");
  business.ContractorName.Assign("LEE, PARKS & CO.");
  business.NonemployeeCompensation = Amount(0);
  business.Rents = Amount(2400);
  business.StateIncomeTaxWithheld = Amount(12.5);
  contractors.push_back(business);
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {}, contractors);
  CommandRun run = Yearend("iris ACME -o OUT");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("wrote OUT-NEC-1.csv: 100 Forms 1099-NEC\nwrote OUT-NEC-2.csv: 50 Forms "
                         "1099-NEC\nwrote OUT-MISC-1.csv: 1 Form 1099-MISC\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(Mode("OUT-NEC-1.csv"), 0600);
  const char* reader =
      "python3 -c \"import csv,sys; rows=list(csv.reader(open(sys.argv[1], newline=\\\"\\\")));"
      " print(len(rows)-1, len(rows[0])); print(*rows[0][:3], rows[0][-1], sep=\\\"|\\\");"
      " [print(*r, sep=\\\"|\\\") for r in rows[1:2]]\" ";
  EXPECT_EQ(Shell(std::string(reader) + "OUT-NEC-1.csv").out,
            "100 54\nForm Type|Tax Year|Payer TIN Type|State 2 - Special Data Entries\n"
            "1099-NEC|2026|EIN|12-3456789|B|ACME TOOLS INC||||||US|100 MAIN ST||SPRINGFIELD|IL|62701||"
            "2175550100|SSN|234-56-7890|I|||JOHN||SMITH|JR|US|5 OAK AVE||DECATUR|IL|62521|||N|5000.00|N|||"
            "N||||||||||||\n");
  EXPECT_EQ(Shell(std::string(reader) + "OUT-NEC-2.csv").out.substr(0, 6), "50 54\n");
  std::string misc = Shell(std::string(reader) + "OUT-MISC-1.csv").out;
  EXPECT_EQ(misc.substr(0, 6), "1 64\nF");
  EXPECT_NE(misc.find("|EIN|98-7654321|B|LEE PARKS & CO||"), std::string::npos) << misc;
  EXPECT_NE(misc.find("|N|IL|12.50|IL-998877|"), std::string::npos) << misc;
}

// The files are written as the records are checked: an error in the last
// record, after more than the first buffer went to the temporary file,
// still leaves nothing behind.
TEST(EfileCommands, AnErrorInTheLastRecordLeavesNothingOfTheFilesBegun) {
  testing_support::TempDir dir;
  WriteProfile();
  std::vector<data::EmployeeRecord> employees(2100, testing_support::SampleEmployee());
  for (std::size_t i = 0; i < employees.size(); ++i) employees[i].SsnSerial.Assign(std::to_string(1000 + i));
  employees.back().Wages = Amount(-1);
  std::vector<data::ContractorRecord> contractors(150, testing_support::SampleContractor());
  contractors.back().ContractorId.Assign("12-34");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), employees, contractors);
  CommandRun efw2 = Yearend("efw2 ACME");
  EXPECT_EQ(efw2.exitCode, 1);
  EXPECT_NE(efw2.err.find("yearend: 1 error (ACME.MPE record 2100) stops the EFW2 file; nothing written\n"),
            std::string::npos)
      << efw2.err;
  CommandRun iris = Yearend("iris ACME");
  EXPECT_EQ(iris.exitCode, 1);
  EXPECT_NE(iris.err.find("yearend: 1 error (ACME.CTR record 150) stops the IRIS files; nothing written\n"),
            std::string::npos);
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{"ACME.CTR", "ACME.MPE", "ACME.MPR", "ACME.toml"}));
}

TEST(EfileCommands, AFileSizeLimitIsAFailedWriteThatLeavesNothing) {
  testing_support::TempDir dir;
  WriteProfile();
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), Employees(), {});
  // 1024-byte blocks: the 4,112-byte file cannot be written whole.
  CommandRun run = Shell("ulimit -f 2; " YEAREND_EXECUTABLE " efw2 ACME");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find("ACME.efw2: File too large"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists("ACME.efw2"));
  EXPECT_TRUE(files::TemporariesOf("ACME.efw2").empty());
}

}  // namespace
