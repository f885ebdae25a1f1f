#include "commands/check_first.h"

#include <ostream>

#include "commands/command_inputs.h"
#include "commands/command_line.h"
#include "commands/command_output.h"
#include "files/output_file.h"
#include "filing/checks.h"

namespace commands {

CheckedFileSet CheckFirst(const std::string& name, std::span<const std::string_view> keys,
                          FiledRecords filed, std::ostream& messages) {
  RequireFileSetHere(name);
  CheckedFileSet checked;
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
  const std::string& filed_file = filed == FiledRecords::kEmployees
                                      ? checked.set.employeeFileName
                                      : checked.set.contractorFileName;
  // A file the command reads and cannot read ends it (exit 2); the other
  // kind of records plays no part.
  for (const filing::FileDamage& damage : checked.set.damage) {
    bool used = damage.fileName == checked.set.employerFileName || damage.fileName == filed_file;
    if (used && damage.kind == filing::FileDamage::Kind::Unreadable) throw CommandFailure(filing::DamageText(damage));
  }
  for (filing::Finding& finding :
       filing::CheckFileSet(checked.set, *checked.tax_year, checked.profile)) {
    if (finding.fileName != checked.set.employerFileName && finding.fileName != filed_file) continue;
    messages << filing::FindingText(finding) << '\n';
    if (finding.severity == filing::Severity::Error) checked.errors.push_back({finding.fileName, finding.record});
    checked.findings.push_back(std::move(finding));
  }
  return checked;
}

bool CheckSaid(const std::vector<filing::Finding>& findings, const std::string& file_name,
               int record, const std::string& full) {
  std::string quoted = "\"" + full + "\"";
  for (const filing::Finding& finding : findings) {
    if (finding.severity == filing::Severity::Warning && finding.fileName == file_name &&
        finding.record == record && finding.problem.find(quoted) != std::string::npos) {
      return true;
    }
  }
  return false;
}

void PrintUnsaidNotes(const CheckedFileSet& checked, const std::vector<efile::TextNote>& notes,
                      std::ostream& messages) {
  for (const efile::TextNote& note : notes) {
    if (!CheckSaid(checked.findings, note.file_name, note.record, note.full)) messages << note.message << '\n';
  }
}

int RefuseForWriterErrors(const std::vector<efile::RecordError>& errors, std::string_view what,
                          std::ostream& messages) {
  std::vector<ErrorPlace> places;
  for (const efile::RecordError& error : errors) {
    messages << error.message << '\n';
    places.push_back({error.file_name, error.record});
  }
  messages << RefusalLine(places, what) << '\n';
  return kExitDataErrors;
}

void ReplaceWholeFile(const std::string& name, std::string_view bytes) {
  files::OutputFile file(name, CommandFileSteps());
  file.Put(bytes);
  file.Commit();
}

}  // namespace commands
