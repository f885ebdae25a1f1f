// The reader refuses a damaged EFW2 file, naming the record and the fault.

#include "efile/efw2_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "efile/efw2_writer.h"
#include "tests/efile/efw2_fixture.h"

namespace efile {
namespace {

// RA RE RW RW RO RW RT RU RF, 514 bytes a record.
std::string SoundFile() {
  return WriteEfw2(efile_testing::FileSet(), efile_testing::Profile(2026)).bytes;
}

std::size_t At(std::size_t record, int position) {
  return record * 514 + static_cast<std::size_t>(position - 1);
}

std::string RecordLine(const std::string& file, std::size_t record) {
  return file.substr(record * 514, 514);
}

struct Damage {
  const char* what;
  std::function<void(std::string&)> damage;
  const char* message;
};

const Damage kDamages[] = {
    {"empty", [](std::string& f) { f.clear(); }, "the file is empty"},
    {"cut short", [](std::string& f) { f.pop_back(); }, "record 9: 513 bytes at the end"},
    {"LF only", [](std::string& f) { f.erase(At(0, 513), 1); }, "record 1: no CR LF after 512"},
    {"a record one byte short",
     [](std::string& f) { f.erase(At(2, 100), 1); f.insert(At(2, 512), " "); f.erase(At(2, 100), 1); },
     "record 3: 511 bytes before CR LF"},
    {"RW before RE",
     [](std::string& f) { std::string re = RecordLine(f, 1); f.erase(514, 514); f.insert(2 * 514, re); },
     "record 2: the file has no RE after its RA"},
    {"RO after RT",
     [](std::string& f) { std::string ro = RecordLine(f, 4); f.erase(4 * 514, 514); f.insert(6 * 514, ro); },
     "record 7: RO after RT"},
    {"RU missing", [](std::string& f) { f.erase(7 * 514, 514); }, "record 8: RF after RT where an RU"},
    {"RF missing", [](std::string& f) { f.erase(8 * 514, 514); }, "record 8: the file does not end with RF"},
    {"unknown record", [](std::string& f) { f.replace(At(5, 1), 2, "RZ"); },
     "record 6: \"RZ\" is not a record identifier"},
    {"letter in money", [](std::string& f) { f[At(2, 190)] = 'O'; },
     "record 3: RW 188-198 Wages, Tips, Other Comp (box 1) holds \"00O05000000\", not digits"},
    {"RT box 1 off by a cent", [](std::string& f) { f[At(6, 24)] = '1'; },
     "record 7: RT 10-24 Total box 1 is 13000011 cents, the records add up to 13000010"},
    {"RW total changed", [](std::string& f) { f[At(2, 198)] = '1'; },
     "record 7: RT 10-24 Total box 1 is 13000010 cents, the records add up to 13000011"},
    {"RT count", [](std::string& f) { f[At(6, 9)] = '4'; }, "record 7: RT counts 4 records, the file has 3"},
    {"RU total", [](std::string& f) { f[At(7, 24)] = '5'; },
     "record 8: RU 10-24 Total Allocated Tips (box 8) is 81235 cents"},
    {"RF count", [](std::string& f) { f[At(8, 16)] = '2'; }, "record 9: RF counts 2 RW records, the file has 3"},
    {"unsupported year", [](std::string& f) { f.replace(At(1, 3), 4, "2024"); },
     "record 2: tax year \"2024\" is not supported"},
    {"blank field filled", [](std::string& f) { f[At(8, 20)] = 'X'; }, "record 9: RF 17-512 Blank holds"},
};

TEST(Efw2Reader, RefusesEachDamage) {
  ASSERT_NO_THROW(ReadEfw2(SoundFile()));
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    std::string file = SoundFile();
    damage.damage(file);
    try {
      ReadEfw2(file);
      ADD_FAILURE() << "read";
    } catch (const Efw2Damage& error) {
      EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace efile
