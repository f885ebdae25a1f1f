#include "commands/whole_set_check.h"

#include <ostream>

#include "commands/command_inputs.h"
#include "commands/command_line.h"
#include "filing/checks.h"

namespace commands {

CheckedSet CheckWholeSet(const std::string& name, std::span<const std::string_view> keys, CheckedRecords records,
                         std::ostream& messages) {
  RequireFileSetHere(name);
  CheckedSet checked;
  try {
    checked.profile = filing::ReadProfile(filing::ProfileFileName(name), keys);
  } catch (const filing::ProfileError& error) {
    throw CommandFailure(ProfileErrorText(error));
  }
  checked.tax_year = filing::FindTaxYear(checked.profile.taxYear);
  if (checked.tax_year == nullptr) {
    throw CommandFailure(filing::ProfileFileName(name) + ": " + UnsupportedTaxYearText(checked.profile.taxYear));
  }
  checked.set = filing::ReadFileSet(name);
  RequireReadable(checked.set);
  const std::string& concerned =
      records == CheckedRecords::kEmployees ? checked.set.employeeFileName : checked.set.contractorFileName;
  for (filing::Finding& finding : filing::CheckFileSet(checked.set, *checked.tax_year, checked.profile)) {
    if (finding.fileName != checked.set.employerFileName && finding.fileName != concerned) continue;
    messages << filing::FindingText(finding) << '\n';
    if (finding.severity == filing::Severity::Error) checked.errors.push_back({finding.fileName, finding.record});
    checked.findings.push_back(std::move(finding));
  }
  return checked;
}

void SayUnsaidNotes(const CheckedSet& checked, const std::vector<efile::TextNote>& notes, std::ostream& messages) {
  for (const efile::TextNote& note : notes) {
    std::string quoted = "\"" + note.full + "\"";
    bool said = false;
    for (const filing::Finding& finding : checked.findings) {
      said = said || (finding.severity == filing::Severity::Warning && finding.fileName == note.file_name &&
                      finding.record == note.record && finding.problem.find(quoted) != std::string::npos);
    }
    if (!said) messages << note.message << '\n';
  }
}

int RefuseWriterErrors(const std::vector<efile::RecordError>& errors, std::string_view what, std::ostream& messages) {
  std::vector<ErrorPlace> places;
  for (const efile::RecordError& error : errors) {
    messages << error.message << '\n';
    places.push_back({error.file_name, error.record});
  }
  messages << RefusalLine(places, what) << '\n';
  return kExitDataErrors;
}

}  // namespace commands
