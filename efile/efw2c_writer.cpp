#include "efile/efw2c_writer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "efile/efw2_file.h"
#include "filing/record_text.h"
#include "filing/tin.h"

namespace efile {

namespace {

using filing::RecordText;

std::string_view Trimmed(std::string_view value) {
  std::size_t end = value.find_last_not_of(' ');
  return value.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

std::int64_t MoneyIn(const LayoutField* field, std::string_view record) {
  return record.empty() || field == nullptr ? 0 : MoneyOf(*field, record);
}

// Social security wages, Medicare wages and social security tips: the SSA
// takes a correction of any of them with all three.
constexpr std::string_view kTiedPairs[] = {"box3", "box5", "box7"};

bool IsTied(std::string_view key) {
  return std::find(std::begin(kTiedPairs), std::end(kTiedPairs), key) != std::end(kTiedPairs);
}

// The correct member of each pair of `correction` whose originally
// reported member is `orig_` and its key, with the EFW2 field it stands for.
template <typename Visit>
void ForEachPair(const RecordLayout& correction, const RecordLayout& stated, Visit visit) {
  for (const LayoutField& field : correction.fields) {
    if (field.key.empty() || field.key.starts_with(kOriginalPrefix)) continue;
    if (field.key == "ssn" || field.key.ends_with("_name")) continue;
    const LayoutField* stated_field = stated.Find(field.key);
    if (stated_field == nullptr) continue;
    if (correction.Find(std::string(kOriginalPrefix) + std::string(field.key)) == nullptr) continue;
    visit(field, *stated_field);
  }
}

std::string BoxOf(std::string_view key) {
  if (key.starts_with("box")) return std::string(key.substr(3));
  if (key.starts_with("code_")) {
    std::string code(key.substr(5));
    std::transform(code.begin(), code.end(), code.begin(), [](char c) { return static_cast<char>(c - 'a' + 'A'); });
    return "12 " + code;
  }
  if (key.starts_with("nonqual")) return "11";
  if (key == "allocated_tips") return "8";
  if (key == "statutory_employee") return "13 statutory employee";
  if (key == "retirement_plan") return "13 retirement plan";
  if (key == "third_party_sick_pay") return "13 third-party sick pay";
  return std::string(key);
}

std::string EmployerEin(const data::EmployerRecord& employer) {
  std::string stored = RecordText(employer.EmployerFederalId);
  std::string digits = filing::EinDigits(stored);
  return digits.empty() ? stored : digits;
}

// The employer's address into the fields of `keys`: location, delivery,
// city, state, ZIP and its extension. EmployerAddress1 is the delivery
// address, EmployerAddress2 the location address.
void PutEmployerAddress(RecordBuilder& record, const std::array<std::string_view, 6>& keys,
                        const data::EmployerRecord& employer) {
  record.Text(keys[0], RecordText(employer.EmployerAddress2));
  record.Text(keys[1], RecordText(employer.EmployerAddress1));
  record.Text(keys[2], RecordText(employer.EmployerCity));
  record.Text(keys[3], RecordText(employer.EmployerState));
  record.Number(keys[4], RecordText(employer.EmployerZip));
  record.Number(keys[5], RecordText(employer.EmployerZipExt));
}

void BuildRca(RecordBuilder& rca, const data::EmployerRecord& employer, const filing::Profile& profile) {
  rca.Number("submitter_ein", EmployerEin(employer));
  rca.Text("user_id", profile.submitter.bsoUserId);
  rca.Number("software_code", "98");
  rca.Text("submitter_name", RecordText(employer.EmployerName));
  PutEmployerAddress(rca,
                     {"submitter_location", "submitter_delivery", "submitter_city", "submitter_state",
                      "submitter_zip", "submitter_zip_ext"},
                     employer);
  rca.Text("contact_name", profile.submitter.contactName);
  rca.Text("contact_phone", profile.submitter.phone);
  rca.Text("contact_email", profile.submitter.email);
  rca.Text("preparer_code", profile.submitter.preparerCode);
  rca.Number("resub", "0");
}

void BuildRce(RecordBuilder& rce, const data::EmployerRecord& employer, const filing::Profile& profile) {
  const filing::Profile::Employer& p = profile.employer;
  rce.Number("tax_year", profile.taxYear);
  rce.Number("employer_ein", EmployerEin(employer));
  rce.Text("employer_name", RecordText(employer.EmployerName));
  PutEmployerAddress(rce, {"location_address", "delivery_address", "city", "state", "zip", "zip_ext"}, employer);
  rce.Text("employment_code", p.employmentCode);
  rce.Text("kind_of_employer", p.kind);
  rce.Text("contact_name", p.contactName);
  rce.Text("contact_phone", p.phone);
  rce.Text("contact_email", p.email);
}

// Writes the value of an EFW2 field as stated into the same kind of
// field of a correction record.
void PutStated(RecordBuilder& record, const LayoutField& field, std::string_view stated) {
  if (field.kind == FieldKind::kText) {
    record.Text(field, Trimmed(stated));
  } else {
    record.Number(field, Trimmed(stated));
  }
}

}  // namespace

W2Statement::W2Statement(const Efw2Layout& layout, const filing::Profile& profile)
    : fields_(layout, profile), rw_(layout.rw), ro_(layout.ro) {}

StatedW2 W2Statement::Of(const filing::W2Boxes& w2) {
  rw_.Clear();
  BuildRw(rw_, fields_, w2);
  StatedW2 stated{rw_.Bytes(), {}};
  if (NeedsRo(w2)) {
    ro_.Clear();
    BuildRo(ro_, fields_, w2);
    stated.ro = ro_.Bytes();
  }
  return stated;
}

W2cComparison::W2cComparison(const Efw2Layout& layout, std::string_view employment_code) {
  const Efw2cLayout& c = Efw2cLayoutTable();
  bool no_social_security = employment_code == "Q" || employment_code == "X";
  bool no_medicare = employment_code == "X";
  auto left_blank = [&](std::string_view key) {
    return (no_social_security && (key == "box3" || key == "box4" || key == "box7")) ||
           (no_medicare && (key == "box5" || key == "box6"));
  };
  ForEachPair(c.rcw, layout.rw, [&](const LayoutField& pair, const LayoutField& stated) {
    if (!left_blank(pair.key)) rcw_.push_back({&pair, &stated});
  });
  ForEachPair(c.rco, layout.ro, [&](const LayoutField& pair, const LayoutField& stated) {
    rco_.push_back({&pair, &stated});
  });
  for (std::string_view key : {"first_name", "middle_name", "last_name"}) names_.push_back(layout.rw.Find(key));
  for (std::string_view key : {"location_address", "delivery_address", "city", "state", "zip", "zip_ext"}) {
    address_.push_back(layout.rw.Find(key));
  }
  ssn_ = layout.rw.Find("ssn");
}

W2cDifference W2cComparison::Of(const StatedW2& filed, const StatedW2& correct) const {
  W2cDifference difference;
  auto differs = [&](const LayoutField* field) { return FieldBytes(*field, filed.rw) != FieldBytes(*field, correct.rw); };
  difference.ssn = differs(ssn_);
  difference.name = std::any_of(names_.begin(), names_.end(), differs);
  difference.address = std::any_of(address_.begin(), address_.end(), differs);
  bool tied_changed = false;
  for (const auto& [pair, stated] : rcw_) {
    bool changed = IsMoney(stated->kind) ? MoneyOf(*stated, filed.rw) != MoneyOf(*stated, correct.rw) : differs(stated);
    tied_changed = tied_changed || (changed && IsTied(pair->key));
    if (changed) difference.rcw_pairs.push_back(pair);
  }
  if (tied_changed) {
    std::erase_if(difference.rcw_pairs, [](const LayoutField* pair) { return IsTied(pair->key); });
    for (const auto& [pair, stated] : rcw_) {
      if (IsTied(pair->key)) difference.rcw_pairs.push_back(pair);
    }
    std::sort(difference.rcw_pairs.begin(), difference.rcw_pairs.end(),
              [](const LayoutField* left, const LayoutField* right) { return left->start < right->start; });
  }
  for (const auto& [pair, stated] : rco_) {
    if (MoneyIn(stated, filed.ro) != MoneyIn(stated, correct.ro)) difference.rco_pairs.push_back(pair);
  }
  return difference;
}

W2cDifference DifferenceOf(const Efw2Layout& layout, const StatedW2& filed, const StatedW2& correct,
                           std::string_view employment_code) {
  return W2cComparison(layout, employment_code).Of(filed, correct);
}

std::string CorrectedBoxesText(const W2cDifference& difference) {
  std::vector<std::string> boxes;
  if (difference.ssn) boxes.push_back("a");
  if (difference.name) boxes.push_back("e");
  for (const LayoutField* pair : difference.rcw_pairs) {
    std::string box = BoxOf(pair->key);
    if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
  }
  for (const LayoutField* pair : difference.rco_pairs) boxes.push_back(BoxOf(pair->key));
  std::string text;
  for (const std::string& box : boxes) text += (text.empty() ? "" : ", ") + box;
  return text;
}

Efw2cWriter::Efw2cWriter(const data::EmployerRecord& employer, const filing::Profile& profile)
    : layout_(Efw2cLayoutTable()),
      efw2_(*Efw2LayoutFor(profile.taxYear)),
      rcw_(layout_.rcw),
      rco_(layout_.rco) {
  for (const LayoutField& field : layout_.rct.fields) {
    if (IsMoney(field.kind)) rct_.push_back({&field, 0});
  }
  for (const LayoutField& field : layout_.rcu.fields) {
    if (IsMoney(field.kind)) rcu_.push_back({&field, 0});
  }
  rct_used_.assign(rct_.size(), false);
  rcu_used_.assign(rcu_.size(), false);
  RecordBuilder rca(layout_.rca), rce(layout_.rce);
  BuildRca(rca, employer, profile);
  BuildRce(rce, employer, profile);
  Append(rca.Bytes());
  Append(rce.Bytes());
}

void Efw2cWriter::Append(std::string_view record) {
  if (record.size() != static_cast<std::size_t>(kEfw2cRecordLength)) {
    throw std::logic_error("an EFW2C record of " + std::to_string(record.size()) + " bytes");
  }
  bytes_.append(record);
  bytes_.append(kRecordEnd);
}

void Efw2cWriter::AddTotals(const RecordBuilder& record, std::vector<CorrectionTotal>& totals,
                            std::vector<bool>& used) {
  for (const auto& [field, cents] : record.Amounts()) {
    for (std::size_t index = 0; index < totals.size(); ++index) {
      if (totals[index].field->key != field->key) continue;
      totals[index].cents += cents;
      used[index] = true;
    }
  }
}

void Efw2cWriter::Add(const StatedW2& filed, const StatedW2& correct, const W2cDifference& difference) {
  const RecordLayout& rw = efw2_.rw;
  rcw_.Clear();
  for (std::string_view key : {"ssn", "first_name", "middle_name", "last_name", "location_address",
                               "delivery_address", "city", "state", "zip", "zip_ext"}) {
    PutStated(rcw_, *layout_.rcw.Find(key), FieldBytes(*rw.Find(key), correct.rw));
  }
  // The originally reported name goes with a corrected SSN too.
  if (difference.ssn) PutStated(rcw_, *layout_.rcw.Find("orig_ssn"), FieldBytes(*rw.Find("ssn"), filed.rw));
  if (difference.ssn || difference.name) {
    for (std::string_view key : {"first_name", "middle_name", "last_name"}) {
      PutStated(rcw_, *layout_.rcw.Find("orig_" + std::string(key)), FieldBytes(*rw.Find(key), filed.rw));
    }
  }
  for (const LayoutField* pair : difference.rcw_pairs) {
    const LayoutField& stated = *rw.Find(pair->key);
    const LayoutField& orig = *layout_.rcw.Find("orig_" + std::string(pair->key));
    if (IsMoney(pair->kind)) {
      rcw_.Money(orig, MoneyOf(stated, filed.rw));
      rcw_.Money(*pair, MoneyOf(stated, correct.rw));
    } else {
      PutStated(rcw_, orig, FieldBytes(stated, filed.rw));
      PutStated(rcw_, *pair, FieldBytes(stated, correct.rw));
    }
  }
  Append(rcw_.Bytes());
  AddTotals(rcw_, rct_, rct_used_);
  ++summary_.rcw_count;
  if (difference.rco_pairs.empty()) return;
  rco_.Clear();
  for (const LayoutField* pair : difference.rco_pairs) {
    const LayoutField* stated = efw2_.ro.Find(pair->key);
    rco_.Money(*layout_.rco.Find("orig_" + std::string(pair->key)), MoneyIn(stated, filed.ro));
    rco_.Money(*pair, MoneyIn(stated, correct.ro));
  }
  Append(rco_.Bytes());
  AddTotals(rco_, rcu_, rcu_used_);
  ++summary_.rco_count;
}

namespace {

std::string TotalRecord(const RecordLayout& layout, std::string_view count_key, std::int64_t count,
                        const std::vector<CorrectionTotal>& totals, const std::vector<bool>& used,
                        std::vector<CorrectionTotal>& summary) {
  RecordBuilder record(layout);
  record.Number(count_key, count);
  for (std::size_t index = 0; index < totals.size(); ++index) {
    if (!used[index]) continue;
    record.Money(*totals[index].field, totals[index].cents);
    summary.push_back(totals[index]);
  }
  return record.Bytes();
}

}  // namespace

std::string Efw2cWriter::Finish() {
  Append(TotalRecord(layout_.rct, "rcw_count", summary_.rcw_count, rct_, rct_used_, summary_.rct_totals));
  if (summary_.rco_count > 0) {
    Append(TotalRecord(layout_.rcu, "rco_count", summary_.rco_count, rcu_, rcu_used_, summary_.ru_totals));
  }
  RecordBuilder rcf(layout_.rcf);
  rcf.Number("rcw_count", summary_.rcw_count);
  Append(rcf.Bytes());
  return std::move(bytes_);
}

}  // namespace efile
