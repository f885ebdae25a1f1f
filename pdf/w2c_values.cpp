#include "pdf/w2c_values.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include "filing/money.h"
#include "filing/tin.h"
#include "pdf/employer_lines.h"
#include "pdf/value_entries.h"

namespace pdf {

namespace {

// The ids of both columns, made once: a value's id must outlive it.
const std::set<std::string>& ColumnIds() {
  static const std::set<std::string> ids = [] {
    std::set<std::string> made;
    for (const char* box : {"1", "2", "3", "4", "5", "6", "7", "8", "10", "11", "12a", "12b", "12c", "12d", "12a.code",
                            "12b.code", "12c.code", "12d.code", "13.statutory", "13.retirement", "13.sick_pay", "14",
                            "15.state", "15.id", "16", "17", "18", "19", "20"}) {
      made.insert(std::string("prev.") + box);
      made.insert(std::string("corr.") + box);
    }
    return made;
  }();
  return ids;
}

std::string_view Kept(const std::string& id) { return *ColumnIds().find(id); }

void Pair(FormValues& values, const std::string& id, const std::string& was, const std::string& is) {
  if (was == is) return;
  values.push_back({Kept("prev." + id), was});
  values.push_back({Kept("corr." + id), is});
}

void Amount(FormValues& values, const std::string& id, filing::Cents was, filing::Cents is) {
  Pair(values, id, filing::CentsText(was), filing::CentsText(is));
}


std::string Ssn(const filing::W2Boxes& boxes, const CopyOptions& options) {
  return options.full_tin ? boxes.SsnWithHyphens() : filing::TruncatedTin(boxes.Ssn(), filing::TinKind::Ssn);
}

std::string Name(const filing::W2Boxes& boxes) {
  std::string name = boxes.firstName;
  for (const std::string* part : {&boxes.middleInitial, &boxes.lastName}) {
    if (!part->empty()) name += (name.empty() ? "" : " ") + *part;
  }
  return name;
}

// Box 12's codes that changed, into 12a, 12b, ... on both sides.
void Box12(FormValues& values, const filing::W2Boxes& was, const filing::W2Boxes& is) {
  const std::array<const char*, 4> slots{"12a", "12b", "12c", "12d"};
  const std::pair<const char*, std::pair<filing::Cents, filing::Cents>> codes[] = {
      {"C", {was.box12C, is.box12C}}, {"D", {was.box12D, is.box12D}}};
  std::size_t next = 0;
  for (const auto& [code, amounts] : codes) {
    if (amounts.first == amounts.second) continue;
    std::string slot = slots[next++];
    values.push_back({Kept("prev." + slot + ".code"), code});
    values.push_back({Kept("corr." + slot + ".code"), code});
    values.push_back({Kept("prev." + slot), filing::CentsText(amounts.first)});
    values.push_back({Kept("corr." + slot), filing::CentsText(amounts.second)});
  }
}

void Box13(FormValues& values, const filing::W2Boxes& was, const filing::W2Boxes& is) {
  if (was.box13StatutoryEmployee == is.box13StatutoryEmployee && was.box13RetirementPlan == is.box13RetirementPlan &&
      was.box13ThirdPartySickPay == is.box13ThirdPartySickPay) {
    return;
  }
  for (const auto& [side, boxes] : {std::pair<const char*, const filing::W2Boxes*>{"prev.", &was}, {"corr.", &is}}) {
    AddMark(values, Kept(std::string(side) + "13.statutory"), boxes->box13StatutoryEmployee);
    AddMark(values, Kept(std::string(side) + "13.retirement"), boxes->box13RetirementPlan);
    AddMark(values, Kept(std::string(side) + "13.sick_pay"), boxes->box13ThirdPartySickPay);
  }
}

}  // namespace

FormValues W2cValues(const filing::W2Boxes& was, const filing::W2Boxes& is, const data::EmployerRecord& employer,
                     const CopyOptions& options) {
  FormValues values;
  AddText(values, "a", EmployerAddressLines(employer));
  AddText(values, "b", EmployerEin(employer));
  AddText(values, "c", std::to_string(options.tax_year) + " / W-2");
  AddText(values, "d", Ssn(is, options));
  bool ssn = was.Ssn() != is.Ssn();
  bool name = Name(was) != Name(is);
  AddMark(values, "e", ssn || name);
  if (ssn) AddText(values, "f", Ssn(was, options));
  if (name) AddText(values, "g", Name(was));
  AddText(values, "h.first", is.middleInitial.empty() ? is.firstName : is.firstName + " " + is.middleInitial);
  AddText(values, "h.last", is.lastName);
  std::string city = CityLine(is.city, is.state, is.zip, is.zipExt);
  AddText(values, "i", is.street.empty() || city.empty() ? is.street + city : is.street + "\n" + city);
  Amount(values, "1", was.box1Wages, is.box1Wages);
  Amount(values, "2", was.box2FederalIncomeTax, is.box2FederalIncomeTax);
  Amount(values, "3", was.box3SocialSecurityWages, is.box3SocialSecurityWages);
  Amount(values, "4", was.box4SocialSecurityTax, is.box4SocialSecurityTax);
  Amount(values, "5", was.box5MedicareWages, is.box5MedicareWages);
  Amount(values, "6", was.box6MedicareTax, is.box6MedicareTax);
  Amount(values, "7", was.box7SocialSecurityTips, is.box7SocialSecurityTips);
  Amount(values, "8", was.box8AllocatedTips, is.box8AllocatedTips);
  Amount(values, "10", was.box10DependentCare, is.box10DependentCare);
  Amount(values, "11", was.box11NonqualifiedPlans, is.box11NonqualifiedPlans);
  Box12(values, was, is);
  Box13(values, was, is);
  Amount(values, "14", was.box14aBenefits, is.box14aBenefits);
  Pair(values, "15.state", was.box15State, is.box15State);
  Pair(values, "15.id", was.box15EmployerStateId, is.box15EmployerStateId);
  Amount(values, "16", was.box16StateWages, is.box16StateWages);
  Amount(values, "17", was.box17StateIncomeTax, is.box17StateIncomeTax);
  Amount(values, "18", was.box18LocalWages, is.box18LocalWages);
  Amount(values, "19", was.box19LocalIncomeTax, is.box19LocalIncomeTax);
  Pair(values, "20", was.box20LocalityName, is.box20LocalityName);
  return values;
}

}  // namespace pdf
