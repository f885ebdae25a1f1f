#include "filed/correction_files.h"

#include "filing/record_text.h"
#include "filing/tin.h"

namespace filed {

namespace {

// "NAME.MPE record 2 " as the writer named a record of the filtered set,
// renumbered as the record it is in the file set.
std::string Renumbered(const std::string& message, const std::string& file_name, int written, int record) {
  std::string said = file_name + " record " + std::to_string(written) + " ";
  if (!message.starts_with(said)) return message;
  return file_name + " record " + std::to_string(record) + " " + message.substr(said.size());
}

std::string EinOf(const data::EmployerRecord& employer) {
  std::string stored = filing::RecordText(employer.EmployerFederalId);
  std::string digits = filing::EinDigits(stored);
  return digits.empty() ? stored : digits;
}

void RefuseChanges(const FilingContext& filed, const FilingContext& now, const std::string& entry,
                   const filing::FileSet& set, std::vector<std::string>& refusals) {
  const std::string profile = filing::ProfileFileName(set.name);
  const std::string because = " since " + entry + ": a W-2c cannot correct it (two reports are needed)";
  if (EinOf(filed.employer) != EinOf(now.employer)) {
    refusals.push_back(set.employerFileName + ": error: the employer's EIN changed from " +
                       EinOf(filed.employer) + " to " + EinOf(now.employer) + because);
  }
  if (filed.profile.employer.employmentCode != now.profile.employer.employmentCode) {
    refusals.push_back(profile + ": error: employment_code changed from " + filed.profile.employer.employmentCode + " to " +
                       now.profile.employer.employmentCode + because);
  }
  if (filed.profile.taxYear != now.profile.taxYear) {
    refusals.push_back(profile + ": error: tax_year changed from " + std::to_string(filed.profile.taxYear) + " to " +
                       std::to_string(now.profile.taxYear) + because);
  }
}

}  // namespace

FilingContext ContextNow(const filing::FileSet& set, const filing::Profile& profile) {
  return {set.employer.value_or(data::EmployerRecord{}), profile, set.employeeFileName};
}

UnfiledEfw2 WriteUnfiledEfw2(const HeldW2s& held, const filing::FileSet& set, const filing::Profile& profile) {
  UnfiledEfw2 unfiled;
  W2cPlan plan = PlanW2c(held.held, set.employees, ContextNow(set, profile));
  std::vector<data::EmployeeRecord> employees;
  for (const W2cItem& item : plan.items) {
    if (item.kind != W2cKind::kNeverFiled) continue;
    unfiled.records.push_back(item.current + 1);
    employees.push_back(set.employees[static_cast<std::size_t>(item.current)]);
  }
  if (employees.empty()) return unfiled;
  filing::FileSet only = filing::FileSetOf(set.name, set.employer, std::move(employees), {});
  unfiled.output = efile::WriteEfw2(only, profile);
  for (efile::TextNote& note : unfiled.output.notes) {
    int record = unfiled.records[static_cast<std::size_t>(note.record - 1)];
    note.message = Renumbered(note.message, set.employeeFileName, note.record, record);
    note.record = record;
  }
  for (efile::RecordError& error : unfiled.output.errors) {
    if (error.file_name != set.employeeFileName || error.record < 1) continue;
    int record = unfiled.records[static_cast<std::size_t>(error.record - 1)];
    error.message = Renumbered(error.message, set.employeeFileName, error.record, record);
    error.record = record;
  }
  return unfiled;
}

W2cFile WriteW2cFile(const HeldW2s& held, const filing::FileSet& set, const filing::Profile& profile) {
  W2cFile file;
  if (held.efw2 == nullptr) {
    file.refusals.push_back(FiledFolderName(set.name) + ": error: no efw2 entry yet: the W-2s must be filed (and recorded with yearend filed " + set.name + " efw2) before they can be corrected");
    return file;
  }
  FilingContext now = ContextNow(set, profile);
  RefuseChanges(*held.efw2_context, now, held.efw2->folder, set, file.refusals);
  if (!file.refusals.empty()) return file;
  file.plan = PlanW2c(held.held, set.employees, now);
  if (!file.plan.errors.empty()) return file;
  bool any = false;
  for (const W2cItem& item : file.plan.items) {
    any = any || item.kind == W2cKind::kRcw || item.kind == W2cKind::kFiledInError;
  }
  if (!any) return file;
  efile::Efw2cWriter writer(now.employer, profile);
  for (const W2cItem& item : file.plan.items) {
    if (item.kind != W2cKind::kRcw && item.kind != W2cKind::kFiledInError) continue;
    writer.Add(item.filed_statement, item.correct_statement, item.difference);
  }
  file.bytes = writer.Finish();
  file.summary = writer.Summary();
  return file;
}

}  // namespace filed
