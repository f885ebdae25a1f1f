#include "filing/tin.h"
#include "pdf/copy_values.h"
#include "pdf/employer_lines.h"
#include "pdf/value_entries.h"

namespace pdf {

namespace {

// The left half both forms share: payer, TINs, recipient.
FormValues RecipientHalf(const filing::Recipient1099& recipient, const data::EmployerRecord& employer,
                         const CopyOptions& options) {
  FormValues values;
  std::string payer = EmployerAddressLines(employer);
  if (!options.payer_phone.empty()) payer += "\n" + options.payer_phone;
  AddText(values, "payer", payer);
  AddText(values, "payer_tin", EmployerEin(employer));
  AddText(values, "recipient_tin",
          options.full_tin ? recipient.tin : filing::TruncatedTin(recipient.tin, recipient.tinKind));
  AddText(values, "recipient_name", recipient.name);
  AddText(values, "recipient_street", recipient.street);
  AddText(values, "recipient_city", CityLine(recipient.city, recipient.state, recipient.zip, ""));
  return values;
}

std::string StateAndNumber(const std::string& state, const std::string& number) {
  if (state.empty() || number.empty()) return state + number;
  return state + " " + number;
}

}  // namespace

FormValues NecValues(const filing::Contractor1099s& forms, const data::EmployerRecord& employer,
                     const CopyOptions& options) {
  FormValues values = RecipientHalf(forms.recipient, employer, options);
  const filing::Form1099Nec& nec = *forms.nec;
  AddAmount(values, "1", nec.box1NonemployeeCompensation);
  AddMark(values, "2", nec.box2DirectSales);
  AddAmount(values, "4", nec.box4FederalIncomeTax);
  AddAmount(values, "5", nec.box5StateTax);
  AddText(values, "6", StateAndNumber(nec.box6State, nec.box6PayerStateNumber));
  return values;
}

FormValues MiscValues(const filing::Contractor1099s& forms, const data::EmployerRecord& employer,
                      const CopyOptions& options) {
  FormValues values = RecipientHalf(forms.recipient, employer, options);
  const filing::Form1099Misc& misc = *forms.misc;
  AddAmount(values, "1", misc.box1Rents);
  AddAmount(values, "2", misc.box2Royalties);
  AddAmount(values, "3", misc.box3OtherIncome);
  AddAmount(values, "4", misc.box4FederalIncomeTax);
  AddAmount(values, "5", misc.box5FishingBoatProceeds);
  AddAmount(values, "6", misc.box6MedicalHealthPayments);
  AddMark(values, "7", misc.box7DirectSales);
  AddAmount(values, "8", misc.box8SubstitutePayments);
  AddAmount(values, "9", misc.box9CropInsurance);
  AddAmount(values, "16", misc.box16StateTax);
  AddText(values, "17", StateAndNumber(misc.box17State, misc.box17PayerStateNumber));
  return values;
}

}  // namespace pdf
