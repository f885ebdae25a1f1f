// The IRIS files of a run appear together at the commit; a run that
// stops before it leaves the folder as it was.

#include "commands/iris_output_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

std::size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

void WriteThreeFiles(commands::IrisOutputFiles& files) {
  files.Begin("NEC-1", efile::IrisForm::kNec).Put("nec 1\r\n");
  files.Begin("MISC-1", efile::IrisForm::kMisc).Put("misc 1\r\n");
  files.End("NEC-1", efile::IrisForm::kNec, 100);
  files.Begin("NEC-2", efile::IrisForm::kNec).Put("nec 2\r\n");
  files.End("MISC-1", efile::IrisForm::kMisc, 1);
  files.End("NEC-2", efile::IrisForm::kNec, 1);
}

TEST(IrisOutputFiles, TheSetAppearsOnlyWhenCommitted) {
  testing_support::TempDir dir;
  dir.WriteFile("OUT-NEC-1.csv", "old");
  {
    commands::IrisOutputFiles dropped("ACME", "OUT");
    WriteThreeFiles(dropped);
    EXPECT_EQ(FilesIn(dir.Path()), 4u);  // the old file and three temporaries
  }
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
  EXPECT_EQ(dir.ReadFile("OUT-NEC-1.csv"), "old");

  commands::IrisOutputFiles kept("ACME", "OUT");
  WriteThreeFiles(kept);
  kept.Commit();
  EXPECT_EQ(FilesIn(dir.Path()), 3u);
  EXPECT_EQ(dir.ReadFile("OUT-NEC-1.csv"), "nec 1\r\n");
  EXPECT_EQ(dir.ReadFile("OUT-NEC-2.csv"), "nec 2\r\n");
  EXPECT_EQ(dir.ReadFile("OUT-MISC-1.csv"), "misc 1\r\n");
  EXPECT_EQ(kept.FileName(efile::IrisForm::kMisc, 3), "OUT-MISC-3.csv");
}

}  // namespace
