#include "efile/state_w2_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "efile/efw2_file.h"
#include "efile/efw2_reading.h"
#include "efile/fixed_record.h"
#include "efile/state_w2.h"

namespace efile {

namespace {

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Id(std::string_view record) { return std::string(record.substr(0, 2)); }

// The state the first RS names: by its income tax state code (274-275),
// or by its state code (3-4) where that one is blank.
const StateW2& StateOf(const std::vector<std::string_view>& records, std::size_t& first_rs) {
  first_rs = static_cast<std::size_t>(
      std::find_if(records.begin(), records.end(), [](std::string_view r) { return r.substr(0, 2) == "RS"; }) -
      records.begin());
  std::string_view rs = records[first_rs];
  for (std::string_view code : {rs.substr(273, 2), rs.substr(2, 2)}) {
    if (!IsDigits(code)) continue;
    const StateW2* state = FindStateW2(std::stoi(std::string(code)));
    if (state == nullptr) {
      Damaged(first_rs, "RS state code " + std::string(code) + " is none of the states whose files this program reads (" +
                            std::string(StateW2List()) + ")");
    }
    return *state;
  }
  Damaged(first_rs, "RS 274-275 and 3-4 hold no state code");
}

class StateFileReader {
 public:
  StateFileReader(const std::vector<std::string_view>& records, const StateW2& state, std::size_t first_rs)
      : records_(records), state_(state), layout_(LayoutOf(first_rs)) {}

  Efw2Contents Read();

 private:
  const Efw2Layout& LayoutOf(std::size_t first_rs) const;
  // The layout of record `id` in this state's file, or nullptr.
  const RecordLayout* ById(std::string_view id) const;
  std::optional<std::string_view> NextId() const {
    return next_ < records_.size() ? std::optional<std::string_view>(records_[next_].substr(0, 2)) : std::nullopt;
  }
  // Takes the next record, which must be an `id`.
  std::string_view Take(std::string_view id);
  void TakeEmployee();
  void TakeTotal(std::string_view id);
  std::string FileText() const {
    return std::string(state_.name) + "'s file holds " + std::string(state_.records_text);
  }

