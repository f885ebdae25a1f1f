#include "efile/state_w2_filing.h"

#include "filing/money.h"
#include "filing/record_text.h"
#include "filing/w2_boxes.h"

namespace efile {

namespace {

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

bool OfState(const data::EmployeeRecord& employee, const StateW2& state) {
  return filing::UpperAscii(Trimmed(employee.StateName.View())) == state.postal;
}

void CheckStateEmployer(filing::RecordFindings& findings, const StateW2& state, const data::EmployerRecord& employer) {
  std::string stored = filing::RecordText(employer.EmployerStateId);
  std::string name(state.name);
  if (stored.empty()) {
    findings.Error("15", "employer's state ID number missing: " + name + "'s file needs the employer's account number (" +
                             std::string(state.account.text) + ")");
    return;
  }
  if (!AccountInStateForm(state.account, stored)) {
    std::string problem = "employer's state ID number \"" + stored + "\" is not in " + name + "'s form (" +
                          std::string(state.account.text) + ")";
    findings.Error("15", problem, state.account.example.empty() ? "" : "e.g. " + std::string(state.account.example));
  }
}

void CheckStateEmployee(filing::RecordFindings& findings, const data::EmployeeRecord& employee) {
  filing::Cents wages = filing::ToCents(employee.StateWages);
  filing::Cents tax = filing::ToCents(employee.StateIncomeTax);
  if (tax != 0 && wages == 0) {
    findings.Error("17", "state income tax " + filing::CentsText(tax) + " without state wages (box 16)");
  }
}

void StateW2Rules::Employer(const data::EmployerRecord& employer, const std::string& fileName,
                            std::vector<filing::Finding>& out) const {
  filing::RecordFindings findings(out, fileName, 1, filing::RecordText(employer.EmployerName));
  CheckStateEmployer(findings, state_, employer);
}

void StateW2Rules::Employee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                            std::vector<filing::Finding>& out) const {
  filing::RecordFindings findings(out, fileName, record, [&employee] { return filing::EmployeeDisplayName(employee); });
  CheckStateEmployee(findings, employee);
}

}  // namespace efile
