#pragma once
// The rows of a CSV text as libcsv reads them (strict, no blank taken for
// padding), with the byte-order mark, the lines and the messages that
// import gives: the reference the project's own reader is held to.

#include <csv.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "transfer/csv_rows.h"

namespace transfer_test {

class LibcsvRows {
 public:
  LibcsvRows() {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser_, [](unsigned char) { return 0; });
  }
  ~LibcsvRows() { csv_free(&parser_); }
  LibcsvRows(const LibcsvRows&) = delete;
  LibcsvRows& operator=(const LibcsvRows&) = delete;

  // Every row of `text`, fed in one piece.
  transfer::CsvRows Read(std::string_view text) {
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    if (FeedLines(rest)) Finish();
    rows_.error = error_;
    return rows_;
  }

 private:
  static void OnField(void* chars, std::size_t length, void* self) {
    auto& reader = *static_cast<LibcsvRows*>(self);
    std::string_view field(static_cast<const char*>(chars), length);
    if (reader.row_.fields.empty()) reader.row_.line = reader.line_ - LineEndsIn(field);
    reader.row_.fields.emplace_back(field);
  }

  static void OnRowEnd(int, void* self) {
    auto& reader = *static_cast<LibcsvRows*>(self);
    reader.rows_.rows.push_back(reader.row_);
    reader.row_.fields.clear();
  }

  // CRLF counted once.
  static int LineEndsIn(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
    }
    return count;
  }

  void Fail() {
    error_ = "line " + std::to_string(line_) + ": a quote out of place or a quoted field without its closing quote";
  }

  // Fed a line at a time, so that each field knows its line.
  bool FeedLines(std::string_view bytes) {
    while (!bytes.empty()) {
      std::size_t end = bytes.find_first_of("\r\n");
      std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
      std::string_view part = bytes.substr(0, length);
      if (csv_parse(&parser_, part.data(), part.size(), OnField, OnRowEnd, this) != part.size()) {
        Fail();
        return false;
      }
      bool lineEnd = end != std::string_view::npos;
      if (lineEnd && !(part == "\n" && afterCarriageReturn_)) ++line_;
      afterCarriageReturn_ = lineEnd && part.back() == '\r';
      endedWithLineEnd_ = lineEnd;
      bytes.remove_prefix(length);
    }
    return true;
  }

  void Finish() {
    if (endedWithLineEnd_ && line_ > 1) --line_;
    if (csv_fini(&parser_, OnField, OnRowEnd, this) != 0) Fail();
  }

  csv_parser parser_{};
  bool afterCarriageReturn_ = false;
  bool endedWithLineEnd_ = false;
  int line_ = 1;
  transfer::CsvRow row_{0, {}};
  transfer::CsvRows rows_;
  std::optional<std::string> error_;
};

}  // namespace transfer_test
