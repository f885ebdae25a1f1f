#include "efile/efw2_file.h"

#include <stdexcept>


namespace efile {

RecordTotals::RecordTotals(const RecordLayout& added, const RecordLayout& total)
    : added_fields_(added.fields.data()), total_of_field_(added.fields.size(), kNoTotal) {
  for (const LayoutField& field : total.fields) {
    if (!IsMoney(field.kind)) continue;
    totals_.push_back({&field, 0});
    const LayoutField* source = added.Find(field.key);
    if (source != nullptr && IsMoney(source->kind)) {
      total_of_field_[static_cast<std::size_t>(source - added_fields_)] = totals_.size() - 1;
    }
  }
}

void RecordTotals::Add(RecordAmounts amounts) {
  for (const auto& [field, cents] : amounts) {
    std::size_t index = total_of_field_[static_cast<std::size_t>(field - added_fields_)];
    if (index != kNoTotal) totals_[index].cents += cents;
  }
  ++count_;
}

void RecordTotals::Add(std::string_view record) {
  for (std::size_t field = 0; field < total_of_field_.size(); ++field) {
    std::size_t index = total_of_field_[field];
    if (index != kNoTotal) totals_[index].cents += MoneyOf(added_fields_[field], record);
  }
  ++count_;
}

Efw2FileWriter::Efw2FileWriter(const Efw2Layout& layout, files::ByteSink& sink)
    : layout_(layout), sink_(sink), rw_totals_(layout.rw, layout.rt), ro_totals_(layout.ro, layout.ru) {}

Efw2FileWriter::Efw2FileWriter(const Efw2Layout& layout, std::string_view ra, std::string_view re,
                               files::ByteSink& sink)
    : Efw2FileWriter(layout, sink) {
  Put(ra);
  Put(re);
}

void Efw2FileWriter::Put(std::string_view record) {
  if (record.size() != kEfw2RecordLength) {
    throw std::logic_error("an EFW2 record of " + std::to_string(record.size()) + " bytes");
  }
  sink_.Put(record);
  sink_.Put(kRecordEnd);
}

void Efw2FileWriter::AddEmployee(const RecordBuilder& rw, const RecordBuilder* ro) {
  BuiltRecord built_ro;
  if (ro != nullptr) built_ro = {ro->Bytes(), ro->Amounts()};
  AddEmployee(BuiltRecord{rw.Bytes(), rw.Amounts()}, ro != nullptr ? &built_ro : nullptr);
}

void Efw2FileWriter::AddEmployee(const BuiltRecord& rw, const BuiltRecord* ro) {
  Put(rw.bytes);
  rw_totals_.Add(rw.amounts);
  if (ro != nullptr) {
    Put(ro->bytes);
    ro_totals_.Add(ro->amounts);
  }
}

std::string TotalRecord(const RecordLayout& layout, std::string_view count_key,
                        const RecordTotals& totals) {
  RecordBuilder record(layout);
  record.Number(count_key, totals.Count());
  for (const RecordTotal& total : totals.Totals()) record.Money(total.field->key, total.cents);
  return record.Bytes();
}

void Efw2FileWriter::PutRt() { Put(TotalRecord(layout_.rt, "rw_count", rw_totals_)); }

void Efw2FileWriter::PutRuWhenAnyRo() {
  if (ro_totals_.Count() > 0) Put(TotalRecord(layout_.ru, "ro_count", ro_totals_));
}

void Efw2FileWriter::PutRf() {
  RecordBuilder rf(layout_.rf);
  rf.Number("rw_count", rw_totals_.Count());
  Put(rf.Bytes());
}

void Efw2FileWriter::Finish() {
  PutRt();
  PutRuWhenAnyRo();
  PutRf();
  summary_ = {rw_totals_.Count(), ro_totals_.Count(), rw_totals_.Totals(),
              ro_totals_.Count() > 0 ? ro_totals_.Totals() : std::vector<RecordTotal>{}};
}

}  // namespace efile
