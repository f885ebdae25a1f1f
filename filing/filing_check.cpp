#include "filing/filing_check.h"

#include "filing/address_rules.h"
#include "filing/checks.h"
#include "filing/plain_letters.h"
#include "filing/record_text.h"
#include "filing/tin.h"

namespace filing {

namespace {

// The SSN of box a as one number, when its three parts are whole.
std::optional<std::uint32_t> SsnNumber(const data::EmployeeRecord& employee) {
  // As typed, the three parts fill their fields.
  if (employee.SsnArea.length == 3 && employee.SsnGroup.length == 2 && employee.SsnSerial.length == 4) {
    std::uint32_t number = 0;
    for (std::string_view part : {employee.SsnArea.View(), employee.SsnGroup.View(), employee.SsnSerial.View()}) {
      for (char c : part) {
        auto digit = static_cast<std::uint32_t>(static_cast<unsigned char>(c) - '0');
        if (digit > 9) return std::nullopt;
        number = number * 10 + digit;
      }
    }
    return number;
  }
  StoredText area(employee.SsnArea), group(employee.SsnGroup), serial(employee.SsnSerial);
  if (area.View().size() != 3 || group.View().size() != 2 || serial.View().size() != 4) return std::nullopt;
  char digits[9];
  area.View().copy(digits, 3);
  group.View().copy(digits + 3, 2);
  serial.View().copy(digits + 5, 4);
  return NineDigitNumber(std::string_view(digits, sizeof digits));
}

std::optional<std::uint32_t> TinNumber(const Recipient1099& recipient) {
  if (recipient.tinKind == TinKind::Invalid) return std::nullopt;
  return NineDigitNumber(recipient.tin);
}

}  // namespace

FilingCheck::FilingCheck(FileSetNames names, const TaxYear& taxYear, const Profile& profile, FindingSink& sink,
                         const RecordRules* moreRules)
    : names_(std::move(names)), taxYear_(taxYear), sink_(sink), moreRules_(moreRules) {
  (void)profile;  // no rule depends on it yet
}

void FilingCheck::Pass(std::vector<Finding>& findings) {
  stepErrors_ = 0;
  for (Finding& finding : findings) {
    if (finding.eFileOnly && eFileOnlyLeftOut_) continue;
    if (finding.severity == Severity::Error) {
      ++stepErrors_;
      ++errors_;
    } else {
      ++warnings_;
    }
    sink_.Take(std::move(finding));
  }
  findings.clear();
}

void FilingCheck::Include(std::vector<Finding> findings) { Pass(findings); }

void FilingCheck::UseEmployer(const data::EmployerRecord& employer) {
  employer_ = employer;
  employerState_ = UpperAscii(RecordText(employer.EmployerState));
}

// The employee's state against the employer's, the texts made only for a
// state that differs.
void FilingCheck::CheckStateOfEmployee(RecordFindings& findings, const data::EmployeeRecord& employee) {
  StoredText state(employee.StateName);
  if (state.Empty() || employerState_.empty()) return;
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  std::string_view given = state.View();
  bool same = given.size() == employerState_.size() &&
              std::equal(given.begin(), given.end(), employerState_.begin(),
                         [&](char a, char b) { return upper(a) == b; });
  if (same) return;
  W2Boxes box15;
  box15.box15State = state.Str();
  CheckEmployeeState(findings, box15, *employer_);
}

void FilingCheck::Damage(const FileDamage& damage) {
  std::optional<Finding> finding = DamageFinding(damage, damage.fileName != names_.employerFileName);
  if (!finding) return;
  findings_.push_back(std::move(*finding));
  Pass(findings_);
}

void FilingCheck::Employer(const data::EmployerRecord& employer, const std::function<bool()>& anyContractorStateTax) {
  UseEmployer(employer);
  findings_ = CheckEmployer(employer, names_.employerFileName);
  if (moreRules_ != nullptr) moreRules_->Employer(employer, names_.employerFileName, findings_);
  Pass(findings_);
  if (!anyContractorStateTax) return;
  std::string number = RecordText(employer.EmployerStateId);
  if (IsPlainAscii(number) || !anyContractorStateTax()) return;
  {
    RecordFindings findings(findings_, names_.employerFileName, 1, RecordText(employer.EmployerName));
    CheckPlainLetters(findings, "", "state number", number, "IRIS");
  }
  Pass(findings_);
}

void FilingCheck::Expect(std::size_t employees, std::size_t contractors) {
  ssns_->Reserve(employees);
  tins_->Reserve(contractors);
}

void FilingCheck::NumbersTo(FilingCheck& whole) {
  ssns_ = &whole.ssnsHere_;
  tins_ = &whole.tinsHere_;
}

void FilingCheck::AddTotalsOf(const FilingCheck& part) { AddTotals(totals_, part.totals_); }

void FilingCheck::AddCountsOf(const FilingCheck& part) {
  errors_ += part.errors_;
  warnings_ += part.warnings_;
}

void FilingCheck::Employee(const data::EmployeeRecord& employee, int record) {
  employee_ = &employee;
  w2Texts_ = false;
  MapEmployeeAmounts(w2_, employee);
  {
    RecordFindings findings(findings_, names_.employeeFileName, record,
                            [&employee] { return EmployeeDisplayName(employee); });
    CheckEmployeeBoxes(findings, employee, w2_, taxYear_);
    if (employer_) CheckStateOfEmployee(findings, employee);
  }
  if (moreRules_ != nullptr) moreRules_->Employee(employee, record, names_.employeeFileName, findings_);
  Pass(findings_);
  AddToTotals(totals_, w2_);
  if (std::optional<std::uint32_t> ssn = SsnNumber(employee)) ssns_->Add(static_cast<std::size_t>(record), *ssn);
}

const W2Boxes& FilingCheck::EmployeeBoxes() {
  if (!w2Texts_ && employee_ != nullptr) MapEmployeeTexts(w2_, *employee_, employer_ ? *employer_ : noEmployer_);
  w2Texts_ = true;
  return w2_;
}

const Contractor1099s& FilingCheck::Contractor(const data::ContractorRecord& contractor, int record) {
  MapContractorInto(forms_, contractor, employer_ ? *employer_ : noEmployer_);
  {
    RecordFindings findings(findings_, names_.contractorFileName, record,
                            [this] { return forms_.recipient.name; });
    CheckContractorForms(findings, contractor, forms_, taxYear_);
  }
  if (moreRules_ != nullptr) moreRules_->Contractor(contractor, record, names_.contractorFileName, findings_);
  Pass(findings_);
  AddToTotals(totals_, forms_);
  if (std::optional<std::uint32_t> tin = TinNumber(forms_.recipient)) {
    tins_->Add(static_cast<std::size_t>(record), *tin);
  }
  return forms_;
}

void FilingCheck::Finish(SecondLook& again) {
  ssns_->Settle();
  tins_->Settle();
  stepErrors_ = 0;
  if (ssns_->Any()) WarnRepeatedSsns(again);
  if (tins_->Any()) WarnRepeatedTins(again);
}

void FilingCheck::WarnRepeatedSsns(SecondLook& again) {
  again.Employees([this](const data::EmployeeRecord& employee, int record) {
    W2Boxes w2 = MapEmployee(employee, noEmployer_);
    std::optional<std::uint32_t> ssn = SsnNumber(employee);
    RepeatedNumbers::FirstHolder* first = ssn ? ssns_->Holder(*ssn) : nullptr;
    if (first == nullptr) return;
    if (first->record == 0) {
      *first = {record, EmployeeDisplayName(employee)};
      return;
    }
    RecordFindings findings(findings_, names_.employeeFileName, record, EmployeeDisplayName(employee));
    findings.Warning("a", "social security number " + w2.SsnWithHyphens() + " is also record " +
                              std::to_string(first->record) + "'s (" + first->person + ")");
    Pass(findings_);
  });
}

void FilingCheck::WarnRepeatedTins(SecondLook& again) {
  again.Contractors([this](const data::ContractorRecord& contractor, int record) {
    Recipient1099 recipient = MapContractor(contractor, noEmployer_).recipient;
    std::optional<std::uint32_t> tin = TinNumber(recipient);
    RepeatedNumbers::FirstHolder* first = tin ? tins_->Holder(*tin) : nullptr;
    if (first == nullptr) return;
    if (first->record == 0) {
      *first = {record, recipient.name};
      return;
    }
    RecordFindings findings(findings_, names_.contractorFileName, record, recipient.name);
    findings.Warning("", "recipient's TIN \"" + recipient.tin + "\" is also record " + std::to_string(first->record) +
                             "'s (" + first->person + ")");
    Pass(findings_);
  });
}

}  // namespace filing