  const std::vector<std::string_view>& records_;
  const StateW2& state_;
  const Efw2Layout& layout_;
  std::size_t next_ = 0;
  Efw2Contents contents_{&layout_, {}, &state_};
  RecordTotals rw_totals_{layout_.rw, layout_.rt};
  RecordTotals ro_totals_{layout_.ro, layout_.ru};
  std::vector<std::pair<const StateRecord*, RecordTotals>> rs_totals_;
};

const Efw2Layout& StateFileReader::LayoutOf(std::size_t first_rs) const {
  std::string_view year;
  std::size_t at = 1;
  if (state_.records.ra_re) {
    if (records_.size() < 2 || Id(records_[1]) != "RE") Damaged(std::min<std::size_t>(1, records_.size()), "the file has no RE after its RA");
    year = records_[1].substr(2, 4);
  } else {
    at = first_rs;
    year = FieldBytes(*state_.rs.layout.Find("tax_year"), records_[first_rs]);
  }
  const Efw2Layout* layout = IsDigits(year) ? Efw2LayoutFor(std::stoi(std::string(year))) : nullptr;
  if (layout == nullptr) Damaged(at, "tax year \"" + std::string(year) + "\" is not supported");
  return *layout;
}

const RecordLayout* StateFileReader::ById(std::string_view id) const {
  const StateRecordSet& has = state_.records;
  auto own = [](const StateRecord* record, const RecordLayout& federal) { return record ? &record->layout : &federal; };
  if (id == "RA" && has.ra_re) return &layout_.ra;
  if (id == "RE" && has.ra_re) return &layout_.re;
  if (id == "RW" && has.rw) return &layout_.rw;
  if (id == "RO" && has.ro) return &layout_.ro;
  if (id == "RS") return &state_.rs.layout;
  if (id == "RT" && has.rt) return own(state_.rt, layout_.rt);
  if (id == "RU" && has.ru) return &layout_.ru;
  if (id == "RV" && has.rv) return &state_.rv->layout;
  if (id == "RF" && has.rf) return own(state_.rf, layout_.rf);
  return nullptr;
}

std::string_view StateFileReader::Take(std::string_view id) {
  std::optional<std::string_view> next = NextId();
  if (!next) Damaged(records_.size() - 1, "the file ends where " + std::string(id) + " must follow (" + FileText() + ")");
  if (*next != id && ById(*next) == nullptr) {
    Damaged(next_, "\"" + std::string(*next) + "\" where " + std::string(id) + " must come: " + FileText());
  }
  if (*next != id) Damaged(next_, std::string(*next) + " where " + std::string(id) + " must come (" + FileText() + ")");
  std::string_view bytes = records_[next_];
  const RecordLayout& layout = *ById(id);
  std::vector<std::string> faults = RecordFaults(layout, bytes);
  if (!faults.empty()) Damaged(next_, faults.front());
  std::string year = std::to_string(layout_.tax_year);
  for (const LayoutField& field : layout.fields) {
    if (field.key == "tax_year" && FieldBytes(field, bytes) != year) {
      Damaged(next_, std::string(id) + " " + std::to_string(field.start) + "-" +
                         std::to_string(field.start + field.length - 1) + " " + std::string(field.title) + " is \"" +
                         std::string(FieldBytes(field, bytes)) + "\", not the file's " + year);
    }
    bool coded = field.key == "state_code" || field.key == "tax_state_code";
    if (coded && NumberOf(field, bytes) != state_.code) {
      Damaged(next_, std::string(id) + " " + std::to_string(field.start) + "-" +
                         std::to_string(field.start + field.length - 1) + " " + std::string(field.title) + " is \"" +
                         std::string(FieldBytes(field, bytes)) + "\", not " + std::string(state_.name) + "'s " +
                         std::to_string(state_.code));
    }
  }
  contents_.records.push_back({&layout, bytes});
  ++next_;
  return bytes;
}

void StateFileReader::TakeEmployee() {
  if (state_.records.rw) {
    rw_totals_.Add(Take("RW"));
    if (state_.records.ro && NextId() == "RO") ro_totals_.Add(Take("RO"));
  }
  do {
    std::string_view rs = Take("RS");
    for (auto& [own, totals] : rs_totals_) totals.Add(rs);
  } while (state_.records.rw && NextId() == "RS");
}

void StateFileReader::TakeTotal(std::string_view id) {
  std::size_t index = next_;
  std::string_view bytes = Take(id);
  const RecordLayout& layout = *ById(id);
  for (const auto& [own, totals] : rs_totals_) {
    if (&own->layout == &layout) return ExpectTotals(index, layout, bytes, totals, "rs_count");
  }
  if (id == "RT") ExpectTotals(index, layout, bytes, rw_totals_, "rw_count");
  if (id == "RU") ExpectTotals(index, layout, bytes, ro_totals_, "ro_count");
  if (id == "RF") {
    std::int64_t count = NumberOf(*layout.Find("rw_count"), bytes);
    if (count != rw_totals_.Count()) {
      Damaged(index, "RF counts " + std::to_string(count) + " RW records, the file has " +
                         std::to_string(rw_totals_.Count()));
    }
  }
}

Efw2Contents StateFileReader::Read() {
  for (const StateRecord* own : {state_.rt, state_.rv, state_.rf}) {
    if (own != nullptr) rs_totals_.emplace_back(own, RecordTotals(state_.rs.layout, own->layout));
  }
  if (state_.records.ra_re) {
    Take("RA");
    Take("RE");
  }
  std::string_view first = state_.records.rw ? "RW" : "RS";
  while (NextId() == first) TakeEmployee();
  const StateRecordSet& has = state_.records;
  if (has.rt) TakeTotal("RT");
  if (has.ru && ro_totals_.Count() > 0) TakeTotal("RU");
  if (has.ru && ro_totals_.Count() == 0 && NextId() == "RU") Damaged(next_, "RU without any RO");
  if (has.rv) TakeTotal("RV");
  if (has.rf) TakeTotal("RF");
  if (std::optional<std::string_view> extra = NextId()) {
    Damaged(next_, "\"" + std::string(*extra) + "\" after the file's last record (" + FileText() + ")");
  }
  return std::move(contents_);
}

}  // namespace

bool HoldsStateRecords(const std::vector<std::string_view>& records) {
  return std::any_of(records.begin(), records.end(), [](std::string_view r) { return r.substr(0, 2) == "RS"; });
}

Efw2Contents ReadStateEfw2(const std::vector<std::string_view>& records) {
  std::size_t first_rs = 0;
  const StateW2& state = StateOf(records, first_rs);
  return StateFileReader(records, state, first_rs).Read();
}

}  // namespace efile
