#include "filed/w2c_plan.h"

#include <cstring>
#include <unordered_map>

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

// True when the copies show a state line (box 15's employer number is
// shown only with it).
bool HasStateLine(const filing::W2Boxes& w2) {
  return !w2.box15State.empty() || w2.box16StateWages != 0 || w2.box17StateIncomeTax != 0;
}

// The boxes the SSA does not hold but the copies show.
bool SameCopyBoxes(const filing::W2Boxes& a, const filing::W2Boxes& b) {
  bool same_state_number = a.box15EmployerStateId == b.box15EmployerStateId || (!HasStateLine(a) && !HasStateLine(b));
  return a.box14aBenefits == b.box14aBenefits && a.box15State == b.box15State && same_state_number &&
         a.box16StateWages == b.box16StateWages &&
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
// Whether a record filed with a context gives the same W-2 as with `now`:
// box 11 in the same field and the same employer's state number (the
// only part of the employer a W-2 shows), found once for each context.
class SameRules {
 public:
  explicit SameRules(const FilingContext& now) : now_(now) {}
  bool Of(const FilingContext& filed) {
    if (&filed != last_) {
      last_ = &filed;
      same_ = filed.profile.employer.nonqualified457 == now_.profile.employer.nonqualified457 &&
              RecordText(filed.employer.EmployerStateId) == RecordText(now_.employer.EmployerStateId);
    }
    return same_;
  }

 private:
  const FilingContext& now_;
  const FilingContext* last_ = nullptr;
  bool same_ = false;
};

// The statements of W-2s filed or corrected with each context, made once
// for each.
class Statements {
 public:
  efile::W2Statement& Of(const FilingContext& context) {
    auto found = made_.find(&context);
    if (found == made_.end()) {
      found = made_.try_emplace(&context, *efile::Efw2LayoutFor(context.profile.taxYear), context.profile).first;
    }
    return found->second;
  }

 private:
  std::unordered_map<const FilingContext*, efile::W2Statement> made_;
};

bool State(W2cItem& item, const FilingContext& filed, const FilingContext& now, const std::string& who,
           Statements& statements, const efile::W2cComparison& comparison, W2cPlan& plan) {
  try {
    item.filed_statement = statements.Of(filed).Of(item.previous);
    item.correct_statement = statements.Of(now).Of(item.correct);
    item.difference = comparison.Of(item.filed_statement, item.correct_statement);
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
  Statements statements;
  SameRules same_rules(now);
  const efile::W2cComparison comparison(*efile::Efw2LayoutFor(now.profile.taxYear), now.profile.employer.employmentCode);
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
      // The same record under the same rules writes the same W-2.
      if (SameBytes(filed.employee, correct_record) && same_rules.Of(filed_context)) continue;
      who = Person(now.employee_file, pair.current + 1, correct_record);
    }
    item.previous = filing::MapEmployee(filed.employee, filed_context.employer);
    item.correct = filing::MapEmployee(correct_record, now.employer);
    if (!State(item, filed_context, now, who, statements, comparison, plan)) continue;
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
