#include "efile/efw2_records.h"

#include "filing/record_text.h"
#include "filing/tin.h"

namespace efile {

namespace {

using filing::RecordText;

struct Address {
  std::string location, delivery, city, state, zip, zipExt;
};

// EmployerAddress1 is the delivery address (street or PO box),
// EmployerAddress2 the location address (suite, attention).
Address EmployerAddress(const data::EmployerRecord& employer) {
  return {RecordText(employer.EmployerAddress2), RecordText(employer.EmployerAddress1),
          RecordText(employer.EmployerCity),     RecordText(employer.EmployerState),
          RecordText(employer.EmployerZip),      RecordText(employer.EmployerZipExt)};
}

std::string EmployerEin(const data::EmployerRecord& employer) {
  std::string stored = RecordText(employer.EmployerFederalId);
  std::string digits = filing::EinDigits(stored);
  return digits.empty() ? stored : digits;
}

void PutAddress(RecordBuilder& record, std::string_view prefix, const Address& address) {
  auto key = [&](std::string_view name) { return std::string(prefix) + std::string(name); };
  record.Text(key("location"), address.location);
  record.Text(key("delivery"), address.delivery);
  record.Text(key("city"), address.city);
  record.Text(key("state"), address.state);
  record.Number(key("zip"), address.zip);
  record.Number(key("zip_ext"), address.zipExt);
}

}  // namespace

RecordBuilder BuildRa(const Efw2Layout& layout, const data::EmployerRecord& employer,
                      const filing::Profile& profile) {
  RecordBuilder ra(layout.ra);
  std::string name = RecordText(employer.EmployerName);
  Address address = EmployerAddress(employer);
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
  return ra;
}

RecordBuilder BuildRe(const Efw2Layout& layout, const data::EmployerRecord& employer,
                      const filing::Profile& profile) {
  RecordBuilder re(layout.re);
  const filing::Profile::Employer& p = profile.employer;
  Address address = EmployerAddress(employer);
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
  if (layout.re.Find("signature_pin") != nullptr) re.Text("signature_pin", p.signaturePin);
  return re;
}

RecordBuilder BuildRw(const Efw2Layout& layout, const filing::W2Boxes& w2,
                      const filing::Profile& profile) {
  RecordBuilder rw(layout.rw);
  rw.Number("ssn", w2.Ssn());
  rw.Text("first_name", w2.firstName);
  rw.Text("middle_name", w2.middleInitial);
  rw.Text("last_name", w2.lastName);
  rw.Text("delivery_address", w2.street);
  rw.Text("city", w2.city);
  rw.Text("state", w2.state);
  rw.Number("zip", w2.zip);
  rw.Number("zip_ext", w2.zipExt);
  rw.Money("box1", w2.box1Wages);
  rw.Money("box2", w2.box2FederalIncomeTax);
  rw.Money("box3", w2.box3SocialSecurityWages);
  rw.Money("box4", w2.box4SocialSecurityTax);
  rw.Money("box5", w2.box5MedicareWages);
  rw.Money("box6", w2.box6MedicareTax);
  rw.Money("box7", w2.box7SocialSecurityTips);
  rw.Money("box10", w2.box10DependentCare);
  rw.Money(profile.employer.nonqualified457 ? "nonqual_457" : "nonqual_not_457",
           w2.box11NonqualifiedPlans);
  rw.Money("code_d", w2.box12D);
  rw.Money("code_c", w2.box12C);
  rw.Flag("statutory_employee", w2.box13StatutoryEmployee);
  rw.Flag("retirement_plan", w2.box13RetirementPlan);
  rw.Flag("third_party_sick_pay", w2.box13ThirdPartySickPay);
  return rw;
}

bool NeedsRo(const filing::W2Boxes& w2) { return w2.box8AllocatedTips != 0; }

RecordBuilder BuildRo(const Efw2Layout& layout, const filing::W2Boxes& w2) {
  RecordBuilder ro(layout.ro);
  ro.Money("allocated_tips", w2.box8AllocatedTips);
  return ro;
}

}  // namespace efile
