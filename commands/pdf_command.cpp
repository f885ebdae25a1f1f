// yearend pdf NAME [-o FILE.pdf | --each FOLDER] [--employees] [--contractors]
// [--full-tin]: the plain-paper copies for employees and contractors as one
// PDF, or one encrypted PDF a recipient, checking each record as it is
// drawn: an error in one of them and nothing is written.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <span>

#include "commands/command_inputs.h"
#include "commands/command_list.h"
#include "commands/command_output.h"
#include "commands/copies_document.h"
#include "commands/copies_each.h"
#include "commands/copies_pass.h"
#include "commands/pdf_corrections.h"
#include "filing/profile.h"
#include "pdf/pdf_failure.h"

namespace commands {

namespace {

struct PdfRequest {
  std::string fileSetName, output, eachFolder;
  bool employees = false, contractors = false, fullTin = false;
  bool w2c = false, corrected = false;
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

int RunPdf(const PdfRequest& request) {
  // Neither option: both kinds of copies.
  bool both = request.employees == request.contractors;
  RequireFileSetHere(request.fileSetName);
  if (request.eachFolder.empty()) RefuseFileSetFile(request.fileSetName, request.output);
  filing::Profile profile = ProfileFor(request.fileSetName, filing::kPdfProfileKeys);
  CopiesPassInputs inputs;
  inputs.fileSetName = request.fileSetName;
  inputs.selection = {both || request.employees, both || request.contractors};
  inputs.taxYear = &SupportedTaxYear(profile.taxYear);
  inputs.profile = profile;
  inputs.options = {inputs.taxYear->year, request.fullTin, ""};
  // The 1099 copies carry the payer's telephone number.
  inputs.payerPhone = [&request] {
    return PhoneText(ProfileFor(request.fileSetName, filing::kPdf1099ProfileKeys).employer.phone);
  };
  if (request.eachFolder.empty()) {
    return WriteOneDocument(inputs, request.output, CommandFileSteps(), std::cout, std::cerr);
  }
  inputs.needsPassword = true;
  return WriteEachCopy(inputs, request.eachFolder, std::cout, std::cerr);
}

}  // namespace

void AddPdfCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand(
      "pdf", "Plain-paper copies for employees and contractors, as one PDF or as one encrypted PDF a recipient");
  auto request = std::make_shared<PdfRequest>();
  command->add_option("NAME", request->fileSetName, "The file set name")->required();
  auto* output = command->add_option("-o", request->output, "The PDF file to write (default NAME.pdf)");
  auto* each = command->add_option("--each", request->eachFolder,
                      "One PDF per employee and contractor in FOLDER, each encrypted under the last four digits "
                      "of the recipient's SSN or TIN and its five-digit ZIP code")
      ->type_name("FOLDER")
      ->excludes(output);
  command->add_flag("--employees", request->employees, "Only the employees' W-2 copies");
  command->add_flag("--contractors", request->contractors, "Only the contractors' 1099 copies");
  command->add_flag("--full-tin", request->fullTin, "Print SSNs and TINs whole instead of their last four digits");
  auto* w2c = command->add_flag("--w2c", request->w2c,
                                "Form W-2c Copies B, C and 2 of each W-2 changed since filed (default NAME-w2c.pdf)");
  w2c->excludes(each);
  command->add_flag("--corrected", request->corrected,
                    "Copy B of each 1099 corrected since filed, marked CORRECTED, and of each new original "
                    "(default NAME-corrected.pdf)")
      ->excludes(w2c)
      ->excludes(each);
  command->callback([&action, request] {
    if (request->output.empty()) {
      request->output = request->fileSetName + (request->w2c ? "-w2c.pdf" : request->corrected ? "-corrected.pdf" : ".pdf");
    }
    action = [request] {
      try {
        CorrectionCopiesRequest corrections{request->fileSetName, request->output, request->fullTin};
        if (request->w2c) return DrawW2cCopies(corrections);
        if (request->corrected) return DrawCorrected1099Copies(corrections);
        return RunPdf(*request);
      } catch (const pdf::PdfFailure& failure) {
        throw CommandFailure((request->eachFolder.empty() ? request->output : request->eachFolder) + ": " +
                             failure.what());
      }
    };
  });
}

}  // namespace commands
