// yearend pdf NAME [-o FILE.pdf] [--employees] [--contractors] [--full-tin]:
// the plain-paper copies for employees and contractors as one PDF, after
// checking the records it draws: an error in one of them and nothing is
// written.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <span>
#include <iostream>

#include "commands/command_inputs.h"
#include "commands/command_list.h"
#include "commands/command_output.h"
#include "commands/refusal_line.h"
#include "filing/checks.h"
#include "filing/file_set.h"
#include "filing/forms_1099.h"
#include "filing/profile.h"
#include "pdf/pdf_document.h"
#include "pdf/recipient_copies.h"

namespace commands {

namespace {

struct PdfRequest {
  std::string fileSetName, output;
  bool employees = false, contractors = false, fullTin = false;
};

// The profile with `keys`; exit 2 without them.
filing::Profile ProfileFor(const std::string& fileSetName, std::span<const std::string_view> keys) {
  std::string fileName = filing::ProfileFileName(fileSetName);
  try {
    return filing::ReadProfile(fileName, keys);
  } catch (const filing::ProfileError& error) {
    std::string text = ProfileErrorText(error);
    if (!std::filesystem::exists(fileName)) text += " (yearend profile " + fileSetName + " writes one)";
    throw CommandFailure(text);
  }
}

// "(217) 555-0100" for ten digits, else as given.
std::string PhoneText(const std::string& digits) {
  if (digits.size() != 10) return digits;
  return "(" + digits.substr(0, 3) + ") " + digits.substr(3, 3) + "-" + digits.substr(6);
}

// True when the finding is about the file set's employer, or about a
// record (or the file) the copies are drawn from.
bool ConcernsDrawnRecord(const filing::Finding& finding, const filing::FileSet& set,
                         const pdf::CopySelection& selection) {
  if (finding.fileName == set.employerFileName) return true;
  if (finding.fileName == set.employeeFileName) return selection.employees;
  if (finding.fileName != set.contractorFileName || !selection.contractors) return false;
  auto record = static_cast<std::size_t>(finding.record);
  if (record == 0 || record > set.contractors.size() || !set.employer) return true;
  filing::Contractor1099s forms = filing::MapContractor(set.contractors[record - 1], *set.employer);
  return forms.nec.has_value() || forms.misc.has_value();
}

bool AnyContractorForm(const filing::FileSet& set) {
  if (!set.employer) return false;
  for (const data::ContractorRecord& contractor : set.contractors) {
    filing::Contractor1099s forms = filing::MapContractor(contractor, *set.employer);
    if (forms.nec || forms.misc) return true;
  }
  return false;
}

// Prints the findings of the drawn records, and when some are errors the
// line that says which records stop the copies; true when there are errors.
bool ReportFindings(const filing::FileSet& set, const filing::TaxYear& taxYear, const filing::Profile& profile,
                    const pdf::CopySelection& selection) {
  std::vector<ErrorPlace> errors;
  for (const filing::Finding& finding : filing::CheckFileSet(set, taxYear, profile)) {
    // How an e-file cuts or folds a text says nothing of the copies.
    if (finding.eFileOnly || !ConcernsDrawnRecord(finding, set, selection)) continue;
    if (finding.severity == filing::Severity::Error) errors.push_back({finding.fileName, finding.record});
    std::cerr << filing::FindingText(finding) << '\n';
  }
  if (!errors.empty()) std::cerr << RefusalLine(errors, "the PDF copies") << '\n';
  return !errors.empty();
}

int RunPdf(const PdfRequest& request) {
  // Neither option: both kinds of copies.
  bool both = request.employees == request.contractors;
  pdf::CopySelection selection{both || request.employees, both || request.contractors};
  RequireFileSetHere(request.fileSetName);
  RefuseFileSetFile(request.fileSetName, request.output);
  filing::Profile profile = ProfileFor(request.fileSetName, filing::kPdfProfileKeys);
  const filing::TaxYear& taxYear = SupportedTaxYear(profile.taxYear);
  filing::FileSet set = filing::ReadFileSet(request.fileSetName);
  RequireReadable(set);
  // The 1099 copies carry the payer's telephone number.
  if (selection.contractors && AnyContractorForm(set)) {
    profile = ProfileFor(request.fileSetName, filing::kPdf1099ProfileKeys);
  }
  if (ReportFindings(set, taxYear, profile, selection)) return kExitDataErrors;

  pdf::CopyOptions options{taxYear.year, request.fullTin, PhoneText(profile.employer.phone)};
  pdf::CopiesPdf copies = pdf::RecipientCopies(set, selection, options);
  int pages = copies.w2_pages + copies.nec_pages + copies.misc_pages;
  if (pages == 0) {
    std::cerr << request.fileSetName << ": no copies to draw, " << request.output << " not written\n";
    return kExitDone;
  }
  WriteOutput(request.fileSetName, request.output,
              {reinterpret_cast<const char*>(copies.bytes.data()), copies.bytes.size()});
  std::cout << "wrote " << request.output << ": " << pages << (pages == 1 ? " page" : " pages") << " ("
            << copies.w2_pages << " W-2, " << copies.nec_pages << " 1099-NEC, " << copies.misc_pages
            << " 1099-MISC)\n";
  return kExitDone;
}

}  // namespace

void AddPdfCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("pdf", "Plain-paper copies for employees and contractors, as one PDF");
  auto request = std::make_shared<PdfRequest>();
  command->add_option("NAME", request->fileSetName, "The file set name")->required();
  command->add_option("-o", request->output, "The PDF file to write (default NAME.pdf)");
  command->add_flag("--employees", request->employees, "Only the employees' W-2 copies");
  command->add_flag("--contractors", request->contractors, "Only the contractors' 1099 copies");
  command->add_flag("--full-tin", request->fullTin, "Print SSNs and TINs whole instead of their last four digits");
  command->callback([&action, request] {
    if (request->output.empty()) request->output = request->fileSetName + ".pdf";
    action = [request] {
      try {
        return RunPdf(*request);
      } catch (const pdf::PdfFailure& failure) {
        throw CommandFailure(request->output + ": " + failure.what());
      }
    };
  });
}

}  // namespace commands
