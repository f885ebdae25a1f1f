// The EFW2 file of a small file set: byte for byte against golden files,
// field by field against the layout table, and read back.

#include "efile/efw2_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "efile/efw2_reader.h"
#include "efile/fixed_record.h"
#include "tests/efile/efw2_fixture.h"

namespace efile {
namespace {

std::string GoldenPath(int tax_year) {
  return std::string(YEAREND_SOURCE_DIR) + "/tests/efile/golden/acme-" + std::to_string(tax_year) +
         ".efw2";
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Record `n` (from 0) of an EFW2 file.
std::string_view RecordOf(const std::string& file, std::size_t n) {
  return std::string_view(file).substr(n * 514, 512);
}

TEST(Efw2Writer, MatchesTheGoldenFiles) {
  for (int year : {2025, 2026}) {
    Efw2Output output = WriteEfw2(efile_testing::FileSet(), efile_testing::Profile(year));
    ASSERT_TRUE(output.errors.empty());
    if (std::getenv("YEAREND_UPDATE_GOLDEN") != nullptr) {
      std::ofstream(GoldenPath(year), std::ios::binary) << output.bytes;
    }
    EXPECT_EQ(output.bytes, ReadAll(GoldenPath(year))) << year;
  }
}

// The value each filled field must hold, by record and key; every other
// field of the record is blank, money zeros.
struct Expected {
  std::size_t record;
  std::string_view key;
  std::string_view value;
};

const Expected kExpected2026[] = {
    {0, "record_id", "RA"},
    {0, "submitter_ein", "123456789"},
    {0, "user_id", "ABCD1234"},
    {0, "resub", "0"},
    {0, "software_code", "98"},
    {0, "company_name", "ACME TOOLS INC"},
    {0, "company_location", "SUITE 4"},
    {0, "company_delivery", "100 MAIN ST"},
    {0, "company_city", "SPRINGFIELD"},
    {0, "company_state", "IL"},
    {0, "company_zip", "62701"},
    {0, "company_zip_ext", "1234"},
    {0, "submitter_name", "ACME TOOLS INC"},
    {0, "submitter_location", "SUITE 4"},
    {0, "submitter_delivery", "100 MAIN ST"},
    {0, "submitter_city", "SPRINGFIELD"},
    {0, "submitter_state", "IL"},
    {0, "submitter_zip", "62701"},
    {0, "submitter_zip_ext", "1234"},
    {0, "contact_name", "JANE DOE"},
    {0, "contact_phone", "2175550100"},
    {0, "contact_email", "Payroll@Example.com"},
    {0, "preparer_code", "L"},
    {1, "record_id", "RE"},
    {1, "tax_year", "2026"},
    {1, "employer_ein", "123456789"},
    {1, "terminating_business", "0"},
    {1, "employer_name", "ACME TOOLS INC"},
    {1, "location_address", "SUITE 4"},
    {1, "delivery_address", "100 MAIN ST"},
    {1, "city", "SPRINGFIELD"},
    {1, "state", "IL"},
    {1, "zip", "62701"},
    {1, "zip_ext", "1234"},
    {1, "kind_of_employer", "N"},
    {1, "employment_code", "R"},
    {1, "third_party_sick_pay", "0"},
    {1, "contact_name", "PAT ROE"},
    {1, "contact_phone", "2175550199"},
    {1, "contact_email", "pat@example.com"},
    {1, "signature_pin", "S-123456-7"},
    {2, "record_id", "RW"},
    {2, "ssn", "123456789"},
    {2, "first_name", "JANE"},
    {2, "last_name", "DOE"},
    {2, "delivery_address", "12 ELM ST"},
    {2, "city", "SPRINGFIELD"},
    {2, "state", "IL"},
    {2, "zip", "62704"},
    {2, "box1", "00005000000"},
    {2, "box2", "00000500000"},
    {2, "box3", "00005000000"},
    {2, "box4", "00000310000"},
    {2, "box5", "00005000000"},
    {2, "box6", "00000072500"},
    {2, "statutory_employee", "0"},
    {2, "retirement_plan", "0"},
    {2, "third_party_sick_pay", "0"},
    {3, "record_id", "RW"},
    {3, "ssn", "234456789"},
    {3, "first_name", "MARIA"},
    {3, "last_name", "LOPEZ"},
    {3, "delivery_address", "4500 NORTH LAKE SHORE D"},
    {3, "city", "SPRINGFIELD"},
    {3, "state", "IL"},
    {3, "zip", "62704"},
    {3, "box1", "00003000010"},
    {3, "box2", "00000500000"},
    {3, "box3", "00002800000"},
    {3, "box4", "00000186001"},
    {3, "box5", "00003000010"},
    {3, "box6", "00000043500"},
    {3, "box7", "00000200010"},
    {3, "code_d", "00000150000"},
    {3, "nonqual_not_457", "00000025000"},
    {3, "code_c", "00000012345"},
    {3, "statutory_employee", "0"},
    {3, "retirement_plan", "0"},
    {3, "third_party_sick_pay", "0"},
    {4, "record_id", "RO"},
    {4, "allocated_tips", "00000081234"},
    {5, "record_id", "RW"},
    {5, "ssn", "345456789"},
    {5, "first_name", "SAM"},
    {5, "middle_name", "Q"},
    {5, "last_name", "PARK"},
    {5, "delivery_address", "12 ELM ST"},
    {5, "city", "SPRINGFIELD"},
    {5, "state", "IL"},
    {5, "zip", "62704"},
    {5, "zip_ext", "0042"},
    {5, "box1", "00005000000"},
    {5, "box2", "00000500000"},
    {5, "box3", "00005000000"},
    {5, "box4", "00000310000"},
    {5, "box5", "00005000000"},
    {5, "box6", "00000072500"},
    {5, "box10", "00000070000"},
    {5, "statutory_employee", "1"},
    {5, "retirement_plan", "1"},
    {5, "third_party_sick_pay", "0"},
    {6, "record_id", "RT"},
    {6, "rw_count", "0000003"},
    {6, "box1", "000000013000010"},
    {6, "box2", "000000001500000"},
    {6, "box3", "000000012800000"},
    {6, "box4", "000000000806001"},
    {6, "box5", "000000013000010"},
    {6, "box6", "000000000188500"},
    {6, "box7", "000000000200010"},
    {6, "box10", "000000000070000"},
    {6, "code_d", "000000000150000"},
    {6, "nonqual_not_457", "000000000025000"},
    {6, "code_c", "000000000012345"},
    {7, "record_id", "RU"},
    {7, "ro_count", "0000001"},
    {7, "allocated_tips", "000000000081234"},
    {8, "record_id", "RF"},
    {8, "rw_count", "000000003"},
};

TEST(Efw2Writer, EveryFieldHoldsItsValueAtTheTablesPositions) {
  Efw2Output output = WriteEfw2(efile_testing::FileSet(), efile_testing::Profile(2026));
  const Efw2Layout& layout = Efw2LayoutTy2026();
  const char* ids[] = {"RA", "RE", "RW", "RW", "RO", "RW", "RT", "RU", "RF"};
  ASSERT_EQ(output.bytes.size(), std::size(ids) * 514);
  for (std::size_t n = 0; n < std::size(ids); ++n) {
    std::string_view record = RecordOf(output.bytes, n);
    EXPECT_EQ(output.bytes.substr(n * 514 + 512, 2), "\r\n");
    const RecordLayout& fields = *layout.ById(ids[n]);
    std::map<std::string_view, std::string_view> values;
    for (const Expected& expected : kExpected2026) {
      if (expected.record == n) values[expected.key] = expected.value;
    }
    for (const LayoutField& field : fields.fields) {
      SCOPED_TRACE(std::string(ids[n]) + " " + std::to_string(field.start) + " " +
                   std::string(field.title));
      std::string_view actual = FieldBytes(field, record);
      auto expected = values.find(field.key);
      if (expected == values.end() || field.kind == FieldKind::kBlank) {
        char fill = field.kind == FieldKind::kMoney ? '0' : ' ';
        EXPECT_EQ(actual, std::string(static_cast<std::size_t>(field.length), fill));
        continue;
      }
      std::string wanted(expected->second);
      if (field.kind == FieldKind::kNumber || field.kind == FieldKind::kMoney) {
        wanted.insert(0, static_cast<std::size_t>(field.length) - wanted.size(), '0');
      } else {
        wanted.resize(static_cast<std::size_t>(field.length), ' ');
      }
      EXPECT_EQ(actual, wanted);
    }
  }
}

TEST(Efw2Writer, RtPutsCodeDdBeforeCodeC) {
  Efw2Output output = WriteEfw2(efile_testing::FileSet(), efile_testing::Profile(2025));
  // Positions as the SSA's layout gives them, not through the table.
  std::string_view rw = RecordOf(output.bytes, 3);
  EXPECT_EQ(rw.substr(408 - 1, 11), "00000012345");  // RW 408-418 code C
  EXPECT_EQ(rw.substr(463 - 1, 11), "00000000000");  // RW 463-473 code DD
  std::string_view rt = RecordOf(output.bytes, 6);
  ASSERT_EQ(rt.substr(0, 2), "RT");
  EXPECT_EQ(rt.substr(295 - 1, 15), "000000000000000");  // RT 295-309 code DD
  EXPECT_EQ(rt.substr(310 - 1, 15), "000000000012345");  // RT 310-324 code C
  // TY2025 has no signature PIN in the RE: 319-512 blank.
  EXPECT_EQ(RecordOf(output.bytes, 1).substr(318), std::string(194, ' '));
}

TEST(Efw2Writer, TheReaderTakesEveryFileTheWriterProduces) {
  for (int year : {2025, 2026}) {
    for (bool with_tips : {false, true}) {
      for (bool section_457 : {false, true}) {
        std::vector<data::EmployeeRecord> employees = efile_testing::Employees();
        if (!with_tips) employees.erase(employees.begin() + 1);
        filing::FileSet set = filing::FileSetOf("ACME", efile_testing::Employer(), employees, {});
        filing::Profile profile = efile_testing::Profile(year);
        profile.employer.nonqualified457 = section_457;
        Efw2Output output = WriteEfw2(set, profile);
        Efw2Contents contents = ReadEfw2(output.bytes);
        EXPECT_EQ(contents.layout->tax_year, year);
        EXPECT_EQ(contents.records.size(), with_tips ? 9u : 6u);
        EXPECT_EQ(output.summary.rw_count, static_cast<std::int64_t>(employees.size()));
        EXPECT_EQ(output.summary.ro_count, with_tips ? 1 : 0);
        filing::W3Totals w3 = W3TotalsOf(output.summary);
        EXPECT_EQ(w3.box11, with_tips ? 25000 : 0);
      }
    }
  }
}

TEST(Efw2Writer, CutAndAccentedTextsAreNotedOtherCharactersRefused) {
  Efw2Output output = WriteEfw2(efile_testing::FileSet(), efile_testing::Profile(2026));
  ASSERT_EQ(output.notes.size(), 1u);
  EXPECT_EQ(output.notes[0].file_name, "ACME.MPE");
  EXPECT_EQ(output.notes[0].record, 2);
  EXPECT_EQ(output.notes[0].full, "4500 NORTH LAKE SHORE DRIVE");
  EXPECT_EQ(output.notes[0].message,
            "ACME.MPE record 2 (Lopez, maria): warning: RW 88-109 Delivery Address: \"4500 NORTH LAKE "
            "SHORE DRIVE\" is cut to its 22 characters");

  // An accented letter is written plain and noted; box drawing is refused.
  std::vector<data::EmployeeRecord> employees = efile_testing::Employees();
  employees[2].LastName.Assign("M\x9ALLER");  // CP437 U-umlaut
  Efw2Output folded = WriteEfw2(filing::FileSetOf("ACME", efile_testing::Employer(), employees, {}),
                                efile_testing::Profile(2026));
  ASSERT_TRUE(folded.errors.empty());
  ASSERT_EQ(folded.notes.size(), 2u);
  EXPECT_EQ(folded.notes[1].full, "M\xC3\x9CLLER");
  EXPECT_EQ(folded.notes[1].message,
            "ACME.MPE record 3 (M\xC3\x9CLLER, SAM): warning: RW 42-61 Last Name: \"M\xC3\x9CLLER\" is "
            "written without its accents as \"MULLER\"");
  EXPECT_EQ(RecordOf(folded.bytes, 5).substr(41, 20), "MULLER              ");

  employees[2].LastName.Assign("MU\xCDLLER");  // CP437 double horizontal line
  Efw2Output refused =
      WriteEfw2(filing::FileSetOf("ACME", efile_testing::Employer(), employees, {}),
                efile_testing::Profile(2026));
  EXPECT_TRUE(refused.bytes.empty());
  ASSERT_EQ(refused.errors.size(), 1u);
  EXPECT_EQ(refused.errors[0].file_name, "ACME.MPE");
  EXPECT_EQ(refused.errors[0].record, 3);
  EXPECT_EQ(refused.errors[0].message.rfind(
                "ACME.MPE record 3 (MU\xE2\x95\x90LLER, SAM): error: RW 42-61 Last Name: "
                "\"MU\xE2\x95\x90LLER\" holds \"\xE2\x95\x90\"",
                0),
            0u)
      << refused.errors[0].message;
}

// Bytes go out as each record is built, and none after the first value
// the file cannot hold: the caller then drops what it was given.
TEST(Efw2Writer, PutsEachRecordAsItComesAndNothingAfterAnError) {
  struct Reported : WriterReport {
    void Note(const TextNote&) override { ++notes; }
    void Error(const RecordError& error) override { errors.push_back(error.message); }
    int notes = 0;
    std::vector<std::string> errors;
  };
  const filing::Profile profile = efile_testing::Profile(2026);
  const data::EmployerRecord employer = efile_testing::Employer();
  std::vector<data::EmployeeRecord> employees = efile_testing::Employees();
  std::string bytes;
  files::StringSink sink(bytes);
  Reported report;
  Efw2Writer writer(*Efw2LayoutFor(2026), employer, profile, {"ACME.MPR", "ACME.MPE"}, sink, report);
  EXPECT_EQ(bytes.size(), 2u * 514);
  EXPECT_TRUE(writer.AddEmployee(filing::MapEmployee(employees[0], employer), employees[0], 1));
  EXPECT_EQ(bytes.size(), 3u * 514);
  EXPECT_TRUE(writer.AddEmployee(filing::MapEmployee(employees[1], employer), employees[1], 2));
  EXPECT_EQ(bytes.size(), 5u * 514);  // its RW and RO
  EXPECT_EQ(report.notes, 1);         // the street cut to its field

  filing::W2Boxes negative = filing::MapEmployee(employees[2], employer);
  negative.box1Wages = -1;
  EXPECT_FALSE(writer.AddEmployee(negative, employees[2], 3));
  EXPECT_TRUE(writer.AddEmployee(filing::MapEmployee(employees[0], employer), employees[0], 4));
  EXPECT_FALSE(writer.Sound());
  writer.Finish();
  EXPECT_EQ(bytes.size(), 5u * 514);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0].rfind("ACME.MPE record 3 (PARK, SAM): error: RW 188-198", 0), 0u) << report.errors[0];
}

}  // namespace
}  // namespace efile
