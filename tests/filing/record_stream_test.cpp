#include "filing/record_stream.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "filing/money.h"

#include "tests/support/file_set_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using filing::FileDamage;
using testing_support::TempDir;

std::vector<data::EmployeeRecord> Employees(int count) {
  std::vector<data::EmployeeRecord> records(static_cast<std::size_t>(count), testing_support::SampleEmployee());
  for (int i = 0; i < count; ++i) records[static_cast<std::size_t>(i)].Wages = testing_support::Amount(i);
  return records;
}

// The stream gives what ReadFileSet gives, at every length of a file of
// more records than one block holds, cut anywhere in its last records;
// the partial record is known at the open, and said once.
TEST(RecordStream, GivesEveryWholeRecordInOrderAndNotesTheRest) {
  TempDir dir;
  const int kCount = 2500;  // about 2.3 blocks of EmployeeRecord
  std::string full = testing_support::RecordBytes(Employees(kCount));
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, data::kEmployeeRecordSize - 1, data::kEmployeeRecordSize,
                          std::size_t{262144}, full.size() - 1, full.size()}) {
    dir.WriteFile("ACME.MPE", full.substr(0, cut));
    filing::RecordStream<data::EmployeeRecord> stream("ACME.MPE");
    EXPECT_EQ(stream.Damage().size(), cut % data::kEmployeeRecordSize != 0 ? 1u : 0u) << cut;
    EXPECT_EQ(stream.RecordsAtOpen(), cut / data::kEmployeeRecordSize);
    int seen = 0;
    while (const data::EmployeeRecord* record = stream.Next()) {
      ++seen;
      ASSERT_EQ(stream.Number(), seen);
      ASSERT_EQ(filing::ToCents(record->Wages), (seen - 1) * 100) << cut;
    }
    EXPECT_EQ(static_cast<std::size_t>(seen), cut / data::kEmployeeRecordSize) << cut;
    std::size_t rest = cut % data::kEmployeeRecordSize;
    if (rest == 0) {
      EXPECT_TRUE(stream.Damage().empty()) << cut;
    } else {
      ASSERT_EQ(stream.Damage().size(), 1u) << cut;
      const FileDamage& damage = stream.Damage()[0];
      EXPECT_EQ(damage.kind, FileDamage::Kind::PartialRecord);
      EXPECT_EQ(damage.bytes, rest);
      EXPECT_EQ(filing::DamageText(damage),
                "ACME.MPE record " + std::to_string(seen + 1) + ": a partial record at the end of the file (" +
                    std::to_string(rest) + " of 238 bytes), not read");
    }
    EXPECT_EQ(stream.Next(), nullptr);
  }
}

TEST(RecordStream, MissingAndUnreadableFilesGiveNoRecords) {
  TempDir dir;
  filing::RecordStream<data::ContractorRecord> missing("ACME.CTR");
  EXPECT_FALSE(missing.Found());
  EXPECT_EQ(missing.Next(), nullptr);
  ASSERT_EQ(missing.Damage().size(), 1u);
  EXPECT_EQ(missing.Damage()[0].kind, FileDamage::Kind::Missing);

  std::filesystem::create_directory("ACME.MPE");
  filing::RecordStream<data::EmployeeRecord> folder("ACME.MPE");
  EXPECT_TRUE(folder.Found());
  EXPECT_EQ(folder.Next(), nullptr);
  ASSERT_EQ(folder.Damage().size(), 1u);
  EXPECT_EQ(filing::DamageText(folder.Damage()[0]), "ACME.MPE: cannot be read: Is a directory");
}

}  // namespace
