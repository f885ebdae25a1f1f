#include "efile/state_w2_writer.h"

#include <algorithm>
#include <stdexcept>

#include "efile/efw2_records.h"
#include "filing/record_text.h"
#include "filing/w2_boxes.h"

namespace efile {

enum class StateFieldValue::Source {
  kNone,  // left blank (money: zeros)
  kFixed,
  // The file's: the same in every record.
  kStateCode,
  kTaxYear,
  kEin,
  kAccount,
  kLocation,
  kEmployerName,
  kEmployerLocation,
  kEmployerDelivery,
  kEmployerCity,
  kEmployerState,
  kEmployerZip,
  kEmployerZipExt,
  kPeriodEnd,
  // The employee's.
  kSsn,
  kFirstName,
  kMiddleName,
  kLastName,
  kDeliveryAddress,
  kCity,
  kState,
  kZip,
  kZipExt,
  kStateWages,
  kStateTax,
  kLocalTaxType,
  kLocalWages,
  kLocalTax,
  kBox1,
  kBox2,
  // A total record's.
  kRsCount,
  kTotal,
};

namespace {

using Source = StateFieldValue::Source;

struct KeySource {
  std::string_view key;
  Source source;
};

// Every key a state record may have. The money keys of a total record
// (state_wages, state_tax) are the totals of the RS fields of that key.
constexpr KeySource kKeySources[] = {
    {"record_id", Source::kNone},
    {"state_code", Source::kStateCode},
    {"tax_state_code", Source::kStateCode},
    {"tax_year", Source::kTaxYear},
    {"ein", Source::kEin},
    {"account", Source::kAccount},
    {"location", Source::kLocation},
    {"employer_name", Source::kEmployerName},
    {"employer_location", Source::kEmployerLocation},
    {"employer_delivery", Source::kEmployerDelivery},
    {"employer_city", Source::kEmployerCity},
    {"employer_state", Source::kEmployerState},
    {"employer_zip", Source::kEmployerZip},
    {"employer_zip_ext", Source::kEmployerZipExt},
    {"period_end", Source::kPeriodEnd},
    {"ssn", Source::kSsn},
    {"first_name", Source::kFirstName},
    {"middle_name", Source::kMiddleName},
    {"last_name", Source::kLastName},
    {"delivery_address", Source::kDeliveryAddress},
    {"city", Source::kCity},
    {"state", Source::kState},
    {"zip", Source::kZip},
    {"zip_ext", Source::kZipExt},
    {"state_wages", Source::kStateWages},
    {"state_tax", Source::kStateTax},
    {"local_tax_type", Source::kLocalTaxType},
    {"local_wages", Source::kLocalWages},
    {"local_tax", Source::kLocalTax},
    {"box1", Source::kBox1},
    {"box2", Source::kBox2},
    {"rs_count", Source::kRsCount},
    {"itin", Source::kNone},
    // Fields the records hold nothing for.
    {"taxing_entity", Source::kNone},
    {"suffix", Source::kNone},
    {"location_address", Source::kNone},
    {"foreign_state", Source::kNone},
    {"foreign_postal", Source::kNone},
    {"country", Source::kNone},
    {"optional_code", Source::kNone},
    {"reporting_period", Source::kNone},
    {"qui_wages", Source::kNone},
    {"qui_taxable", Source::kNone},
    {"weeks_worked", Source::kNone},
    {"first_employed", Source::kNone},
    {"separated", Source::kNone},
    {"other_state_data", Source::kNone},
    {"state_control", Source::kNone},
    {"supplemental_1", Source::kNone},
    {"supplemental_2", Source::kNone},
    {"other_income", Source::kNone},
};

const KeySource* FindKey(std::string_view key) {
  for (const KeySource& known : kKeySources) {
    if (known.key == key) return &known;
  }
  return nullptr;
}

bool IsFileValue(Source source) { return source >= Source::kStateCode && source <= Source::kPeriodEnd; }

// The value of each field of `record` but blanks. In a total record the
// money fields are totals.
std::vector<StateFieldValue> ValuesOf(const StateRecord& record, bool total) {
  std::vector<StateFieldValue> values;
  for (std::size_t i = 0; i < record.layout.fields.size(); ++i) {
    const LayoutField& field = record.layout.fields[i];
    if (field.kind == FieldKind::kBlank || field.key == "record_id") continue;
    const KeySource* known = FindKey(field.key);
    if (known == nullptr) throw std::logic_error("state record " + std::string(record.layout.id) + " key " + std::string(field.key));
    Source source = known->source;
    if (!record.fixed[i].empty() && source != Source::kLocalTaxType) source = Source::kFixed;
    if (total && field.kind == FieldKind::kMoney) source = Source::kTotal;
    if (source != Source::kNone) values.push_back({&field, source, record.fixed[i]});
  }
  return values;
}

// Text or digits into the field as its kind writes them.
void PutValue(RecordBuilder& record, const LayoutField& field, std::string_view value) {
  if (field.kind == FieldKind::kNumber) {
    record.Number(field, value);
  } else {
    record.Text(field, value);
  }
}

void PutEmployeeValue(RecordBuilder& record, const StateFieldValue& value, const filing::W2Boxes& w2) {
  const LayoutField& field = *value.field;
  switch (value.source) {
    case Source::kSsn: return record.Number(field, w2.Ssn());
    case Source::kFirstName: return record.Text(field, w2.firstName);
    case Source::kMiddleName: return record.Text(field, w2.middleInitial);
    case Source::kLastName: return record.Text(field, w2.lastName);
    case Source::kDeliveryAddress: return record.Text(field, w2.street);
    case Source::kCity: return record.Text(field, w2.city);
    case Source::kState: return record.Text(field, w2.state);
    case Source::kZip: return record.Number(field, w2.zip);
    case Source::kZipExt: return record.Number(field, w2.zipExt);
    case Source::kStateWages: return record.Money(field, w2.box16StateWages);
    case Source::kStateTax: return record.Money(field, w2.box17StateIncomeTax);
    case Source::kLocalWages: return record.Money(field, w2.box18LocalWages);
    case Source::kLocalTax: return record.Money(field, w2.box19LocalIncomeTax);
    case Source::kLocalTaxType:
      if (w2.box18LocalWages != 0 || w2.box19LocalIncomeTax != 0) PutValue(record, field, value.fixed);
      return;
    case Source::kBox1: return record.Money(field, w2.box1Wages);
    case Source::kBox2: return record.Money(field, w2.box2FederalIncomeTax);
    default: return;
  }
}

std::string TwoDigits(int code) { return std::string(code < 10 ? "0" : "") + std::to_string(code); }

}  // namespace

// The texts of a file value.
struct StateW2Writer::FileTexts {
  std::string state_code, tax_year, ein, account, location, employer_name, period_end;
  Efw2Address address;

