#include "transfer/csv_export.h"

#include <array>
#include <cstring>

#include "data/amount_text.h"
#include "data/real6.h"
#include "platform/cp437_text.h"
#include "transfer/formula_guard.h"

namespace transfer {

namespace {

constexpr const char* kLineEnd = "\r\n";

bool NeedsQuotes(std::string_view value) {
  if (value.empty()) return false;
  if (value.front() == ' ' || value.back() == ' ') return true;
  for (char c : value) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

// The field, after `guard` when it has one (the formula guard).
void AppendField(std::string& row, std::string_view value, std::string_view guard = {}) {
  // The guard is an apostrophe, which needs no quotes, before a value
  // that starts with no blank.
  if (!NeedsQuotes(value)) {
    row.append(guard);
    row.append(value);
    return;
  }
  row += '"';
  for (std::string_view part : {guard, value}) {
    for (char c : part) {
      if (c == '"') row += '"';
      row += c;
    }
  }
  row += '"';
}

// Appends the amount's text; false when import would not take it back
// (more whole positions than the entry field has).
bool AppendAmount(std::string& row, const std::uint8_t* field) {
  if (field[0] == 0) {  // zero, as most amounts of a record are
    row.append("0.00");
    return true;
  }
  std::array<std::uint8_t, 6> bytes;
  std::memcpy(bytes.data(), field, bytes.size());
  char text[data::kAmountTextRoom];
  std::size_t length =
      data::WriteAmountText(data::Real6::FromBytes(bytes).ToDouble(), static_cast<int>(kAmountDecimals), 0, text);
  row.append(text, length);
  // The text always ends in the point and its two decimals.
  return length - 1 - kAmountDecimals <= kAmountWholePositions;
}

bool PlainAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
  }
  return true;
}

void AppendText(std::string& row, const Column& column, const std::uint8_t* record) {
  std::size_t length = std::min<std::size_t>(record[column.offset], column.capacity);
  std::string_view stored(reinterpret_cast<const char*>(record + column.offset + 1), length);
  std::string converted;
  std::string_view text = stored;
  if (!PlainAscii(stored)) {
    converted = platform::Cp437ToUtf8(stored);
    text = converted;
  }
  AppendField(row, text, FormulaGuardFor(column, text));
}

}  // namespace

CsvExporter::CsvExporter(const RecordLayout& layout, files::ByteSink& out) : layout_(layout), out_(out) {}

void CsvExporter::Header() {
  row_.clear();
  for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
    if (i > 0) row_ += ',';
    AppendField(row_, layout_.columns[i].name);
  }
  row_ += kLineEnd;
  out_.Put(row_);
}

const std::vector<const Column*>& CsvExporter::Record(const std::uint8_t* record) {
  row_.clear();
  unimportable_.clear();
  for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
    const Column& column = layout_.columns[i];
    if (i > 0) row_ += ',';
    switch (column.kind) {
      case ColumnKind::Amount:
        if (!AppendAmount(row_, record + column.offset)) unimportable_.push_back(&column);
        break;
      case ColumnKind::Mark:
        if (record[column.offset] != 0) row_ += 'X';
        break;
      default:
        AppendText(row_, column, record);
    }
  }
  row_ += kLineEnd;
  out_.Put(row_);
  return unimportable_;
}

std::string CsvField(const std::string& value) {
  std::string field;
  AppendField(field, value);
  return field;
}

std::string ExportRecords(const RecordLayout& layout, std::span<const std::uint8_t> fileBytes) {
  std::string csv;
  files::StringSink sink(csv);
  CsvExporter exporter(layout, sink);
  exporter.Header();
  for (std::size_t at = 0; at + layout.recordSize <= fileBytes.size(); at += layout.recordSize) {
    exporter.Record(fileBytes.data() + at);
  }
  return csv;
}

}  // namespace transfer
