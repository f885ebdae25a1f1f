#include "transfer/data_file_export.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/transfer/transfer_fixture.h"

namespace {

using namespace transfer_test;

// Every record is exported, and each one whose amounts import would
// refuse is named with its column, since it would not come back.
TEST(DataFileExport, SaysWhichRecordsAnImportWouldNotGiveBack) {
  testing_support::TempDir dir;
  data::EmployeeRecord fits = Employee("111", "JANE", "DOE", "9999999.99");
  fits.SocialSecurityTips = Typed("-999999.99");
  data::EmployeeRecord large = Employee("222", "RICK", "ROE", "10000000");
  data::EmployeeRecord negative = Employee("333", "EDGAR", "POE", "1");
  negative.LocalWages = Typed("-1000000");
  std::vector<std::uint8_t> bytes = FileOf(std::vector{fits, large, negative});
  bytes.resize(bytes.size() + 7);
  dir.WriteFile("S.MPE", std::string(bytes.begin(), bytes.end()));

  std::string csv;
  files::StringSink out(csv);
  std::vector<std::string> said;
  transfer::ExportOutcome outcome = transfer::ExportDataFile(transfer::EmployeeLayout(), "S.MPE", out,
                                                             [&](const std::string& m) { said.push_back(m); });
  EXPECT_EQ(outcome.records, 3u);
  EXPECT_EQ(outcome.partialBytes, 7u);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].substr(0, said[0].find(" (9999999.99")),
            "S.MPE record 2 (ROE, RICK): warning: Wages 10000000.00 does not fit the entry field");
  EXPECT_EQ(said[1].substr(0, said[1].find(" does not")), "S.MPE record 3 (POE, EDGAR): warning: LocalWages -1000000.00");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
  EXPECT_NE(csv.find(",10000000.00,"), std::string::npos);
}

// More records than the blocks made side by side at once hold, with a
// partial record at the end: every row in file order, and the warnings in
// record order with their numbers, wherever a block begins or ends.
TEST(DataFileExport, KeepsFileOrderAcrossBlocks) {
  testing_support::TempDir dir;
  constexpr int kRecords = 4096 * 9 + 3;
  const std::set<int> large = {1, 4096, 4097, 16384, 16385, 20481, kRecords};
  std::vector<data::EmployeeRecord> records;
  for (int number = 1; number <= kRecords; ++number) {
    std::string wages = large.count(number) ? std::to_string(10000000 + number) : std::to_string(number);
    records.push_back(Employee("111", "JANE", "DOE", wages.c_str()));
  }
  std::vector<std::uint8_t> bytes = FileOf(records);
  bytes.resize(bytes.size() + 5);
  dir.WriteFile("S.MPE", std::string(bytes.begin(), bytes.end()));

  std::string csv;
  files::StringSink out(csv);
  std::vector<std::string> said;
  transfer::ExportOutcome outcome = transfer::ExportDataFile(transfer::EmployeeLayout(), "S.MPE", out,
                                                             [&](const std::string& m) { said.push_back(m); });
  EXPECT_EQ(outcome.records, static_cast<std::size_t>(kRecords));
  EXPECT_EQ(outcome.partialBytes, 5u);
  std::vector<std::string> expected;
  for (int number : large) {
    expected.push_back("S.MPE record " + std::to_string(number) + " (DOE, JANE): warning: Wages " +
                       std::to_string(10000000 + number) + ".00");
  }
  std::vector<std::string> heads;
  for (const std::string& message : said) heads.push_back(message.substr(0, message.find(" does not")));
  EXPECT_EQ(heads, expected);
  std::size_t at = csv.find('\n') + 1;
  for (int number = 1; number <= kRecords; ++number) {
    std::size_t end = csv.find('\n', at);
    ASSERT_NE(end, std::string::npos) << "row " << number;
    int wages = large.count(number) ? 10000000 + number : number;
    ASSERT_NE(csv.substr(at, end - at).find("," + std::to_string(wages) + ".00,"), std::string::npos) << "row " << number;
    at = end + 1;
  }
  EXPECT_EQ(at, csv.size());
}

}  // namespace
