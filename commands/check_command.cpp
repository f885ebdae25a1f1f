// yearend check NAME [--year YYYY]: checks the file set against its tax
// year's rules and the verification services' kept answers, in one pass.
// Findings on standard error, one a line, as they are made; the count, the
// W-3 and 1099 totals and the profile's 941s against the W-3 on standard
// output. Nothing is written.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "commands/both_files_check.h"
#include "commands/command_inputs.h"
#include "commands/command_list.h"
#include "commands/message_stream.h"
#include "filing/form941_comparison.h"
#include "filing/profile.h"
#include "filing/totals.h"
#include "verify/result_findings.h"

namespace commands {

namespace {

// The tax year from --year, else from the profile (read into `profile`);
// exit 2 when neither serves.
const filing::TaxYear& ChosenTaxYear(const std::string& fileSetName, int yearOption, filing::Profile& profile) {
  int year = yearOption;
  if (year == 0) {
    try {
      profile = filing::ReadProfile(filing::ProfileFileName(fileSetName), filing::kCheckProfileKeys);
      year = profile.taxYear;
    } catch (const filing::ProfileError& error) {
      std::string text = ProfileErrorText(error);
      if (!std::filesystem::exists(filing::ProfileFileName(fileSetName))) {
        text += " (yearend profile " + fileSetName + " writes one; check --year YYYY runs without it)";
      }
      throw CommandFailure(text);
    }
  }
  return SupportedTaxYear(year);
}

// The verification services' answers kept for the set; exit 2 for a kept
// file that cannot be read.
verify::KeptAnswers KeptAnswersOf(const std::string& fileSetName) {
  try {
    return verify::ReadKeptAnswers(fileSetName);
  } catch (const verify::KeptResultsError& error) {
    throw CommandFailure(error.what());
  }
}

std::string CountText(int count, const char* one) {
  return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

int RunCheck(const std::string& fileSetName, int yearOption) {
  RequireFileSetHere(fileSetName);
  filing::Profile profile;
  const filing::TaxYear& taxYear = ChosenTaxYear(fileSetName, yearOption, profile);
  profile.taxYear = taxYear.year;
  verify::KeptAnswers kept = KeptAnswersOf(fileSetName);
  verify::KeptAnswerRules keptAnswerRules(kept);
  MessageStream messages;
  // What the filing commands will lack in the profile comes first.
  auto profileFindings = [](const std::string& name, bool hasEmployees, bool hasContractors) {
    return filing::CheckProfile(name, filing::FilingUses(hasEmployees, hasContractors));
  };
  CheckOutcome outcome = CheckBothFiles(fileSetName, taxYear, profile, profileFindings, &keptAnswerRules, messages);
  filing::Form941Comparison form941;
  if (profile.form941.given) {
    form941 = filing::Compare941(outcome.totals.w3, profile.form941, taxYear, filing::ProfileFileName(fileSetName));
    for (const filing::Finding& finding : form941.findings) {
      (finding.severity == filing::Severity::Error ? outcome.errors : outcome.warnings) += 1;
      messages << filing::FindingText(finding) << '\n';
    }
  }
  messages.flush();
  std::cout << fileSetName << ", tax year " << taxYear.year << ": " << CountText(outcome.errors, "error") << ", "
            << CountText(outcome.warnings, "warning") << '\n'
            << filing::TotalsText(outcome.totals) << form941.table;
  return outcome.errors > 0 ? kExitDataErrors : kExitDone;
}

}  // namespace

void AddCheckCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("check", "Check the file set against its tax year's rules");
  auto fileSetName = std::make_shared<std::string>();
  auto year = std::make_shared<int>(0);
  command->add_option("NAME", *fileSetName, "The file set name")->required();
  command->add_option("--year", *year, "The tax year, instead of the one in NAME.toml");
  command->callback([&action, fileSetName, year] {
    action = [fileSetName, year] { return RunCheck(*fileSetName, *year); };
  });
}

}  // namespace commands
