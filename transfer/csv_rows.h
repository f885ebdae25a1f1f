#pragma once
// The rows of a CSV text, read with libcsv: RFC 4180 quoting (commas,
// quotes and line breaks inside quotes), CRLF or LF line ends, a UTF-8
// byte-order mark at the start. Empty lines give no row. Fields are kept
// exactly as written, blanks included.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

struct CsvRow {
  int line;  // the line of the text the row starts on, from 1
  std::vector<std::string> fields;
};

struct CsvRows {
  std::vector<CsvRow> rows;
  // Set when the text is no valid CSV: the line and what is wrong.
  std::optional<std::string> error;
};

CsvRows ReadCsvRows(std::string_view text);

}  // namespace transfer
