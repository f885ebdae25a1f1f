#include "efile/efw2_records.h"

#include "filing/record_text.h"
#include "filing/tin.h"

namespace efile {

namespace {

using filing::RecordText;

void PutAddress(RecordBuilder& record, std::string_view prefix, const Efw2Address& address) {
  auto key = [&](std::string_view name) { return std::string(prefix) + std::string(name); };
  record.Text(key("location"), address.location);
  record.Text(key("delivery"), address.delivery);
  record.Text(key("city"), address.city);
  record.Text(key("state"), address.state);
  record.Number(key("zip"), address.zip);
  record.Number(key("zip_ext"), address.zipExt);
}

}  // namespace

Efw2Address EmployerAddress(const data::EmployerRecord& employer) {
  return {RecordText(employer.EmployerAddress2), RecordText(employer.EmployerAddress1),
          RecordText(employer.EmployerCity),     RecordText(employer.EmployerState),
          RecordText(employer.EmployerZip),      RecordText(employer.EmployerZipExt)};
}

std::string EmployerEin(const data::EmployerRecord& employer) {
  std::string stored = RecordText(employer.EmployerFederalId);
  std::string digits = filing::EinDigits(stored);
  return digits.empty() ? stored : digits;
}

void BuildRa(RecordBuilder& ra, const data::EmployerRecord& employer, const filing::Profile& profile) {
  std::string name = RecordText(employer.EmployerName);
  Efw2Address address = EmployerAddress(employer);
  ra.Number("submitter_ein", EmployerEin(employer));
  ra.Text("user_id", profile.submitter.bsoUserId);
  ra.Number("resub", "0");
  ra.Number("software_code", "98");
  ra.Text("company_name", name);
  PutAddress(ra, "company_", address);
  ra.Text("submitter_name", name);
  PutAddress(ra, "submitter_", address);
  ra.Text("contact_name", profile.submitter.contactName);
  ra.Text("contact_phone", profile.submitter.phone);
  ra.Text("contact_email", profile.submitter.email);
  ra.Text("preparer_code", profile.submitter.preparerCode);
}

void BuildRe(RecordBuilder& re, const data::EmployerRecord& employer, const filing::Profile& profile) {
  const filing::Profile::Employer& p = profile.employer;
  Efw2Address address = EmployerAddress(employer);
  re.Number("tax_year", profile.taxYear);
  re.Number("employer_ein", EmployerEin(employer));
  re.Flag("terminating_business", p.terminatingBusiness);
  re.Text("employer_name", RecordText(employer.EmployerName));
  re.Text("location_address", address.location);
  re.Text("delivery_address", address.delivery);
  re.Text("city", address.city);
  re.Text("state", address.state);
  re.Number("zip", address.zip);
  re.Number("zip_ext", address.zipExt);
  re.Text("kind_of_employer", p.kind);
  re.Text("employment_code", p.employmentCode);
  re.Flag("third_party_sick_pay", p.thirdPartySickPay);
  re.Text("contact_name", p.contactName);
  re.Text("contact_phone", p.phone);
  re.Text("contact_email", p.email);
  if (re.Layout().Find("signature_pin") != nullptr) re.Text("signature_pin", p.signaturePin);
}

EmployeeFields::EmployeeFields(const Efw2Layout& layout, const filing::Profile& profile)
    : ssn(FieldOfKind(layout.rw, "ssn", FieldKind::kNumber)),
      first_name(FieldOfKind(layout.rw, "first_name", FieldKind::kText)),
      middle_name(FieldOfKind(layout.rw, "middle_name", FieldKind::kText)),
      last_name(FieldOfKind(layout.rw, "last_name", FieldKind::kText)),
      delivery_address(FieldOfKind(layout.rw, "delivery_address", FieldKind::kText)),
      city(FieldOfKind(layout.rw, "city", FieldKind::kText)),
      state(FieldOfKind(layout.rw, "state", FieldKind::kText)),
      zip(FieldOfKind(layout.rw, "zip", FieldKind::kNumber)),
      zip_ext(FieldOfKind(layout.rw, "zip_ext", FieldKind::kNumber)),
      box1(FieldOfKind(layout.rw, "box1", FieldKind::kMoney)),
      box2(FieldOfKind(layout.rw, "box2", FieldKind::kMoney)),
      box3(FieldOfKind(layout.rw, "box3", FieldKind::kMoney)),
      box4(FieldOfKind(layout.rw, "box4", FieldKind::kMoney)),
      box5(FieldOfKind(layout.rw, "box5", FieldKind::kMoney)),
      box6(FieldOfKind(layout.rw, "box6", FieldKind::kMoney)),
      box7(FieldOfKind(layout.rw, "box7", FieldKind::kMoney)),
      box10(FieldOfKind(layout.rw, "box10", FieldKind::kMoney)),
      box11(FieldOfKind(layout.rw, profile.employer.nonqualified457 ? "nonqual_457" : "nonqual_not_457",
                    FieldKind::kMoney)),
      code_d(FieldOfKind(layout.rw, "code_d", FieldKind::kMoney)),
      code_c(FieldOfKind(layout.rw, "code_c", FieldKind::kMoney)),
      statutory_employee(FieldOfKind(layout.rw, "statutory_employee", FieldKind::kNumber)),
      retirement_plan(FieldOfKind(layout.rw, "retirement_plan", FieldKind::kNumber)),
      third_party_sick_pay(FieldOfKind(layout.rw, "third_party_sick_pay", FieldKind::kNumber)),
      allocated_tips(FieldOfKind(layout.ro, "allocated_tips", FieldKind::kMoney)) {}

void BuildRw(RecordBuilder& rw, const EmployeeFields& f, const filing::W2Boxes& w2) {
  rw.Number(f.ssn, w2.Ssn());
  rw.Text(f.first_name, w2.firstName);
  rw.Text(f.middle_name, w2.middleInitial);
  rw.Text(f.last_name, w2.lastName);
  rw.Text(f.delivery_address, w2.street);
  rw.Text(f.city, w2.city);
  rw.Text(f.state, w2.state);
  rw.Number(f.zip, w2.zip);
  rw.Number(f.zip_ext, w2.zipExt);
  rw.Money(f.box1, w2.box1Wages);
  rw.Money(f.box2, w2.box2FederalIncomeTax);
  rw.Money(f.box3, w2.box3SocialSecurityWages);
  rw.Money(f.box4, w2.box4SocialSecurityTax);
  rw.Money(f.box5, w2.box5MedicareWages);
  rw.Money(f.box6, w2.box6MedicareTax);
  rw.Money(f.box7, w2.box7SocialSecurityTips);
  rw.Money(f.box10, w2.box10DependentCare);
  rw.Money(f.box11, w2.box11NonqualifiedPlans);
  rw.Money(f.code_d, w2.box12D);
  rw.Money(f.code_c, w2.box12C);
  rw.Flag(f.statutory_employee, w2.box13StatutoryEmployee);
  rw.Flag(f.retirement_plan, w2.box13RetirementPlan);
  rw.Flag(f.third_party_sick_pay, w2.box13ThirdPartySickPay);
}

bool NeedsRo(const filing::W2Boxes& w2) { return w2.box8AllocatedTips != 0; }

void BuildRo(RecordBuilder& ro, const EmployeeFields& f, const filing::W2Boxes& w2) {
  ro.Money(f.allocated_tips, w2.box8AllocatedTips);
}

}  // namespace efile
