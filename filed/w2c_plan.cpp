#include "filed/w2c_plan.h"

#include <cstring>

#include "efile/efw2_layout.h"
#include "filed/w2_pairing.h"
#include "filing/record_text.h"

namespace filed {

namespace {

using filing::RecordText;

PairingKey KeyOf(const data::EmployeeRecord& employee, int record) {
  std::string ssn = RecordText(employee.SsnArea) + RecordText(employee.SsnGroup) + RecordText(employee.SsnSerial);
  return {std::move(ssn), record};
}

template <typename Record>
bool SameBytes(const Record& left, const Record& right) {
  return std::memcmp(&left, &right, sizeof(Record)) == 0;
}

// The boxes the SSA does not hold but the copies show.
bool SameCopyBoxes(const filing::W2Boxes& a, const filing::W2Boxes& b) {
  return a.box14aBenefits == b.box14aBenefits && a.box15State == b.box15State &&
         a.box15EmployerStateId == b.box15EmployerStateId && a.box16StateWages == b.box16StateWages &&
         a.box17StateIncomeTax == b.box17StateIncomeTax && a.box18LocalWages == b.box18LocalWages &&
         a.box19LocalIncomeTax == b.box19LocalIncomeTax && a.box20LocalityName == b.box20LocalityName;
}

std::string Person(const std::string& file, int record, const data::EmployeeRecord& employee) {
  std::string where = record > 0 ? file + " record " + std::to_string(record) : file;
  return where + " (" + filing::EmployeeDisplayName(employee) + "): ";
}

std::string SsnText(const data::EmployeeRecord& employee) {
  return RecordText(employee.SsnArea) + "-" + RecordText(employee.SsnGroup) + "-" + RecordText(employee.SsnSerial);
}

// Builds the statements of both sides; false (with the error noted) when
// a value does not fit its EFW2 field.
bool State(W2cItem& item, const FilingContext& filed, const FilingContext& now, const std::string& who,
           W2cPlan& plan) {
  try {
    const efile::Efw2Layout& layout = *efile::Efw2LayoutFor(now.profile.taxYear);
    efile::W2Statement filed_statement(*efile::Efw2LayoutFor(filed.profile.taxYear), filed.profile);
    efile::W2Statement correct_statement(layout, now.profile);
    item.filed_statement = filed_statement.Of(item.previous);
    item.correct_statement = correct_statement.Of(item.correct);
    item.difference =
        efile::DifferenceOf(layout, item.filed_statement, item.correct_statement, now.profile.employer.employmentCode);
    return true;
  } catch (const efile::FieldValueError& error) {
    plan.errors.push_back(who + "error: " + error.what());
    return false;
  }
}

}  // namespace

data::EmployeeRecord ZeroedW2(const data::EmployeeRecord& employee) {
  data::EmployeeRecord zero = employee;
  for (data::Real6* amount :
       {&zero.StateIncomeTax, &zero.StateWages, &zero.LocalIncomeTax, &zero.LocalWages, &zero.AllocatedTips,
        &zero.AdvanceEicPayment, &zero.FederalIncomeTaxWithheld, &zero.Wages, &zero.SocialSecurityTaxWithheld,
        &zero.SocialSecurityWages, &zero.SocialSecurityTips, &zero.MedicareWages, &zero.MedicareTaxWithheld,
        &zero.NonqualifiedPlans, &zero.Plan401k, &zero.GroupTermLife, &zero.DependentCareBenefits,
        &zero.BenefitsIncludedInWages}) {
    *amount = data::Real6{};
  }
  for (data::BoxMark* mark : {&zero.StatutoryEmployee, &zero.Deceased, &zero.PensionPlan, &zero.LegalRep,
                              &zero.Emp942, &zero.DeferredCompensation}) {
    mark->Clear();
  }
  return zero;
}

bool IsZeroW2(const data::EmployeeRecord& employee) { return SameBytes(employee, ZeroedW2(employee)); }

W2cPlan PlanW2c(const std::vector<HeldW2>& held, const std::vector<data::EmployeeRecord>& current,
                const FilingContext& now) {
  std::vector<PairingKey> held_keys, current_keys;
  held_keys.reserve(held.size());
  current_keys.reserve(current.size());
  for (const HeldW2& w2 : held) held_keys.push_back(KeyOf(w2.employee, w2.record));
  for (std::size_t index = 0; index < current.size(); ++index) {
    current_keys.push_back(KeyOf(current[index], static_cast<int>(index + 1)));
  }
  W2cPlan plan;
  for (const EmployeePair& pair : PairEmployees(held_keys, current_keys)) {
    W2cItem item;
    item.held = pair.held;
    item.current = pair.current;
    item.ssn_corrected = pair.ssn_corrected;
    if (pair.held < 0) {
      const data::EmployeeRecord& employee = current[static_cast<std::size_t>(pair.current)];
      item.kind = W2cKind::kNeverFiled;
      plan.warnings.push_back(Person(now.employee_file, pair.current + 1, employee) +
                              "warning: never filed: the SSA holds no W-2 for it, so it takes no W-2c; file it "
                              "with yearend efw2 --unfiled");
      plan.items.push_back(std::move(item));
      continue;
    }
    if (pair.current >= 0) plan.paired.emplace_back(pair.held, pair.current);
    const HeldW2& filed = held[static_cast<std::size_t>(pair.held)];
    const FilingContext& filed_context = *filed.context;
    data::EmployeeRecord correct_record;
    std::string who;
    if (pair.current < 0) {
      if (IsZeroW2(filed.employee)) continue;  // corrected to zero before
      correct_record = ZeroedW2(filed.employee);
      item.kind = W2cKind::kFiledInError;
      who = Person(now.employee_file, 0, filed.employee);
      plan.warnings.push_back(who + "warning: SSN " + SsnText(filed.employee) + " was filed (" +
                              filed_context.employee_file + " record " + std::to_string(filed.record) +
                              ") but is no employee now: filed in error, its W-2c corrects every amount to zero");
    } else {
      correct_record = current[static_cast<std::size_t>(pair.current)];
      who = Person(now.employee_file, pair.current + 1, correct_record);
      bool same_context = SameBytes(filed_context.employer, now.employer) &&
                          filed_context.profile.employer.nonqualified457 == now.profile.employer.nonqualified457;
      if (same_context && SameBytes(filed.employee, correct_record)) continue;
    }
    item.previous = filing::MapEmployee(filed.employee, filed_context.employer);
    item.correct = filing::MapEmployee(correct_record, now.employer);
    if (!State(item, filed_context, now, who, plan)) continue;
    if (item.kind == W2cKind::kFiledInError || item.difference.NeedsRcw()) {
      item.kind = item.kind == W2cKind::kFiledInError ? W2cKind::kFiledInError : W2cKind::kRcw;
    } else if (!SameCopyBoxes(item.previous, item.correct)) {
      item.kind = W2cKind::kCopiesOnly;
    } else if (item.difference.address) {
      item.kind = W2cKind::kAddressOnly;
      plan.warnings.push_back(who + "warning: only the address changed since it was filed: no W-2c is needed");
    } else {
      continue;
    }
    plan.items.push_back(std::move(item));
  }
  return plan;
}

void ApplyW2c(std::vector<HeldW2>& held, const W2cPlan& plan, const std::vector<data::EmployeeRecord>& current,
              const std::shared_ptr<const FilingContext>& now) {
  for (const auto& [held_index, current_index] : plan.paired) {
    held[static_cast<std::size_t>(held_index)] = {current[static_cast<std::size_t>(current_index)], now,
                                                   current_index + 1};
  }
  for (const W2cItem& item : plan.items) {
    if (item.kind != W2cKind::kFiledInError) continue;
    HeldW2& w2 = held[static_cast<std::size_t>(item.held)];
    w2.employee = ZeroedW2(w2.employee);
    w2.record = 0;
  }
}

void AddNeverFiled(std::vector<HeldW2>& held, const W2cPlan& plan, const std::vector<data::EmployeeRecord>& current,
                   const std::shared_ptr<const FilingContext>& now) {
  for (const W2cItem& item : plan.items) {
    if (item.kind != W2cKind::kNeverFiled) continue;
    held.push_back({current[static_cast<std::size_t>(item.current)], now, item.current + 1});
  }
}

}  // namespace filed
