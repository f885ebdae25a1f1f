#include "transfer/csv_rows.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "transfer/csv_stops.h"

namespace transfer {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kQuoteOutOfPlace = "a quote out of place or a quoted field without its closing quote";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool CsvReader::Refuse(int line) {
  error_ = "line " + std::to_string(line) + ": " + std::string(kQuoteOutOfPlace);
  errorLine_ = line;
  return false;
}

std::string_view CsvReader::ErrorReason() const { return error_ ? kQuoteOutOfPlace : std::string_view(); }

// The line end at `at`: a line feed right after a carriage return ends no
// further line. The byte before is always as it was read: a quoted
// field's text is written behind the bytes still to read.
void CsvReader::LineEnd(std::size_t at) {
  bool afterCarriageReturn = at > 0 ? buffer_[at - 1] == '\r' : carriageReturnBefore_;
  if (buffer_[at] == '\r' || !afterCarriageReturn) ++line_;
}

void CsvReader::BeginRow(std::size_t at) {
  rowBegun_ = true;
  rowStart_ = at;
  rowLine_ = line_;
}

void CsvReader::EndRow() {
  sink_.Row(fields_, past_, rowLine_);
  fields_.clear();
  past_ = {};
  rowBegun_ = false;
}

// Reads up to the end of the bytes fed or into a quoted field, from stop
// to stop: a comma ends a field, a line end a row, and a quote begins a
// quoted field where a field begins. The field's start is kept in a
// local, which the stores of the fields cannot change.
bool CsvReader::ParseUnquoted() {
  const char* const bytes = buffer_.data();
  const std::size_t end = end_;
  std::size_t fieldStart = fieldStart_;
  for (std::size_t block = at_; block < end; block += kStopBlock) {
    for (std::uint64_t stops = CsvStops(bytes + block); stops != 0; stops &= stops - 1) {
      std::size_t stop = block + static_cast<std::size_t>(std::countr_zero(stops));
      if (stop >= end) break;
      char c = bytes[stop];
      if (c == ',') [[likely]] {
        if (!rowBegun_) BeginRow(fieldStart);
        EndField(bytes + fieldStart, stop - fieldStart);
        fieldStart = stop + 1;
        continue;
      }
      if (c == '"') {
        if (stop != fieldStart) return Refuse(line_);
        if (!rowBegun_) BeginRow(stop);
        state_ = State::Quoted;
        fieldStart_ = written_ = stop;
        at_ = stop + 1;
        return true;
      }
      // Empty lines give no row.
      if (rowBegun_ || stop != fieldStart) {
        if (!rowBegun_) BeginRow(fieldStart);
        EndField(bytes + fieldStart, stop - fieldStart);
        EndRow();
      }
      LineEnd(stop);
      fieldStart = stop + 1;
    }
  }
  fieldStart_ = fieldStart;
  at_ = end;
  return true;
}

// Reads a quoted field's text to its end, or to the end of the bytes fed.
bool CsvReader::ParseQuoted() {
  char* bytes = buffer_.data();
  for (std::size_t at = at_; at < end_; ++at) {
    char c = bytes[at];
    if (state_ == State::Quoted) {
      if (c == '"') {
        state_ = State::AfterQuote;
        continue;
      }
      if (IsLineEnd(c)) LineEnd(at);
      bytes[written_++] = c;
      continue;
    }
    if (c == '"') {  // a quote written twice: one quote of the text
      bytes[written_++] = '"';
      state_ = State::Quoted;
      continue;
    }
    if (c != ',' && !IsLineEnd(c)) return Refuse(line_);
    EndField(buffer_.data() + fieldStart_, written_ - fieldStart_);
    if (c != ',') {
      EndRow();
      LineEnd(at);
    }
    fieldStart_ = at + 1;
    state_ = State::Unquoted;
    at_ = at + 1;
    return true;
  }
  at_ = end_;
  return true;
}

// Drops the bytes of the rows given, keeping the row being read, whose
// fields move with its bytes: once a row, as the next row starts where
// the bytes then begin.
void CsvReader::KeepUnread() {
  std::size_t keep = rowBegun_ ? rowStart_ : fieldStart_;
  if (keep == 0) return;
  carriageReturnBefore_ = buffer_[keep - 1] == '\r';
  buffer_.erase(0, keep);
  for (std::string_view& field : fields_) field = {field.data() - keep, field.size()};
  end_ -= keep;
  at_ -= keep;
  fieldStart_ -= keep;
  if (rowBegun_) rowStart_ -= keep;
  if (state_ != State::Unquoted) written_ -= keep;
}

// The bytes after those fed so far, and the room after them. Where the
// buffer must grow, which it does by doubling, the fields of the row
// being read are placed anew.
void CsvReader::Append(std::string_view bytes) {
  bool grows = buffer_.capacity() < end_ + bytes.size() + kStopBlock;
  if (grows) {
    offsets_.clear();
    for (std::string_view field : fields_) offsets_.push_back(static_cast<std::size_t>(field.data() - buffer_.data()));
  }
  buffer_.resize(end_);
  buffer_.append(bytes);
  end_ = buffer_.size();
  buffer_.append(kStopBlock, ',');
  if (grows) {
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i] = {buffer_.data() + offsets_[i], fields_[i].size()};
  }
}

