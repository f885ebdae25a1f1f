#pragma once
// The CSV form of a data file: RFC 4180, UTF-8 without a byte-order mark,
// CRLF line ends; a header row of the layout's column names, then one row
// a record. Amounts have two decimals and a point, marks are X or empty,
// texts are what the screen shows (behind an apostrophe where a
// spreadsheet would take them for a formula, formula_guard.h). Rows are
// made one record at a time, as the records are read.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/byte_sink.h"
#include "transfer/record_columns.h"

namespace transfer {

class CsvExporter {
 public:
  CsvExporter(const RecordLayout& layout, files::ByteSink& out);

  // The header row.
  void Header();
  // The row of one record (its byte image, layout.recordSize bytes).
  // Returns the columns whose amounts import would refuse, so that
  // export then import would not give the record back.
  const std::vector<const Column*>& Record(const std::uint8_t* record);

 private:
  char* AppendText(char* at, const Column& column, const std::uint8_t* record);

  const RecordLayout& layout_;
  files::ByteSink& out_;
  std::vector<char> row_;  // room for the longest row the layout can make
  std::string text_;  // a text that needs converting or quoting
  std::vector<const Column*> unimportable_;
};

// The CSV text of the whole records in `fileBytes`; bytes after the last
// whole record are not looked at.
std::string ExportRecords(const RecordLayout& layout, std::span<const std::uint8_t> fileBytes);

// One CSV field, quoted when it holds a comma, a quote, a line break or a
// leading or trailing blank.
std::string CsvField(const std::string& value);

}  // namespace transfer
