// The record of a filing takes its time from the clock it is given.

#include "commands/filed_recording.h"

#include <gtest/gtest.h>

#include <fstream>

#include "filed/entry_folder.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/filing_profile.h"
#include "tests/support/run_yearend.h"
#include "tests/support/temp_dir.h"

namespace {

class FixedClock : public filed::Clock {
 public:
  std::time_t Now() const override { return 1800000000; }  // 2027-01-15 08:00:00 UTC
};

TEST(FiledRecording, TheNoteIsDatedByTheClockGiven) {
  testing_support::TempDir dir;
  testing_support::WriteFilingProfile("ACME", 2025);
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(), {testing_support::SampleEmployee()}, {});
  ASSERT_EQ(testing_support::RunYearend(YEAREND_EXECUTABLE, "efw2 ACME").exitCode, 0);
  setenv("TZ", "UTC", 1);
  tzset();
  testing::internal::CaptureStdout();
  int code = commands::RecordFiling({"ACME", "efw2", "WFID9"}, FixedClock());
  std::string out = testing::internal::GetCapturedStdout();
  unsetenv("TZ");
  tzset();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out.substr(0, out.find('\n')),
            "recorded ACME.filed/001-efw2: efw2, tax year 2025, 2027-01-15T08:00:00+00:00, id WFID9");
  std::vector<filed::Entry> entries = filed::ListEntries("ACME");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].note.recorded, "2027-01-15T08:00:00+00:00");
}

}  // namespace