bool CsvReader::Parse(std::string_view bytes) {
  if (bytes.empty()) return true;
  Append(bytes);
  endedWithLineEnd_ = IsLineEnd(bytes.back());
  while (at_ < end_) {
    if (!(state_ == State::Unquoted ? ParseUnquoted() : ParseQuoted())) return false;
  }
  KeepUnread();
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
  return Parse(start);
}

void CsvReader::ReadFromRowStart() {
  buffer_.clear();
  end_ = at_ = rowStart_ = fieldStart_ = written_ = 0;
  rowBegun_ = false;
  state_ = State::Unquoted;
  fields_.clear();
  past_ = {};
  line_ = 1;
  rowLine_ = 0;
  carriageReturnBefore_ = false;
  endedWithLineEnd_ = false;
  started_ = true;
  start_.clear();
  error_.reset();
  errorLine_ = 0;
}

bool CsvReader::Feed(std::string_view bytes) {
  if (error_) return false;
  if (!started_ && !Start(bytes, false)) return false;
  return Parse(bytes);
}

bool CsvReader::Finish() {
  if (error_) return false;
  std::string_view none;
  if (!started_ && !Start(none, true)) return false;
  switch (state_) {
    case State::Unquoted:
      if (!rowBegun_ && fieldStart_ == end_) return true;
      if (!rowBegun_) BeginRow(fieldStart_);
      EndField(buffer_.data() + fieldStart_, end_ - fieldStart_);
      break;
    case State::AfterQuote:
      EndField(buffer_.data() + fieldStart_, written_ - fieldStart_);
      break;
    case State::Quoted:
      // Said on the last line: the one a final line end ends.
      return Refuse(endedWithLineEnd_ && line_ > 1 ? line_ - 1 : line_);
  }
  EndRow();
  state_ = State::Unquoted;
  fieldStart_ = end_;
  return true;
}

CsvRows ReadCsvRows(std::string_view text, std::size_t piece) {
  struct Collected : CsvRowSink {
    CsvRows rows;
    void Row(std::span<const std::string_view> fields, const CsvFieldsPast&, int line) override {
      rows.rows.push_back({line, std::vector<std::string>(fields.begin(), fields.end())});
    }
  } collected;
  CsvReader reader(collected);
  bool good = true;
  for (std::size_t at = 0; good && at < text.size(); at += piece) good = reader.Feed(text.substr(at, piece));
  if (good) reader.Finish();
  collected.rows.error = reader.Error();
  return std::move(collected.rows);
}

}  // namespace transfer
