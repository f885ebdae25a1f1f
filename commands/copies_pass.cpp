#include "commands/copies_pass.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "commands/check_first.h"
#include "commands/command_inputs.h"
#include "filing/checks.h"
#include "filing/record_text.h"

namespace commands {

namespace {

using filing::Finding;

// A copy goes only to a contractor who gets a 1099; the others have no
// copy, and their findings are the check's to give.
class ContractorsWithCopies : public filing::RecordChoice {
 public:
  bool Contractor(const data::ContractorRecord& contractor) const override { return filing::Gets1099(contractor); }
};

// Each copy delivered electronically opens with a password made of the
// recipient's SSN or TIN and ZIP code: a recipient without them is an
// error.
class PasswordParts : public filing::RecordRules {
 public:
  void Employee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                std::vector<Finding>& out) const override {
    std::string ssn = filing::RecordText(employee.SsnArea) + filing::RecordText(employee.SsnGroup) +
                      filing::RecordText(employee.SsnSerial);
    std::string zip = filing::RecordText(employee.Zip);
    if (!CopyPassword(ssn, zip).empty()) return;
    filing::RecordFindings findings(out, fileName, record, filing::EmployeeDisplayName(employee));
    Refuse(findings, "f", zip);
  }
  void Contractor(const data::ContractorRecord& contractor, int record, const std::string& fileName,
                  std::vector<Finding>& out) const override {
    std::string zip = filing::RecordText(contractor.ContractorZip);
    if (!CopyPassword(filing::RecordText(contractor.ContractorId), zip).empty()) return;
    filing::RecordFindings findings(out, fileName, record, filing::RecordText(contractor.ContractorName));
    Refuse(findings, "", zip);
  }

 private:
  static void Refuse(filing::RecordFindings& findings, const char* box, const std::string& zip) {
    findings.Error(box, "ZIP code \"" + zip + "\" is not five digits: the copy's password is made of them",
                   "the last four digits of the SSN or TIN and the five digits of the ZIP code");
  }
};

FiledRecords FiledOf(const CopySelection& selection) {
  if (selection.employees && selection.contractors) return FiledRecords::kBoth;
  return selection.employees ? FiledRecords::kEmployees : FiledRecords::kContractors;
}

}  // namespace

std::string CopyPassword(const std::string& tin, const std::string& zip) {
  std::string digits;
  for (char c : tin) {
    if (c >= '0' && c <= '9') digits += c;
  }
  bool zipWhole = zip.size() == 5 && std::all_of(zip.begin(), zip.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits.size() < 4 || !zipWhole) return {};
  return digits.substr(digits.size() - 4) + zip;
}

CopiesPassResult RunCopiesPass(const CopiesPassInputs& inputs, std::ostream& messages,
                               CopiesDestination* destination) {
  RequireFileSetHere(inputs.fileSetName);
  ContractorsWithCopies withCopies;
  PasswordParts passwordParts;
  PassScope scope(FiledOf(inputs.selection));
  scope.unreadable = Unreadable::kEndsRun;
  scope.paper = true;
  scope.choice = &withCopies;
  if (inputs.needsPassword) scope.more_rules = &passwordParts;
  CheckPass pass(inputs.fileSetName, *inputs.taxYear, inputs.profile, scope, messages);
  pass.Begin();
  CopiesPassResult result;
  pdf::CopyOptions options = inputs.options;
  // Drawn while no record has an error, and only with the employer's
  // record, which every copy names.
  auto drawing = [&] { return destination != nullptr && pass.Sound() && pass.Employer(); };
  while (pass.NextEmployee() != nullptr) {
    ++result.w2Pages;
    if (!drawing()) continue;
    destination->Employee(pass.Record(), pass.Boxes(), pdf::W2Values(pass.Boxes(), *pass.Employer(), options));
  }
  bool phoneAsked = false;
  while (pass.NextContractor() != nullptr) {
    const filing::Contractor1099s& forms = pass.Forms();
    if (!phoneAsked && pass.Employer()) {
      phoneAsked = true;
      if (inputs.payerPhone) options.payer_phone = inputs.payerPhone();
    }
    result.necPages += forms.nec ? 1 : 0;
    result.miscPages += forms.misc ? 1 : 0;
    if (!drawing()) continue;
    pdf::FormValues nec, misc;
    if (forms.nec) nec = pdf::NecValues(forms, *pass.Employer(), options);
    if (forms.misc) misc = pdf::MiscValues(forms, *pass.Employer(), options);
    destination->Contractor(pass.Record(), forms, forms.nec ? &nec : nullptr, forms.misc ? &misc : nullptr);
  }
  pass.Finish();
  result.errors = pass.ErrorPlaces();
  return result;
}

}  // namespace commands
