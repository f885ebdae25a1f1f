#include "commands/whole_set_check.h"

#include <ostream>

#include "commands/check_first.h"
#include "commands/command_inputs.h"
#include "commands/command_line.h"
#include "filing/checks.h"

namespace commands {

CheckedSet CheckWholeSet(const std::string& name, std::span<const std::string_view> keys, CheckedRecords records,
                         std::ostream& messages, CheckedFor checked_for) {
  ProfileAndYear read = ReadProfileAndYear(name, keys);
  CheckedSet checked;
  checked.profile = std::move(read.profile);
  checked.tax_year = read.tax_year;
  checked.set = filing::ReadFileSet(name);
  RequireReadable(checked.set);
  filing::FileSetScope scope;
  scope.employees = records == CheckedRecords::kEmployees;
  scope.contractors = records == CheckedRecords::kContractors;
  scope.paper = checked_for == CheckedFor::kPaperCopies;
  for (filing::Finding& finding : filing::CheckFileSet(checked.set, *checked.tax_year, checked.profile, nullptr, scope)) {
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
