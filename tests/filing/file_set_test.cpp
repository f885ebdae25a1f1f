#include "filing/file_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/file_set_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using filing::FileDamage;
using testing_support::TempDir;

TEST(FileSet, ReadsEveryWholeRecordAndWritesNothing) {
  TempDir dir;
  data::EmployeeRecord second = testing_support::SampleEmployee();
  second.LastName.Assign("ROE");
  testing_support::WriteFileSet("ACME", testing_support::SampleEmployer(),
                                {testing_support::SampleEmployee(), second}, {testing_support::SampleContractor()});
  for (const char* name : {"ACME.MPR", "ACME.MPE", "ACME.CTR"}) chmod(name, 0400);
  filing::FileSet set = filing::ReadFileSet("ACME");
  EXPECT_TRUE(set.damage.empty());
  ASSERT_TRUE(set.employer);
  EXPECT_EQ(set.employer->EmployerName.Str(), "ACME TOOLS INC");
  ASSERT_EQ(set.employees.size(), 2u);
  EXPECT_EQ(set.employees[1].LastName.Str(), "ROE");
  EXPECT_EQ(set.contractors.size(), 1u);
}

// A file cut at every length gives its whole records and says what is left over.
TEST(FileSet, CutAtEveryLength) {
  TempDir dir;
  std::string full = testing_support::RecordBytes(
      std::vector<data::EmployeeRecord>{testing_support::SampleEmployee(), testing_support::SampleEmployee()});
  dir.WriteFile("ACME.MPR", testing_support::RecordBytes(testing_support::SampleEmployer()));
  dir.WriteFile("ACME.CTR", "");
  for (std::size_t length = 0; length <= full.size(); ++length) {
    dir.WriteFile("ACME.MPE", full.substr(0, length));
    filing::FileSet set = filing::ReadFileSet("ACME");
    ASSERT_EQ(set.employees.size(), length / data::kEmployeeRecordSize) << length;
    std::size_t rest = length % data::kEmployeeRecordSize;
    ASSERT_EQ(set.damage.size(), rest != 0 ? 1u : 0u) << length;
    if (rest != 0) {
      EXPECT_EQ(set.damage[0].kind, FileDamage::Kind::PartialRecord);
      EXPECT_EQ(set.damage[0].bytes, rest);
    }
  }
  dir.WriteFile("ACME.MPE", full.substr(0, 300));
  EXPECT_EQ(filing::DamageText(filing::ReadFileSet("ACME").damage[0]),
            "ACME.MPE record 2: a partial record at the end of the file (62 of 238 bytes), not read");
}

TEST(FileSet, EmployerFileWithoutARecordAndMissingFiles) {
  TempDir dir;
  dir.WriteFile("ACME.MPR", std::string(100, 'x'));
  filing::FileSet set = filing::ReadFileSet("ACME");
  EXPECT_FALSE(set.employer);
  ASSERT_EQ(set.damage.size(), 4u);
  EXPECT_EQ(set.damage[0].kind, FileDamage::Kind::PartialRecord);
  EXPECT_EQ(filing::DamageText(set.damage[1]), "ACME.MPR: no employer record in the file");
  EXPECT_EQ(filing::DamageText(set.damage[2]), "ACME.MPE: no such file");
  EXPECT_EQ(set.damage[3].kind, FileDamage::Kind::Missing);

  std::filesystem::create_directory("DIR.MPR");
  set = filing::ReadFileSet("DIR");
  EXPECT_EQ(set.damage[0].kind, FileDamage::Kind::Unreadable);
  EXPECT_EQ(filing::DamageText(set.damage[0]), "DIR.MPR: cannot be read: Is a directory");
}

}  // namespace
