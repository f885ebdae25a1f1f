#include "transfer/csv_import.h"

#include <algorithm>
#include <optional>

#include "platform/cp437_text.h"
#include "transfer/field_value.h"
#include "transfer/formula_guard.h"
#include "transfer/visible_text.h"

namespace transfer {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A value as a message quotes it, on one line and harmless to a terminal.
std::string Quoted(const std::string& value) { return "\"" + VisibleText(value) + "\""; }

const Column* ColumnNamed(const RecordLayout& layout, const std::string& name) {
  for (const Column& column : layout.columns) {
    if (Lower(column.name) == Lower(name)) return &column;
  }
  return nullptr;
}

const Column* ColumnOf(const RecordLayout& layout, std::string_view name) {
  for (const Column& column : layout.columns) {
    if (name == column.name) return &column;
  }
  return nullptr;
}

}  // namespace

std::string PersonOf(const RecordLayout& layout, const std::uint8_t* record) {
  auto text = [&](const char* name) {
    const Column* column = ColumnOf(layout, name);
    return column ? VisibleText(platform::Cp437ToUtf8(FieldText(*column, record))) : std::string();
  };
  if (ColumnOf(layout, "ContractorName")) return text("ContractorName");
  if (ColumnOf(layout, "EmployerName")) return text("EmployerName");
  return text("LastName") + ", " + text("FirstName");
}

CsvImporter::CsvImporter(const RecordLayout& layout, std::string sourceName, RecordHandler onRecord,
                         MessageHandler onError)
    : layout_(layout),
      sourceName_(std::move(sourceName)),
      onRecord_(std::move(onRecord)),
      onError_(std::move(onError)),
      reader_(*this),
      record_(layout.recordSize, 0) {}

void CsvImporter::Error(const std::string& message) {
  ++errors_;
  onError_(message);
}

void CsvImporter::Feed(std::string_view bytes) {
  // The text's error is said once, at the feed that finds it.
  if (reader_.Error()) return;
  if (!reader_.Feed(bytes)) Error(sourceName_ + " " + *reader_.Error());
}

void CsvImporter::Finish() {
  if (reader_.Error()) return;
  if (!reader_.Finish()) {
    Error(sourceName_ + " " + *reader_.Error());
  } else if (!headerSeen_) {
    Error(sourceName_ + ": no header row");
  }
}

namespace {

bool AllEmpty(std::span<const std::string_view> fields) {
  return std::all_of(fields.begin(), fields.end(), [](std::string_view field) { return field.empty(); });
}

}  // namespace

// Rows whose fields are all empty are no records and no errors.
void CsvImporter::Row(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line) {
  if (!headerSeen_) {
    headerSeen_ = true;
    MatchHeader(fields, line);
    // A row with more fields than the header is refused for their number:
    // one more is as many as need be held.
    reader_.HoldAtMost(columns_.size() + 1);
    return;
  }
  if (!headerGood_) return;
  if (fields.size() != columns_.size()) {
    if (AllEmpty(fields) && past.allEmpty) return;
    Error(sourceName_ + " line " + std::to_string(line) + ": " + std::to_string(fields.size() + past.count) +
          " fields where the header has " + std::to_string(columns_.size()));
    return;
  }
  if (!StoreRow(fields)) {
    SayRefusals(line);
  } else if (!AllEmpty(fields)) {
    ++records_;
    onRecord_(record_, line);
  }
}

bool CsvImporter::StoreRow(std::span<const std::string_view> fields) {
  std::fill(record_.begin(), record_.end(), 0);
  refusals_.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Column& column = *columns_[i];
    // An empty field stays as the row began it, zeros, as every kind
    // stores an empty value.
    if (fields[i].empty() || StoreCommonValue(column, fields[i], record_.data())) continue;
    if (std::optional<std::string> refused =
            StoreValue(column, WithoutFormulaGuard(column, fields[i]), record_.data())) {
      refusals_.push_back({&column, std::string(fields[i]), std::move(*refused)});
    }
  }
  return refusals_.empty();
}

void CsvImporter::SayRefusals(int line) {
  std::string where = sourceName_ + " line " + std::to_string(line);
  for (const Refusal& refusal : refusals_) {
    Error(where + ", column " + refusal.column->name + ": " + Quoted(refusal.value) + " " + refusal.reason);
  }
}

// For each field of the header row, the layout's column it names.
void CsvImporter::MatchHeader(std::span<const std::string_view> names, int line) {
  std::string where = sourceName_ + " line " + std::to_string(line);
  std::size_t errorsBefore = errors_;
  for (std::string_view name : names) {
    const Column* column = ColumnNamed(layout_, std::string(name));
    if (!column) {
      Error(where + ": " + Quoted(std::string(name)) + " is no column of the " + layout_.what + " file");
    } else if (std::find(columns_.begin(), columns_.end(), column) != columns_.end()) {
      Error(where + ": column " + column->name + " appears twice");
    }
    columns_.push_back(column);
  }
  for (const Column& column : layout_.columns) {
    if (column.required && std::find(columns_.begin(), columns_.end(), &column) == columns_.end()) {
      Error(where + ": the column " + std::string(column.name) + " is missing");
    }
  }
  headerGood_ = errors_ == errorsBefore;
}

ImportedRecords ImportRecords(const RecordLayout& layout, std::string_view text, const std::string& sourceName) {
  ImportedRecords result;
  CsvImporter importer(
      layout, sourceName,
      [&](std::span<const std::uint8_t> record, int) { result.bytes.insert(result.bytes.end(), record.begin(), record.end()); },
      [&](const std::string& message) { result.errors.push_back(message); });
  importer.Feed(text);
  importer.Finish();
  if (!result.errors.empty()) {
    result.bytes.clear();
  } else {
    result.count = importer.Records();
  }
  return result;
}

}  // namespace transfer
