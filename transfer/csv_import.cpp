#include "transfer/csv_import.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/cp437_text.h"
#include "platform/side_by_side.h"
#include "transfer/field_value.h"
#include "transfer/formula_guard.h"
#include "transfer/visible_text.h"

namespace transfer {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A value as a message quotes it, on one line and harmless to a terminal.
std::string Quoted(const std::string& value) { return "\"" + VisibleText(value) + "\""; }

const Column* ColumnNamed(const RecordLayout& layout, const std::string& name) {
  for (const Column& column : layout.columns) {
    if (Lower(column.name) == Lower(name)) return &column;
  }
  return nullptr;
}

const Column* ColumnOf(const RecordLayout& layout, std::string_view name) {
  for (const Column& column : layout.columns) {
    if (name == column.name) return &column;
  }
  return nullptr;
}

}  // namespace

std::string PersonOf(const RecordLayout& layout, const std::uint8_t* record) {
  auto text = [&](const char* name) {
    const Column* column = ColumnOf(layout, name);
    return column ? VisibleText(platform::Cp437ToUtf8(FieldText(*column, record))) : std::string();
  };
  if (ColumnOf(layout, "ContractorName")) return text("ContractorName");
  if (ColumnOf(layout, "EmployerName")) return text("EmployerName");
  return text("LastName") + ", " + text("FirstName");
}

namespace {

// A piece is read on a lane of its own once it holds so many bytes: the
// pieces held at once, their readers' copies and their records take a
// few megabytes, whatever the length of the text.
constexpr std::size_t kPieceBytes = 1 << 16;
// Feeds are taken so many bytes at a time, so that a text fed whole is
// cut into pieces too.
constexpr std::size_t kFeedBytes = 1 << 16;

bool AllEmpty(std::span<const std::string_view> fields) {
  return std::all_of(fields.begin(), fields.end(), [](std::string_view field) { return field.empty(); });
}

}  // namespace

CsvImporter::CsvImporter(const RecordLayout& layout, std::string sourceName, RecordHandler onRecord,
                         MessageHandler onError)
    : layout_(layout),
      sourceName_(std::move(sourceName)),
      onRecord_(std::move(onRecord)),
      onError_(std::move(onError)),
      reader_(*this),
      chunker_(kPieceBytes) {}

// The helpers end first: a lane in flight is read to its end.
CsvImporter::~CsvImporter() { helpers_.clear(); }

void CsvImporter::Error(const std::string& message) {
  ++errors_;
  onError_(message);
}

// The text's error is said once, at the piece that holds it, after the
// rows before it.
void CsvImporter::Feed(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size() && !Stopped(); at += kFeedBytes) {
    chunker_.Feed(bytes.substr(at, kFeedBytes));
    while (!Stopped() && chunker_.TakePiece(piece_)) FeedPiece(piece_, false);
  }
}

void CsvImporter::Finish() {
  if (Stopped()) return;
  chunker_.TakeRest(piece_);
  FeedPiece(piece_, true);
  if (!inLanes_ && !Stopped() && !headerSeen_) Error(sourceName_ + ": no header row");
}

void CsvImporter::GiveWhatWasFed() {
  if (Stopped()) return;
  chunker_.TakeRest(piece_);
  FeedPiece(piece_, false);
  while (lanesReading_ > 0) GiveOldestLane();
}

// Up to the piece that holds the header, the pieces go to the importer's
// own reader; then to the lanes.
void CsvImporter::FeedPiece(std::string& piece, bool last) {
  if (!inLanes_) {
    if (!reader_.Feed(piece) || (last && !reader_.Finish())) {
      Error(sourceName_ + " " + *reader_.Error());
      return;
    }
    inLanes_ = headerSeen_;
    nextLine_ = reader_.Line();
    return;
  }
  StartLane(piece, last);
  if (last) {
    while (lanesReading_ > 0) GiveOldestLane();
  }
}

void CsvImporter::StartHelpers() {
  const std::size_t lanes = platform::SideBySideLanes();
  try {
    const bool spin = platform::ProcessorsToRunOn() > lanes + 1;
    while (helpers_.size() < lanes) helpers_.push_back(std::make_unique<platform::HelperThread>(spin));
  } catch (const std::system_error&) {
    // Fewer helpers: the lanes past them are read on this thread.
  }
  while (lanes_.size() < lanes) lanes_.push_back(std::make_unique<Lane>(*this));
}

void CsvImporter::StartLane(std::string& piece, bool last) {
  if (lanes_.empty()) StartHelpers();
  if (lanesReading_ == lanes_.size()) GiveOldestLane();
  if (Stopped()) return;
  Lane& lane = *lanes_[nextLane_];
  std::swap(lane.piece, piece);
  lane.last = last;
  if (nextLane_ < helpers_.size()) {
    helpers_[nextLane_]->Start([&lane] { lane.Read(); });
  } else {
    lane.Read();
  }
  nextLane_ = (nextLane_ + 1) % lanes_.size();
  ++lanesReading_;
}

// After the text's error, the lanes still reading are waited for and
// dropped.
void CsvImporter::GiveOldestLane() {
  std::size_t oldest = (nextLane_ + lanes_.size() - lanesReading_) % lanes_.size();
  --lanesReading_;
  if (oldest < helpers_.size()) helpers_[oldest]->Wait();
  if (!Stopped()) GiveLane(*lanes_[oldest]);
}

