#pragma once
// The CSV form of a data file: RFC 4180, UTF-8 without a byte-order mark,
// CRLF line ends; a header row of the layout's column names, then one row
// a record. Amounts have two decimals and a point, marks are X or empty,
// texts are what the screen shows.

#include <cstdint>
#include <span>
#include <string>

#include "transfer/record_columns.h"

namespace transfer {

// The CSV text of the whole records in `fileBytes`; bytes after the last
// whole record are not looked at.
std::string ExportRecords(const RecordLayout& layout, std::span<const std::uint8_t> fileBytes);

// One CSV field, quoted when it holds a comma, a quote, a line break or a
// leading or trailing blank.
std::string CsvField(const std::string& value);

}  // namespace transfer
