#include "commands/copies_pass.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "commands/command_inputs.h"
#include "commands/command_line.h"
#include "filing/address_rules.h"
#include "filing/checks.h"
#include "filing/file_set.h"
#include "filing/money.h"
#include "filing/record_stream.h"
#include "filing/record_text.h"

namespace commands {

namespace {

using filing::FileDamage;
using filing::Finding;

// The state of one pass: what it reports, and whether it still draws.
struct Pass {
  const CopiesPassInputs& inputs;
  std::ostream& messages;
  CopiesDestination* destination;
  CopiesPassResult result;
  pdf::CopyOptions options;
  bool phoneAsked = false;
  bool payerStateNumberChecked = false;

  bool Drawing() const { return destination != nullptr && result.errors.Count() == 0; }

  void Report(const std::vector<Finding>& findings) {
    for (const Finding& finding : findings) {
      // How an e-file cuts or folds a text says nothing of the copies.
      if (finding.eFileOnly) continue;
      messages << filing::FindingText(finding) << '\n';
      if (finding.severity == filing::Severity::Error) result.errors.Add({finding.fileName, finding.record});
    }
  }
};

// Reports the damage of a file read; a file that could not be read ends
// the command.
void ReportDamage(Pass& pass, const FileDamage& damage, bool recordsOptional) {
  if (damage.kind == FileDamage::Kind::Unreadable) throw CommandFailure(filing::DamageText(damage));
  if (std::optional<Finding> finding = filing::DamageFinding(damage, recordsOptional)) pass.Report({*finding});
}

template <typename Record>
void ReportStreamDamage(Pass& pass, const filing::RecordStream<Record>& stream, bool recordsOptional) {
  for (const FileDamage& damage : stream.Damage()) ReportDamage(pass, damage, recordsOptional);
}

using EmployerStream = filing::RecordStream<data::EmployerRecord>;
using EmployeeStream = filing::RecordStream<data::EmployeeRecord>;
using ContractorStream = filing::RecordStream<data::ContractorRecord>;

// Files that cannot be opened end the command before anything is read.
void RequireOpenable(const EmployerStream& employers, const EmployeeStream& employees,
                     const ContractorStream& contractors) {
  for (const std::vector<FileDamage>* damage : {&employers.Damage(), &employees.Damage(), &contractors.Damage()}) {
    for (const FileDamage& each : *damage) {
      if (each.kind == FileDamage::Kind::Unreadable) throw CommandFailure(filing::DamageText(each));
    }
  }
}

std::optional<data::EmployerRecord> ReadEmployer(Pass& pass, EmployerStream& stream) {
  std::optional<data::EmployerRecord> employer;
  if (const data::EmployerRecord* first = stream.Next()) employer = *first;
  while (stream.Next() != nullptr) {
  }
  ReportStreamDamage(pass, stream, false);
  if (!employer && stream.Found()) {
    FileDamage none;
    none.kind = FileDamage::Kind::NoRecord;
    none.fileName = stream.FileName();
    ReportDamage(pass, none, false);
  }
  if (employer) pass.Report(filing::CheckEmployer(*employer, stream.FileName()));
  return employer;
}

void RequirePasswordParts(Pass& pass, std::vector<Finding>& findings, const std::string& fileName, int record,
                          const std::string& person, const std::string& tin, const std::string& zip,
                          const char* zipBox) {
  if (!pass.inputs.needsPassword || !CopyPassword(tin, zip).empty()) return;
  filing::RecordFindings more(findings, fileName, record, person);
  more.Error(zipBox, "ZIP code \"" + zip + "\" is not five digits: the copy's password is made of them",
             "the last four digits of the SSN or TIN and the five digits of the ZIP code");
}

void PassEmployees(Pass& pass, EmployeeStream& stream, const data::EmployerRecord* employer) {
  while (const data::EmployeeRecord* employee = stream.Next()) {
    std::vector<Finding> findings = filing::CheckEmployee(*employee, stream.Number(), stream.FileName(),
                                                          *pass.inputs.taxYear);
    ++pass.result.w2Pages;
    if (employer == nullptr) {
      pass.Report(findings);
      continue;
    }
    filing::W2Boxes boxes = filing::MapEmployee(*employee, *employer);
    filing::RecordFindings more(findings, stream.FileName(), stream.Number(), filing::EmployeeDisplayName(*employee));
    filing::CheckEmployeeState(more, boxes, *employer);
    RequirePasswordParts(pass, findings, stream.FileName(), stream.Number(), filing::EmployeeDisplayName(*employee),
                         boxes.Ssn(), boxes.zip, "f");
    pass.Report(findings);
    if (pass.Drawing()) {
      pass.destination->Employee(stream.Number(), boxes, pdf::W2Values(boxes, *employer, pass.options));
    }
  }
  ReportStreamDamage(pass, stream, true);
}

// The employer's state number goes into box 6 or 17 of a contractor with
// state tax withheld, and into the IRIS files: its characters must be
// ones IRIS takes. Said once, for the first such contractor.
void CheckPayerStateNumber(Pass& pass, const data::ContractorRecord& contractor,
                           const data::EmployerRecord& employer, const std::string& employerFileName) {
  if (pass.payerStateNumberChecked || filing::ToCents(contractor.StateIncomeTaxWithheld) == 0) return;
  pass.payerStateNumberChecked = true;
  std::vector<Finding> findings;
  filing::RecordFindings record(findings, employerFileName, 1, filing::RecordText(employer.EmployerName));
  filing::CheckPlainLetters(record, "", "state number", filing::RecordText(employer.EmployerStateId), "IRIS");
  pass.Report(findings);
}

void PassContractors(Pass& pass, ContractorStream& stream, const data::EmployerRecord* employer,
                     const std::string& employerFileName) {
  while (const data::ContractorRecord* contractor = stream.Next()) {
    std::vector<Finding> findings = filing::CheckContractor(*contractor, stream.Number(), stream.FileName(),
                                                            *pass.inputs.taxYear);
    if (employer == nullptr) {
      pass.Report(findings);
      continue;
    }
    filing::Contractor1099s forms = filing::MapContractor(*contractor, *employer);
    if (!forms.nec && !forms.misc) continue;  // no copy: its findings are the check's to give
    if (!pass.phoneAsked) {
      pass.phoneAsked = true;
      if (pass.inputs.payerPhone) pass.options.payer_phone = pass.inputs.payerPhone();
    }
    CheckPayerStateNumber(pass, *contractor, *employer, employerFileName);
    RequirePasswordParts(pass, findings, stream.FileName(), stream.Number(), forms.recipient.name,
                         forms.recipient.tin, forms.recipient.zip, "");
    pass.Report(findings);
    pass.result.necPages += forms.nec ? 1 : 0;
    pass.result.miscPages += forms.misc ? 1 : 0;
    if (!pass.Drawing()) continue;
    pdf::FormValues nec, misc;
    if (forms.nec) nec = pdf::NecValues(forms, *employer, pass.options);
    if (forms.misc) misc = pdf::MiscValues(forms, *employer, pass.options);
    pass.destination->Contractor(stream.Number(), forms, forms.nec ? &nec : nullptr, forms.misc ? &misc : nullptr);
  }
  ReportStreamDamage(pass, stream, true);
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
  Pass pass{inputs, messages, destination, {}, inputs.options};
  const std::string& name = inputs.fileSetName;
  RequireFileSetHere(name);
  // Opened together, so that a file that cannot be read ends the command
  // before anything is said.
  EmployerStream employers(name + ".MPR");
  EmployeeStream employees(name + ".MPE");
  ContractorStream contractors(name + ".CTR");
  RequireOpenable(employers, employees, contractors);
  std::optional<data::EmployerRecord> employer = ReadEmployer(pass, employers);
  const data::EmployerRecord* known = employer ? &*employer : nullptr;
  if (inputs.selection.employees) PassEmployees(pass, employees, known);
  if (inputs.selection.contractors) PassContractors(pass, contractors, known, employers.FileName());
  return std::move(pass.result);
}

}  // namespace commands
