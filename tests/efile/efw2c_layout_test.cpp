// The generated EFW2C table against the transcription it comes from, and
// the reader against files written by the writer, whole and damaged.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "efile/efw2c_layout.h"
#include "efile/efw2c_reader.h"
#include "efile/efw2c_writer.h"

namespace efile {
namespace {

TEST(Efw2cLayout, EveryTranscribedFieldAtItsPlaceAndKind) {
  std::ifstream tsv(std::string(YEAREND_SOURCE_DIR) + "/efile/efw2c_layout.tsv");
  const std::map<std::string, FieldKind> kinds{{"A", FieldKind::kText},
                                               {"N", FieldKind::kNumber},
                                               {"MC", FieldKind::kCorrectionMoney},
                                               {"B", FieldKind::kBlank}};
  const Efw2cLayout& layout = Efw2cLayoutTable();
  std::string line;
  int rows = 0;
  bool header = true;
  while (std::getline(tsv, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (std::exchange(header, false)) continue;
    std::vector<std::string> cells;
    std::stringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    const RecordLayout* record = layout.ById(cells[0]);
    ASSERT_NE(record, nullptr) << line;
    int start = std::stoi(cells[1]);
    const LayoutField* found = nullptr;
    for (const LayoutField& field : record->fields) {
      if (field.start == start) found = &field;
    }
    ASSERT_NE(found, nullptr) << line;
    EXPECT_EQ(found->length, std::stoi(cells[3])) << line;
    EXPECT_EQ(found->kind, kinds.at(cells[4])) << line;
    ++rows;
  }
  EXPECT_GT(rows, 200);
  for (const RecordLayout* record : {&layout.rca, &layout.rce, &layout.rcw, &layout.rco, &layout.rcs, &layout.rct,
                                     &layout.rcu, &layout.rcv, &layout.rcf}) {
    int next = 1;
    for (const LayoutField& field : record->fields) {
      EXPECT_EQ(field.start, next) << record->id;
      next += field.length;
      // Every originally reported member has its correct member.
      if (field.key.starts_with(kOriginalPrefix)) {
        EXPECT_NE(record->Find(field.key.substr(kOriginalPrefix.size())), nullptr) << field.key;
      }
    }
    EXPECT_EQ(next, kEfw2cRecordLength + 1) << record->id;
  }
  // The totals add up the members of the same keys.
  for (const LayoutField& total : layout.rct.fields) {
    if (total.kind == FieldKind::kCorrectionMoney) {
      EXPECT_NE(layout.rcw.Find(total.key), nullptr) << total.key;
    }
  }
}

// A file of one W-2c correcting box 1 and allocated tips.
std::string OneCorrection() {
  filing::Profile profile;
  profile.taxYear = 2026;
  profile.submitter = {"ABCD1234", "JANE DOE", "2175550100", "payroll@example.com", "L"};
  profile.employer = {"N", "R", "JANE DOE", "2175550100", "payroll@example.com", "", false, false, false};
  data::EmployerRecord employer{};
  employer.EmployerName.Assign("ACME TOOLS INC");
  employer.EmployerFederalId.Assign("12-3456789");
  filing::W2Boxes was;
  was.ssnArea = "123", was.ssnGroup = "45", was.ssnSerial = "6789", was.firstName = "JANE", was.lastName = "DOE";
  was.box1Wages = 100000;
  filing::W2Boxes is = was;
  is.box1Wages = 120000;
  is.box8AllocatedTips = 5000;
  W2Statement statement(*Efw2LayoutFor(2026), profile);
  StatedW2 filed = statement.Of(was), correct = statement.Of(is);
  Efw2cWriter writer(employer, profile);
  writer.Add(filed, correct, DifferenceOf(*Efw2LayoutFor(2026), filed, correct));
  return writer.Finish();
}

std::string Damaged(std::string file, std::size_t record, std::size_t position, std::string_view bytes) {
  file.replace(record * 1026 + position - 1, bytes.size(), bytes);
  return file;
}

TEST(Efw2cReader, ReadsWhatTheWriterWritesAndRefusesDamage) {
  std::string file = OneCorrection();
  Efw2cContents contents = ReadEfw2c(file);
  ASSERT_EQ(contents.records.size(), 7u);
  EXPECT_EQ(contents.tax_year, 2026);
  std::string ids;
  for (const Efw2Record& record : contents.records) ids += std::string(record.layout->id) + " ";
  EXPECT_EQ(ids, "RCA RCE RCW RCO RCT RCU RCF ");
  const struct {
    std::string file;
    const char* message;
  } kDamage[] = {
      {Damaged(file, 2, 255, "           "), "record 3: RCW 244-254 Orig. Wages, Tips, Other Comp (box 1) and 255-265"},
      {Damaged(file, 4, 26, "000000001200001"), "record 5: RCT 26-40 Total Correct Wages, Tips, Other Comp is"},
      {Damaged(file, 4, 41, std::string(30, '0')), "record 5: RCT 41-55 Total Orig. Federal Income Tax Withheld is given"},
      {file.substr(0, 5 * 1026) + file.substr(6 * 1026), "record 6: RCF after RCT where an RCU must total the RCOs"},
      {file.substr(0, file.size() - 1), "record 7: 1025 bytes at the end of the file"},
  };
  for (const auto& damage : kDamage) {
    try {
      ReadEfw2c(damage.file);
      ADD_FAILURE() << "read: " << damage.message;
    } catch (const Efw2Damage& error) {
      EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos) << error.what() << " / " << damage.message;
    }
  }
}

}  // namespace
}  // namespace efile
