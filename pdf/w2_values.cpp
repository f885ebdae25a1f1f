#include <array>

#include "filing/money.h"
#include "filing/tin.h"
#include "pdf/copy_values.h"
#include "pdf/employer_lines.h"
#include "pdf/value_entries.h"
#include "pdf/w2_layout.h"

namespace pdf {

namespace {

std::string Joined(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return first + second;
  return first + " " + second;
}

// Box 12's entries in the order of their codes, into 12a, 12b, ...
void AddBox12(FormValues& values, const filing::W2Boxes& boxes) {
  struct Slot {
    std::string_view amount, code;
  };
  constexpr std::array<Slot, 4> kSlots{{{"12a", "12a.code"}, {"12b", "12b.code"}, {"12c", "12c.code"},
                                        {"12d", "12d.code"}}};
  const std::pair<const char*, filing::Cents> entries[] = {{"C", boxes.box12C}, {"D", boxes.box12D}};
  std::size_t next = 0;
  for (const auto& [code, amount] : entries) {
    if (amount == 0) continue;
    values.push_back({kSlots[next].code, code});
    values.push_back({kSlots[next].amount, filing::CentsText(amount)});
    ++next;
  }
}

void AddBox14(FormValues& values, const filing::W2Boxes& boxes, int tax_year) {
  if (boxes.box14aBenefits == 0) return;
  bool split = std::string_view(W2OtherBoxId(tax_year)) == "14a";
  values.push_back({split ? "14a.label" : "14.label", "BENEFITS"});
  values.push_back({W2OtherBoxId(tax_year), filing::CentsText(boxes.box14aBenefits)});
}

// The state line only for an employee with a state or state amounts; the
// employer's state number alone says nothing.
void AddStateAndLocal(FormValues& values, const filing::W2Boxes& boxes) {
  bool has_state = !boxes.box15State.empty() || boxes.box16StateWages != 0 || boxes.box17StateIncomeTax != 0;
  if (has_state) {
    AddText(values, "15.state", boxes.box15State);
    AddText(values, "15.id", boxes.box15EmployerStateId);
  }
  AddAmount(values, "16", boxes.box16StateWages);
  AddAmount(values, "17", boxes.box17StateIncomeTax);
  AddAmount(values, "18", boxes.box18LocalWages);
  AddAmount(values, "19", boxes.box19LocalIncomeTax);
  AddText(values, "20", boxes.box20LocalityName);
}

}  // namespace

FormValues W2Values(const filing::W2Boxes& boxes, const data::EmployerRecord& employer, const CopyOptions& options) {
  FormValues values;
  AddText(values, "a", options.full_tin ? boxes.SsnWithHyphens() : filing::TruncatedTin(boxes.Ssn(), filing::TinKind::Ssn));
  AddText(values, "b", EmployerEin(employer));
  AddText(values, "c", EmployerAddressLines(employer));
  AddText(values, "e.first", Joined(boxes.firstName, boxes.middleInitial));
  AddText(values, "e.last", boxes.lastName);
  std::string city = CityLine(boxes.city, boxes.state, boxes.zip, boxes.zipExt);
  AddText(values, "f", boxes.street.empty() || city.empty() ? boxes.street + city : boxes.street + "\n" + city);
  AddAmount(values, "1", boxes.box1Wages);
  AddAmount(values, "2", boxes.box2FederalIncomeTax);
  AddAmount(values, "3", boxes.box3SocialSecurityWages);
  AddAmount(values, "4", boxes.box4SocialSecurityTax);
  AddAmount(values, "5", boxes.box5MedicareWages);
  AddAmount(values, "6", boxes.box6MedicareTax);
  AddAmount(values, "7", boxes.box7SocialSecurityTips);
  AddAmount(values, "8", boxes.box8AllocatedTips);
  AddAmount(values, "10", boxes.box10DependentCare);
  AddAmount(values, "11", boxes.box11NonqualifiedPlans);
  AddBox12(values, boxes);
  AddMark(values, "13.statutory", boxes.box13StatutoryEmployee);
  AddMark(values, "13.retirement", boxes.box13RetirementPlan);
  AddMark(values, "13.sick_pay", boxes.box13ThirdPartySickPay);
  AddBox14(values, boxes, options.tax_year);
  AddStateAndLocal(values, boxes);
  return values;
}

}  // namespace pdf
