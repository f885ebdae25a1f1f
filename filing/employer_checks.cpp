#include "filing/address_rules.h"
#include "filing/checks.h"
#include "filing/record_text.h"
#include "filing/tin.h"

namespace filing {

std::vector<Finding> CheckEmployer(const data::EmployerRecord& employer, const std::string& fileName) {
  std::vector<Finding> out;
  std::string name = RecordText(employer.EmployerName);
  RecordFindings findings(out, fileName, 1, name);

  std::string ein = RecordText(employer.EmployerFederalId);
  std::string digits = EinDigits(ein);
  std::string einProblem = digits.empty() ? "is not nine digits" : EinProblem(digits);
  if (!einProblem.empty()) {
    findings.Error("b", "employer identification number \"" + ein + "\" " + einProblem, "NN-NNNNNNN");
  }

  std::string address1 = RecordText(employer.EmployerAddress1);
  std::string address2 = RecordText(employer.EmployerAddress2);
  std::string city = RecordText(employer.EmployerCity);
  std::string state = RecordText(employer.EmployerState);
  std::string zip = RecordText(employer.EmployerZip);
  if (name.empty()) findings.Error("c", "employer name missing");
  if (address1.empty() && address2.empty()) findings.Error("c", "employer address missing");
  if (city.empty()) findings.Error("c", "employer city missing");
  if (state.empty()) findings.Error("c", "employer state missing");
  if (zip.empty()) findings.Error("c", "employer ZIP code missing");
  CheckStateAndZip(findings, "c", state, zip, RecordText(employer.EmployerZipExt));
  const char* filings = "EFW2 or IRIS";
  CheckPlainLetters(findings, "c", "employer name", name, filings);
  std::string filed1 = CheckPlainLetters(findings, "c", "address line 1", address1, filings);
  std::string filed2 = CheckPlainLetters(findings, "c", "address line 2", address2, filings);
  CheckPlainLetters(findings, "c", "city", city, filings);
  CheckFieldLength(findings, "c", "address line 1", filed1, kEfw2AddressLength, "EFW2");
  CheckFieldLength(findings, "c", "address line 2", filed2, kEfw2AddressLength, "EFW2");
  return out;
}

void CheckAmountRange(RecordFindings& findings, std::string_view box, std::string_view what, Cents amount) {
  if (amount < 0) {
    findings.Error(std::string(box), std::string(what) + " " + CentsText(amount) + " is negative", "0.00 or more");
  } else if (amount > kLargestAmount) {
    findings.Error(std::string(box), std::string(what) + " " + CentsText(amount) + " does not fit an EFW2 amount",
                   "at most " + CentsText(kLargestAmount));
  }
}

}  // namespace filing
