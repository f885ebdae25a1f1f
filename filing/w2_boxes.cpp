#include "filing/w2_boxes.h"

#include "filing/record_text.h"

namespace filing {

W2Boxes MapEmployee(const data::EmployeeRecord& e, const data::EmployerRecord& employer) {
  W2Boxes w2;
  w2.ssnArea = RecordText(e.SsnArea);
  w2.ssnGroup = RecordText(e.SsnGroup);
  w2.ssnSerial = RecordText(e.SsnSerial);
  w2.firstName = RecordText(e.FirstName);
  w2.middleInitial = RecordText(e.MiddleInitial);
  w2.lastName = RecordText(e.LastName);
  w2.street = RecordText(e.Street);
  w2.city = RecordText(e.City);
  w2.state = RecordText(e.State);
  w2.zip = RecordText(e.Zip);
  w2.zipExt = RecordText(e.ZipExt);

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

  w2.box15State = RecordText(e.StateName);
  w2.box15EmployerStateId = RecordText(employer.EmployerStateId);
  w2.box16StateWages = ToCents(e.StateWages);
  w2.box17StateIncomeTax = ToCents(e.StateIncomeTax);
  w2.box18LocalWages = ToCents(e.LocalWages);
  w2.box19LocalIncomeTax = ToCents(e.LocalIncomeTax);
  w2.box20LocalityName = RecordText(e.LocalityName);
  w2.advanceEicPayment = ToCents(e.AdvanceEicPayment);
  return w2;
}

std::string EmployeeDisplayName(const data::EmployeeRecord& employee) {
  std::string last = RecordText(employee.LastName);
  std::string first = RecordText(employee.FirstName);
  if (last.empty()) return first;
  if (first.empty()) return last;
  return last + ", " + first;
}

}  // namespace filing
