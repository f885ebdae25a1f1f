#include "filing/forms_1099.h"

#include "filing/person_name.h"
#include "filing/record_text.h"

namespace filing {

namespace {

void MapRecipientInto(Recipient1099& recipient, const data::ContractorRecord& c) {
  AssignRecordText(recipient.tin, c.ContractorId);
  recipient.tinKind = ClassifyContractorId(recipient.tin);
  recipient.individual = recipient.tinKind == TinKind::Ssn;
  AssignRecordText(recipient.name, c.ContractorName);
  recipient.firstName.clear();
  recipient.lastName.clear();
  recipient.suffix.clear();
  if (recipient.individual) {
    PersonName parts = SplitPersonName(recipient.name);
    recipient.firstName = std::move(parts.first);
    recipient.lastName = std::move(parts.last);
    recipient.suffix = std::move(parts.suffix);
  }
  AssignRecordText(recipient.street, c.ContractorStreet);
  AssignRecordText(recipient.city, c.ContractorCity);
  AssignRecordText(recipient.state, c.ContractorState);
  AssignRecordText(recipient.zip, c.ContractorZip);
}

Form1099Misc MiscPayments(const data::ContractorRecord& c) {
  Form1099Misc misc;
  misc.box1Rents = ToCents(c.Rents);
  misc.box2Royalties = ToCents(c.Royalties);
  misc.box3OtherIncome = ToCents(c.PrizesAwards);
  misc.box5FishingBoatProceeds = ToCents(c.FishingBoatProceeds);
  misc.box6MedicalHealthPayments = ToCents(c.MedicalHealthPayments);
  misc.box8SubstitutePayments = ToCents(c.SubstitutePayments);
  misc.box9CropInsurance = ToCents(c.CropInsuranceProceeds);
  return misc;
}

bool HasMiscPayment(const Form1099Misc& m) {
  return m.box1Rents != 0 || m.box2Royalties != 0 || m.box3OtherIncome != 0 || m.box5FishingBoatProceeds != 0 ||
         m.box6MedicalHealthPayments != 0 || m.box8SubstitutePayments != 0 || m.box9CropInsurance != 0;
}

// A MISC for any payment it holds or, without a NEC, for federal tax
// withheld or the direct sales mark alone.
bool GetsMisc(const Form1099Misc& payments, bool withNec, Cents federalTax, bool directSales) {
  return HasMiscPayment(payments) || (!withNec && (federalTax != 0 || directSales));
}

}  // namespace

bool Gets1099(const data::ContractorRecord& c) {
  bool nec = ToCents(c.NonemployeeCompensation) != 0;
  return nec || GetsMisc(MiscPayments(c), nec, ToCents(c.FederalIncomeTaxWithheld), data::IsSet(c.DirectSales));
}

Contractor1099s MapContractor(const data::ContractorRecord& c, const data::EmployerRecord& employer) {
  Contractor1099s forms;
  MapContractorInto(forms, c, employer);
  return forms;
}

void MapContractorInto(Contractor1099s& forms, const data::ContractorRecord& c, const data::EmployerRecord& employer) {
  MapRecipientInto(forms.recipient, c);
  forms.nec.reset();
  forms.misc.reset();
  Cents nonemployee = ToCents(c.NonemployeeCompensation);
  Cents federalTax = ToCents(c.FederalIncomeTaxWithheld);
  Cents stateTax = ToCents(c.StateIncomeTaxWithheld);
  bool directSales = data::IsSet(c.DirectSales);
  std::string state = stateTax != 0 ? RecordText(employer.EmployerState) : std::string();
  std::string stateNumber = stateTax != 0 ? RecordText(employer.EmployerStateId) : std::string();

  if (nonemployee != 0) {
    Form1099Nec nec;
    nec.box1NonemployeeCompensation = nonemployee;
    nec.box2DirectSales = directSales;
    nec.box4FederalIncomeTax = federalTax;
    nec.box5StateTax = stateTax;
    nec.box6State = state;
    nec.box6PayerStateNumber = stateNumber;
    forms.nec = nec;
  }
  Form1099Misc misc = MiscPayments(c);
  bool withoutNec = !forms.nec;
  if (GetsMisc(misc, !withoutNec, federalTax, directSales)) {
    misc.box7DirectSales = withoutNec && directSales;
    if (withoutNec) {
      misc.box4FederalIncomeTax = federalTax;
      misc.box16StateTax = stateTax;
      misc.box17State = state;
      misc.box17PayerStateNumber = stateNumber;
    }
    forms.misc = misc;
  }
}

}  // namespace filing
