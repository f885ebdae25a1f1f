// The generated layout tables against the transcription they come from,
// and the invariants the writer and the reader rely on.

#include "efile/efw2_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "efile/fixed_record.h"

namespace efile {
namespace {

struct TsvRow {
  std::string rec, len, type, years, title;
  int start, end;
};

std::vector<TsvRow> ReadTsv() {
  std::ifstream tsv(std::string(YEAREND_SOURCE_DIR) + "/efile/efw2_layout.tsv");
  std::vector<TsvRow> rows;
  std::string line;
  bool header = true;
  while (std::getline(tsv, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::stringstream split(line);
    std::string cell;
    while (std::getline(split, cell, '\t')) cells.push_back(cell);
    cells.resize(9);
    rows.push_back({cells[0], cells[3], cells[4], cells[6], cells[7], std::stoi(cells[1]),
                    std::stoi(cells[2])});
  }
  return rows;
}

FieldKind KindOf(const std::string& type) {
  static const std::map<std::string, FieldKind> kinds{{"A", FieldKind::kText},
                                                      {"N", FieldKind::kNumber},
                                                      {"M", FieldKind::kMoney},
                                                      {"B", FieldKind::kBlank}};
  return kinds.at(type);
}

const LayoutField* FieldAt(const RecordLayout& record, int start) {
  for (const LayoutField& field : record.fields) {
    if (field.start == start) return &field;
  }
  return nullptr;
}

const std::vector<const Efw2Layout*> kYears{&Efw2LayoutTy2025(), &Efw2LayoutTy2026()};

TEST(Efw2Layout, EveryRecordTilesItsPositionsWithUniqueKeys) {
  for (const Efw2Layout* year : kYears) {
    for (const char* id : {"RA", "RE", "RW", "RO", "RT", "RU", "RF"}) {
      SCOPED_TRACE(std::to_string(year->tax_year) + " " + id);
      const RecordLayout& record = *year->ById(id);
      int next = 1;
      std::set<std::string_view> keys;
      for (const LayoutField& field : record.fields) {
        EXPECT_EQ(field.start, next) << field.title;
        next = field.start + field.length;
        if (field.kind != FieldKind::kBlank) {
          EXPECT_TRUE(keys.insert(field.key).second) << field.key;
        }
      }
      EXPECT_EQ(next, kEfw2RecordLength + 1);
      EXPECT_EQ(record.fields.front().key, "record_id");
    }
  }
}

TEST(Efw2Layout, EachYearHoldsTheTranscribedFields) {
  std::vector<TsvRow> rows = ReadTsv();
  ASSERT_GT(rows.size(), 180u);
  for (const TsvRow& row : rows) {
    SCOPED_TRACE(row.rec + " " + std::to_string(row.start) + " " + row.title);
    for (const Efw2Layout* year : kYears) {
      const RecordLayout& record = *year->ById(row.rec);
      bool compound = row.len == "-" || row.len == "15ea";
      if (compound) {
        // A row of several money fields: split into money and blanks, 11 or
        // 15 positions each, covering the row.
        int next = row.start;
        for (const LayoutField& field : record.fields) {
          if (field.start < row.start || field.start > row.end) continue;
          EXPECT_EQ(field.start, next);
          EXPECT_TRUE(field.kind == FieldKind::kMoney || field.kind == FieldKind::kBlank);
          EXPECT_EQ(field.length, row.rec == "RO" ? 11 : 15);
          next = field.start + field.length;
        }
        EXPECT_EQ(next, row.end + 1);
        continue;
      }
      const LayoutField* field = FieldAt(record, row.start);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->length, std::stoi(row.len));
      EXPECT_EQ(field->length, row.end - row.start + 1);
      // RO and RU of TY2025 lack the fields that TY2026 added.
      static const std::set<std::string_view> kNewIn2026{
          "code_a", "code_b", "code_j", "code_k", "code_l", "code_p", "code_ta", "code_tp", "code_tt"};
      bool in_year = row.years == "both" || year->tax_year == 2026 ||
                     (row.years == "ty2026-text" &&
                      !kNewIn2026.contains(FieldAt(*Efw2LayoutTy2026().ById(row.rec), row.start)->key));
      if (in_year) {
        EXPECT_EQ(field->kind, KindOf(row.type));
        EXPECT_EQ(field->title, row.title);
      } else {
        EXPECT_EQ(field->kind, FieldKind::kBlank) << year->tax_year;
      }
    }
  }
}

TEST(Efw2Layout, TotalsNameTheFieldsTheyAddUp) {
  for (const Efw2Layout* year : kYears) {
    for (auto [added, total] : {std::pair{&year->rw, &year->rt}, std::pair{&year->ro, &year->ru}}) {
      for (const LayoutField& field : total->fields) {
        if (field.kind != FieldKind::kMoney || field.key == "sick_pay_tax_withheld") continue;
        const LayoutField* source = added->Find(field.key);
        ASSERT_NE(source, nullptr) << total->id << " " << field.key;
        EXPECT_EQ(source->kind, FieldKind::kMoney);
      }
    }
  }
  // RT puts code DD before code C, the reverse of RW.
  const Efw2Layout& layout = Efw2LayoutTy2026();
  EXPECT_LT(layout.rt.Find("code_dd")->start, layout.rt.Find("code_c")->start);
  EXPECT_GT(layout.rw.Find("code_dd")->start, layout.rw.Find("code_c")->start);
}

TEST(Efw2Layout, TaxYearsWithoutATableHaveNone) {
  EXPECT_EQ(Efw2LayoutFor(2025)->tax_year, 2025);
  EXPECT_EQ(Efw2LayoutFor(2026)->tax_year, 2026);
  EXPECT_EQ(Efw2LayoutFor(2024), nullptr);
  EXPECT_EQ(Efw2LayoutFor(2027), nullptr);
  // E-mail addresses keep their case; nothing else does.
  EXPECT_TRUE(Efw2LayoutFor(2025)->ra.Find("contact_email")->keeps_case);
  EXPECT_FALSE(Efw2LayoutFor(2025)->ra.Find("contact_name")->keeps_case);
}

// Money fills its field right-justified with zeros before, whatever the
// number of digits; one digit more than the field holds, or a negative
// amount, is refused.
TEST(RecordBuilder, MoneyDigitsFillTheFieldOrAreRefused) {
  const RecordLayout& rw = Efw2LayoutTy2026().rw;
  const LayoutField& box1 = FieldOfKind(rw, "box1", FieldKind::kMoney);  // 11 digits
  const struct {
    std::int64_t cents;
    const char* written;  // nullptr: refused
  } kCases[] = {
      {0, "00000000000"},           {7, "00000000007"},           {10, "00000000010"},
      {123, "00000000123"},         {5000000, "00005000000"},     {99'999'999'999, "99999999999"},
      {100'000'000'000, nullptr},   {-1, nullptr},
  };
  RecordBuilder builder(rw);
  for (const auto& c : kCases) {
    builder.Clear();
    if (c.written == nullptr) {
      EXPECT_THROW(builder.Money(box1, c.cents), FieldValueError) << c.cents;
      continue;
    }
    builder.Money(box1, 99'999'999'999);  // a value before, overwritten
    builder.Money(box1, c.cents);
    EXPECT_EQ(FieldBytes(box1, builder.Bytes()), c.written) << c.cents;
    ASSERT_EQ(builder.Amounts().size(), 1u);
    EXPECT_EQ(builder.Amounts()[0].second, c.cents);
  }
}

}  // namespace
}  // namespace efile
