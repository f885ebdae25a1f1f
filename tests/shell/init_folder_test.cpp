// Putting the program's files into a working folder, and finding the
// copies that come with the program.

#include "shell/init_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "shell/program_files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using shell::CopyOutcome;

class InitFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir.Path() / "share");
    for (const char* name : shell::kProgramFileNames) dir.WriteFile(std::string("share/") + name, std::string("from ") + name);
  }

  shell::InitReport Init(bool force = false) { return shell::InitFolder(dir.Path() / "share", dir.Path() / "work/2026", force); }
  std::string Work(const std::string& name) const { return dir.ReadFile("work/2026/" + name); }
  bool WorkHas(const std::string& name) const { return dir.Exists("work/2026/" + name); }
  unsigned Mode(const std::string& name) const {
    struct stat info {};
    stat((dir.Path() / "work/2026" / name).c_str(), &info);
    return info.st_mode & 0777;
  }
  static std::vector<CopyOutcome> Outcomes(const shell::InitReport& report) {
    std::vector<CopyOutcome> outcomes;
    for (const shell::FileCopy& file : report.files) outcomes.push_back(file.outcome);
    return outcomes;
  }

  testing_support::TempDir dir;
};

TEST_F(InitFolderTest, MakesTheFolderAndCopiesEveryFileReadableByAll) {
  ::mode_t previous = umask(077);  // a private umask does not make them owner-only
  shell::InitReport report = Init();
  umask(previous);
  EXPECT_TRUE(report.written);
  EXPECT_EQ(Outcomes(report), std::vector<CopyOutcome>(8, CopyOutcome::Copied));
  for (const char* name : shell::kProgramFileNames) {
    EXPECT_EQ(Work(name), std::string("from ") + name);
    EXPECT_EQ(Mode(name), 0644u) << name;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "work/2026"), fs::directory_iterator()), 8);

  // Again: every copy is the same and left alone.
  EXPECT_EQ(Outcomes(Init()), std::vector<CopyOutcome>(8, CopyOutcome::AlreadyTheSame));
}

TEST_F(InitFolderTest, ADifferingCopyStopsEverythingUntilReplacingIsAsked) {
  fs::create_directories(dir.Path() / "work/2026");
  dir.WriteFile("work/2026/W2.Tmp", "edited by hand");
  dir.WriteFile("work/2026/Form.001", "from Form.001");
  dir.WriteFile("work/2026/PAYROLL.MPE", "records");

  shell::InitReport refused = Init();
  EXPECT_FALSE(refused.written);
  EXPECT_EQ(refused.files[6].outcome, CopyOutcome::Refused);
  EXPECT_EQ(refused.files[1].outcome, CopyOutcome::AlreadyTheSame);
  EXPECT_EQ(Work("W2.Tmp"), "edited by hand");
  EXPECT_FALSE(WorkHas("Menu.Dta"));  // not even the missing ones

  shell::InitReport replaced = Init(true);
  EXPECT_TRUE(replaced.written);
  EXPECT_EQ(replaced.files[0].outcome, CopyOutcome::Copied);
  EXPECT_EQ(replaced.files[1].outcome, CopyOutcome::AlreadyTheSame);
  EXPECT_EQ(replaced.files[6].outcome, CopyOutcome::Replaced);
  EXPECT_EQ(Work("W2.Tmp"), "from W2.Tmp");
  EXPECT_EQ(Mode("W2.Tmp"), 0644u);
  EXPECT_EQ(Work("W2.Tmp.bak"), "edited by hand");
  EXPECT_EQ(Work("PAYROLL.MPE"), "records");
  EXPECT_FALSE(WorkHas("W2.Tmp.tmp"));
}

TEST_F(InitFolderTest, RefusesWhatItCannotReadOrMake) {
  dir.WriteFile("work", "a file where the folder should be");
  EXPECT_THROW(Init(), shell::InitFailure);

  fs::remove(dir.Path() / "work");
  fs::create_directories(dir.Path() / "work/2026/Form.002");  // a folder in a file's place
  EXPECT_THROW(Init(), shell::InitFailure);

  fs::remove(dir.Path() / "work/2026/Form.002");
  fs::remove(dir.Path() / "share/1099.Tmp");
  EXPECT_THROW(Init(), shell::InitFailure);
  EXPECT_FALSE(WorkHas("Menu.Dta"));  // nothing is copied from an incomplete set
}

TEST(ProgramFiles, TheInstalledCopiesComeBeforeTheBuildTreesAndEveryFileMustBeThere) {
  testing_support::TempDir dir;
  fs::create_directories(dir.Path() / "prefix/bin/assets");
  fs::create_directories(dir.Path() / "prefix/share/yearend");
  fs::path bin = dir.Path() / "prefix/bin";
  EXPECT_EQ(shell::FindProgramFiles(bin), std::nullopt);

  for (const char* name : shell::kProgramFileNames) dir.WriteFile(std::string("prefix/bin/assets/") + name, "x");
  EXPECT_EQ(shell::FindProgramFiles(bin), bin / "assets");

  for (const char* name : shell::kProgramFileNames) {
    if (std::string(name) != "W2.Tmp") dir.WriteFile(std::string("prefix/share/yearend/") + name, "x");
  }
  EXPECT_EQ(shell::FindProgramFiles(bin), bin / "assets");  // an incomplete set is passed over
  dir.WriteFile("prefix/share/yearend/W2.Tmp", "x");
  EXPECT_EQ(shell::FindProgramFiles(bin), dir.Path() / "prefix/share/yearend");
}

}  // namespace
