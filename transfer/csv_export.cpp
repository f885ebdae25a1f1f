#include "transfer/csv_export.h"

#include <algorithm>
#include <cstring>

#include "data/amount_text.h"
#include "platform/cp437_text.h"
#include "transfer/csv_amount.h"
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

bool PlainAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
  }
  return true;
}

// Copies a text that goes out as it is stored to `at`: printable ASCII,
// none of the characters that need quotes, no blank at either end, and
// no first character that could take a formula guard. False, the bytes
// copied so far left for others to write over, for any other text.
bool CopiedAsStored(std::string_view stored, char* at) {
  if (stored.empty()) return true;
  char first = stored.front();
  if (first == ' ' || first == '=' || first == '+' || first == '-' || first == '@' || first == '\'' ||
      stored.back() == ' ') {
    return false;
  }
  for (char c : stored) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == ',' || c == '"') return false;
    *at++ = c;
  }
  return true;
}

// The longest row of `layout`: a text's characters take up to 3 bytes of
// UTF-8 each, doubled where they are quotes, with the guard and the quotes
// around; an amount at most an amount text's room; a comma before each.
std::size_t LongestRow(const RecordLayout& layout) {
  std::size_t longest = 2;  // CRLF
  for (const Column& column : layout.columns) {
    longest += 1 + (column.kind == ColumnKind::Amount ? data::kAmountTextRoom : 6 * column.capacity + 3);
  }
  return longest;
}

}  // namespace

CsvExporter::CsvExporter(const RecordLayout& layout, files::ByteSink& out)
    : layout_(layout), out_(out), row_(LongestRow(layout)) {}

char* CsvExporter::AppendText(char* at, const Column& column, const std::uint8_t* record) {
  std::size_t length = std::min<std::size_t>(record[column.offset], column.capacity);
  std::string_view stored(reinterpret_cast<const char*>(record + column.offset + 1), length);
  if (CopiedAsStored(stored, at)) return at + stored.size();
  std::string converted;
  std::string_view text = stored;
  if (!PlainAscii(stored)) {
    converted = platform::Cp437ToUtf8(stored);
    text = converted;
  }
  text_.clear();
  AppendField(text_, text, FormulaGuardFor(column, text));
  std::memcpy(at, text_.data(), text_.size());
  return at + text_.size();
}

void CsvExporter::Header() {
  std::string header;
  for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
    if (i > 0) header += ',';
    AppendField(header, layout_.columns[i].name);
  }
  header += kLineEnd;
  out_.Put(header);
}

const std::vector<const Column*>& CsvExporter::Record(const std::uint8_t* record) {
  unimportable_.clear();
  char* const start = row_.data();
  char* at = start;
  for (const Column& column : layout_.columns) {
    *at++ = ',';
    const std::uint8_t* field = record + column.offset;
    switch (column.kind) {
      case ColumnKind::Amount: {
        std::size_t length = WriteCsvAmount(field, at);
        at += length;
        // Import takes back at most the entry field's whole positions;
        // the text always ends in the point and its two decimals.
        if (length - 1 - kAmountDecimals > kAmountWholePositions) unimportable_.push_back(&column);
        break;
      }
      case ColumnKind::Mark:
        if (field[0] != 0) *at++ = 'X';
        break;
      default:
        at = AppendText(at, column, record);
    }
  }
  *at++ = '\r';
  *at++ = '\n';
  // The comma put before the first field is left out.
  out_.Put(std::string_view(start + 1, static_cast<std::size_t>(at - start - 1)));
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
