#include "filed/correction_files.h"

#include "filing/record_text.h"
#include "filing/tin.h"

namespace filed {

namespace {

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

std::vector<int> UnfiledRecords(const HeldW2s& held, const filing::FileSet& set, const filing::Profile& profile) {
  std::vector<int> records;
  W2cPlan plan = PlanW2c(held.held, set.employees, ContextNow(set, profile));
  for (const W2cItem& item : plan.items) {
    if (item.kind == W2cKind::kNeverFiled) records.push_back(item.current + 1);
  }
  return records;
}

efile::Efw2Summary WriteUnfiledEfw2(const std::vector<int>& records, const filing::FileSet& set,
                                    const filing::Profile& profile, files::ByteSink& sink,
                                    efile::WriterReport& report) {
  const data::EmployerRecord& employer = set.employer.value();
  efile::Efw2Writer writer(*efile::Efw2LayoutFor(profile.taxYear), employer, profile,
                           {set.employerFileName, set.employeeFileName}, sink, report);
  for (int record : records) {
    const data::EmployeeRecord& employee = set.employees[static_cast<std::size_t>(record - 1)];
    writer.AddEmployee(filing::MapEmployee(employee, employer), employee, record);
  }
  return writer.Finish();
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
