#pragma once
// The structure of an EFW2 file: RA, RE, each RW followed by its RO when it
// has one, RT with the count and totals of the RWs, RU with the count and
// totals of the ROs when any RO was written, RF with the count of all RWs.
// Every record is 512 bytes followed by CR LF.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "efile/efw2_layout.h"
#include "efile/fixed_record.h"
#include "files/byte_sink.h"

namespace efile {

// A total of RT or RU and its value.
struct RecordTotal {
  const LayoutField* field;
  std::int64_t cents;
};

// What a finished file holds: the counts and the totals of RT (and RU).
struct Efw2Summary {
  std::int64_t rw_count = 0;
  std::int64_t ro_count = 0;
  std::vector<RecordTotal> rt_totals;
  std::vector<RecordTotal> ru_totals;
};

// The amounts a record was given, by field.
using RecordAmounts = std::span<const std::pair<const LayoutField*, std::int64_t>>;

// An RW or RO built ahead of its turn: its bytes and its amounts.
struct BuiltRecord {
  std::string_view bytes;
  RecordAmounts amounts;
};

// Adds up records of one type into the totals of another (RW into RT, RO
// into RU): each money field of the total record with the key of a money
// field of the added record.
class RecordTotals {
 public:
  RecordTotals(const RecordLayout& added, const RecordLayout& total);
  // Adds the amounts `record` was given (a builder of the added layout).
  void Add(const RecordBuilder& record) { Add(RecordAmounts(record.Amounts())); }
  // Adds the amounts of a record of the added layout.
  void Add(RecordAmounts amounts);
  // Adds the money fields of a sound record read back.
  void Add(std::string_view record);
  const std::vector<RecordTotal>& Totals() const { return totals_; }
  std::int64_t Count() const { return count_; }

 private:
  const LayoutField* added_fields_;
  // By position in the added layout: the index of the total a field adds
  // to, or kNoTotal.
  std::vector<std::size_t> total_of_field_;
  static constexpr std::size_t kNoTotal = static_cast<std::size_t>(-1);
  std::vector<RecordTotal> totals_;
  std::int64_t count_ = 0;
};

// A total record of `layout` (RT, RU): the count at `count_key` and
// each total at its field.
std::string TotalRecord(const RecordLayout& layout, std::string_view count_key,
                        const RecordTotals& totals);

// Passes the bytes on to a sink until it is closed: a writer that met an
// error puts nothing more of a file that will not be kept.
class GatedSink : public files::ByteSink {
 public:
  explicit GatedSink(files::ByteSink& sink) : sink_(sink) {}
  void Put(std::string_view bytes) override {
    if (open_) sink_.Put(bytes);
  }
  void Close() { open_ = false; }
  bool Open() const { return open_; }

 private:
  files::ByteSink& sink_;
  bool open_ = true;
};

// Writes one employer's EFW2 file onto a sink as its records come: RA and
// RE first, each employee's RW and RO as they are added, the totals added
// up as they pass, and RT, RU and RF at the end. Holds no record.
class Efw2FileWriter {
 public:
  // Puts RA and RE on `sink`.
  Efw2FileWriter(const Efw2Layout& layout, std::string_view ra, std::string_view re, files::ByteSink& sink);
  // Puts nothing yet, for a file whose first records are the caller's to
  // put (a state's, which may have no RA and RE).
  Efw2FileWriter(const Efw2Layout& layout, files::ByteSink& sink);
  // Puts an RW and its RO (none when null), adding them up.
  void AddEmployee(const RecordBuilder& rw, const RecordBuilder* ro);
  void AddEmployee(const BuiltRecord& rw, const BuiltRecord* ro);
  // Puts a record of the file that is not added up (RA, RE, a state's RS
  // or total records): 512 bytes.
  void Put(std::string_view record);
  // RT with the count and totals of the RWs; RU with those of the ROs,
  // when any RO was put; RF with the count of the RWs.
  void PutRt();
  void PutRuWhenAnyRo();
  void PutRf();
  // Puts RT, RU when any RO was written, and RF.
  void Finish();
  // What the file holds; complete after Finish.
  const Efw2Summary& Summary() const { return summary_; }

 private:
  const Efw2Layout& layout_;
  files::ByteSink& sink_;
  RecordTotals rw_totals_;
  RecordTotals ro_totals_;
  Efw2Summary summary_;
};

// The text written after each record.
inline constexpr std::string_view kRecordEnd = "\r\n";

}  // namespace efile
