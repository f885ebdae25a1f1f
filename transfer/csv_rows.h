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

// Takes the fields as they are read, without holding a row.
class CsvFieldHandler {
 public:
  virtual ~CsvFieldHandler() = default;
  // Field `index` (from 0) of the row that starts on `line`; the bytes are
  // valid during the call only.
  virtual void Field(std::size_t index, std::string_view bytes, int line) = 0;
  // The end of a row of `fields` fields.
  virtual void RowEnd(std::size_t fields, int line) = 0;
};

class CsvReader {
 public:
  explicit CsvReader(CsvFieldHandler& handler);
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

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

  CsvFieldHandler& handler_;
  csv_parser parser_{};
  bool initialized_ = false;
  bool started_ = false;
  bool afterCarriageReturn_ = false;
  bool endedWithLineEnd_ = false;
  std::string start_;  // the first bytes, until the byte-order mark is ruled in or out
  int line_ = 1;       // the line being fed
  int rowLine_ = 0;    // the line the row being read starts on
  std::size_t fieldsInRow_ = 0;
  std::optional<std::string> error_;
};

// Takes each row as it is read; the row is valid during the call only.
using CsvRowHandler = std::function<void(const CsvRow&)>;

// The rows, each held whole while its handler runs.
class CsvRowReader : private CsvFieldHandler {
 public:
  explicit CsvRowReader(CsvRowHandler onRow) : onRow_(std::move(onRow)), reader_(*this) {}
  bool Feed(std::string_view bytes) { return reader_.Feed(bytes); }
  bool Finish() { return reader_.Finish(); }
  const std::optional<std::string>& Error() const { return reader_.Error(); }

 private:
  void Field(std::size_t index, std::string_view bytes, int line) override;
  void RowEnd(std::size_t fields, int line) override;

  CsvRowHandler onRow_;
  CsvReader reader_;
  CsvRow row_{0, {}};
};

struct CsvRows {
  std::vector<CsvRow> rows;
  // Set when the text is no valid CSV: the line and what is wrong.
  std::optional<std::string> error;
};

// Every row of a text held whole.
CsvRows ReadCsvRows(std::string_view text);

}  // namespace transfer
