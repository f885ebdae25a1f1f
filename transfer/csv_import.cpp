#include "transfer/csv_import.h"

#include <algorithm>
#include <optional>

#include "transfer/csv_rows.h"
#include "transfer/field_value.h"

namespace transfer {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A value as a message quotes it, on one line.
std::string Quoted(const std::string& value) {
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

const Column* ColumnNamed(const RecordLayout& layout, const std::string& name) {
  for (const Column& column : layout.columns) {
    if (Lower(column.name) == Lower(name)) return &column;
  }
  return nullptr;
}

// For each field of the header row, the layout's column it names.
std::vector<const Column*> MatchHeader(const RecordLayout& layout, const CsvRow& header, const std::string& where,
                                       std::vector<std::string>& errors) {
  std::vector<const Column*> matched;
  for (const std::string& name : header.fields) {
    const Column* column = ColumnNamed(layout, name);
    if (!column) {
      errors.push_back(where + ": " + Quoted(name) + " is no column of the " + layout.what + " file");
    } else if (std::find(matched.begin(), matched.end(), column) != matched.end()) {
      errors.push_back(where + ": column " + column->name + " appears twice");
    }
    matched.push_back(column);
  }
  for (const Column& column : layout.columns) {
    if (column.required && std::find(matched.begin(), matched.end(), &column) == matched.end()) {
      errors.push_back(where + ": the column " + std::string(column.name) + " is missing");
    }
  }
  return matched;
}

bool AllEmpty(const CsvRow& row) {
  return std::all_of(row.fields.begin(), row.fields.end(), [](const std::string& f) { return f.empty(); });
}

std::string LineOf(const std::string& sourceName, int line) { return sourceName + " line " + std::to_string(line); }

// Adds the record of one row to `records`, or its refusals to `errors`.
void ImportRow(const std::vector<const Column*>& columns, const CsvRow& row, const std::string& sourceName,
               std::size_t recordSize, std::vector<std::uint8_t>& records, std::vector<std::string>& errors) {
  std::string where = LineOf(sourceName, row.line);
  if (row.fields.size() != columns.size()) {
    errors.push_back(where + ": " + std::to_string(row.fields.size()) + " fields where the header has " +
                     std::to_string(columns.size()));
    return;
  }
  std::vector<std::uint8_t> record(recordSize, 0);
  bool good = true;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (std::optional<std::string> refused = StoreValue(*columns[i], row.fields[i], record.data())) {
      errors.push_back(where + ", column " + columns[i]->name + ": " + Quoted(row.fields[i]) + " " + *refused);
      good = false;
    }
  }
  if (good) records.insert(records.end(), record.begin(), record.end());
}

}  // namespace

ImportedRecords ImportRecords(const RecordLayout& layout, std::string_view text, const std::string& sourceName) {
  ImportedRecords result;
  CsvRows csv = ReadCsvRows(text);
  if (csv.error) {
    result.errors.push_back(sourceName + " " + *csv.error);
    return result;
  }
  if (csv.rows.empty()) {
    result.errors.push_back(sourceName + ": no header row");
    return result;
  }
  std::vector<const Column*> columns =
      MatchHeader(layout, csv.rows.front(), LineOf(sourceName, csv.rows.front().line), result.errors);
  if (!result.errors.empty()) return result;
  for (std::size_t i = 1; i < csv.rows.size(); ++i) {
    if (AllEmpty(csv.rows[i])) continue;
    ImportRow(columns, csv.rows[i], sourceName, layout.recordSize, result.bytes, result.errors);
  }
  if (!result.errors.empty()) {
    result.bytes.clear();
  } else {
    result.count = result.bytes.size() / layout.recordSize;
  }
  return result;
}

}  // namespace transfer
