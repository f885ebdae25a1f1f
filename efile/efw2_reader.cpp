#include "efile/efw2_reader.h"

#include <string>

#include "efile/efw2_file.h"
#include "efile/efw2_reading.h"
#include "efile/fixed_record.h"
#include "efile/state_w2_reader.h"

namespace efile {

namespace {

const Efw2Layout& LayoutOf(const std::vector<std::string_view>& records) {
  if (records.size() < 2 || records[1].substr(0, 2) != "RE") {
    Damaged(records.size() < 2 ? records.size() : 1, "the file has no RE after its RA");
  }
  std::string_view year = records[1].substr(2, 4);
  const Efw2Layout* layout = Efw2LayoutFor(std::atoi(std::string(year).c_str()));
  if (layout == nullptr) Damaged(1, "tax year \"" + std::string(year) + "\" is not supported");
  return *layout;
}

// The order of the records and the totals of one employer's block.
class Efw2Order {
 public:
  explicit Efw2Order(const Efw2Layout& layout) : layout_(layout) {}

  void Next(std::size_t index, const RecordLayout& record, std::string_view bytes);
  void End(std::size_t count) const;

 private:
  const Efw2Layout& layout_;
  std::string_view previous_;
  std::int64_t rw_in_file_ = 0;
  RecordTotals rw_totals_{layout_.rw, layout_.rt};
  RecordTotals ro_totals_{layout_.ro, layout_.ru};
};

bool Follows(std::string_view previous, std::string_view id) {
  if (previous.empty()) return id == "RA";
  if (previous == "RA") return id == "RE";
  if (previous == "RE") return id == "RW" || id == "RT";
  if (previous == "RW") return id == "RW" || id == "RO" || id == "RT";
  if (previous == "RO") return id == "RW" || id == "RT";
  if (previous == "RT") return id == "RU" || id == "RE" || id == "RF";
  if (previous == "RU") return id == "RE" || id == "RF";
  return false;
}

void Efw2Order::Next(std::size_t index, const RecordLayout& record, std::string_view bytes) {
  std::string_view id = record.id;
  if (!Follows(previous_, id)) {
    Damaged(index, previous_.empty() ? std::string(id) + " where the file must begin with RA"
                                     : std::string(id) + " after " + std::string(previous_));
  }
  if (previous_ == "RT" && id != "RU" && ro_totals_.Count() > 0) {
    Damaged(index, std::string(id) + " after RT where an RU must total the ROs");
  }
  if (id == "RE") {
    std::string_view year = FieldBytes(*record.Find("tax_year"), bytes);
    if (year != std::to_string(layout_.tax_year)) {
      Damaged(index, "tax year " + std::string(year) + " after an RE of " +
                         std::to_string(layout_.tax_year));
    }
    rw_totals_ = RecordTotals(layout_.rw, layout_.rt);
    ro_totals_ = RecordTotals(layout_.ro, layout_.ru);
  } else if (id == "RW") {
    rw_totals_.Add(bytes);
    ++rw_in_file_;
  } else if (id == "RO") {
    ro_totals_.Add(bytes);
  } else if (id == "RT") {
    ExpectTotals(index, record, bytes, rw_totals_, "rw_count");
  } else if (id == "RU") {
    if (ro_totals_.Count() == 0) Damaged(index, "RU without any RO");
    ExpectTotals(index, record, bytes, ro_totals_, "ro_count");
    ro_totals_ = RecordTotals(layout_.ro, layout_.ru);
  } else if (id == "RF") {
    std::int64_t count = NumberOf(*record.Find("rw_count"), bytes);
    if (count != rw_in_file_) {
      Damaged(index, "RF counts " + std::to_string(count) + " RW records, the file has " +
                         std::to_string(rw_in_file_));
    }
  }
  previous_ = id;
}

void Efw2Order::End(std::size_t count) const {
  if (previous_ != "RF") Damaged(count - 1, "the file does not end with RF");
}

}  // namespace

void Damaged(std::size_t index, std::string_view what) {
  throw Efw2Damage("record " + std::to_string(index + 1) + ": " + std::string(what));
}

std::vector<std::string_view> SplitFixedRecords(std::string_view file, std::size_t length) {
  const std::size_t line_length = length + kRecordEnd.size();
  const std::string size = std::to_string(length);
  if (file.empty()) throw Efw2Damage("the file is empty");
  std::vector<std::string_view> records;
  for (std::size_t at = 0; at < file.size(); at += line_length) {
    std::string_view line = file.substr(at, line_length);
    std::size_t index = records.size();
    if (line.size() < line_length) {
      Damaged(index, std::to_string(line.size()) + " bytes at the end of the file, not " + size + " and CR LF");
    }
    std::size_t end = line.find(kRecordEnd);
    if (end != length) {
      Damaged(index, end == std::string_view::npos ? "no CR LF after " + size + " bytes"
                                                   : std::to_string(end) + " bytes before CR LF, not " + size);
    }
    records.push_back(line.substr(0, length));
  }
  return records;
}

std::vector<std::string_view> SplitEfw2Records(std::string_view file) {
  return SplitFixedRecords(file, kEfw2RecordLength);
}

void ExpectTotals(std::size_t index, const RecordLayout& layout, std::string_view bytes, const RecordTotals& totals,
                  std::string_view count_key) {
  const LayoutField* counted = layout.Find(count_key);
  std::int64_t count = counted == nullptr ? totals.Count() : NumberOf(*counted, bytes);
  if (count != totals.Count()) {
    Damaged(index, std::string(layout.id) + " counts " + std::to_string(count) +
                       " records, the file has " + std::to_string(totals.Count()));
  }
  for (const RecordTotal& total : totals.Totals()) {
    std::int64_t written = MoneyOf(*total.field, bytes);
    if (written != total.cents) {
      Damaged(index, std::string(layout.id) + " " + std::to_string(total.field->start) + "-" +
                         std::to_string(total.field->start + total.field->length - 1) + " " +
                         std::string(total.field->title) + " is " + std::to_string(written) +
                         " cents, the records add up to " + std::to_string(total.cents));
    }
  }
}

Efw2Contents ReadEfw2(std::string_view file) {
  std::vector<std::string_view> lines = SplitEfw2Records(file);
  if (HoldsStateRecords(lines)) return ReadStateEfw2(lines);
  const Efw2Layout& layout = LayoutOf(lines);
  Efw2Order order(layout);
  Efw2Contents contents{&layout, {}};
  contents.records.reserve(lines.size());
  for (std::size_t index = 0; index < lines.size(); ++index) {
    std::string_view bytes = lines[index];
    const RecordLayout* record = layout.ById(bytes.substr(0, 2));
    if (record == nullptr) {
      Damaged(index, "\"" + std::string(bytes.substr(0, 2)) + "\" is not a record identifier");
    }
    std::vector<std::string> faults = RecordFaults(*record, bytes);
    if (!faults.empty()) Damaged(index, faults.front());
    order.Next(index, *record, bytes);
    contents.records.push_back({record, bytes});
  }
  order.End(lines.size());
  return contents;
}

}  // namespace efile
