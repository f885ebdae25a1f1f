#pragma once
// The rows of a CSV text, read as its bytes come: RFC 4180 quoting
// (commas, quotes and line breaks inside quotes, a quote written twice),
// CRLF, LF or CR-only line ends, a UTF-8 byte-order mark at the start.
// Empty lines give no row. Fields are kept exactly as written, blanks
// included. A quote inside an unquoted field, anything but a comma or a
// line end after a closing quote, and a quoted field still open at the
// end make the text no valid CSV. Only the row being read is held,
// whatever the length of the text.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// The fields of a row past those a reader holds (CsvReader::HoldAtMost):
// counted, not kept.
struct CsvFieldsPast {
  std::size_t count = 0;
  bool allEmpty = true;
};

// Takes the rows as they are read.
class CsvRowSink {
 public:
  virtual ~CsvRowSink() = default;
  // The fields of the row that starts on `line` (from 1), and those past
  // them; the views are valid during the call only.
  virtual void Row(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line) = 0;
};

class CsvReader {
 public:
  explicit CsvReader(CsvRowSink& sink) : sink_(sink) {}
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next bytes of the text; false once the text is found to be no
  // valid CSV (Error() says where and why), and then for every call after.
  bool Feed(std::string_view bytes);
  // The end of the text: the last row, if it lacks its line end.
  bool Finish();
  const std::optional<std::string>& Error() const { return error_; }
  // The error's line, and what is wrong there.
  int ErrorLine() const { return errorLine_; }
  std::string_view ErrorReason() const;
  // The line being read: past the last line end fed.
  int Line() const { return line_; }
  // Reads a new text, whose bytes start where a row starts: counted from
  // line 1 again, with no byte-order mark looked for. The rows' limit of
  // fields stays; the memory taken stays to be used again.
  void ReadFromRowStart();
  // The rows from here on keep at most `fields` fields each, the rest
  // only counted: a row of a million commas then takes no more memory
  // than its bytes.
  void HoldAtMost(std::size_t fields) { holdAtMost_ = fields; }

 private:
  enum class State : unsigned char {
    Unquoted,    // at the start of a field or in an unquoted one
    Quoted,      // between the quotes of a quoted field
    AfterQuote,  // after a quote in a quoted field: its end, or the first of two
  };

  bool Start(std::string_view& bytes, bool atEnd);
  bool Parse(std::string_view bytes);
  bool ParseUnquoted();
  bool ParseQuoted();
  void LineEnd(std::size_t at);
  void BeginRow(std::size_t at);
  [[gnu::always_inline]] void EndField(const char* start, std::size_t length) {
    if (fields_.size() < holdAtMost_) [[likely]] {
      fields_.emplace_back(start, length);
    } else {
      ++past_.count;
      past_.allEmpty = past_.allEmpty && length == 0;
    }
  }
  void EndRow();
  void KeepUnread();
  void Append(std::string_view bytes);
  bool Refuse(int line);

  CsvRowSink& sink_;
  // The bytes not yet given as rows: from the start of the row being
  // read, with room after them that the search for stops may look into.
  std::string buffer_;
  std::size_t end_ = 0;         // of the bytes fed
  std::size_t at_ = 0;          // the next byte to read
  std::size_t rowStart_ = 0;    // the row being read, once begun
  std::size_t fieldStart_ = 0;  // the field being read; a quoted one's text is written from here
  std::size_t written_ = 0;     // the end of a quoted field's text so far
  bool rowBegun_ = false;
  State state_ = State::Unquoted;
  // The fields of the row being read, moved with the buffer's bytes.
  std::vector<std::string_view> fields_;
  std::vector<std::size_t> offsets_;
  std::size_t holdAtMost_ = static_cast<std::size_t>(-1);
  CsvFieldsPast past_;
  int line_ = 1;     // the line being read
  int rowLine_ = 0;  // the line the row being read starts on
  bool carriageReturnBefore_ = false;  // the byte before buffer_[0]
  bool endedWithLineEnd_ = false;      // the bytes fed so far
  bool started_ = false;
  std::string start_;  // the first bytes, until the byte-order mark is ruled in or out
  std::optional<std::string> error_;
  int errorLine_ = 0;
};

struct CsvRow {
  int line;  // the line of the text the row starts on, from 1
  std::vector<std::string> fields;
};

struct CsvRows {
  std::vector<CsvRow> rows;
  // Set when the text is no valid CSV: the line and what is wrong.
  std::optional<std::string> error;
};

// Every row of a text held whole, the text fed in pieces of `piece` bytes
// (all at once by default).
CsvRows ReadCsvRows(std::string_view text, std::size_t piece = std::string_view::npos);

}  // namespace transfer
