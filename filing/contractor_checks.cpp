#include "filing/address_rules.h"
#include "filing/checks.h"
#include "filing/forms_1099.h"
#include "filing/plain_letters.h"
#include "filing/record_text.h"
#include "filing/tin.h"

namespace filing {

namespace {

// The nine digits of an SSN or EIN of the right shape, without its hyphens.
class Digits {
 public:
  explicit Digits(std::string_view tin) {
    for (char c : tin) {
      if (c >= '0' && c <= '9' && length_ < sizeof digits_) digits_[length_++] = c;
    }
  }
  operator std::string_view() const { return {digits_, length_}; }

 private:
  char digits_[9];
  std::size_t length_ = 0;
};

void CheckTin(RecordFindings& findings, const Recipient1099& recipient) {
  auto shown = [&recipient] { return "recipient's TIN \"" + recipient.tin + "\""; };
  switch (recipient.tinKind) {
    case TinKind::Invalid:
      findings.Error("", shown() + " is neither an SSN nor an EIN", "NNN-NN-NNNN or NN-NNNNNNN");
      break;
    case TinKind::Undetermined:
      findings.Warning("", shown() + " has no hyphens: SSN or EIN undetermined", "NNN-NN-NNNN or NN-NNNNNNN");
      break;
    case TinKind::Ssn:
      if (std::string problem = SsnProblem(Digits(recipient.tin)); !problem.empty()) {
        findings.Error("", shown() + " " + problem);
      }
      break;
    case TinKind::Ein:
      if (std::string problem = EinProblem(Digits(recipient.tin)); !problem.empty()) {
        findings.Error("", shown() + " " + problem);
      }
      break;
  }
}

void CheckRecipientName(RecordFindings& findings, const Recipient1099& recipient) {
  if (recipient.name.empty()) {
    findings.Error("", "recipient's name missing");
    return;
  }
  if (!recipient.individual) {
    CheckPlainLetters(findings, "", "name", recipient.name, "IRIS");
    return;
  }
  if (recipient.firstName.empty()) {
    bool blank = recipient.name.find(' ') != std::string::npos;
    findings.EFileWarning("", "individual's name \"" + recipient.name + "\" has " +
                             (blank ? "no first name before its suffix" : "no blank") + ": filed as a last name alone",
                     "first and last name");
  }
  // The names as filed are copied only when their letters are folded.
  bool plainFirst = IsPlainAscii(recipient.firstName), plainLast = IsPlainAscii(recipient.lastName);
  std::string first = plainFirst ? std::string() : CheckPlainLetters(findings, "", "first name", recipient.firstName, "IRIS");
  std::string last = plainLast ? std::string() : CheckPlainLetters(findings, "", "last name", recipient.lastName, "IRIS");
  CheckFieldLength(findings, "", "first name", plainFirst ? recipient.firstName : first, kIrisPersonalNameLength, "IRIS");
  CheckFieldLength(findings, "", "last name", plainLast ? recipient.lastName : last, kIrisPersonalNameLength, "IRIS");
}

void CheckAmounts(RecordFindings& findings, const data::ContractorRecord& c, bool hasNec) {
  const struct {
    const char* box;
    const char* what;
    const data::Real6& amount;
  } kAmounts[] = {
      {"NEC 1", "nonemployee compensation", c.NonemployeeCompensation},
      {"MISC 1", "rents", c.Rents},
      {"MISC 2", "royalties", c.Royalties},
      {"MISC 3", "other income", c.PrizesAwards},
      {hasNec ? "NEC 4" : "MISC 4", "federal income tax", c.FederalIncomeTaxWithheld},
      {"MISC 5", "fishing boat proceeds", c.FishingBoatProceeds},
      {"MISC 6", "medical and health care payments", c.MedicalHealthPayments},
      {"MISC 8", "substitute payments", c.SubstitutePayments},
      {"MISC 9", "crop insurance proceeds", c.CropInsuranceProceeds},
      {hasNec ? "NEC 5" : "MISC 16", "state income tax", c.StateIncomeTaxWithheld},
  };
  bool allZero = true;
  for (const auto& a : kAmounts) {
    Cents cents = ToCents(a.amount);
    allZero = allZero && cents == 0;
    if (cents < 0 || cents > kLargestAmount) CheckAmountRange(findings, a.box, a.what, cents);
  }
  if (allZero) findings.Warning("", "every amount is zero");
}

// Federal tax withheld and the direct sales mark must be reported whatever
// the amounts, so a form carrying either is never below the threshold.
bool NecBelowThreshold(const Form1099Nec& nec, const TaxYear& year) {
  return nec.box1NonemployeeCompensation < year.threshold1099 && nec.box4FederalIncomeTax == 0 && !nec.box2DirectSales;
}

bool MiscBelowThreshold(const Form1099Misc& m, const TaxYear& year) {
  Cents threshold = year.threshold1099;
  return m.box1Rents < threshold && m.box3OtherIncome < threshold && m.box6MedicalHealthPayments < threshold &&
         m.box9CropInsurance < threshold && m.box2Royalties < year.royaltiesThreshold &&
         m.box8SubstitutePayments < year.substitutePaymentsThreshold && m.box5FishingBoatProceeds == 0 &&
         m.box4FederalIncomeTax == 0 && !m.box7DirectSales;
}

void CheckThresholds(RecordFindings& findings, const Contractor1099s& forms, const TaxYear& year) {
  if (forms.nec && NecBelowThreshold(*forms.nec, year)) {
    findings.Warning("NEC 1", "1099-NEC below the " + std::to_string(year.year) + " threshold: nonemployee compensation " +
                                  CentsText(forms.nec->box1NonemployeeCompensation),
                     CentsText(year.threshold1099) + " or more");
  }
  if (forms.misc && MiscBelowThreshold(*forms.misc, year)) {
    findings.Warning("", "1099-MISC below the " + std::to_string(year.year) + " threshold: no box reaches its own",
                     CentsText(year.threshold1099) + " or more; royalties, substitute payments " +
                         CentsText(year.royaltiesThreshold) + "; fishing boat proceeds any amount");
  }
}

}  // namespace

std::vector<Finding> CheckContractor(const data::ContractorRecord& contractor, int record,
                                     const std::string& fileName, const TaxYear& taxYear) {
  std::vector<Finding> out;
  Contractor1099s forms = MapContractor(contractor, data::EmployerRecord{});
  RecordFindings findings(out, fileName, record, forms.recipient.name);
  CheckContractorForms(findings, contractor, forms, taxYear);
  return out;
}

void CheckContractorForms(RecordFindings& findings, const data::ContractorRecord& contractor,
                          const Contractor1099s& forms, const TaxYear& taxYear) {
  CheckTin(findings, forms.recipient);
  CheckRecipientName(findings, forms.recipient);
  const Recipient1099& r = forms.recipient;
  CheckStateAndZip(findings, "", r.state, r.zip, "");
  CheckPlainLetters(findings, "", "street", r.street, "IRIS");
  CheckPlainLetters(findings, "", "city", r.city, "IRIS");
  CheckAmounts(findings, contractor, forms.nec.has_value());
  CheckThresholds(findings, forms, taxYear);
  Cents stateTax = ToCents(contractor.StateIncomeTaxWithheld);
  if (stateTax != 0 && !forms.nec && !forms.misc) {
    findings.Warning("", "state income tax " + CentsText(stateTax) + " withheld, but no payment to put on a 1099");
  }
}

}  // namespace filing
