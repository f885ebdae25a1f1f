#include "transfer/csv_rows.h"

#include <algorithm>
#include <cstring>

namespace transfer {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Nothing counts as a blank to strip: a field is what stands between the
// commas.
int NoBlank(unsigned char) { return 0; }

// The line ends in a field (CRLF counted once).
int LineEndsIn(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
  }
  return count;
}

// The first CR or LF in `bytes`, or npos: a line feed found fast, then a
// carriage return looked for before it.
std::size_t LineEndIn(std::string_view bytes) {
  const void* feed = std::memchr(bytes.data(), '\n', bytes.size());
  std::size_t end = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes.data()) : bytes.size();
  const void* ret = std::memchr(bytes.data(), '\r', end);
  if (ret) return static_cast<std::size_t>(static_cast<const char*>(ret) - bytes.data());
  return feed ? end : std::string_view::npos;
}

}  // namespace

CsvReader::CsvReader(CsvFieldHandler& handler) : handler_(handler) {
  if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    error_ = "cannot start the CSV reader";
    return;
  }
  initialized_ = true;
  csv_set_space_func(&parser_, NoBlank);
}

CsvReader::~CsvReader() {
  if (initialized_) csv_free(&parser_);
}

void CsvReader::OnField(void* chars, std::size_t length, void* self) {
  auto& reader = *static_cast<CsvReader*>(self);
  std::string_view field(static_cast<const char*>(chars), length);
  // A field ends on the line being fed; the row started as many lines
  // before as its first field holds line ends.
  if (reader.fieldsInRow_ == 0) reader.rowLine_ = reader.line_ - LineEndsIn(field);
  reader.handler_.Field(reader.fieldsInRow_++, field, reader.rowLine_);
}

void CsvReader::OnRowEnd(int, void* self) {
  auto& reader = *static_cast<CsvReader*>(self);
  reader.handler_.RowEnd(reader.fieldsInRow_, reader.rowLine_);
  reader.fieldsInRow_ = 0;
}

void CsvRowReader::Field(std::size_t index, std::string_view bytes, int line) {
  row_.line = line;
  // The fields' strings stay for the next row, so that their room is
  // used again.
  if (index < row_.fields.size()) {
    row_.fields[index].assign(bytes);
  } else {
    row_.fields.emplace_back(bytes);
  }
}

void CsvRowReader::RowEnd(std::size_t fields, int line) {
  row_.line = line;
  std::vector<std::string> spare(row_.fields.begin() + static_cast<std::ptrdiff_t>(fields), row_.fields.end());
  row_.fields.resize(fields);
  onRow_(row_);
  for (std::string& field : spare) row_.fields.push_back(std::move(field));
}

void CsvReader::Fail() {
  int code = csv_error(&parser_);
  error_ = "line " + std::to_string(line_) + ": " +
           (code == CSV_EPARSE ? std::string("a quote out of place or a quoted field without its closing quote")
                               : std::string(csv_strerror(code)));
}

bool CsvReader::FeedLinePart(std::string_view part) {
  if (csv_parse(&parser_, part.data(), part.size(), OnField, OnRowEnd, this) != part.size()) {
    Fail();
    return false;
  }
  return true;
}

bool CsvReader::FeedLines(std::string_view bytes) {
  // Fed a line at a time, so that each field knows its line.
  while (!bytes.empty()) {
    std::size_t end = LineEndIn(bytes);
    std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
    std::string_view part = bytes.substr(0, length);
    if (!FeedLinePart(part)) return false;
    bool lineEnd = end != std::string_view::npos;
    // The line feed of a CRLF ends no further line.
    if (lineEnd && !(part == "\n" && afterCarriageReturn_)) ++line_;
    afterCarriageReturn_ = lineEnd && part.back() == '\r';
    endedWithLineEnd_ = lineEnd;
    bytes.remove_prefix(length);
  }
  return true;
}

bool CsvReader::Start(std::string_view& bytes, bool atEnd) {
  std::size_t wanted = kByteOrderMark.size() - start_.size();
  start_.append(bytes.substr(0, wanted));
  bytes.remove_prefix(std::min(wanted, bytes.size()));
  // The byte-order mark may come split over several feeds.
  if (!atEnd && start_.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(start_)) return true;
  started_ = true;
  std::string start = std::move(start_);
  if (start == kByteOrderMark) start.clear();
  return FeedLines(start);
}

bool CsvReader::Feed(std::string_view bytes) {
  if (error_) return false;
  if (!started_ && !Start(bytes, false)) return false;
  return FeedLines(bytes);
}

bool CsvReader::Finish() {
  if (error_) return false;
  std::string_view none;
  if (!started_ && !Start(none, true)) return false;
  // An error found at the end is on the last line.
  if (endedWithLineEnd_ && line_ > 1) --line_;
  if (csv_fini(&parser_, OnField, OnRowEnd, this) != 0) {
    Fail();
    return false;
  }
  return true;
}

CsvRows ReadCsvRows(std::string_view text) {
  CsvRows result;
  CsvRowReader reader([&](const CsvRow& row) { result.rows.push_back(row); });
  if (reader.Feed(text)) reader.Finish();
  result.error = reader.Error();
  return result;
}

}  // namespace transfer
