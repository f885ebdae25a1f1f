#include "verify/ssnvs_request.h"

#include <algorithm>

#include "filing/record_text.h"
#include "filing/w2_boxes.h"
#include "verify/service_names.h"
#include "verify/ssnvs_layout.h"
#include "verify/uncertain_values.h"

namespace verify {

namespace {

bool NineDigits(const std::string& text) {
  return text.size() == 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The letters of a name, and a warning when they do not fit their field.
std::string FittedName(filing::RecordFindings& findings, const char* what, const std::string& letters,
                       const FixedField& field) {
  if (letters.size() <= field.length) return letters;
  std::string cut = letters.substr(0, field.length);
  findings.Warning("e", std::string(what) + " \"" + letters + "\" is cut to its " + std::to_string(field.length) +
                            " letters for SSNVS", cut);
  return cut;
}

struct Names {
  std::string last, first, middle;
};

Names LettersOf(const data::EmployeeRecord& employee) {
  return {SsnvsLastName(filing::RecordText(employee.LastName)), SsnvsLetters(filing::RecordText(employee.FirstName)),
          SsnvsLetters(filing::RecordText(employee.MiddleInitial))};
}

std::string SsnOf(const data::EmployeeRecord& employee) {
  return filing::RecordText(employee.SsnArea) + filing::RecordText(employee.SsnGroup) +
         filing::RecordText(employee.SsnSerial);
}

}  // namespace

SsnvsAsked SsnvsAskedOf(const data::EmployeeRecord& employee) {
  Names names = LettersOf(employee);
  return {SsnOf(employee), names.last.substr(0, ssnvs::kLastName.length),
          names.first.substr(0, ssnvs::kFirstName.length), names.middle.substr(0, ssnvs::kMiddleName.length)};
}

std::string SsnvsAskedText(const SsnvsAsked& asked) {
  return asked.ssn + ";" + asked.last + ";" + asked.first + ";" + asked.middle;
}

RequestLine SsnvsRequestLine(const data::EmployeeRecord& employee, int record, const std::string& fileName) {
  RequestLine request;
  filing::RecordFindings findings(request.findings, fileName, record, filing::EmployeeDisplayName(employee));
  std::string ssn = SsnOf(employee);
  Names names = LettersOf(employee);
  bool askable = true;
  if (!NineDigits(ssn)) {
    findings.Error("a", "social security number \"" + ssn + "\" is not nine digits: SSNVS cannot be asked about it");
    askable = false;
  }
  if (names.last.empty()) findings.Error("e", "last name has no letter: SSNVS takes letters only");
  if (names.first.empty()) findings.Error("e", "first name has no letter: SSNVS takes letters only");
  askable = askable && !names.last.empty() && !names.first.empty();
  std::string last = FittedName(findings, "last name", names.last, ssnvs::kLastName);
  std::string first = FittedName(findings, "first name", names.first, ssnvs::kFirstName);
  std::string middle = FittedName(findings, "middle name", names.middle, ssnvs::kMiddleName);
  if (!askable) return request;

  std::string line(ssnvs::kRequestLength, ' ');
  PlaceText(line, ssnvs::kSsn, ssn);
  PlaceText(line, ssnvs::kEntryCode, ssnvs::kEntryCodeValue);
  PlaceText(line, ssnvs::kProcessingCode, ssnvs::kProcessingCodeValue);
  PlaceText(line, ssnvs::kLastName, last);
  PlaceText(line, ssnvs::kFirstName, first);
  PlaceText(line, ssnvs::kMiddleName, middle);
  PlaceText(line, ssnvs::kUserControlData, std::to_string(record));
  PlaceText(line, ssnvs::kRequesterId, kUncertainValues.ssnvsRequesterId);
  PlaceText(line, ssnvs::kMultipleRequest, kUncertainValues.ssnvsMultipleRequestIndicator);
  request.line = line + std::string(kUncertainValues.requestLineEnd);
  return request;
}

}  // namespace verify
