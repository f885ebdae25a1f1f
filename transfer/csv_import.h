#pragma once
// Records from the CSV form: columns matched by header name, in any order
// and any case; a column the header lacks is empty in every row. Each
// value is held to what the entry screen accepts in its field; every
// refusal names the line, the column and the value (shown with its
// control characters escaped). Rows are taken as the bytes come, a few
// pieces of the text held at a time, so any number of them is read in the
// same memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/helper_thread.h"
#include "transfer/csv_chunks.h"
#include "transfer/csv_rows.h"
#include "transfer/record_columns.h"

namespace transfer {

// The record image of a good row, and the line the row starts on.
using RecordHandler = std::function<void(std::span<const std::uint8_t> record, int line)>;
// One message, starting with the source's name.
using MessageHandler = std::function<void(const std::string& message)>;

class CsvImporter : private CsvRowSink {
 public:
  CsvImporter(const RecordLayout& layout, std::string sourceName, RecordHandler onRecord, MessageHandler onError);
  ~CsvImporter() override;
  CsvImporter(const CsvImporter&) = delete;
  CsvImporter& operator=(const CsvImporter&) = delete;

  // The next bytes of the CSV text.
  void Feed(std::string_view bytes);
  // The end of the text.
  void Finish();
  // Says and gives what the bytes fed so far hold, as though each byte
  // had been read as it came: before a failure to read the rest ends
  // the run.
  void GiveWhatWasFed();

  // Good rows given to onRecord, and errors said, so far.
  std::size_t Records() const { return records_; }
  std::size_t Errors() const { return errors_; }

 private:
  struct Refusal {
    const Column* column;
    std::string value, reason;
  };
  // What a row comes to, held until it is said or given.
  enum class RowKind : unsigned char {
    Ignored,     // all empty, or after a bad header
    WrongCount,  // said for the number of its fields
    Good,
    Refused,     // its refusals said
  };
  struct RowOutcome {
    int line;
    RowKind kind;
    std::size_t fieldCount;  // of a row with the wrong count
    std::size_t refusalsEnd;
  };
  // Once the header is read, the text is cut into pieces that end where
  // rows end (csv_chunks.h), each read on a lane of its own by a reader of
  // its own, counting lines from 1: the lanes' helper threads read side by
  // side while this thread reads the text and says and gives their rows,
  // a lane at a time, in order.
  struct Lane : CsvRowSink {
    explicit Lane(const CsvImporter& importer) : importer(importer), reader(*this) {}
    void Row(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line) override;
    void Read();

    const CsvImporter& importer;
    CsvReader reader;  // of each piece in turn
    std::string piece;
    bool last = false;  // the piece ends the text
    std::vector<RowOutcome> rows;
    std::vector<std::uint8_t> records;  // of the good rows, in order
    std::vector<Refusal> refusals;
    int lines = 0;                      // line ends read
    std::optional<std::pair<int, std::string_view>> error;  // the text's
  };

  void Row(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line) override;
  void Error(const std::string& message);
  void MatchHeader(std::span<const std::string_view> names, int line);
  // The outcome of a row other than the header; the record of a good one
  // appended to `records`, refusals to `refusals`.
  RowOutcome Judge(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line,
                   std::vector<std::uint8_t>& records, std::vector<Refusal>& refusals) const;
  // Says or gives a row's outcome; `line` the row's own.
  void Give(const RowOutcome& row, int line, const std::uint8_t* record, const std::vector<Refusal>& refusals,
            std::size_t firstRefusal);
  void FeedPiece(std::string& piece, bool last);
  // Starts reading a piece on the next lane, once the lane's piece before
  // it is given.
  void StartLane(std::string& piece, bool last);
  void StartHelpers();
  // Waits for the lane read longest ago and gives it.
  void GiveOldestLane();
  void GiveLane(const Lane& lane);
  bool Stopped() const { return reader_.Error() || stopped_; }

  const RecordLayout& layout_;
  std::string sourceName_;
  RecordHandler onRecord_;
  MessageHandler onError_;
  CsvReader reader_;  // of the text up to the end of the first piece that holds the header
  CsvChunker chunker_;
  std::string piece_;
  bool headerSeen_ = false;
  bool headerGood_ = false;
  bool stopped_ = false;  // a lane found the text's error
  std::vector<const Column*> columns_;  // of the header's fields, in its order
  std::vector<std::uint8_t> record_;    // of the row being given
  std::vector<Refusal> refusals_;
  bool inLanes_ = false;
  int nextLine_ = 1;  // where the next lane's piece begins
  std::vector<std::unique_ptr<Lane>> lanes_;
  std::size_t nextLane_ = 0;
  std::size_t lanesReading_ = 0;  // started and not yet given, the oldest first
  std::vector<std::unique_ptr<platform::HelperThread>> helpers_;  // one a lane, as many as could be started
  std::size_t records_ = 0;
  std::size_t errors_ = 0;
};

struct ImportedRecords {
  // The byte images of the records, one after another, in row order;
  // empty when there are errors.
  std::vector<std::uint8_t> bytes;
  std::size_t count = 0;
  // One message a line, each starting with `sourceName`.
  std::vector<std::string> errors;
};

// The records of a CSV text held whole; rows whose fields are all empty
// are left out. Texts not longer than their field are stored with zeros
// after them.
ImportedRecords ImportRecords(const RecordLayout& layout, std::string_view text, const std::string& sourceName);

// "DOE, JANE", the contractor's or the employer's name: who a record is,
// for messages.
std::string PersonOf(const RecordLayout& layout, const std::uint8_t* record);

}  // namespace transfer
