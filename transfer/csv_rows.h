#pragma once
// The rows of a CSV text, read with libcsv as its bytes come: RFC 4180
// quoting (commas, quotes and line breaks inside quotes), CRLF, LF or
// CR-only line ends, a UTF-8 byte-order mark at the start. Empty lines
// give no row. Fields are kept exactly as written, blanks included. Only
// the row being read is held, whatever the length of the text.

#include <csv.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

struct CsvRow {
  int line;  // the line of the text the row starts on, from 1
  std::vector<std::string> fields;
};

// Takes each row as it is read; the row is valid during the call only.
using CsvRowHandler = std::function<void(const CsvRow&)>;

class CsvRowReader {
 public:
  explicit CsvRowReader(CsvRowHandler onRow);
  ~CsvRowReader();
  CsvRowReader(const CsvRowReader&) = delete;
  CsvRowReader& operator=(const CsvRowReader&) = delete;

  // The next bytes of the text; false once the text is found to be no
  // valid CSV (Error() says where and why), and then for every call after.
  bool Feed(std::string_view bytes);
  // The end of the text: the last row, if it lacks its line end.
  bool Finish();
  const std::optional<std::string>& Error() const { return error_; }

 private:
  static void OnField(void* chars, std::size_t length, void* self);
  static void OnRowEnd(int, void* self);
  bool Start(std::string_view& bytes, bool atEnd);
  bool FeedLines(std::string_view bytes);
  bool FeedLinePart(std::string_view part);
  void Fail();

  CsvRowHandler onRow_;
  csv_parser parser_{};
  bool initialized_ = false;
  bool started_ = false;
  bool afterCarriageReturn_ = false;
  bool endedWithLineEnd_ = false;
  std::string start_;  // the first bytes, until the byte-order mark is ruled in or out
  int line_ = 1;       // the line being fed
  CsvRow row_{0, {}};
  std::size_t fieldsInRow_ = 0;
  std::optional<std::string> error_;
};

struct CsvRows {
  std::vector<CsvRow> rows;
  // Set when the text is no valid CSV: the line and what is wrong.
  std::optional<std::string> error;
};

// Every row of a text held whole.
CsvRows ReadCsvRows(std::string_view text);

}  // namespace transfer
