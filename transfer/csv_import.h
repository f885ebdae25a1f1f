#pragma once
// Records from the CSV form: columns matched by header name, in any order
// and any case; a column the header lacks is empty in every row. Each
// value is held to what the entry screen accepts in its field; every
// refusal names the line, the column and the value (shown with its
// control characters escaped). Rows are taken one at a time as the bytes
// come, so any number of them is read in the memory of one.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

  // The next bytes of the CSV text.
  void Feed(std::string_view bytes);
  // The end of the text.
  void Finish();

  // Good rows given to onRecord, and errors said, so far.
  std::size_t Records() const { return records_; }
  std::size_t Errors() const { return errors_; }

 private:
  void Row(std::span<const std::string_view> fields, const CsvFieldsPast& past, int line) override;
  void Error(const std::string& message);
  void MatchHeader(std::span<const std::string_view> names, int line);
  // Stores the row's values into record_; false when any is refused.
  bool StoreRow(std::span<const std::string_view> fields);
  void SayRefusals(int line);

  struct Refusal {
    const Column* column;
    std::string value, reason;
  };

  const RecordLayout& layout_;
  std::string sourceName_;
  RecordHandler onRecord_;
  MessageHandler onError_;
  CsvReader reader_;
  bool headerSeen_ = false;
  bool headerGood_ = false;
  std::vector<const Column*> columns_;  // of the header's fields, in its order
  std::vector<std::uint8_t> record_;
  std::vector<Refusal> refusals_;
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