  std::string_view Of(Source source) const {
    switch (source) {
      case Source::kStateCode: return state_code;
      case Source::kTaxYear: return tax_year;
      case Source::kEin: return ein;
      case Source::kAccount: return account;
      case Source::kLocation: return location;
      case Source::kEmployerName: return employer_name;
      case Source::kEmployerLocation: return address.location;
      case Source::kEmployerDelivery: return address.delivery;
      case Source::kEmployerCity: return address.city;
      case Source::kEmployerState: return address.state;
      case Source::kEmployerZip: return address.zip;
      case Source::kEmployerZipExt: return address.zipExt;
      case Source::kPeriodEnd: return period_end;
      default: return {};
    }
  }
};

bool StateKeysKnown(const StateW2& state, std::string& unknown) {
  for (const StateRecord* record : {&state.rs, state.rt, state.rv, state.rf}) {
    if (record == nullptr) continue;
    for (const LayoutField& field : record->layout.fields) {
      if (field.kind != FieldKind::kBlank && FindKey(field.key) == nullptr) {
        unknown = std::string(record->layout.id) + " " + std::string(field.key);
        return false;
      }
    }
  }
  return true;
}

namespace {

StateW2Writer::FileTexts TextsOf(const StateW2& state, const data::EmployerRecord& employer, std::string account,
                  const filing::Profile& profile) {
  StateW2Writer::FileTexts texts;
  texts.state_code = TwoDigits(state.code);
  texts.tax_year = std::to_string(profile.taxYear);
  texts.ein = EmployerEin(employer);
  texts.account = std::move(account);
  texts.location = profile.state.location;
  texts.employer_name = filing::RecordText(employer.EmployerName);
  texts.period_end = "12/31/" + texts.tax_year;
  texts.address = EmployerAddress(employer);
  return texts;
}

// Fills the file values of `values` into `record`.
void PutFileValues(RecordBuilder& record, const std::vector<StateFieldValue>& values,
                   const StateW2Writer::FileTexts& texts) {
  for (const StateFieldValue& value : values) {
    if (value.source == Source::kFixed) PutValue(record, *value.field, value.fixed);
    if (IsFileValue(value.source)) PutValue(record, *value.field, texts.Of(value.source));
  }
}

}  // namespace

StateW2Writer::~StateW2Writer() = default;

StateW2Writer::StateW2Writer(const StateW2& state, const Efw2Layout& layout, const data::EmployerRecord& employer,
                             std::string account, const filing::Profile& profile, const std::string& employer_file,
                             files::ByteSink& sink, WriterReport& report)
    : state_(state),
      employer_place_{employer_file, 1, nullptr},
      gate_(sink),
      file_(layout, gate_),
      account_(std::move(account)),
      employee_records_(layout, profile),
      rs_(state.rs.layout),
      rs_values_(ValuesOf(state.rs, false)),
      report_(report) {
  for (const StateRecord* own : {state.rt, state.rv, state.rf}) {
    if (own != nullptr) state_totals_.emplace_back(own, RecordTotals(state.rs.layout, own->layout));
  }
  texts_ = std::make_unique<FileTexts>(TextsOf(state, employer, account_, profile));
  for (const StateFieldValue& value : rs_values_) {
    if (IsFileValue(value.source)) file_fields_.push_back(value.field);
  }
  // The employer's texts in the RS are the same in every one: noted once,
  // as the employer record's.
  bool sound = Built(employer_place_, report_, rs_, [&](RecordBuilder& rs) { PutFileValues(rs, rs_values_, *texts_); });
  if (state.records.ra_re) {
    EmployerRecords records = BuildEmployerRecords(layout, employer, profile, employer_place_, report_);
    if (!sound || !records.sound) gate_.Close();
    file_.Put(records.ra);
    file_.Put(records.re);
  }
  if (!sound) gate_.Close();
}

void StateW2Writer::AddEmployee(const filing::W2Boxes& w2, const RecordPlace& place) {
  bool sound = true;
  if (state_.records.rw) sound = employee_records_.Build(w2, place, report_, state_.records.ro);
  sound = BuiltRs(w2, place) && sound;
  if (!sound) {
    gate_.Close();
    return;
  }
  if (state_.records.rw) {
    file_.AddEmployee(employee_records_.Rw(), employee_records_.Ro());
    ++counts_.rw;
    if (employee_records_.Ro() != nullptr) ++counts_.ro;
  }
  file_.Put(rs_.Bytes());
  for (auto& [own, totals] : state_totals_) totals.Add(rs_);
  ++counts_.rs;
  counts_.state_wages += w2.box16StateWages;
  counts_.state_tax += w2.box17StateIncomeTax;
}

bool StateW2Writer::BuiltRs(const filing::W2Boxes& w2, const RecordPlace& place) {
  rs_.Clear();
  try {
    PutFileValues(rs_, rs_values_, *texts_);
    for (const StateFieldValue& value : rs_values_) PutEmployeeValue(rs_, value, w2);
  } catch (const FieldValueError& error) {
    report_.Error(ErrorOf(place, error));
    return false;
  }
  for (const ChangedText& change : rs_.Changes()) {
    bool employers = std::find(file_fields_.begin(), file_fields_.end(), change.field) != file_fields_.end();
    if (!employers) report_.Note(NoteOf(place, change));
  }
  return true;
}

void StateW2Writer::PutTotal(const StateRecord& record, const RecordTotals& totals) {
  RecordBuilder builder(record.layout);
  std::vector<StateFieldValue> values = ValuesOf(record, true);
  // The employer's texts were said by the RS or the RE already.
  KeptReport employers;
  bool sound = Built(employer_place_, employers, builder, [&](RecordBuilder& total) {
    PutFileValues(total, values, *texts_);
    for (const StateFieldValue& value : values) {
      if (value.source == Source::kRsCount) total.Number(*value.field, totals.Count());
    }
    for (const RecordTotal& sum : totals.Totals()) total.Money(*sum.field, sum.cents);
  });
  for (const RecordError& error : employers.errors) report_.Error(error);
  if (!sound) gate_.Close();
  file_.Put(builder.Bytes());
}

void StateW2Writer::Finish() {
  auto own_totals = [&](const StateRecord* record) -> const RecordTotals& {
    for (auto& [own, totals] : state_totals_) {
      if (own == record) return totals;
    }
    throw std::logic_error("no totals of a state record");
  };
  if (state_.records.rt) {
    if (state_.rt != nullptr) {
      PutTotal(*state_.rt, own_totals(state_.rt));
    } else {
      file_.PutRt();
    }
  }
  if (state_.records.ru) file_.PutRuWhenAnyRo();
  if (state_.records.rv) PutTotal(*state_.rv, own_totals(state_.rv));
  if (state_.records.rf) {
    if (state_.rf != nullptr) {
      PutTotal(*state_.rf, own_totals(state_.rf));
    } else {
      file_.PutRf();
    }
  }
}

}  // namespace efile
