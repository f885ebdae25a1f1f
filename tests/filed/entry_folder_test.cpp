// Entries made whole or not at all, numbered in order, owner-only, and
// their notes read back as written.

#include "filed/entry_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace filed {
namespace {

int Mode(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return static_cast<int>(info.st_mode & 0777);
}

TEST(EntryFolder, AnEntryIsKeptWholeOrNotAtAll) {
  testing_support::TempDir dir;
  dir.WriteFile("ACME.MPR", "employer");
  {
    NewEntry abandoned("ACME");
    abandoned.CopyIn("ACME.MPR");
    abandoned.Write("ACME.efw2", "half");
  }
  EXPECT_TRUE(ListEntries("ACME").empty());
  EXPECT_FALSE(dir.Exists("ACME.filed"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);  // ACME.MPR alone

  EntryNote note{EntryKind::kEfw2, 2026, "2027-01-15T10:30:00-06:00", "WFID \"7\"\\x", {{"ACME.efw2", "ab12"}}};
  for (EntryKind kind : {EntryKind::kEfw2, EntryKind::kW2c}) {
    NewEntry entry("ACME");
    entry.CopyIn("ACME.MPR");
    entry.CopyIn("ACME.CTR");  // absent: left out
    entry.Write("ACME.efw2", "bytes");
    note.kind = kind;
    entry.Keep(note);
  }
  std::vector<Entry> entries = ListEntries("ACME");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].folder, "ACME.filed/001-efw2");
  EXPECT_EQ(entries[1].folder, "ACME.filed/002-w2c");
  EXPECT_EQ(entries[1].note.kind, EntryKind::kW2c);
  EXPECT_EQ(entries[1].note.recorded, "2027-01-15T10:30:00-06:00");
  EXPECT_EQ(entries[1].note.id, "WFID \"7\"\\x");
  ASSERT_EQ(entries[1].note.files.size(), 1u);
  EXPECT_EQ(entries[1].note.files[0].sha256, "ab12");
  EXPECT_EQ(dir.ReadFile("ACME.filed/001-efw2/ACME.MPR"), "employer");
  EXPECT_FALSE(dir.Exists("ACME.filed/001-efw2/ACME.CTR"));
  EXPECT_EQ(Mode("ACME.filed"), 0700);
  EXPECT_EQ(Mode("ACME.filed/002-w2c"), 0700);
  EXPECT_EQ(Mode("ACME.filed/002-w2c/note.toml"), 0600);
}

TEST(EntryFolder, ADamagedNoteIsSaidWithItsFile) {
  testing_support::TempDir dir;
  std::filesystem::create_directories("ACME.filed/001-efw2");
  dir.WriteFile("ACME.filed/001-efw2/note.toml", "kind = \"efw3\"\n");
  try {
    ListEntries("ACME");
    FAIL() << "no damage said";
  } catch (const EntryDamage& damage) {
    EXPECT_STREQ(damage.what(), "ACME.filed/001-efw2/note.toml: kind is none of efw2, unfiled, iris, w2c");
  }
}

TEST(EntryNote, LocalDateTimeIsATomlOffsetDateTime) {
  setenv("TZ", "America/Chicago", 1);
  tzset();
  EXPECT_EQ(LocalDateTime(1800000000), "2027-01-15T02:00:00-06:00");
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace filed