void CsvImporter::Lane::Read() {
  rows.clear();
  records.clear();
  refusals.clear();
  error.reset();
  reader.ReadFromRowStart();
  reader.HoldAtMost(importer.columns_.size() + 1);
  if (!reader.Feed(piece) || (last && !reader.Finish())) error.emplace(reader.ErrorLine(), reader.ErrorReason());
  lines = reader.Line() - 1;
}

void CsvImporter::Lane::Row(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line) {
  rows.push_back(importer.Judge(fields, past, line, records, refusals));
}

void CsvImporter::GiveLane(const Lane& lane) {
  const std::size_t size = layout_.recordSize;
  const std::uint8_t* record = lane.records.data();
  std::size_t firstRefusal = 0;
  for (const RowOutcome& row : lane.rows) {
    Give(row, row.line + nextLine_ - 1, record, lane.refusals, firstRefusal);
    if (row.kind == RowKind::Good) record += size;
    firstRefusal = row.refusalsEnd;
  }
  if (lane.error) {
    stopped_ = true;
    Error(sourceName_ + " line " + std::to_string(lane.error->first + nextLine_ - 1) + ": " +
          std::string(lane.error->second));
  }
  nextLine_ += lane.lines;
}

// Rows whose fields are all empty are no records and no errors.
void CsvImporter::Row(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line) {
  if (!headerSeen_) {
    headerSeen_ = true;
    MatchHeader(fields, line);
    // A row with more fields than the header is refused for their number:
    // one more is as many as need be held.
    reader_.HoldAtMost(columns_.size() + 1);
    return;
  }
  record_.clear();
  refusals_.clear();
  RowOutcome row = Judge(fields, past, line, record_, refusals_);
  Give(row, line, record_.data(), refusals_, 0);
}

CsvImporter::RowOutcome CsvImporter::Judge(std::span<const std::string_view> fields, const CsvFieldsPast& past,
                                           int line, std::vector<std::uint8_t>& records,
                                           std::vector<Refusal>& refusals) const {
  RowOutcome row{line, RowKind::Ignored, fields.size() + past.count, refusals.size()};
  if (!headerGood_) return row;
  if (fields.size() != columns_.size()) {
    if (!(AllEmpty(fields) && past.allEmpty)) row.kind = RowKind::WrongCount;
    return row;
  }
  std::size_t at = records.size();
  records.resize(at + layout_.recordSize, 0);
  std::uint8_t* record = records.data() + at;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Column& column = *columns_[i];
    // An empty field stays as the row began it, zeros, as every kind
    // stores an empty value.
    if (fields[i].empty() || StoreCommonValue(column, fields[i], record)) continue;
    if (std::optional<std::string> refused = StoreValue(column, WithoutFormulaGuard(column, fields[i]), record)) {
      refusals.push_back({&column, std::string(fields[i]), std::move(*refused)});
    }
  }
  bool refused = refusals.size() > row.refusalsEnd;
  row.refusalsEnd = refusals.size();
  if (!refused && !AllEmpty(fields)) {
    row.kind = RowKind::Good;
  } else {
    row.kind = refused ? RowKind::Refused : RowKind::Ignored;
    records.resize(at);  // only good rows keep theirs
  }
  return row;
}

void CsvImporter::Give(const RowOutcome& row, int line, const std::uint8_t* record,
                       const std::vector<Refusal>& refusals, std::size_t firstRefusal) {
  switch (row.kind) {
    case RowKind::Ignored:
      return;
    case RowKind::WrongCount:
      Error(sourceName_ + " line " + std::to_string(line) + ": " + std::to_string(row.fieldCount) +
            " fields where the header has " + std::to_string(columns_.size()));
      return;
    case RowKind::Refused: {
      std::string where = sourceName_ + " line " + std::to_string(line);
      for (std::size_t i = firstRefusal; i < row.refusalsEnd; ++i) {
        const Refusal& refusal = refusals[i];
        Error(where + ", column " + refusal.column->name + ": " + Quoted(refusal.value) + " " + refusal.reason);
      }
      return;
    }
    case RowKind::Good:
      ++records_;
      onRecord_(std::span<const std::uint8_t>(record, layout_.recordSize), line);
      return;
  }
}

// For each field of the header row, the layout's column it names.
void CsvImporter::MatchHeader(std::span<const std::string_view> names, int line) {
  std::string where = sourceName_ + " line " + std::to_string(line);
  std::size_t errorsBefore = errors_;
  for (std::string_view name : names) {
    const Column* column = ColumnNamed(layout_, std::string(name));
    if (!column) {
      Error(where + ": " + Quoted(std::string(name)) + " is no column of the " + layout_.what + " file");
    } else if (std::find(columns_.begin(), columns_.end(), column) != columns_.end()) {
      Error(where + ": column " + column->name + " appears twice");
    }
    columns_.push_back(column);
  }
  for (const Column& column : layout_.columns) {
    if (column.required && std::find(columns_.begin(), columns_.end(), &column) == columns_.end()) {
      Error(where + ": the column " + std::string(column.name) + " is missing");
    }
  }
  headerGood_ = errors_ == errorsBefore;
}

ImportedRecords ImportRecords(const RecordLayout& layout, std::string_view text, const std::string& sourceName) {
  ImportedRecords result;
  CsvImporter importer(
      layout, sourceName,
      [&](std::span<const std::uint8_t> record, int) { result.bytes.insert(result.bytes.end(), record.begin(), record.end()); },
      [&](const std::string& message) { result.errors.push_back(message); });
  importer.Feed(text);
  importer.Finish();
  if (!result.errors.empty()) {
    result.bytes.clear();
  } else {
    result.count = importer.Records();
  }
  return result;
}

}  // namespace transfer
