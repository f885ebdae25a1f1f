#include "commands/verification_commands.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "commands/command_line.h"
#include "commands/command_output.h"
#include "commands/refusal_line.h"
#include "filing/finding.h"
#include "verify/kept_results.h"
#include "verify/verification_run.h"

namespace commands {

namespace {

struct ServiceTexts {
  const char* command;      // "ssnvs"
  const char* description;  // of the subcommand
  const char* resultsHelp;  // of --results
  const char* request;      // "the SSNVS request"
  const char* suffix;       // of the default request file
  const char* people;       // "employee" / "contractor"
  const char* whereToSend;  // where the request goes
};

ServiceTexts TextsOf(verify::Service service) {
  if (service == verify::Service::kSsnvs) {
    return {"ssnvs", "Write the SSA's SSNVS request of the employees, or read its answer",
            "Read the SSA's answer file and keep it as NAME.ssnvs.results", "the SSNVS request", ".ssnvs.txt",
            "employee", "upload it in the SSA's Business Services Online, SSN Verification (SSNVS), Submit a File"};
  }
  return {"tin-match", "Write the IRS's bulk TIN Matching request of the contractors, or read its answer",
          "Read the IRS's results file and keep it as NAME.tinmatch.results", "the TIN Matching request",
          ".tinmatch.txt", "contractor", "upload it in the IRS's e-Services, Bulk TIN Matching"};
}

// Ends the command for a record file that is missing or cannot be read;
// a partial record at its end is printed as an error and returned.
std::vector<ErrorPlace> DamageErrors(const std::vector<filing::FileDamage>& damage) {
  std::vector<ErrorPlace> places;
  for (const filing::FileDamage& each : damage) {
    if (each.kind != filing::FileDamage::Kind::PartialRecord) throw CommandFailure(filing::DamageText(each));
    filing::Finding finding;
    finding.fileName = each.fileName;
    finding.record = static_cast<int>(each.wholeRecords + 1);
    finding.problem = "a partial record at the end of the file (" + std::to_string(each.bytes) + " of " +
                      std::to_string(each.recordSize) + " bytes), not read";
    std::cerr << filing::FindingText(finding) << '\n';
    places.push_back({each.fileName, finding.record});
  }
  return places;
}

struct VerificationOptions {
  std::string name, output, results;
};

}  // namespace

void AddVerificationCommand(CLI::App& app, CommandAction& action, verify::Service service) {
  ServiceTexts texts = TextsOf(service);
  auto* command = app.add_subcommand(texts.command, texts.description);
  auto options = std::make_shared<VerificationOptions>();
  command->add_option("NAME", options->name, "The file set name")->required();
  auto* output = command->add_option("-o,--output", options->output,
                                     std::string("The request file to write (default NAME") + texts.suffix + ")");
  command->add_option("--results", options->results, texts.resultsHelp)->excludes(output);
  command->callback([&action, options, service] {
    action = [options, service] {
      if (!options->results.empty()) return KeepVerificationAnswer(service, options->name, options->results);
      return WriteVerificationRequest(service, options->name, options->output);
    };
  });
}

int WriteVerificationRequest(verify::Service service, const std::string& fileSetName, const std::string& output) {
  ServiceTexts texts = TextsOf(service);
  std::string fileName = output.empty() ? fileSetName + texts.suffix : output;
  std::string recordFile = verify::RecordFileName(fileSetName, service);
  std::unique_ptr<files::OutputFile> request = OpenOutput(fileSetName, fileName);
  verify::RequestSummary summary = verify::WriteRequest(service, fileSetName, *request, std::cerr);
  std::vector<ErrorPlace> errors = DamageErrors(summary.damage);
  for (int record : summary.refusedRecords) errors.push_back({recordFile, record});
  if (errors.empty() && summary.lines == 0) {
    std::cerr << recordFile << ": error: no " << texts.people << " records, nothing to ask about\n";
    errors.push_back({recordFile, 0});
  }
  if (!errors.empty()) {
    std::cerr << RefusalLine(errors, texts.request) << '\n';
    return kExitDataErrors;
  }
  request->Commit();
  std::cout << "wrote " << fileName << ": " << summary.lines << " " << texts.people << (summary.lines == 1 ? "" : "s")
            << " to verify; " << texts.whereToSend << ", then: yearend " << texts.command << " " << fileSetName
            << " --results FILE\n";
  return kExitDone;
}

int KeepVerificationAnswer(verify::Service service, const std::string& fileSetName, const std::string& answerFile) {
  std::ifstream answer(answerFile, std::ios::binary);
  if (!answer) throw CommandFailure(answerFile + ": cannot be read: " + std::strerror(errno));
  verify::ReadAnswer read = verify::ReadAnswerFile(service, fileSetName, answer);
  if (answer.bad()) throw CommandFailure(answerFile + ": cannot be read");
  for (const filing::FileDamage& each : read.damage) {
    if (each.kind != filing::FileDamage::Kind::PartialRecord) throw CommandFailure(filing::DamageText(each));
  }
  std::string keptFile = verify::KeptResultsFileName(fileSetName, service);
  const std::optional<verify::AnswerFault>& fault = read.joined.fault;
  if (fault) {
    std::cerr << "yearend: " << answerFile << " line " << fault->line << ": " << fault->problem << '\n';
  } else if (read.joined.kept.empty()) {
    std::cerr << "yearend: " << answerFile << ": no answer line in it\n";
  }
  if (fault || read.joined.kept.empty()) {
    std::cerr << "yearend: nothing kept of " << answerFile << "; " << keptFile << " is as it was\n";
    return kExitDataErrors;
  }
  std::string text = verify::KeptResultsText(service, verify::RecordFileName(fileSetName, service), answerFile,
                                             read.joined.kept);
  WriteOutput(fileSetName, keptFile, text);
  std::cout << verify::AnswerListing(service, fileSetName, answerFile, read.joined);
  return kExitDone;
}

}  // namespace commands
