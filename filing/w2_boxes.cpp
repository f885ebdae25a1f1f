#include "filing/w2_boxes.h"

#include "filing/record_text.h"

namespace filing {

W2Boxes MapEmployee(const data::EmployeeRecord& e, const data::EmployerRecord& employer) {
  W2Boxes w2;
  MapEmployeeInto(w2, e, employer);
  return w2;
}

void MapEmployeeInto(W2Boxes& w2, const data::EmployeeRecord& e, const data::EmployerRecord& employer) {
  MapEmployeeTexts(w2, e, employer);
  MapEmployeeAmounts(w2, e);
}

void MapEmployeeTexts(W2Boxes& w2, const data::EmployeeRecord& e, const data::EmployerRecord& employer) {
  AssignRecordText(w2.ssnArea, e.SsnArea);
  AssignRecordText(w2.ssnGroup, e.SsnGroup);
  AssignRecordText(w2.ssnSerial, e.SsnSerial);
  AssignRecordText(w2.firstName, e.FirstName);
  AssignRecordText(w2.middleInitial, e.MiddleInitial);
  AssignRecordText(w2.lastName, e.LastName);
  AssignRecordText(w2.street, e.Street);
  AssignRecordText(w2.city, e.City);
  AssignRecordText(w2.state, e.State);
  AssignRecordText(w2.zip, e.Zip);
  AssignRecordText(w2.zipExt, e.ZipExt);
  AssignRecordText(w2.box15State, e.StateName);
  AssignRecordText(w2.box15EmployerStateId, employer.EmployerStateId);
  AssignRecordText(w2.box20LocalityName, e.LocalityName);
}

void MapEmployeeAmounts(W2Boxes& w2, const data::EmployeeRecord& e) {
  w2.box1Wages = ToCents(e.Wages);
  w2.box2FederalIncomeTax = ToCents(e.FederalIncomeTaxWithheld);
  w2.box3SocialSecurityWages = ToCents(e.SocialSecurityWages);
  w2.box4SocialSecurityTax = ToCents(e.SocialSecurityTaxWithheld);
  w2.box5MedicareWages = ToCents(e.MedicareWages);
  w2.box6MedicareTax = ToCents(e.MedicareTaxWithheld);
  w2.box7SocialSecurityTips = ToCents(e.SocialSecurityTips);
  w2.box8AllocatedTips = ToCents(e.AllocatedTips);
  w2.box10DependentCare = ToCents(e.DependentCareBenefits);
  w2.box11NonqualifiedPlans = ToCents(e.NonqualifiedPlans);
  w2.box12C = ToCents(e.GroupTermLife);
  w2.box12D = ToCents(e.Plan401k);
  w2.box13StatutoryEmployee = data::IsSet(e.StatutoryEmployee);
  w2.box13RetirementPlan = data::IsSet(e.PensionPlan);
  w2.box14aBenefits = ToCents(e.BenefitsIncludedInWages);
  w2.box16StateWages = ToCents(e.StateWages);
  w2.box17StateIncomeTax = ToCents(e.StateIncomeTax);
  w2.box18LocalWages = ToCents(e.LocalWages);
  w2.box19LocalIncomeTax = ToCents(e.LocalIncomeTax);
  w2.advanceEicPayment = ToCents(e.AdvanceEicPayment);
}

std::string EmployeeDisplayName(const data::EmployeeRecord& employee) {
  std::string last = RecordText(employee.LastName);
  std::string first = RecordText(employee.FirstName);
  if (last.empty()) return first;
  if (first.empty()) return last;
  return last + ", " + first;
}

}  // namespace filing
