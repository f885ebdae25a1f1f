#include "transfer/data_file_export.h"

#include <gtest/gtest.h>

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

}  // namespace
