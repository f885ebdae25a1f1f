#include "transfer/csv_export.h"

#include <array>
#include <cstring>

#include "data/amount_text.h"
#include "data/real6.h"
#include "platform/cp437_text.h"

namespace transfer {

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string AmountAt(const std::uint8_t* field) {
  std::array<std::uint8_t, 6> bytes;
  std::memcpy(bytes.data(), field, bytes.size());
  return data::AmountText(data::Real6::FromBytes(bytes), static_cast<int>(kAmountDecimals), 0);
}

std::string ValueOf(const Column& column, const std::uint8_t* record) {
  switch (column.kind) {
    case ColumnKind::Amount:
      return AmountAt(record + column.offset);
    case ColumnKind::Mark:
      return record[column.offset] != 0 ? "X" : "";
    default:
      return platform::Cp437ToUtf8(FieldText(column, record));
  }
}

template <typename Value>
void AppendRow(std::string& csv, std::span<const Column> columns, Value value) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) csv += ',';
    csv += CsvField(value(columns[i]));
  }
  csv += kLineEnd;
}

}  // namespace

std::string CsvField(const std::string& value) {
  bool quote = value.find_first_of(",\"\r\n") != std::string::npos ||
               (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  if (!quote) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string ExportRecords(const RecordLayout& layout, std::span<const std::uint8_t> fileBytes) {
  std::string csv;
  AppendRow(csv, layout.columns, [](const Column& column) { return std::string(column.name); });
  for (std::size_t at = 0; at + layout.recordSize <= fileBytes.size(); at += layout.recordSize) {
    const std::uint8_t* record = fileBytes.data() + at;
    AppendRow(csv, layout.columns, [&](const Column& column) { return ValueOf(column, record); });
  }
  return csv;
}

}  // namespace transfer
