#include "efile/efw2c_reader.h"

#include <string>

#include "efile/efw2_file.h"
#include "efile/efw2_reading.h"
#include "efile/fixed_record.h"

namespace efile {

namespace {

std::string Where(const RecordLayout& record, const LayoutField& field) {
  return std::string(record.id) + " " + std::to_string(field.start) + "-" +
         std::to_string(field.start + field.length - 1) + " " + std::string(field.title);
}

bool Blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

// An orig member and its correct member: both given or both blank.
void CheckPairs(std::size_t index, const RecordLayout& record, std::string_view bytes) {
  for (const LayoutField& field : record.fields) {
    if (!field.key.starts_with(kOriginalPrefix)) continue;
    const LayoutField* correct = record.Find(field.key.substr(kOriginalPrefix.size()));
    if (correct == nullptr || !IsMoney(field.kind)) continue;
    if (Blank(FieldBytes(field, bytes)) != Blank(FieldBytes(*correct, bytes))) {
      Damaged(index, Where(record, field) + " and " + std::to_string(correct->start) + "-" +
                         std::to_string(correct->start + correct->length - 1) +
                         ": one member of the pair is blank, the other is not");
    }
  }
}

// The sums of one added record type into its total record: each total
// field with the sum of the added field of its key, and whether any added
// record gave that field.
class CorrectionTotals {
 public:
  CorrectionTotals(const RecordLayout& added, const RecordLayout& total) : total_(&total) {
    for (const LayoutField& field : total.fields) {
      if (!IsMoney(field.kind)) continue;
      sums_.push_back({&field, added.Find(field.key), 0, false});
    }
  }
  void Add(std::string_view record) {
    ++count_;
    for (Sum& sum : sums_) {
      if (sum.added == nullptr || Blank(FieldBytes(*sum.added, record))) continue;
      sum.used = true;
      sum.cents += MoneyOf(*sum.added, record);
    }
  }
  std::int64_t Count() const { return count_; }
  void Expect(std::size_t index, std::string_view bytes, std::string_view count_key) const {
    std::int64_t count = NumberOf(*total_->Find(count_key), bytes);
    if (count != count_) {
      Damaged(index, std::string(total_->id) + " counts " + std::to_string(count) + " records, the report has " +
                         std::to_string(count_));
    }
    for (const Sum& sum : sums_) {
      std::string_view value = FieldBytes(*sum.total, bytes);
      if (!sum.used) {
        if (!Blank(value)) Damaged(index, Where(*total_, *sum.total) + " is given, but no record uses its pair");
        continue;
      }
      if (Blank(value) || MoneyOf(*sum.total, bytes) != sum.cents) {
        Damaged(index, Where(*total_, *sum.total) + " is \"" + std::string(value) + "\", the records add up to " +
                           std::to_string(sum.cents) + " cents");
      }
    }
  }

 private:
  struct Sum {
    const LayoutField* total;
    const LayoutField* added;
    std::int64_t cents;
    bool used;
  };
  const RecordLayout* total_;
  std::vector<Sum> sums_;
  std::int64_t count_ = 0;
};

bool Follows(std::string_view previous, std::string_view id) {
  if (previous.empty()) return id == "RCA";
  if (previous == "RCA") return id == "RCE";
  if (previous == "RCE") return id == "RCW" || id == "RCT";
  if (previous == "RCW") return id == "RCW" || id == "RCO" || id == "RCS" || id == "RCT";
  if (previous == "RCO") return id == "RCW" || id == "RCS" || id == "RCT";
  if (previous == "RCS") return id == "RCW" || id == "RCS" || id == "RCT";
  if (previous == "RCT") return id == "RCU" || id == "RCV" || id == "RCE" || id == "RCF";
  if (previous == "RCU") return id == "RCV" || id == "RCE" || id == "RCF";
  if (previous == "RCV") return id == "RCE" || id == "RCF";
  return false;
}

class ReportOrder {
 public:
  explicit ReportOrder(const Efw2cLayout& layout) : layout_(layout) {}

  void Next(std::size_t index, const RecordLayout& record, std::string_view bytes) {
    std::string_view id = record.id;
    if (!Follows(previous_, id)) {
      Damaged(index, previous_.empty() ? std::string(id) + " where the file must begin with RCA"
                                       : std::string(id) + " after " + std::string(previous_));
    }
    if (previous_ == "RCT" && id != "RCU" && rco_.Count() > 0) {
      Damaged(index, std::string(id) + " after RCT where an RCU must total the RCOs");
    }
    if (id == "RCE") {
      rcw_ = CorrectionTotals(layout_.rcw, layout_.rct);
      rco_ = CorrectionTotals(layout_.rco, layout_.rcu);
    } else if (id == "RCW") {
      rcw_.Add(bytes);
      ++rcw_in_file_;
    } else if (id == "RCO") {
      rco_.Add(bytes);
    } else if (id == "RCT") {
      rcw_.Expect(index, bytes, "rcw_count");
    } else if (id == "RCU") {
      if (rco_.Count() == 0) Damaged(index, "RCU without any RCO");
      rco_.Expect(index, bytes, "rco_count");
      rco_ = CorrectionTotals(layout_.rco, layout_.rcu);
    } else if (id == "RCF") {
      std::int64_t count = NumberOf(*record.Find("rcw_count"), bytes);
      if (count != rcw_in_file_) {
        Damaged(index, "RCF counts " + std::to_string(count) + " RCW records, the file has " +
                           std::to_string(rcw_in_file_));
      }
    }
    previous_ = id;
  }
  void End(std::size_t count) const {
    if (previous_ != "RCF") Damaged(count - 1, "the file does not end with RCF");
  }

 private:
  const Efw2cLayout& layout_;
  std::string_view previous_;
  std::int64_t rcw_in_file_ = 0;
  CorrectionTotals rcw_{layout_.rcw, layout_.rct};
  CorrectionTotals rco_{layout_.rco, layout_.rcu};
};

}  // namespace

bool LooksLikeEfw2c(std::string_view file) { return file.starts_with("RCA"); }

Efw2cContents ReadEfw2c(std::string_view file) {
  const Efw2cLayout& layout = Efw2cLayoutTable();
  std::vector<std::string_view> lines = SplitFixedRecords(file, kEfw2cRecordLength);
  ReportOrder order(layout);
  Efw2cContents contents;
  contents.records.reserve(lines.size());
  for (std::size_t index = 0; index < lines.size(); ++index) {
    std::string_view bytes = lines[index];
    const RecordLayout* record = layout.ById(bytes.substr(0, 3));
    if (record == nullptr) {
      Damaged(index, "\"" + std::string(bytes.substr(0, 3)) + "\" is not a record identifier");
    }
    std::vector<std::string> faults = RecordFaults(*record, bytes);
    if (!faults.empty()) Damaged(index, faults.front());
    CheckPairs(index, *record, bytes);
    order.Next(index, *record, bytes);
    if (record->id == "RCE" && contents.tax_year == 0) {
      contents.tax_year = static_cast<int>(NumberOf(*record->Find("tax_year"), bytes));
    }
    contents.records.push_back({record, bytes});
  }
  order.End(lines.size());
  return contents;
}

}  // namespace efile
