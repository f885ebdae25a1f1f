#include "commands/check_first.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include "commands/command_inputs.h"
#include "commands/command_line.h"
#include "commands/command_output.h"
#include "files/output_file.h"

namespace commands {

namespace {

// A part of the filed file for the stream of the pass; the other file's
// stream gives nothing when the pass does not go through it.
filing::RecordRange RangeOf(const PassScope& scope, FiledRecords file) {
  if (scope.filed == FiledRecords::kBoth) return {};
  if (scope.filed != file) return {0, 0};
  return scope.part;
}

// A contractor the run files had state tax withheld.
bool AnyStateTax(const std::string& contractor_file, const filing::RecordChoice* choice) {
  filing::RecordStream<data::ContractorRecord> contractors(contractor_file);
  while (const data::ContractorRecord* contractor = contractors.Next()) {
    if (filing::ToCents(contractor->StateIncomeTaxWithheld) != 0 &&
        (choice == nullptr || choice->Contractor(*contractor))) {
      return true;
    }
  }
  return false;
}

}  // namespace

CheckPass::CheckPass(const std::string& name, const filing::TaxYear& tax_year, const filing::Profile& profile,
                     PassScope scope, std::ostream& messages)
    : set_(name, RangeOf(scope, FiledRecords::kEmployees), RangeOf(scope, FiledRecords::kContractors)),
      tax_year_(tax_year),
      profile_(profile),
      scope_(scope),
      messages_(messages),
      open_damage_(set_.Damage()),
      employee_damage_at_open_(set_.Employees().Damage().size()),
      contractor_damage_at_open_(set_.Contractors().Damage().size()),
      check_(set_.Names(), tax_year, profile, printer_, scope.more_rules) {
  if (scope.paper) check_.LeaveOutEFileOnly();
}

bool CheckPass::Concerns(const std::string& file_name) const {
  bool starts_file = scope_.part.first == 0;
  if (file_name == Names().employeeFileName) return scope_.filed != FiledRecords::kContractors && starts_file;
  if (file_name == Names().contractorFileName) return scope_.filed != FiledRecords::kEmployees && starts_file;
  return scope_.employer;
}

void CheckPass::Begin(std::vector<filing::Finding> first) {
  if (scope_.unreadable == Unreadable::kEndsRun) {
    // A file the run reads and cannot read ends it; the other kind of
    // records plays no part.
    for (const filing::FileDamage& damage : open_damage_) {
      bool read = damage.fileName == Names().employerFileName ||
                  (damage.fileName == Names().employeeFileName && scope_.filed != FiledRecords::kContractors) ||
                  (damage.fileName == Names().contractorFileName &&
                   (scope_.filed != FiledRecords::kEmployees || scope_.contractors_elsewhere));
      if (read && damage.kind == filing::FileDamage::Kind::Unreadable) throw CommandFailure(filing::DamageText(damage));
    }
  }
  check_.Include(std::move(first));
  for (const filing::FileDamage& damage : open_damage_) {
    if (Concerns(damage.fileName)) check_.Damage(damage);
  }
  step_findings_.clear();
  if (Employer() && scope_.employer) {
    bool contractors = scope_.filed != FiledRecords::kEmployees || scope_.contractors_elsewhere;
    std::string contractor_file = Names().contractorFileName;
    const filing::RecordChoice* choice = scope_.choice;
    check_.Employer(*Employer(), contractors ? std::function<bool()>([contractor_file, choice] {
      return AnyStateTax(contractor_file, choice);
    }) : std::function<bool()>());
  } else if (Employer()) {
    check_.UseEmployer(*Employer());
  }
  // The pass that starts a file makes the places of the numbers of all
  // its records; the passes of its other parts fill theirs.
  if (scope_.part.first > 0) return;
  auto expected = [this](FiledRecords file, std::size_t records) -> std::size_t {
    return scope_.filed == FiledRecords::kBoth || scope_.filed == file ? records : 0;
  };
  check_.Expect(expected(FiledRecords::kEmployees, set_.Employees().RecordsAtOpen()),
                expected(FiledRecords::kContractors, set_.Contractors().RecordsAtOpen()));
}

template <typename Stream>
void CheckPass::SayReadDamage(Stream& records, std::size_t known) {
  for (std::size_t index = known; index < records.Damage().size(); ++index) {
    const filing::FileDamage& damage = records.Damage()[index];
    if (scope_.unreadable == Unreadable::kEndsRun && damage.kind == filing::FileDamage::Kind::Unreadable) {
      messages_.flush();
      throw CommandFailure(filing::DamageText(damage));
    }
    check_.Damage(damage);
  }
}

template <typename Kind, typename Takes>
const Kind* CheckPass::NextTakenRecord(filing::RecordStream<Kind>& records, Takes takes) {
  step_findings_.clear();
  const Kind* record = records.Next();
  while (record != nullptr && scope_.choice != nullptr && !takes(*scope_.choice, *record)) {
    ++left_out_;
    record = records.Next();
  }
  if (record != nullptr) record_ = records.Number();
  return record;
}

template <typename Kind, typename Takes>
const Kind* CheckPass::NextTaken(filing::RecordStream<Kind>& records, Takes takes, std::size_t& damage_said) {
  const Kind* record = NextTakenRecord(records, takes);
  if (record == nullptr) {
    SayReadDamage(records, damage_said);
    damage_said = records.Damage().size();
  }
  return record;
}

namespace {

bool EmployeeTaken(const filing::RecordChoice& choice, const data::EmployeeRecord& record) {
  return choice.Employee(record);
}

bool ContractorTaken(const filing::RecordChoice& choice, const data::ContractorRecord& record) {
  return choice.Contractor(record);
}

}  // namespace

const data::EmployeeRecord* CheckPass::ReadEmployee() { return NextTakenRecord(set_.Employees(), EmployeeTaken); }

void CheckPass::SayEmployeeReadDamage() {
  step_findings_.clear();
  SayReadDamage(set_.Employees(), employee_damage_at_open_);
  employee_damage_at_open_ = set_.Employees().Damage().size();
}

const data::ContractorRecord* CheckPass::ReadContractor() {
  return NextTakenRecord(set_.Contractors(), ContractorTaken);
}

void CheckPass::SayContractorReadDamage() {
  step_findings_.clear();
  SayReadDamage(set_.Contractors(), contractor_damage_at_open_);
  contractor_damage_at_open_ = set_.Contractors().Damage().size();
}

void CheckPass::SayMadeElsewhere(std::string_view lines, std::span<const ErrorPlace> errors) {
  messages_ << lines;
  for (const ErrorPlace& place : errors) places_.Add(place);
}

const data::EmployeeRecord* CheckPass::NextEmployee() {
  const data::EmployeeRecord* employee = NextTaken(set_.Employees(), EmployeeTaken, employee_damage_at_open_);
  if (employee != nullptr) check_.Employee(*employee, record_);
  return employee;
}

const data::ContractorRecord* CheckPass::NextContractor() {
  const data::ContractorRecord* contractor = NextTaken(set_.Contractors(), ContractorTaken, contractor_damage_at_open_);
  if (contractor != nullptr) forms_ = &check_.Contractor(*contractor, record_);
  return contractor;
}

void CheckPass::Finish() {
  step_findings_.clear();
  filing::FilesAgain again(Names(), scope_.choice);
  check_.Finish(again);
}

void CheckPass::Error(const std::string& message, const ErrorPlace& place) {
  messages_ << message << '\n';
  places_.Add(place);
}

void CheckPass::Printer::Take(filing::Finding finding) {
  pass_.messages_ << filing::FindingText(finding) << '\n';
  if (finding.severity == filing::Severity::Error) pass_.places_.Add({finding.fileName, finding.record});
  // Only the findings of the record under way are kept, for its notes.
  std::vector<filing::Finding>& kept = pass_.step_findings_;
  if (!kept.empty() && (kept.back().record != finding.record || kept.back().fileName != finding.fileName)) {
    kept.clear();
  }
  kept.push_back(std::move(finding));
}

void CheckPass::Notes::Note(const efile::TextNote& note) {
  if (!CheckSaid(pass_.step_findings_, note.file_name, note.record, note.full)) pass_.messages_ << note.message << '\n';
}

void CheckPass::Notes::Error(const efile::RecordError& error) { pass_.Error(error.message, {error.file_name, error.record}); }

ProfileAndYear ReadProfileAndYear(const std::string& name, std::span<const std::string_view> keys) {
  RequireFileSetHere(name);
  ProfileAndYear read;
  try {
    read.profile = filing::ReadProfile(filing::ProfileFileName(name), keys);
  } catch (const filing::ProfileError& error) {
    throw CommandFailure(ProfileErrorText(error));
  }
  read.tax_year = filing::FindTaxYear(read.profile.taxYear);
  if (read.tax_year == nullptr) {
    throw CommandFailure(filing::ProfileFileName(name) + ": " + UnsupportedTaxYearText(read.profile.taxYear));
  }
  return read;
}

bool CheckSaid(const std::vector<filing::Finding>& findings, const std::string& file_name, int record,
               const std::string& full) {
  std::string quoted = "\"" + full + "\"";
  for (const filing::Finding& finding : findings) {
    if (finding.severity == filing::Severity::Warning && finding.fileName == file_name &&
        finding.record == record && finding.problem.find(quoted) != std::string::npos) {
      return true;
    }
  }
  return false;
}

void ReplaceWholeFile(const std::string& name, std::string_view bytes) {
  files::OutputFile file(name, CommandFileSteps());
  file.Put(bytes);
  file.Commit();
}

}  // namespace commands
