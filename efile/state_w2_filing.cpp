#include "efile/state_w2_filing.h"

#include <algorithm>
#include <optional>

#include "filing/checks.h"
#include "filing/record_stream.h"
#include "filing/record_text.h"
#include "filing/w2_boxes.h"

namespace efile {

namespace {

using filing::Finding;
using filing::RecordText;
using filing::Severity;

bool HasError(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Error; });
}

void Append(std::vector<Finding>& out, std::vector<Finding>&& found) {
  for (Finding& finding : found) out.push_back(std::move(finding));
}

void AddDamage(std::vector<Finding>& out, const std::vector<filing::FileDamage>& damage, bool records_optional) {
  for (const filing::FileDamage& each : damage) {
    if (std::optional<Finding> finding = filing::DamageFinding(each, records_optional)) out.push_back(*finding);
  }
}

// The employer file's first record; its damage (no record among it) as
// findings.
std::optional<data::EmployerRecord> ReadEmployer(const std::string& file_name, std::vector<Finding>& findings) {
  filing::RecordStream<data::EmployerRecord> stream(file_name);
  std::optional<data::EmployerRecord> employer;
  if (const data::EmployerRecord* first = stream.Next()) employer = *first;
  while (stream.Next() != nullptr) {
  }
  std::vector<filing::FileDamage> damage = stream.Damage();
  bool opened = std::none_of(damage.begin(), damage.end(), [](const filing::FileDamage& d) {
    return d.kind == filing::FileDamage::Kind::Missing || d.kind == filing::FileDamage::Kind::Unreadable;
  });
  if (!employer && opened) {
    filing::FileDamage none;
    none.kind = filing::FileDamage::Kind::NoRecord;
    none.fileName = file_name;
    damage.push_back(none);
  }
  AddDamage(findings, damage, false);
  return employer;
}

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

bool StateW2Filing::Written() const { return !HasError(findings) && errors.empty(); }

bool OfState(const data::EmployeeRecord& employee, const StateW2& state) {
  return filing::UpperAscii(Trimmed(employee.StateName.View())) == state.postal;
}

void CheckStateEmployer(filing::RecordFindings& findings, const StateW2& state, const data::EmployerRecord& employer) {
  std::string stored = RecordText(employer.EmployerStateId);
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

StateW2Filing FileStateW2(const StateW2& state, const std::string& set_name, const filing::TaxYear& tax_year,
                          const filing::Profile& profile, files::ByteSink& sink) {
  StateW2Filing filing;
  const std::string employer_file = set_name + ".MPR";
  const std::string employee_file = set_name + ".MPE";
  std::optional<data::EmployerRecord> employer = ReadEmployer(employer_file, filing.findings);
  const Efw2Layout* layout = Efw2LayoutFor(profile.taxYear);
  KeptReport report;
  std::optional<StateW2Writer> writer;
  if (employer && layout != nullptr) {
    std::vector<Finding> found = filing::CheckEmployer(*employer, employer_file);
    filing::RecordFindings findings(found, employer_file, 1, RecordText(employer->EmployerName));
    CheckStateEmployer(findings, state, *employer);
    Append(filing.findings, std::move(found));
    std::string account = AccountInStateForm(state.account, RecordText(employer->EmployerStateId)).value_or("");
    writer.emplace(state, *layout, *employer, account, profile, employer_file, sink, report);
    if (HasError(filing.findings)) writer->Stop();
  }
  if (layout == nullptr) {
    Finding unsupported;
    unsupported.problem = "no EFW2 layout for tax year " + std::to_string(profile.taxYear);
    filing.findings.push_back(std::move(unsupported));
  }
  filing::RecordStream<data::EmployeeRecord> employees(employee_file);
  int of_state = 0;
  while (const data::EmployeeRecord* employee = employees.Next()) {
    if (!OfState(*employee, state)) {
      ++filing.left_out;
      continue;
    }
    ++of_state;
    int number = employees.Number();
    std::vector<Finding> found = filing::CheckEmployee(*employee, number, employee_file, tax_year);
    filing::RecordFindings findings(found, employee_file, number, filing::EmployeeDisplayName(*employee));
    CheckStateEmployee(findings, *employee);
    bool sound = !HasError(found);
    Append(filing.findings, std::move(found));
    if (!writer) continue;
    if (!sound) writer->Stop();
    writer->AddEmployee(*employee, RecordPlace{employee_file, number, employee});
  }
  AddDamage(filing.findings, employees.Damage(), true);
  if (of_state == 0) {
    Finding none;
    none.fileName = employee_file;
    none.problem = "no employee's StateName is " + std::string(state.postal) + ": no " + std::string(state.name) +
                   " W-2 to file";
    filing.findings.push_back(std::move(none));
  }
  if (!writer) return filing;
  if (HasError(filing.findings)) writer->Stop();
  writer->Finish();
  filing.notes = std::move(report.notes);
  filing.errors = std::move(report.errors);
  filing.counts = writer->Counts();
  return filing;
}

}  // namespace efile
